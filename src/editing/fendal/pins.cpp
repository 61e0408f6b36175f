// New pins, alone or in a row.

#include "placement.hpp"

#include "common/tollam/tollam.hpp"
#include "common/utility/utility.hpp"

namespace torvane::fendal {
namespace {

/// The dialog's fields, kept from one use to the next.
struct PinFields {
    // One record serves every use of the dialog, so pad code, side, angle and exits carry over
    // from one row to the next.
    Pin pin = newRecord<Pin>(ItemClass::Pin);
    bool isRow = false;
    int count = 1;
    // The step as typed, before any turn; pinRowPosition turns it along with the first pin.
    DsPoint step;
    Angle startAngle = 0; ///< The row turns with its first pin from here on.
    std::optional<DsPoint> relativeTo;
    // Set at the start and again when the dialog closes without handing over to the pointer. While
    // it is clear, the last pad code and side are offered again.
    bool needsDefaults = true;
} fields;

// The same table shows the side in showPin and reads it back in acceptPin, so the two cannot
// disagree.
constexpr RadioRow<PadSide> sideButtons[] = {
    {control::topSide, PadSide::Top}, {control::through, PadSide::Through}, {control::bottomSide, PadSide::Bottom}};

constexpr std::pair<ControlId, Flags> exitBoxes[] = {{control::north, PinExit::North},
                                                     {control::east, PinExit::East},
                                                     {control::south, PinExit::South},
                                                     {control::west, PinExit::West}};

/// Where a pin of the row lies, however far out: so many steps from the first pin, turned as the row has been.
Offset pinRowPosition(const Pin& first, std::int64_t index)
{
    // The 64-bit index makes the products 64-bit too: pin 1999 at a step of 2,000,000 lies
    // 3,998,000,000 along, which a 32-bit coordinate could not hold. heldPosition sorts out such
    // places afterwards.
    const Offset along{index * fields.step.x, index * fields.step.y};
    // Only the turn since the dialog counts. A pin entered at 90 degrees and turned to 180 on the
    // pointer turns the steps by 90; before any turn the difference is 0 and the steps hold as
    // typed.
    return Offset{first.position} + turnedWay(along, normalAngle(first.angle - fields.startAngle));
}

/// The count holds only while the row box is on.
int pinCount()
{
    return fields.isRow ? fields.count : 1;
}

// The band on the pointer and the pins that are added both take their places from here, in order
// from the first pin, so what is shown is what is placed.
std::vector<Offset> pinRowPlaces(const Pin& first)
{
    std::vector<Offset> places(pinCount());
    for (int index = 0; index < std::ssize(places); ++index)
        places[index] = pinRowPosition(first, index);
    return places;
}

/// The rectangle spanned by the first pin and the last, however far out they reach.
WideRect pinRowBounds(const Pin& first)
{
    // The pins lie evenly on a straight line, so the two ends bound them all. For a single pin
    // both corners are the same point.
    return {pinRowPosition(first, 0), pinRowPosition(first, pinCount() - 1)};
}

/// A row too long for the design area can reach past the limit of positions, where no pin can be.
std::optional<DsPoint> heldPosition(Offset place)
{
    // A place that clamping has to change lies beyond the limit; one that comes back unchanged can
    // be held.
    const DsPoint position = clampedOffset(place);
    return Offset{position} == place ? std::optional{position} : std::nullopt;
}

/// A failure is reported and ends the row.
bool addPinRow(const Pin& first)
{
    // The old selection goes first, so that afterwards it holds just the pins of this row.
    // addSelectedPin and addNextPin read them from there.
    quarn::discardCurrentSelection();
    postEvent(EV_SELECTION_CHANGED);
    for (const Offset place : pinRowPlaces(first)) {
        const std::optional<DsPoint> position = heldPosition(place);
        Pin pin = first;
        // The fallback only fills the record. Without a position the test below takes the failing
        // branch and this pin is not added.
        pin.position = position.value_or(first.position);
        // The number is looked up anew for each pin, once the one before it is in the design.
        pin.number = findNextFreePinNumber();
        // Pins added before the failure stay: if the fifth of ten fails, four remain.
        if (!(position ? addPinItem(pin) : fail(AddError::pinBeyondLimit))) {
            reportLastError();
            return false;
        }
        setPinFixed(pin.handle, first.fixed);
        selectNewItem(refTo(ItemClass::Pin, pin.handle));
        if (Text number; getPinNumber(pin.handle, number))
            vistrel::sbDraw(number, DrawMode::DrawSelected);
    }
    return true;
}

void drawPinRow(const SegmentBuffer& item)
{
    const Pin& first = std::get<Pin>(item);
    std::vector<SegmentBuffer> pins;
    for (const Offset place : pinRowPlaces(first))
        if (const std::optional<DsPoint> position = heldPosition(place)) {
            // The reference holds only until the next emplace_back, so it is used at once. Places
            // beyond the limit are left out of the band without a report.
            Pin& pin = std::get<Pin>(pins.emplace_back(first));
            pin.position = *position;
        }
    fendry::showBand(pins, DrawMode::XorOwnColours);
}

/// The dialog comes back, unless another tool has taken over.
void cancelPinRow(Abandoned how)
{
    if (how == Abandoned::ByUser)
        postEvent(EV_ADD_PIN);
}

void placePinRow()
{
    // The pin comes back with the position and angle it got on the pointer and is kept, while
    // startAngle stays as it was. A row that was turned by 90 degrees therefore starts the next
    // placement turned the same way.
    const auto place = [](SegmentBuffer& item) {
        fields.pin = std::get<Pin>(item);
        addPinRow(fields.pin);
        postEvent(EV_ADD_NEXT_PIN);
    };
    fields.pin.position = {};
    runPlacement({.item = fields.pin,
                  .prompt = str::placePins,
                  .help = HelpTopic::pin,
                  .relativeTo = fields.relativeTo,
                  .place = place,
                  .cancel = cancelPinRow,
                  .draw = drawPinRow,
                  .bounds = [](const SegmentBuffer& item) { return pinRowBounds(std::get<Pin>(item)); }});
}

void showRow(Dialog dialog)
{
    // A zero step would put all pins on one spot, so a row without one starts with one working
    // grid step in X.
    if (fields.isRow && fields.step == DsPoint{})
        fields.step.x = getDesignGrid(GridId::Working).xStep;
    setNumber(dialog, control::count, fields.count);
    setDlgCoord(dialog, control::stepX, fields.step.x);
    setDlgCoord(dialog, control::stepY, fields.step.y);
    enableControls(dialog,
                   {control::count, control::countLabel, control::rowHint, control::stepXLabel, control::stepX,
                    control::stepYLabel, control::stepY},
                   fields.isRow);
}

void toggleRow(Dialog dialog)
{
    fields.isRow = isChecked(dialog, control::pinRow);
    showRow(dialog);
    if (fields.isRow)
        selectField(dialog, control::count);
}

void showPin(Dialog dialog)
{
    refreshAssCombo(dialog, control::padCode, AssignmentKind::Pad, fields.pin.padCode, CodeSet::assignable);
    setDlgOrient(dialog, control::orientation, fields.pin.angle);
    setChecked(dialog, control::fixed, fields.pin.fixed);
    setChecked(dialog, control::pinRow, fields.isRow);
    showRow(dialog);
    dlgCheckRadioButton(dialog, sideButtons, fields.pin.side);
    for (const auto& [box, exit] : exitBoxes)
        setChecked(dialog, box, hasFlag(fields.pin.exits, exit));
}

// The count is stored only once it has passed the check, so a refused one leaves the last good
// value. Steps may be negative, for a row that runs left or down.
bool getRow(Dialog dialog)
{
    if (!getDlgCoord(dialog, control::stepX, fields.step.x, FieldRule::allowNegative) ||
        !getDlgCoord(dialog, control::stepY, fields.step.y, FieldRule::allowNegative))
        return false;
    const int count = charnum(getText(dialog, control::count), false);
    if (count < 1 || count > maxPinNames) {
        setLastError(AddError::badPinCount);
        return refuseField(dialog, control::count);
    }
    fields.count = count;
    return true;
}

// There are two ways on from here. Without a typed position the dialog ends and runPinDialog hands
// the pins to the pointer; with one they are added at once. A refused field just returns, so the
// dialog stays open for a correction.
void acceptPin(Dialog dialog)
{
    Pin& pin = fields.pin;
    std::optional<DsPoint> position;
    if (!getTypedPosition(dialog, position) || !getDlgOrient(dialog, control::orientation, pin.angle) ||
        (fields.isRow && !getRow(dialog)))
        return;
    // The row's turn is counted from the typed angle, so the typed steps apply unturned.
    fields.startAngle = pin.angle = normalAngle(pin.angle);
    pin.padCode = getSelectedData(dialog, control::padCode).value_or(none);
    pin.fixed = isChecked(dialog, control::fixed);
    // The schematic dialog has no controls for side and exits, so there the record keeps the
    // values it had.
    if (isDesignClassPcb()) {
        pin.side = dlgGetCheckedRadioButton(dialog, sideButtons);
        for (const auto& [box, exit] : exitBoxes)
            pin.exits = withFlag(pin.exits, exit, isChecked(dialog, box));
    }
    if (!position)
        return endDialog(dialog, true);

    pin.position = *position;
    // The whole row moves, not just the pins that stick out. Five pins from x = 950 at steps of
    // 100 end at 1350; in a design that ends at 1000 the first pin has to go back by 350, to 600.
    if (Offset shift; keepInsideDesign(pinRowBounds(pin), shift))
        pin.position = pin.position + shift;
    if (addPinRow(pin))
        confirmAdded(dialog, str::addPin, pinCount() > 1 ? str::pinsAdded : str::pinAdded, HelpTopic::pin);
}

bool hasLoosePins()
{
    // A documentation symbol has no pins.
    return holdsOneSymbol(getDesignType()) && getDesignType() != DesignType::DocSymbol;
}

std::vector<Pin> selectedPins()
{
    std::vector<Pin> pins;
    // The order of the selection is kept, because runPinDialog takes the step from the first two
    // pins.
    for (const ItemRef& ref : getSelection(EnumFlag::OncePerItem))
        if (ref.itemClass == ItemClass::Pin)
            getPinItem(ref.handle, pins.emplace_back());
    return pins;
}

void resetPinDialog()
{
    fields.relativeTo.reset();
    // The flag is cleared in any case. A pad code that is no longer defined brings the defaults
    // back even after a row has been placed.
    if (std::exchange(fields.needsDefaults, false) || !isAssPadDefined(fields.pin.padCode)) {
        fields.pin.padCode = getDefaultCode(ItemClass::Pin);
        fields.pin.side = getDefaultPadSide();
    }
}

/// The dialog starts out like the first of the models, and with a row like theirs.
bool runPinDialog(const std::vector<Pin>& models)
{
    if (!hasLoosePins())
        return true;
    stopOtherTools();
    resetPinDialog();
    if (!models.empty()) {
        fields.relativeTo = models[0].position;
        fields.pin.padCode = models[0].padCode;
        fields.pin.angle = models[0].angle;
        fields.pin.side = models[0].side;
        fields.pin.exits = models[0].exits;
    }
    if (models.size() > 1) {
        fields.isRow = true;
        fields.count = static_cast<int>(models.size());
        // Only the first gap counts: pins at 0, 100 and 300 give three pins at a step of 100. The
        // difference of two positions can exceed what one coordinate holds, hence the clamp.
        fields.step = clampedOffset(models[1].position - models[0].position);
    }
    if (runToolDialog(isDesignClassPcb() ? "ADD_PIN" : "ADD_SCM_PIN", HelpTopic::pin,
                      {.opened = showPin, .accepted = acceptPin, .on = {clicked(control::pinRow, toggleRow)}}))
        placePinRow();
    else
        fields.needsDefaults = true;
    return true;
}

} // namespace

bool addPin(EventRecord&)
{
    return runPinDialog({});
}

bool addSelectedPin(EventRecord&)
{
    return runPinDialog(selectedPins());
}

bool addNextPin(EventRecord&)
{
    if (!hasLoosePins())
        return true;
    const std::vector<Pin> pins = selectedPins();
    // Distances are measured from the first selected pin, which after addPinRow is the start of
    // the last row; failing that from the point used before, and failing that from the origin.
    fields.relativeTo = pins.empty() ? fields.relativeTo.value_or(DsPoint{}) : pins.front().position;
    placePinRow();
    return true;
}

} // namespace torvane::fendal
