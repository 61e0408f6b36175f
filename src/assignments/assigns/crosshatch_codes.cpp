// What the editor of crosshatch codes adds to the common one.

#include "code_editor.hpp"

namespace torvane::assigns {
namespace {

// Describes crosshatch codes to the common editor: how their fields are shown, read and enabled. A
// hatch has one set of lines, and a second that counts only when it is crossed. The crossed box
// therefore governs both which fields are read and which are enabled.
void showHatch(Dialog dialog, const Crosshatch& code)
{
    setChecked(dialog, hatch::crossed, code.crossed);
    setDlgAngle(dialog, hatch::angle1, code.angle1);
    setDlgCoord(dialog, hatch::step1, code.step1);
    setDlgCoord(dialog, hatch::width1, code.width1);
    setDlgAngle(dialog, hatch::angle2, code.angle2);
    setDlgCoord(dialog, hatch::step2, code.step2);
    setDlgCoord(dialog, hatch::width2, code.width2);
}

bool readHatch(Dialog dialog, Crosshatch& code, Flags rules)
{
    const auto readLength = [&](ControlId field, Length& length) {
        return getDlgCoordMinMax(dialog, field, length, 0, widest, rules);
    };
    // Starts from a fresh record, so a hatch that isn't crossed gets default second lines instead
    // of keeping the stored ones.
    code = {.crossed = isChecked(dialog, hatch::crossed)};
    if (!readAngle(dialog, hatch::angle1, code.angle1, rules) || !readLength(hatch::step1, code.step1) ||
        !readLength(hatch::width1, code.width1))
        return false;
    // Without crossing, the second fields are disabled and not read, so bad text left in them
    // can't block storing.
    return !code.crossed || (readAngle(dialog, hatch::angle2, code.angle2, rules) &&
                             readLength(hatch::step2, code.step2) && readLength(hatch::width2, code.width2));
}

// Runs at each `enableAll`, which the common editor also calls when the crossed box is clicked.
void enableSecondLines(Dialog dialog)
{
    enableControls(dialog, {hatch::angle2, hatch::step2, hatch::width2}, isChecked(dialog, hatch::crossed));
}

} // namespace

// Without `differ` the kind is unlayered, so the editor's result tells whether it ended with OK.
// New is enabled only while the fields can be read.
CodeEditorKind crosshatchCodes()
{
    return {.kind = AssignmentKind::Crosshatch,
            .templateName = "ASSIGNS_CHASS",
            .help = HelpTopic::crosshatches,
            .fields = {hatch::angle1, hatch::step1, hatch::width1, hatch::angle2, hatch::step2, hatch::width2},
            .show = showing(showHatch),
            .read = reading(readHatch),
            .defaultsOf = {ItemClass::Figure, ItemClass::CopperShape, ItemClass::AreaShape, ItemClass::SymbolDetail,
                           ItemClass::SymbolOutline},
            .enable = enableSecondLines,
            .newNeedsValidFields = true};
}

} // namespace torvane::assigns
