// The strings and dialogs of the design file operations.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::filbo {
namespace {

using namespace templates;

// No other code refers to this object by name. Its constructor receives the lambda when the
// program's static objects are initialised, so the file has to be linked in for its strings and
// dialogs to exist.
const Contribution contribution{[] {
    // The %s marks must agree in number and order with what the callers pass. For cannotOpen,
    // reportUnopened gives the path first and the error text second; saveQuestion gets only the
    // design's file name.
    strings({
        {str::programName, "Torvane"},
        {str::saveQuestion, "%s has changes that are not saved.\nDo you want to save them?"},
        {str::untitled, "Untitled"},
        {str::saveTitle, "Save As"},
        {str::openTitle, "Open Design"},
        {str::boardFiles, "PCB designs"},
        {str::symbolFiles, "Components and documentation symbols"},
        {str::earlierFiles, "Layouts of the earlier product"},
        {str::archiveFiles, "PCB archives"},
        {str::libraryArchiveFiles, "Library archives"},
        {str::designFiles, "Design files"},
        {str::newSheetEntry, "(New sheet...)"},
        {str::sheetExists, "A sheet with that name exists. Choose another name."},
        {str::noRoomForSheet, "The design cannot have any more sheets."},
        {str::backingUp, "Writing the automatic backup..."},
        {str::reloadCaption, "Reload"},
        {str::reloadQuestion,
         "Reloading discards every change made since the design was last saved.\nDo you want to reload it?"},
        {str::noDefaults, "The defaults design could not be read. Check the defaults folder in the preferences."},
        {str::savingDesign, "Saving the design..."},
        {str::savingSymbol, "Saving the symbol..."},
        {str::cannotOpen, "%s cannot be opened.\n%s"},
        {str::notAnnotated, "The design was saved, but its back-annotation file could not be written.\n%s"},
        {str::noBackup, "The automatic backup %s could not be written.\n%s"},
    });

    // There is no OK button, because each type button starts a design itself through the reactions
    // in newDesignFile. The grid has two columns, so every button must be followed by its
    // description, or the later pairs shift. The mnemonics P, O, D, S and Y differ, and a new
    // button needs a letter of its own.
    dialog(
        "FILBO_NEW_DESIGN", "New Design",
        column(grid(2, button(newdesign::board, "&PCB Design").with(Style::defaultButton),
                    text("A printed-circuit board"), button(newdesign::component, "C&omponent"),
                    text("A footprint for the component library"),
                    button(newdesign::docSymbol, "&Documentation Symbol"), text("A title block, logo or other drawing"),
                    button(newdesign::schematic, "&Schematic Design"), text("The sheets of a circuit diagram"),
                    button(newdesign::symbol, "S&ymbol"), text("A symbol for schematics")),
               buttons(cancel(), helpButton(helpControl))));

    // The list is empty here; selectDefaults fills it when the dialog opens. The dialog's name
    // must match the one given to runDialog there.
    dialog("FILBO_SELECT_DEFAULTS", "Select Defaults",
           column(labelled("Start with the layers, codes and settings of:", list(defaults::files, 36, 8)),
                  buttons(ok(), cancel(), helpButton(helpControl))));

    // Unlike its neighbours, this name has no FILBO_ prefix. Dialogs are run by name, so whoever
    // opens it must use exactly this string.
    dialog("SELECT_SCM_SHEET", "Select Sheet",
           column(labelled("Sheets:", list(sheets::names, 36, 8)), buttons(ok(), cancel(), helpButton(helpControl))));

    dialog(
        "FILBO_NEW_SHEET", "New Sheet",
        column(labelled("Sheet name:", edit(sheets::newName, 30)), buttons(ok(), cancel(), helpButton(helpControl))));

    // The edit field has several lines because a title may have them too, whereas a sheet name has
    // just one.
    dialog("FILBO_SET_TITLE", "Design Title",
           column(labelled("Title:", multiLineEdit(title::words, 56, 6)),
                  buttons(ok(), cancel(), helpButton(helpControl))));
}};

} // namespace
} // namespace torvane::filbo
