// The Preferences dialog.
#include "dialog_parts.hpp"
#include "preferences.hpp"

#include "platform/drevak/drevak.hpp"

#include <unistd.h>

namespace torvane::inline settings {

using namespace detail;

namespace {

namespace field = preferenceControl;

constexpr ComboRow<SegmentMode> segmentModes[] = {{SegmentMode::AnyAngle, str::anyAngle},
                                                  {SegmentMode::Diagonal, str::diagonal},
                                                  {SegmentMode::Orthogonal, str::orthogonal}};
constexpr ComboRow<RotationDirection> directions[] = {{RotationDirection::Anticlockwise, str::anticlockwise},
                                                      {RotationDirection::Clockwise, str::clockwise}};
constexpr std::pair<ControlId, bool Preferences::*> checkBoxes[] = {
    {field::compress, &Preferences::compressDesign},
    {field::damageRepair, &Preferences::damageRepair},
    {field::dynamicText, &Preferences::dynamicText},
    {field::showTolerance, &Preferences::showPickRadii}};

void showPreferences(Dialog dialog)
{
    const Preferences& shown = getPreferences();
    setText(dialog, field::defaultsFolder, getDefaultsDirectory());
    setText(dialog, field::libraryFolder, getLibraryDirectory());
    addToComboBox(dialog, field::segmentMode, segmentModes, shown.segmentMode);
    setDlgAngle(dialog, field::rotationStep, shown.rotationStep);
    addToComboBox(dialog, field::rotationDirection, directions, shown.rotationDirection);
    setNumber(dialog, field::tolerance, shown.pickRadius);
    setNumber(dialog, field::directTolerance, shown.directPickRadius);
    for (const auto& [box, flag] : checkBoxes)
        setChecked(dialog, box, shown.*flag);
}

/// A field that was left alone keeps its folder, and an emptied one goes back to the usual folder.
bool readFolder(Dialog dialog, ControlId control, std::string& folder, bool mustBeWritable)
{
    if (!isEdited(dialog, control))
        return true;
    const std::string typed{trimmed(getText(dialog, control))};
    if (!typed.empty() && directoryExists(typed) != true)
        return refuse(dialog, control, formatString(str::noSuchFolder, typed));
    if (!typed.empty() && mustBeWritable && access(typed.c_str(), W_OK) != 0)
        return refuse(dialog, control, formatString(str::folderNotWritable, typed));
    folder = typed.empty() ? typed : asFolder(typed);
    return true;
}

void acceptPreferences(Dialog dialog)
{
    Preferences chosen = getPreferences();
    if (!readFolder(dialog, field::defaultsFolder, chosen.defaultsFolder, false) ||
        !readFolder(dialog, field::libraryFolder, chosen.libraryFolder, true) ||
        !getDlgAngleMinMax(dialog, field::rotationStep, chosen.rotationStep, 1, fullTurn - 1) ||
        !readWholeNumber(dialog, field::tolerance, chosen.pickRadius, 1, largestPickRadius) ||
        !readWholeNumber(dialog, field::directTolerance, chosen.directPickRadius, 0, chosen.pickRadius))
        return;
    chosen.segmentMode = selectedOr(dialog, field::segmentMode, chosen.segmentMode);
    chosen.rotationDirection = selectedOr(dialog, field::rotationDirection, chosen.rotationDirection);
    for (const auto& [box, flag] : checkBoxes)
        chosen.*flag = isChecked(dialog, box);
    putPreferences(chosen);
    endDialog(dialog, true);
}

} // namespace

bool setupPreferences(EventRecord& event)
{
    return finishCommand(runSettingsDialog("SETTINGS_PREFERENCES", event.window, HelpTopic::preferences,
                                           {.opened = showPreferences, .accepted = acceptPreferences}));
}

} // namespace torvane::inline settings
