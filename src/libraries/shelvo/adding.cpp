// Putting definitions into a library: those of files, and the one that the user is drawing.
#include "library.hpp"

#include "common/creation/creation.hpp"
#include "common/dyn/trandel.hpp"
#include "common/dyn/transfer.hpp"
#include "common/pivrel/pivrel.hpp"
#include "common/tollam/progress.hpp"
#include "common/tollam/questions.hpp"
#include "display/vistrel/vistrel.hpp"
#include "shell/filbo/filbo.hpp"

namespace torvane::shelvo {
namespace {

using NodeList = std::vector<transfer::SymdefTransferNode>;

// Adds definitions to a library, either from files that the user picks or from the current design.
// For files, addFiles opens the library once and then calls addFile for each path, which reads the
// source into a scratch design, opens the library for writing and transfers the chosen
// definitions. saveSymbol instead makes a temporary definition of what is being drawn and
// transfers that. An Adding object carries the state of one command, so an answer given for all
// holds for the later files as well.
constexpr int mostFiles = 1000;

/// One command that adds to a library.
struct Adding {
    Window owner;
    const Library& library;
    std::optional<bool> answerForAll; ///< To the question whether to overwrite.
    // Given to OpenLibrary when the command first opens the library, and later passed on to the
    // transfer routines.
    bool libraryJustCreated = false;
    bool somethingAdded = false;
};

// Asks only when the entry exists and no answer for all was given. The library must be open, and
// names.alternate must hold a value.
bool mayWrite(Adding& adding, const Entry& names, bool oneOfSeveral)
{
    if (!isSymdefInLibrary(names.reference, *names.alternate))
        return true;
    if (adding.answerForAll)
        return *adding.answerForAll;
    const auto show = [&](Dialog dialog) {
        setText(dialog, overwrite::entry, entryText(names));
        // With a single definition an answer for all has no use, so these buttons are disabled.
        enableControls(dialog, {overwrite::yesToAll, overwrite::noToAll}, oneOfSeveral);
    };
    const auto forAll = [&](bool yes) {
        // The value is captured by copy because the parameter is gone by the time a button is
        // clicked.
        return [&adding, yes](Dialog dialog) {
            adding.answerForAll = yes;
            endDialog(dialog, yes);
        };
    };
    // Just a result of 1 allows the overwriting, so leaving the dialog in another way keeps the
    // existing entry.
    return runDialog(
               "LIBRARY_MANAGER_OVERWRITE", adding.owner,
               {.opened = show,
                .on = {clicked(overwrite::yesToAll, forAll(true)), clicked(overwrite::noToAll, forAll(false))}}) == 1;
}

/// Makes a definition of the current design's loose items.
Handle packCheckedSymdef()
{
    // Pin numbering is checked for component designs alone; a check that gives true leaves no
    // definition.
    return getDesignType() == DesignType::Component && checkPinNumbering() ? none : packSymdef();
}

// These patterns only filter the file dialog. Whether a file is suitable is decided by accepts,
// from its actual type.
std::vector<FileType> fileTypesFor(LibraryType type)
{
    const FileType libraries{str::libraryFiles, "*.lib"};
    switch (type) {
    case LibraryType::Component:
        return {{str::componentFiles, "*.cmp"},
                libraries,
                {str::archiveFiles, "*.qpx"},
                {str::earlierFiles, "*.qdi *.qdo"}};
    case LibraryType::Symbol:
        return {{str::symbolFiles, "*.sym"}, libraries, {str::archiveFiles, "*.qsx"}, {str::earlierFiles, "*.qdo"}};
    default: return {{str::docSymbolFiles, "*.dsy"}, libraries, {str::archiveFiles, "*.qpx"}};
    }
}

bool accepts(LibraryType library, DesignType file)
{
    using enum DesignType;
    switch (library) {
    case LibraryType::Component: return file == Pcb || file == Component || file == ComponentLibrary;
    case LibraryType::Symbol: return file == Schematic || file == Symbol || file == SymbolLibrary;
    // The remaining kind of library takes any file whose type was recognised.
    default: return file != None;
    }
}

struct SourceFile {
    std::string path;
    DesignType type;
    trandel::ImportKind importKind = trandel::ImportKind::designFile;

