// The Units dialog.
#include "dialog_parts.hpp"

namespace torvane::inline settings {

using namespace detail;

namespace {

/// Enough to show one design unit in metres.
constexpr int mostDecimals = 8;

/// Each unit with the decimal places that show a few micrometres.
constexpr std::pair<Units, int> usualDecimals[] = {{Units::Thou, 1}, {Units::Inch, 4}, {Units::TenthMm, 2},
                                                   {Units::Mm, 3},   {Units::Cm, 4},   {Units::Metre, 6}};

// Lets the user choose the design's units and decimal places, with an example that follows each
// change. Opening fills the controls from the design's technology, and nothing is written back
// until the dialog is accepted. The rows of the units list carry the unit's number as data, which
// is how the choice is read back here.
Units chosenUnits(Dialog dialog)
{
    return selectedOr(dialog, unitsControl::units, Units::Thou);
}

void showExample(Dialog dialog)
{
    const Units units = chosenUnits(dialog);
    // While the user types, the field may be empty or out of range: no number counts as 0, and 12
    // is shown as 8.
    const int decimals = std::clamp(parseInteger(getText(dialog, unitsControl::decimals)).value_or(0), 0, mostDecimals);
    setText(
        dialog, unitsControl::example,
        formatString(str::unitsExample, dsuToUnitString(unitsPerInch, units, decimals), getUnitsShortString(units)));
}

void showUnits(Dialog dialog)
{
    const Technology technology = getDesignTechnology();
    for (const auto& [units, decimals] : usualDecimals)
        addRow(dialog, unitsControl::units, getUnitsString(units), static_cast<int>(units));
    selectRowByData(dialog, unitsControl::units, static_cast<int>(technology.units));
    setNumber(dialog, unitsControl::decimals, technology.precision);
    showExample(dialog);
}

void proposeDecimals(Dialog dialog)
{
    // Places that the user typed are kept. Otherwise the unit's number is the index into
    // usualDecimals, so its rows must stand in the order of the Units values, from 0.
    if (!isEdited(dialog, unitsControl::decimals))
        setNumber(dialog, unitsControl::decimals, usualDecimals[static_cast<int>(chosenUnits(dialog))].second);
    showExample(dialog);
}

void acceptUnits(Dialog dialog)
{
    Technology technology = getDesignTechnology();
    technology.units = chosenUnits(dialog);
    // Here a bad number is refused instead of clamped, and the dialog stays open.
    if (!readWholeNumber(dialog, unitsControl::decimals, technology.precision, 0, mostDecimals))
        return;
    if (!putDesignTechnology(technology))
        return reportLastError();
    // Posted only once the new units are stored, so that a handler of the event can read them.
    postEvent(EV_UNITS_CHANGED);
    endDialog(dialog, true);
}

} // namespace

bool setupUnits(EventRecord& event)
{
    return finishCommand(runSettingsDialog(
        "SETTINGS_UNITS", event.window, HelpTopic::units,
        {.opened = showUnits,
         .accepted = acceptUnits,
         .on = {selected(unitsControl::units, proposeDecimals), changed(unitsControl::decimals, showExample)}}));
}

} // namespace torvane::inline settings
