// Finding, opening and reading a symbol library, and rewriting its file.
#include "library.hpp"

#include "common/dyn/transfer.hpp"
#include "common/errors/errors.hpp"
#include "common/settings/settings.hpp"
#include "common/tollam/questions.hpp"
#include "platform/drevak/drevak.hpp"

namespace torvane::shelvo {
namespace {

// What sets one type of library apart from another. The parts library has no row, so findKind
// gives null for it.
struct Kind {
    LibraryType type;
    DesignType entryType;
    const char* fileName;
    const char* reportName;
    // The error that marks a library of this type as old, which openOrRemedy answers with an offer
    // to convert.
    ErrorCode oldFormat;
};

constexpr Kind kinds[] = {
    {LibraryType::Component, DesignType::Component, "pcb.lib", "PCBLIB.REP", DatabaseError::OldComponentLibrary},
    {LibraryType::Symbol, DesignType::Symbol, "symbol.lib", "SYMLIB.REP", DatabaseError::OldSymbolLibrary},
    {LibraryType::DocSymbol, DesignType::DocSymbol, "docsym.lib", "DOCLIB.REP", DatabaseError::OldDocSymbolLibrary},
};

// On null, Library::entryType falls back to Pcb, reportName to an empty name and libraryOfType to
// an empty path.
const Kind* findKind(LibraryType type)
{
    const auto* found = std::ranges::find(kinds, type, &Kind::type);
    return found == std::end(kinds) ? nullptr : found;
}

// The texts and the writing function in which compressing and converting differ. `write` gets the
// renamed old file first and builds the new one at the library's own path.
struct Rewrite {
    StringId caption;
    StringId question;
    StringId information;
    bool (*write)(const std::string& backup, const std::string& library, LibraryType type);
};

constexpr Rewrite compression{str::manager, str::compressQuestion, str::compressed, compressLibrary};
constexpr Rewrite conversion{str::convertCaption, str::convertQuestion, str::converted, convertLibrary};

// Moves the library aside as the backup and has a new one written in its place. The backup stays
// after success and becomes the library again after a failure.
bool rewriteFromBackup(const Library& library, const std::string& backup, const Rewrite& rewrite)
{
    const CursorScope busy;
    // A library that may not be written is not replaced either.
    if (!openFile(library.path, FileMode::update) || !renameFile(library.path, backup))
        return false;
    // Set up only once the rename has succeeded, since before that there is nothing to put back.
    // The error is saved around the second rename so that the user learns why the writing failed.
    Finally restore{[&] {
        const SavedError reason = saveLastError();
        renameFile(backup, library.path);
        restoreLastError(reason);
    }};
    if (!rewrite.write(backup, library.path, library.type))
        return false;
    restore.dismiss();
    return true;
}

/// A refusal leaves no error.
bool offerRewrite(Window owner, const Library& library, const Rewrite& rewrite)
{
    const std::string& caption = loadString(rewrite.caption);
    if (messageBox(owner, formatString(rewrite.question, library.path), caption, MessageIcon::question,
                   MessageButtons::yesNo) != Answer::yes)
        return fail(SystemError::none);
    // For symbol.lib the backup is symbol.bak in the same directory.
    const std::string backup = setFileNameExtension(library.path, "bak");
    if (!rewriteFromBackup(library, backup, rewrite))
        return false;
    messageBox(owner, formatString(rewrite.information, library.path, backup), caption, MessageIcon::information);
    return true;
}

// The temporary closes the library again at once, so this is a test, and the error of a failed
// opening is left for the caller.
bool canRead(const Library& library)
{
    return static_cast<bool>(OpenLibrary{library, Access::read});
}

// Tries to open the library and, where the error allows it, offers a way out. False with no error
// set means that the user declined to create the library, and makeReadable then shows nothing.
bool openOrRemedy(const Library& library)
{
    if (canRead(library))
        return true;
    // Saved first, because the questions and the conversion below can change the last error.
    const SavedError error = saveLastError();
    // The code of any row counts, not just that of this library's type.
    if (std::ranges::count(kinds, error.code, &Kind::oldFormat) > 0) {
        if (offerRewrite(GUIgetMainWindow(), library, conversion))
            return canRead(library);
        // No error here means that the conversion was declined, so the old-format error is put
        // back for makeReadable to show. A conversion that failed keeps its own error.
        if (getLastError() == SystemError::none)
            restoreLastError(error);
        return false;
    }
    if (error.code == SystemError::fileNotFound)
        return dlgMessageYesNo(str::manager, str::createQuestion, HelpTopic::manager)
                   ? createLibrary(library.path, library.type)
                   : fail(SystemError::none);
    // A file that holds another type of design is reported with this type's old-format error,
    // together with the file's name.
    if (error.code == DatabaseError::WrongDesignType)
        return failOnFile(findKind(library.type)->oldFormat, error.file);
    return false;
}

} // namespace

DesignType Library::entryType() const
{
    const Kind* kind = findKind(type);
    return kind ? kind->entryType : DesignType::Pcb;
}

const char* Library::reportName() const
{
    const Kind* kind = findKind(type);
    return kind ? kind->reportName : "";
}

Library libraryOfType(LibraryType type)
{
    const Kind* kind = findKind(type);
    return {type, kind ? resolveFileCase(getLibraryDirectory() + kind->fileName) : ""};
}

std::string entryText(const Entry& entry)
{
    // A missing alternate and an empty one look the same: both give R1, while alternate A gives R1
    // (A).
    return entry.alternate.value_or("").empty() ? entry.reference : entry.reference + " (" + *entry.alternate + ')';
}

OpenLibrary::OpenLibrary(const Library& library, Access access)
    : isOpen((access == Access::read ? openLibraryRead : openLibraryWrite)(library.path, library.type))
{
}

// The delegated constructor makes the first attempt. `created` tells only that the file was made,
// and the second opening can still fail, so test the object as well.
OpenLibrary::OpenLibrary(const Library& library, bool& created) : OpenLibrary(library, Access::write)
{
    created = !isOpen && getLastError() == SystemError::fileNotFound && createLibrary(library.path, library.type);
    if (created)
        isOpen = openLibraryWrite(library.path, library.type);
}

bool OpenLibrary::close()
{
    // The exchange makes closing happen once: after an explicit `close` the destructor does
    // nothing. A further call gives false, as does a call on a library that never opened.
    return std::exchange(isOpen, false) && closeLibrary();
}

// Walks the library that is open at the time, so the caller must hold an OpenLibrary. Each step
// passes the previous name to get the next.
std::vector<Entry> listEntries(bool withAlternates)
{
    std::vector<Entry> entries;
    for (auto reference = getFirstReferenceName(); reference; reference = getNextReferenceName(*reference))
        if (withAlternates)
            std::ranges::move(definitionsOf({*reference}), std::back_inserter(entries));
        else
            entries.push_back({*reference});
    return entries;
}

std::vector<Entry> definitionsOf(const Entry& entry)
{
    // An entry with an alternate comes back as it is, without a look in the library, so the result
    // does not prove that the definition exists.
    if (entry.alternate)
        return {entry};
    std::vector<Entry> definitions;
    for (auto alternate = getFirstAlternateName(entry.reference); alternate;
         alternate = getNextAlternateName(entry.reference, *alternate))
        definitions.push_back({entry.reference, alternate});
    return definitions;
}

// `definition` must have an alternate, since it is dereferenced. Entries that may lack one go
// through definitionsOf first.
Handle readDefinition(LibraryType type, const Entry& definition, bool first)
{
    prepareTransfer();
    Handle symdef = none;
    return dynTransferSymdefFromLibrary(type, definition.reference, *definition.alternate, first, symdef) ? symdef
                                                                                                          : none;
}

void prepareTransfer()
{
    dynSetTransferTitleId(str::manager);
    dynSetTransferHelpId(transfer::transferHelp);
}

bool reported(bool done)
{
    // An error of `none` is how a refusal is passed on, so declining a question brings up no
    // message. Since `done` is handed back, calls can be wrapped inside a condition.
    if (!done && getLastError() != SystemError::none && getLastError() != transfer::transferCancelled)
        reportLastError();
    return done;
}

bool makeReadable(const Library& library)
{
    if (openOrRemedy(library))
        return true;
    // The database's reason alone would not say which file it means, so the message names the library and then
    // gives the reason.
    if (getLastError() != SystemError::none)
        errorMessageBox(GUIgetMainWindow(), formatString(str::cannotOpen, library.path, getLastErrorString()));
    return false;
}

bool compress(Window owner, const Library& library)
{
    return reported(offerRewrite(owner, library, compression));
}

} // namespace torvane::shelvo
