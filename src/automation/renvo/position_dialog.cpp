// The Rename by Position command.

#include "dialog_parts.hpp"
#include "ids.hpp"

#include "common/errors/errors.hpp"
#include "common/tollam/fields.hpp"
#include "common/tollam/lists.hpp"
#include "database/stromel/stromel.hpp"

namespace torvane::renvo {
namespace {

using namespace byPosition;

// Collects the settings for numbering by position and starts the renaming with them. The accepted
// settings live in one object that fills the dialog the next time and is also what the renaming
// reads. Some controls govern others: the first direction limits the choice of the second, and the
// selection box switches the area list off. Those dependencies are set up when the dialog opens
// and renewed on each click that affects them.
constexpr int longestPrefix = 9;

constexpr RadioRow<Direction> firstButtons[] = {{firstRight, Direction::leftToRight},
                                                {firstLeft, Direction::rightToLeft},
                                                {firstDown, Direction::topToBottom},
                                                {firstUp, Direction::bottomToTop}};
constexpr RadioRow<Direction> secondButtons[] = {{secondRight, Direction::leftToRight},
                                                 {secondLeft, Direction::rightToLeft},
                                                 {secondDown, Direction::topToBottom},
                                                 {secondUp, Direction::bottomToTop}};

// Replaced as a whole when the dialog is accepted, so cancelling or a bad number leaves the
// previous settings as they were.
PositionalOptions options;

// One direction must run across and the other up or down, or the two would not span the board. If
// the first changes to top to bottom while the second is top to bottom too, the second becomes
// left to right and its two vertical buttons turn grey.
void keepDirectionsCrossed(Dialog dialog)
{
    const bool inRows = isHorizontal(dlgGetCheckedRadioButton(dialog, firstButtons));
    if (isHorizontal(dlgGetCheckedRadioButton(dialog, secondButtons)) == inRows)
        dlgCheckRadioButton(dialog, secondButtons, inRows ? Direction::topToBottom : Direction::leftToRight);
    for (const auto& [button, direction] : secondButtons)
        enableControl(dialog, button, isHorizontal(direction) != inRows);
}

void enableArea(Dialog dialog)
{
    // With the box checked the area would have no effect, since decideNames then goes by the
    // selection alone.
    enableControls(dialog, {area, areaLabel}, countRows(dialog, area) > 0 && !isChecked(dialog, selectedOnly));
}

void showOptions(Dialog dialog)
{
    dlgCheckRadioButton(dialog, firstButtons, options.first);
    dlgCheckRadioButton(dialog, secondButtons, options.second);
    // Reads both rows of buttons, so both must have been set before.
    keepDirectionsCrossed(dialog);
    showFilter(dialog, selectedOnly, options.filter);
    refreshAreaCombo(dialog, area, options.area.empty() ? none : findAreaItem(options.area), AreaType::Any);
    // Depends on the rows of the list and on the selection box, so it comes after both are filled
    // in.
    enableArea(dialog);
    setDlgCoord(dialog, band, options.band);
    limitText(dialog, prefix, longestPrefix);
    setText(dialog, prefix, options.prefix);
    setNumber(dialog, firstNumber, options.firstNumber);
    setNumber(dialog, lastNumber, options.lastNumber);
}

std::string chosenAreaName(Dialog dialog)
{
    // A greyed list may still have a chosen row, which must not count. The empty name stands for
    // the whole board.
    const Handle chosen = isControlEnabled(dialog, area) ? getSelectedData(dialog, area).value_or(none) : none;
    return chosen == none ? "" : getAreaName(chosen);
}

void takeOptions(Dialog dialog)
{
    const auto width = userUnitStringToDsu(getText(dialog, band));
    const auto first = parseInteger(getText(dialog, firstNumber));
    const auto last = parseInteger(getText(dialog, lastNumber));
    // The three fields are parsed before any is judged, and the first bad one in the order band,
    // first number, last number is selected for correction. The dialog stays open.
    if (!width || !first || !last) {
        displayError(dialog, str::badNumber);
        return selectField(dialog, !width ? band : !first ? firstNumber : lastNumber);
    }
    options = {.first = dlgGetCheckedRadioButton(dialog, firstButtons),
               .second = dlgGetCheckedRadioButton(dialog, secondButtons),
               .band = *width,
               .prefix = getText(dialog, prefix),
               .firstNumber = *first,
               .lastNumber = *last,
               .area = chosenAreaName(dialog),
               .filter = readFilter(dialog, selectedOnly)};
    endDialog(dialog, true);
}

} // namespace

bool positionalRename(EventRecord&)
{
    DialogHandler handler{.opened = showOptions, .accepted = takeOptions, .on = {clicked(selectedOnly, enableArea)}};
    // The second row needs no handler, because the buttons that would run parallel to the first
    // direction are disabled already.
    for (const auto& row : firstButtons)
        handler.on.push_back(clicked(row.button, keepDirectionsCrossed));
    if (runRenameDialog("POSITIONAL_RENAME_DIALOG", HelpTopic::byPosition, handler))
        renameAndSummarise([](const std::string& reportPath) { return doPositionalRename(reportPath, options); });
    return true;
}

} // namespace torvane::renvo
