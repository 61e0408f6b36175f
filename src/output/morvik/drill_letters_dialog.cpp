// Which drill size gets which letter in a drill drawing, and how the letters look.
#include "output/morvik/driver.hpp"

namespace torvane::morvik {
namespace {

// Edits the drill letters in a copy and gives it back on OK. The list has a row for each letter,
// built by lineOf. The change button or a double click opens a second dialog for the size in that
// row, which writes to the same copy, so cancelling the first dialog drops those sizes too.
std::string lineOf(const DrillLettering& letters, int index)
{
    // The size is padded to 16 characters so that the rows line up: a text of 5 gets 11 spaces
    // before it.
    return tsprintfNT("%c%16s", getDrillLetter(index), dsuToUserUnitString(letters.sizes[index]));
}

void show(Dialog dialog, const DrillLettering& letters)
{
    for (int index = 0; index < drillLetterCount; ++index)
        addRow(dialog, lettering::sizes, lineOf(letters, index));
    // No row is selected yet; the select handler enables the button later.
    enableControl(dialog, lettering::change, false);
    setDlgAngle(dialog, lettering::angle, letters.angle);
    setDlgCoord(dialog, lettering::offset, letters.offset);
    setDlgCoord(dialog, lettering::height, letters.height);
    setDlgCoord(dialog, lettering::width, letters.width);
    setDlgCoord(dialog, lettering::lineWidth, letters.lineWidth);
    setChecked(dialog, lettering::mirrored, letters.mirrored);
}

bool take(Dialog dialog, DrillLettering& letters)
{
    letters.mirrored = isChecked(dialog, lettering::mirrored);
    if (!getDlgAngle(dialog, lettering::angle, letters.angle, FieldRule::allowNegative))
        return false;
    // Negative input is allowed above, so the angle is brought to its normal form before it is
    // kept.
    letters.angle = normalAngle(letters.angle);
    // The first refused field ends the chain. Fields read before it are already in letters, so the
    // caller has to pass a copy.
    return getDlgCoordMinMax(dialog, lettering::offset, letters.offset, 0, largestLetter) &&
           getDlgCoordMinMax(dialog, lettering::height, letters.height, 0, largestLetter) &&
           getDlgCoordMinMax(dialog, lettering::width, letters.width, 0, largestLetter) &&
           getDlgCoordMinMax(dialog, lettering::lineWidth, letters.lineWidth, 0, largestGap);
}

void changeSize(Dialog owner, DrillLettering& letters)
{
    const int index = getSelectedRow(owner, lettering::sizes);
    // none is no index into sizes, so without a selected row there is nothing to open.
    if (index == none)
        return;
    const auto open = [&](Dialog dialog) {
        setText(dialog, lettering::letter, std::string{getDrillLetter(index)});
        setDlgCoord(dialog, lettering::size, letters.sizes[index]);
    };
    const auto accept = [&](Dialog dialog) {
        if (getDlgCoord(dialog, lettering::size, letters.sizes[index]))
            endDialog(dialog, okButton);
    };
    ask("MORVIK_CHANGE_DRILL_LETTER", HelpTopic::drillLetters, owner, {.opened = open, .accepted = accept});
    // The row holds finished text and does not follow letters.sizes by itself.
    setRowText(owner, lettering::sizes, index, lineOf(letters, index));
}

} // namespace

void runDrillLettersDialog(Window owner, DrillLettering& letters)
{
    DrillLettering edited = letters;
    const auto accept = [&](Dialog dialog) {
        if (take(dialog, edited))
            endDialog(dialog, okButton);
    };
    const auto select = [](Dialog dialog) {
        enableControl(dialog, lettering::change, getSelectedRow(dialog, lettering::sizes) != none);
    };
    const auto change = [&](Dialog dialog) { changeSize(dialog, edited); };
    if (ask("MORVIK_DRILL_LETTERS", HelpTopic::drillLetters, owner,
            {.opened = [&](Dialog dialog) { show(dialog, edited); },
             .accepted = accept,
             .on = {selected(lettering::sizes, select), doubleClicked(lettering::sizes, change),
                    clicked(lettering::change, change)}}))
        letters = edited;
}

} // namespace torvane::morvik
