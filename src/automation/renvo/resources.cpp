// The dialogs of renaming, and the texts of its report.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::renvo {
namespace {

using namespace templates;

// Registers the texts and dialogs of renaming with the catalogue. The static object at the end of
// the file holds the one function that calls the three declaring functions and then adds the
// summary dialog itself. Strings and controls are known only by their numbers, so the code that
// fills a dialog or loads a text depends on those numbers and not on the words here. Both input
// dialogs take their choice of side from one shared function.
void declareStrings()
{
    // Texts with %s or %d are format strings: the number, order and kind of their placeholders
    // must suit the arguments passed with them. In the "to rename" warning two pieces are joined
    // without a space, so IC and 7 read as IC7. The limit of 10 characters is written out in two
    // texts, which must change together. The labels from "Order:" to "Numbers:" are padded to 13
    // characters, so that their values start in one column.
    strings({
        {str::cannotOpenList, "Error: the rename list %s cannot be read."},
        {str::noStartLine, "Error: the list has no start line. Put a line %s before the names."},
        {str::noEndLine, "Error: the list has no end line. Put a line %s after the names."},
        {str::badToken, "Error: two names (10 characters at most), ranges or wildcards are needed in: %s"},
        {str::mixedTokens, "Error: old and new must both be names, both ranges or both wildcards in: %s"},
        {str::nameNotFound, "Warning: there is no %s on the chosen side to rename to %s."},
        {str::renamedAlready, "Warning: %s is in the list more than once. It keeps its first new name."},
        {str::rangeNotFound, "Warning: no component is in the range %s, which was to become %s."},
        {str::wildcardNotFound, "Warning: no component matches %s, which was to become %s."},
        {str::nameTooLong, "Error: %s keeps its name, because %s has more than 10 characters."},
        {str::duplicateName, "Error: two components would be named %s, so nothing was renamed."},
        {str::nothingToRename, "Warning: there is no component %s%s to rename."},
        {str::errorCount, "Errors: %d"},
        {str::warningCount, "Warnings: %d"},
        {str::renameCount, "Components renamed: %d"},
        {str::oldName, "Old name"},
        {str::newName, "New name"},
        {str::reportFile, "RENAME.REP"},
        {str::reportCaption, "Rename Report"},
        {str::badNumber, "The strip width must be a length, and the first and last numbers must be whole numbers."},
        {str::listFiles, "Rename lists (*.dat)"},
        {str::allFiles, "All files"},
        {str::defaultListFile, "RENAME.DAT"},
        {str::browseTitle, "Rename List"},
        {str::positionalTitle, "Rename by Position"},
        {str::listTitle, "Rename by List"},
        {str::listHeading, "Rename list:"},
        {str::directions, "Order:       %s, then %s"},
        {str::band, "Strip width: %s"},
        {str::area, "Area:        %s"},
        {str::side, "Side:        %s"},
        {str::prefix, "Prefix:      %s"},
        {str::numbers, "Numbers:     %d to %d"},
        {str::selectedOnly, "Selected components only"},
        {str::topToBottom, "top to bottom"},
        {str::bottomToTop, "bottom to top"},
        {str::leftToRight, "left to right"},
        {str::rightToLeft, "right to left"},
        {str::bothSides, "both"},
        {str::topSide, "top"},
        {str::bottomSide, "bottom"},
        {str::wholeBoard, "the whole board"},
    });
}

// Both input dialogs call this, so they show the same three buttons with the same numbers, and a
// change here reaches both.
Node sideChoice()
{
    return group("Side", row(radio(sides::both, "Both sides"), radio(sides::top, "Top side"),
                             radio(sides::bottom, "Bottom side")));
}

void declareListDialog()
{
    using namespace byList;
    // The examples in the label show the three kinds of pair a line may hold: two names, two
    // ranges of equal size (1-5 to 11-15) or two wildcards. An ampersand marks the access key of
    // the letter after it, so a new control needs a letter that is still free in this dialog.
    dialog(
        "MULTIPLE_RENAME_DIALOG", "Rename by List",
        column(group("Rename list", radio(typed, "&Type the list"),
                     labelled("Old and new name on each &line, such as U7 IC3, R[1-5] R[11-15] or C* CAP*:",
                              multiLineEdit(typedList, 40, 8).with(Style::fixedPitch))
                         .numbered(listLabel),
                     radio(fromFile, "Read it from a &file"), row(field(fileName, 36), button(browse, "B&rowse..."))),
               sideChoice(), checkBox(selectedOnly, "&Selected components only"),
               buttons(ok(), cancel(), helpButton(help))));
}

void declarePositionDialog()
{
    using namespace byPosition;
    // The two direction groups must end up on different axes: left to right along a strip goes
    // with top to bottom or bottom to top between strips. The numbers and the strip width are
    // typed as plain text, which is why there is an error text for values that cannot be read.
    dialog(
        "POSITIONAL_RENAME_DIALOG", "Rename by Position",
        column(group("Names", labelled("Prefix:", edit(prefix).with(Style::upperCase)),
                     labelled("First number:", edit(firstNumber)), labelled("Last number:", edit(lastNumber))),
               row(group("Along each strip", radio(firstRight, "Left to right"), radio(firstLeft, "Right to left"),
                         radio(firstDown, "Top to bottom"), radio(firstUp, "Bottom to top")),
                   group("From strip to strip", radio(secondRight, "Left to right"), radio(secondLeft, "Right to left"),
                         radio(secondDown, "Top to bottom"), radio(secondUp, "Bottom to top"))),
               labelled("Strip width:", edit(band)), labelled("Area:", combo(area)).numbered(areaLabel), sideChoice(),
               checkBox(selectedOnly, "Selected components only"), buttons(ok(), cancel(), helpButton(help))));
}

// Nothing else in this file calls the declaring functions, so without this object neither the
// texts nor the dialogs would be registered.
const Contribution contribution{[] {
    declareStrings();
    declareListDialog();
    declarePositionDialog();
    dialog("RENAME_SUMMARY", "Rename Summary",
           column(text(summary::renames), text(summary::errors), text(summary::warnings),
                  buttons(ok(), button(summary::report, "&Report..."), helpButton(summary::help))));
}};

} // namespace
} // namespace torvane::renvo
