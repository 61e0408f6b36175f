// Reads and writes the fields of a dialog. A reader that refuses a value sets the last error and, unless it is quiet,
// shows the error and selects the field, so an OK routine just stops at the first false:
//
//     if (getDlgCoord(dialog, width, options.width) && getDlgOrient(dialog, angle, options.angle))
//         endDialog(dialog, okButton);
//
// The result changes only on success. A control that the template lacks counts as success, and changes nothing.
#pragma once

#include "platform/gui/dialog_controls.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace torvane::inline tollam {

inline constexpr int tollamModule = 42;

namespace DialogError {
enum : ErrorCode {
    noBoardName = moduleError(tollamModule, 0x02),
    emptyField = moduleError(tollamModule, 0x03),
    badValue = moduleError(tollamModule, 0x04),
    scaleTooLarge = moduleError(tollamModule, 0x06),
    scaleTooSmall = moduleError(tollamModule, 0x07),
    badScaleEnd = moduleError(tollamModule, 0x08),
    badScaleStart = moduleError(tollamModule, 0x09),
    badScaleSeparator = moduleError(tollamModule, 0x0A),
    noReferenceName = moduleError(tollamModule, 0x0D),
    noCancelButton = moduleError(tollamModule, 0x0F),
    negativeValue = moduleError(tollamModule, 0x10),
    coordOutOfRange = moduleError(tollamModule, 0x11),
    angleOutOfRange = moduleError(tollamModule, 0x12),
};
}

/// Registers the texts of `DialogError`.
void initTollam();

namespace FieldRule {
enum : Flags {
    quiet = 1, ///< A refusal is not shown.
    allowNegative = 2,
    allowEmpty = 4, ///< An empty field reads as `noValue`, or as an empty name.
};
}

/// Shows the last error, selects the field and gives false: the way out for a dialog's own checks.
bool refuseField(Dialog dialog, ControlId field);

/// In the design's units.
bool getDlgCoord(Dialog dialog, ControlId field, Length& value, Flags rules = 0);
/// Both limits are allowed.
bool getDlgCoordMinMax(Dialog dialog, ControlId field, Length& value, Length minimum, Length maximum, Flags rules = 0);
bool getDlgAngle(Dialog dialog, ControlId field, Angle& value, Flags rules = 0);
bool getDlgAngleMinMax(Dialog dialog, ControlId field, Angle& value, Angle minimum, Angle maximum, Flags rules = 0);
/// Any angle; an empty field is 0.
bool getDlgOrient(Dialog dialog, ControlId field, Angle& value, Flags rules = 0);

struct ScaleRatio {
    int numerator = 1;
    int denominator = 1;

    bool operator==(const ScaleRatio&) const = default;
};

/// An empty field is 1:1.
bool getDlgScale(Dialog dialog, ControlId field, ScaleRatio& scale, double minimum, double maximum, Flags rules = 0);
/// Two numbers parted by a colon, a slash or a blank.
std::optional<ScaleRatio> decomposeScaleString(std::string_view text);
std::string composeScaleString(ScaleRatio scale);

bool getDlgPartName(Dialog dialog, ControlId field, std::string& name, Flags rules = 0);
/// Outside a PCB-class design the field may be empty, which leaves the name as it is.
bool getDlgPcbName(Dialog dialog, ControlId field, std::string& name, Flags rules = 0);
/// The field may be empty.
bool getDlgPinName(Dialog dialog, ControlId field, std::string& name, bool& numeric, Flags rules = 0);
bool getDlgSymRefName(Dialog dialog, ControlId field, std::string& name, Flags rules = 0);

/// The writers give false when the template lacks the control.
bool setDlgCoord(Dialog dialog, ControlId field, Length value);
bool setDlgAngle(Dialog dialog, ControlId field, Angle value);
inline constexpr auto setDlgOrient = setDlgAngle;
bool setDlgScale(Dialog dialog, ControlId field, ScaleRatio scale);

// Radio groups, as tables of the values that their buttons stand for

template <class Value>
struct RadioRow {
    ControlId button;
    Value value;
};

/// Checks the button of a value, or the first when no row has it, and clears the others.
template <class Rows, class Value>
void dlgCheckRadioButton(Dialog dialog, const Rows& rows, Value value)
{
    std::vector<ControlId> group;
    ControlId chosen = noControl;
    for (const auto& row : rows) {
        group.push_back(row.button);
        if (chosen == noControl && row.value == value)
            chosen = row.button;
    }
    checkRadio(dialog, group, chosen == noControl ? group.front() : chosen);
}

/// The value of the checked button; -1 when there is none.
template <class Rows>
auto dlgGetCheckedRadioButton(Dialog dialog, const Rows& rows)
{
    for (const auto& row : rows)
        if (isChecked(dialog, row.button))
            return row.value;
    return static_cast<decltype(std::begin(rows)->value)>(none);
}

} // namespace torvane::inline tollam
