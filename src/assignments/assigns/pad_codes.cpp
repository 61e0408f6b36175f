// What the editors of pad and via codes add to the common one.

#include "code_editor.hpp"

namespace torvane::assigns {
namespace {

// Supplies the pad fields for the common code editor, and derives the via editor from the pad one.
// The chosen shape governs the whole exchange: fieldsOf tells which fields are enabled, read and
// compared. Reading starts from this blank pad, whose shape, plating and filling are also the
// first settings shown.
constexpr PadCode blankPad{.width = 50_thou, .drill = 20_thou};

PadShape chosenShape(Dialog dialog)
{
    // With no shape selected, the blank pad's shape is used.
    return static_cast<PadShape>(getSelectedData(dialog, pad::shape).value_or(static_cast<int>(blankPad.shape)));
}

void listShapes(Dialog dialog)
{
    // Some numbers below the count may not be valid shapes, so each row carries its shape number
    // and selection goes by that, not by position.
    for (int shape = 0; shape < padShapeCount; ++shape)
        if (isValidPadShape(PadShape{shape}))
            addRow(dialog, pad::shape, getPadShapeName(PadShape{shape}), shape);
    selectRowByData(dialog, pad::shape, static_cast<int>(blankPad.shape));
    setChecked(dialog, pad::plated, blankPad.plated);
    setChecked(dialog, pad::filled, blankPad.filled);
}

void showPad(Dialog dialog, const PadCode& code)
{
    selectRowByData(dialog, pad::shape, static_cast<int>(code.shape));
    setDlgCoord(dialog, editor::width, code.width);
    setDlgAngle(dialog, pad::orientation, code.angle);
    setDlgCoord(dialog, pad::drill, code.drill);
    setDlgCoord(dialog, pad::leftLength, code.firstLength);
    setDlgCoord(dialog, pad::rightLength, code.secondLength);
    setDlgCoord(dialog, pad::totalLength, code.firstLength + code.secondLength);
    // firstLength fills both this field and the left length; the shape decides which one is
    // enabled and read.
    setDlgCoord(dialog, pad::innerSize, code.firstLength);
    setChecked(dialog, pad::plated, code.plated);
    setChecked(dialog, pad::filled, code.filled);
}

bool readLengths(Dialog dialog, PadCode& code, Flags rules)
{
    const PadFields fields = fieldsOf(code.shape);
    if (fields.rightLength && hasControl(dialog, pad::totalLength)) {
        Length total = 0;
        if (!getDlgCoordMinMax(dialog, pad::totalLength, total, 0, 2 * widest, rules))
            return false;
        // The total is split evenly: 80 gives 40 on each side.
        code.firstLength = code.secondLength = total / 2;
    }
    // The inner size must be smaller than the width, so a width of 50 refuses 50 and accepts 49.
    // This needs code.width to have been read already.
    if (fields.innerSize)
        return getDlgCoordMinMax(dialog, pad::innerSize, code.firstLength, 0, widest, rules) &&
               (code.firstLength < code.width || refuse(dialog, pad::innerSize, str::innerTooLarge, rules));
    return (!fields.leftLength || getDlgCoordMinMax(dialog, pad::leftLength, code.firstLength, 0, widest, rules)) &&
           (!fields.rightLength || getDlgCoordMinMax(dialog, pad::rightLength, code.secondLength, 0, widest, rules));
}

/// A field that the shape does not use is stored as 0, whatever the code held.
bool readPad(Dialog dialog, PadCode& code, Flags rules)
{
    code = blankPad;
    code.shape = chosenShape(dialog);
    code.filled = isChecked(dialog, pad::filled);
    // A dialog without this control yields plated pads. A control that is merely hidden still
    // exists, and its check mark is used.
    code.plated = !hasControl(dialog, pad::plated) || isChecked(dialog, pad::plated);
    // The width is read before readLengths, which checks the inner size against it. Reading stops
    // at the first bad field, leaving code partly filled, so it may be used only on success.
    return getDlgCoordMinMax(dialog, editor::width, code.width, 0, widest, rules) &&
           (!fieldsOf(code.shape).orientation || readAngle(dialog, pad::orientation, code.angle, rules)) &&
           getDlgCoordMinMax(dialog, pad::drill, code.drill, 0, 2 * widest, rules) && readLengths(dialog, code, rules);
}

bool padsDiffer(const PadCode& typed, const PadCode& own)
{
    // An angle or size that the typed shape does not use is ignored, because readPad resets it and
    // it would otherwise count as a difference.
    const PadFields fields = fieldsOf(typed.shape);
    return typed.width != own.width || typed.shape != own.shape || (fields.orientation && typed.angle != own.angle) ||
           (fields.innerSize && typed.firstLength != own.firstLength) ||
           (fields.rightLength && typed.secondLength != own.secondLength);
}

void enablePadFields(Dialog dialog)
{
    const PadFields fields = fieldsOf(chosenShape(dialog));
    enableControl(dialog, pad::orientation, fields.orientation);
    enableControls(dialog, {pad::totalLength, pad::rightLength}, fields.rightLength);
    enableControl(dialog, pad::leftLength, fields.leftLength);
    enableControl(dialog, pad::innerSize, fields.innerSize);
    // Drill and plating can be edited only for the code's own definition, not for a single layer.
    enableControls(dialog, {pad::drill, pad::plated}, editedLayer(dialog) == PseudoLayer::All);
}

} // namespace

CodeEditorKind padCodes()
{
    return {.kind = AssignmentKind::Pad,
            .templateName = isDesignClassPcb() ? "ASSIGNS_PADASS_PCB" : "ASSIGNS_PADASS_SCM",
            .help = HelpTopic::pads,
            .fields = {editor::width, pad::orientation, pad::drill, pad::leftLength, pad::rightLength, pad::totalLength,
                       pad::innerSize},
            .show = showing(showPad),
            .read = reading(readPad),
            .defaultsOf = {ItemClass::Pin},
            .differ = comparing(padsDiffer),
            .opened = listShapes,
            .enable = enablePadFields};
}

CodeEditorKind viaCodes()
{
    // Vias start as a copy, so reading, showing, comparing and enabling work exactly as for pads.
    CodeEditorKind vias = padCodes();
    vias.kind = AssignmentKind::Via;
    vias.templateName = "ASSIGNS_PADASS_PCB";
    vias.help = HelpTopic::vias;
    vias.defaultsOf = {ItemClass::Via};
    // This replaces the pad editor's opening step, so it has to call listShapes itself. Plating is
    // hidden but still set and read.
    vias.opened = [](Dialog dialog) {
        listShapes(dialog);
        setWindowString(dialog, str::viaCaption);
        setText(dialog, editor::codesLabel, loadString(str::viaCode) + ':');
        showControl(dialog, pad::plated, false);
    };
    return vias;
}

} // namespace torvane::assigns