    bool isImported() const { return importKind != trandel::ImportKind::designFile; }
    // Relies on the library types coming last in DesignType, from ComponentLibrary on.
    bool isLibrary() const { return type >= DesignType::ComponentLibrary; }
    // Only for a file that isLibrary: the cast needs each library type to have the same value in
    // both enumerations.
    Library asLibrary() const { return {static_cast<LibraryType>(type), path}; }
};

bool readWholeLibrary(const Library& library)
{
    const OpenLibrary open{library, Access::read};
    bool first = true;
    return open && std::ranges::all_of(listEntries(true), [&](const Entry& definition) {
               // Passes true for the first definition and false for the rest. Reading stops at the
               // first failure, and an empty library succeeds.
               return readDefinition(library.type, definition, std::exchange(first, false)) != none;
           });
}

/// Reads a file into the current, empty design, and gives the definitions that it offers.
std::optional<std::vector<Handle>> readDefinitions(SourceFile file)
{
    // The import kind is tested first, since an imported file may have any type and must not be
    // opened as a native one.
    if (!(file.isImported()  ? dynImportDesignFile(file.path, file.type, file.importKind, none)
          : file.isLibrary() ? readWholeLibrary(file.asLibrary())
                             : readDesign(file.path)))
        return std::nullopt;
    // Such a file holds loose items and no definition, so one is made of them. From other files,
    // all definitions in the design are offered, and an empty list is no failure.
    if (!file.isImported() && holdsOneSymbol(file.type)) {
        const Handle packed = packCheckedSymdef();
        return packed == none ? std::nullopt : std::optional{std::vector{packed}};
    }
    std::vector<Handle> symdefs;
    for (const Handle symdef : each(nextSymdefItem))
        symdefs.push_back(symdef);
    return symdefs;
}

struct Choice {
    NodeList list;        ///< The last first.
    bool complete = true; ///< False when the user would not name one, which ends the walk there.
};

/// The definitions that are to be written.
Choice chooseDefinitions(Adding& adding, const std::vector<Handle>& symdefs)
{
    Choice choice;
    for (const Handle symdef : symdefs) {
        Entry names{getSymdefReferenceName(symdef), getSymdefAlternate(symdef)};
        // The user is asked only about a definition without a reference name. Refusing ends the
        // walk but keeps the choices made so far.
        if (names.reference.empty() && !askForNames(adding.owner, names, HelpTopic::naming)) {
            choice.complete = false;
            break;
        }
        // Declining to overwrite leaves out this definition alone, and the walk still counts as
        // complete.
        if (mayWrite(adding, names, symdefs.size() > 1))
            choice.list.push_back({names.reference, *names.alternate, symdef});
    }
    // With A, B and C offered and B declined, the list becomes C, A.
    std::ranges::reverse(choice.list);
    return choice;
}

bool writeList(const Adding& adding, const NodeList& list, const transfer::NodeRoutine& routine = {})
{
    return dynTransferSymdefListToLibrary(adding.library.type, list, adding.libraryJustCreated, routine);
}

bool writeListWithProgress(const Adding& adding, const NodeList& list, const std::string& path)
{
    // Set from within the dialog's work routine, and so false if that never runs.
    bool written = false;
    const auto start = [&](Dialog dialog) {
        setText(dialog, progress::file, path);
        cascadeWindowOverWindow(dialog, adding.owner);
        return processGoesOn;
    };
    const auto work = [&](Dialog dialog) {
        int count = 0;
        written = writeList(adding, list, [&](const transfer::SymdefTransferNode& node) {
            const bool cancelled = isProcessDlgCancelled();
            setText(dialog, progress::entry, entryText({node.reference, node.alternate}));
            // Multiplying first keeps the whole-number division useful: the first of 4 entries
            // gives 25, where 1 / 4 would give 0. The list must not be empty, which the caller
            // checks.
            setProgressBar(dialog, progress::bar, ++count * 100 / static_cast<int>(list.size()));
            // A false result asks the transfer to stop, which is how the cancel button takes
            // effect.
            return !cancelled;
        });
        return written;
    };
    displayProcessingDialog(GUIgetMainWindow(), "SHELVO_PROGRESS_DIALOG", start, work);
    return written;
}

bool writeDefinitions(Adding& adding, const std::vector<Handle>& symdefs, const std::string& path)
{
    dynTransferBeginBatch();
    // Ends the batch on every way out, after the returned expression has been worked out.
    const Finally endBatch{[] { dynTransferEndBatch(); }};
    const auto [list, complete] = chooseDefinitions(adding, symdefs);
    // Combined with the earlier value, so a file that offers nothing does not undo what a previous
    // one did.
    adding.somethingAdded |= !list.empty();
    // What was chosen before the walk stopped is still written. However far the writing got (the user may have
    // stopped it), the file's layers, codes and attribute names are carried over when the walk was complete, and
    // only the walk and that decide whether the file failed.
    if (symdefs.size() > 1 && !list.empty())
        writeListWithProgress(adding, list, path);
    else if (!list.empty())
        writeList(adding, list);
    return complete && dynTransferAssignsToLibrary(adding.library.type, false);
}

bool addFile(Adding& adding, const std::string& path)
{
    SourceFile file{path, typeOfDesignFile(path)};
    // Import formats are tried only when the file is not one of the program's own.
    if (file.type == DesignType::None)
        file.type = dynTypeOfImportFile(path, file.importKind);
    // A file of an unsuitable type is passed over and does not count as a failure.
    if (!accepts(adding.library.type, file.type))
        return true;

    // A library is read into a design of the type of its entries, not of the library itself.
    const DesignType scratchType = file.isLibrary() ? file.asLibrary().entryType() : file.type;
    if (!canCreateDesign(scratchType))
        return false;
    // Must last until the writing is done, as the handles in symdefs refer to definitions in this
    // design.
    const ScratchDesign scratch{scratchType};
    const auto symdefs = scratch ? readDefinitions(file) : std::nullopt;
    if (!symdefs)
        return false;
    // Opened only after the source has been read, because a source library is itself opened for
    // reading and closed again in readWholeLibrary.
    OpenLibrary open{adding.library, Access::write};
    if (!open)
        return false;
    // What was written before a failure or a cancel is kept.
    const bool written = writeDefinitions(adding, *symdefs, path);
    // Closing comes first in the expression so that it happens even when the writing failed.
    return open.close() && written;
}

bool writeOwnSymbol(Window owner, const Library& library, const Entry& names)
{
    Adding adding{owner, library};
    OpenLibrary open{library, adding.libraryJustCreated};
    if (!open)
        return false;
    // The definition is only made to be written, and does not count as a change.
    const DesignStatus status = getDesignStatus();
    const Handle symdef = packCheckedSymdef();
    if (symdef == none)
        return false;
    // Runs on each return below. The status is put back last, so that neither making nor deleting
    // the definition marks the design as changed.
    const Finally dropSymdef{[&] {
        delSymdefItem(symdef);
        putDesignStatus(status);
    }};
    if (!mayWrite(adding, names, false))
        return fail(SystemError::none);
    prepareTransfer();
    return dynTransferSymdefToLibrary(library.type, names.reference, *names.alternate, adding.libraryJustCreated,
                                      symdef) &&
           open.close();
}

} // namespace

bool addFiles(Window owner, const Library& library)
{
    // Clears an older error, which could otherwise be reported when the user simply cancels the
    // file dialog.
    setLastError(SystemError::none);
    const std::vector<std::string> paths =
        getMultipleFileNames(owner,
                             {.title = str::addFilesTitle,
                              .defaultExtension = filbo::getDesignExtension(library.entryType()),
                              .types = fileTypesFor(library.type)},
                             mostFiles);
    if (!reported(!paths.empty()))
        return false;

    const CursorScope busy;
    Adding adding{owner, library};
    // Opening and closing once up front shows a library that cannot be used before any file is
    // read, instead of once for each file.
    if (!reported(OpenLibrary{library, adding.libraryJustCreated}.close()))
        return false;
    prepareTransfer();
    for (const std::string& path : paths) {
        // Cleared for each file, so that a failure is not reported with the error of the file
        // before it.
        setLastError(SystemError::none);
        // The result is not used: a file that fails is reported, and the next one is still tried.
        reported(addFile(adding, path));
    }
    vistrel::redrawPicture();
    return adding.somethingAdded;
}

bool saveSymbol(Window owner, const Library& library)
{
    // The design being drawn must be of the kind that the library holds, and a library must have
    // been chosen.
    if (library.path.empty() || getDesignType() != library.entryType())
        return reported(fail(LibraryError::wrongDesign));
    Entry names{getSymRefName(), getSymAltName()};
    if (!reported(askForNames(owner, names, HelpTopic::naming) && writeOwnSymbol(owner, library, names)))
        return false;
    // The design takes the new names only after the library has them, so a refusal or failure
    // leaves the old ones in place.
    putSymRefName(names.reference);
    putSymAltName(*names.alternate);
    filbo::refreshMainWindowCaption();
    return true;
}

} // namespace torvane::shelvo
