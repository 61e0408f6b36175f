// The library manager's dialogs and messages.
#include "libraries/shelvo/ids.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::shelvo {
namespace {

using namespace templates;

// Builds the right-hand side of the manager dialog as three groups above a stretch. Each group has
// a number besides those of its buttons, so it can be addressed as a whole.
Node managerCommands()
{
    using namespace manager;
    // An ampersand marks the access key that follows it. L, N, F, D, R and A are used here, E and
    // S in the dialog around these groups, so a new caption needs another letter. `rename` and
    // `remove` are also functions of the C library, and the qualified names leave no doubt which
    // are meant.
    return column(group("Selected entries", grid(2, button(load, "&Load"), button(manager::rename, "Re&name..."),
                                                 button(copy, "Copy to &File..."), button(manager::remove, "&Delete"),
                                                 button(report, "&Report...")))
                      .numbered(selectedGroup),
                  group("Library",
                        grid(2, stack(button(saveComponent, "Save Component..."), button(saveSymbol, "Save Symbol...")),
                             button(addFiles, "&Add Files..."), button(assignments, "Assignments..."),
                             button(attributeNames, "Attribute Names..."), button(compress, "Compress"),
                             button(layers, "Layers...")))
                      .numbered(libraryGroup),
                  group("Parts", button(createIndex, "Create Index..."), button(listIndex, "List Index..."),
                        button(convertParts, "Convert Libraries..."))
                      .numbered(partsGroup),
                  stretch());
}

// Being at namespace scope, this is constructed during static initialisation, without a call from
// the manager's code.
const Contribution contribution{[] {
    // Callers fill the %s marks in order, so a changed text must keep their number and sequence.
    // In the converted and compressed messages the second mark is the old file that was kept; in
    // the one for a library that cannot be opened it stands on a line of its own. The labels for
    // the two counts should stay below 30 characters, or their numbers no longer line up in the
    // contents report.
    strings({
        {str::manager, "Library Manager"},
        {str::componentLibrary, "Component library"},
        {str::documentationLibrary, "Documentation symbol library"},
        {str::symbolLibrary, "Schematic symbol library"},
        {str::partsLibrary, "Parts libraries"},
        {str::addFilesTitle, "Add Files to the Library"},
        {str::componentFiles, "Components (*.cmp)"},
        {str::symbolFiles, "Symbols (*.sym)"},
        {str::docSymbolFiles, "Documentation symbols (*.dsy)"},
        {str::libraryFiles, "Libraries (*.lib)"},
        {str::archiveFiles, "Archives"},
        {str::earlierFiles, "Files of the earlier product"},
        {str::deleteCaption, "Delete from Library"},
        {str::deleteQuestion, "Delete the selected entries from the library? This cannot be undone."},
        {str::convertCaption, "Convert Library"},
        {str::convertQuestion, "%s has an older format.\nDo you want to convert it?"},
        {str::converted, "%s has been converted.\nThe old file is kept as %s."},
        {str::compressQuestion, "Do you want to compress %s?"},
        {str::compressed, "%s has been compressed.\nThe old file is kept as %s."},
        {str::createQuestion, "The library does not exist yet. Do you want to create it?"},
        {str::cannotOpen, "The library %s cannot be opened.\n%s"},
        {str::noDirectory, "The library folder does not exist. Choose another in the preferences."},
        {str::nameInUse, "The library already has an entry of that name. Choose another name."},
        {str::wrongDesign, "This design holds no symbol of the library's kind. Open one, or choose another library."},
        {str::indexCreation, "Create Parts Index"},
        {str::indexListing, "List Parts Index"},
        {str::partsConversion, "Convert Parts Libraries"},
        {str::contents, "Library Contents"},
        {str::definitionCount, "Definitions in library:"},
        {str::selectedCount, "Entries selected:"},
        {str::alternatesHidden, "(alternates not shown)"},
    });
    // The title and folder have numbers but no text here, so the running dialog must fill them.
    // The list allows several entries to be selected at once, which the commands for selected
    // entries rely on. There is no ok button, only cancel under the caption Close, so leaving the
    // dialog confirms nothing.
    dialog("LIBRARY_MANAGER_DIALOG", "Library Manager",
           column(labelled("Library:", text(manager::title)), labelled("Folder:", field(manager::directory, 48)),
                  row(column(labelled("&Entries:", list(manager::entries, 34, 14).with(Style::multiple)),
                             row(checkBox(manager::showAlternates, "Show alternates"), stretch(),
                                 button(manager::selectAll, "&Select All"))),
                      managerCommands()),
                  buttons(cancel("Close"), helpButton(helpControl))));
    // The template does not check either name. Whoever runs the dialog must deal with an empty or
    // taken one.
    dialog("LIBRARY_MANAGER_NAMING", "Name in the Library",
           column(labelled("&Reference name:", edit(naming::reference, 24)),
                  labelled("&Alternate name:", edit(naming::alternate, 24)),
                  buttons(ok(), cancel(), helpButton(helpControl))));
    // The plain No is the cancel button, so cancelling gives the answer that replaces nothing. The
    // two answers for all entries have numbers of their own and need their own handlers. The
    // access keys Y, A, N and L are distinct, which is why the last caption marks its second
    // letter but one.
    dialog("LIBRARY_MANAGER_OVERWRITE", "Replace Entry",
           column(text("The library already has this entry. Do you want to replace it?"),
                  labelled("Entry:", field(overwrite::entry, 43)),
                  buttons(ok("&Yes"), button(overwrite::yesToAll, "Yes to &All"), cancel("&No"),
                          button(overwrite::noToAll, "No to A&ll"))));
    // The bar is a bare area that has to be painted by the code running the dialog. Cancel is the
    // only button, as there is nothing to confirm while entries are being added.
    dialog("SHELVO_PROGRESS_DIALOG", "Adding to the Library",
           column(labelled("File:", field(progress::file, 43)), labelled("Entry:", field(progress::entry, 43)),
                  paintedArea(progress::bar, 50, 1), buttons(cancel())));
    // `askFormatAndConvert` opens this template by name, so the two spellings must agree. Neither
    // button is checked here; that happens when the dialog opens. Each radio button needs a row in
    // `partsFormats`, where these two stand for 20 and 30, or its choice has no value to pass on.
    dialog("PARTS_CONVERT_FORMAT", "Convert Parts Libraries",
           column(group("Bring older parts libraries to", radio(format::second, "Format &2.0"),
                        radio(format::third, "Format &3.0, with a map file of the earlier product")),
                  buttons(ok(), cancel(), helpButton(helpControl))));
}};

} // namespace
} // namespace torvane::shelvo
