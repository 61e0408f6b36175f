// The properties of the pins of placed symbols, and of the loose pins of a design that holds one symbol.

#include "dialogs.hpp"
#include "writing.hpp"

#include "editing/tolvin/tolvin.hpp"

#include <algorithm>

namespace torvane::quilden {
namespace {

// Values of all the pins in one dialog, placed or loose. What `fill` does not bind for the kind at
// hand keeps `wanted` empty, so applying it changes nothing.
struct PinFields {
    Field<bool> fixed;
    Field<Code> code;
    // The number can be edited for loose pins only; placed pins show `label` in the same control.
    Field<int> side, number;
    Field<std::string> label; ///< What a placed pin shows for its number.
    Field<Angle> angle;
    PositionFields position;
    BitFields exits{{{id::exitNorth, PinExit::North},
                     {id::exitEast, PinExit::East},
                     {id::exitSouth, PinExit::South},
                     {id::exitWest, PinExit::West}}};
    // Noted for placed pins only, and bound only in a schematic.
    NetFields net;
};

// A reference to a placed pin carries the class of its symbol, a loose pin its own.
bool isPlaced(const ItemRef& pin)
{
    return isSymbolKind(pin.itemClass);
}

// Meant for placed pins: the handle is that of the symbol, and sub2 is the pin's index in it.
NodeRef nodeOf(const ItemRef& pin)
{
    return {pin.handle, pin.sub2, pin.itemClass};
}

void note(PinFields& fields, const ItemRef& item)
{
    const auto pin = recordOf<Pin>(item);
    fields.fixed.note(pin.fixed);
    fields.code.note(pin.padCode);
    fields.side.note(static_cast<int>(pin.side));
    fields.number.note(pin.number);
    fields.angle.note(pin.angle);
    fields.position.note(pin.position);
    fields.exits.note(pin.exits);
    // When the label cannot be fetched, neither it nor the net is noted for this pin.
    if (Text label; isPlaced(item) && getSymbolPinNumName(item.itemClass, item.handle, item.sub2, label)) {
        fields.label.note(label.text);
        fields.net.note(getNodeNet(nodeOf(item)));
    }
}

void fill(Form& form, PinFields& fields, bool placed)
{
    form.code(fields.code, AssignmentKind::Pad);
    if (isDesignClassPcb()) {
        // The rows must be there before choice adds the marker row and selects one.
        for (const PadSide side : {PadSide::Top, PadSide::Bottom, PadSide::Through})
            addRow(form.dialog, id::side, getPinSideName(side), static_cast<int>(side));
        form.choice(id::side, fields.side);
        form.check(fields.exits);
    } else {
        setWindowString(form.dialog, id::codeLabel, str::terminalCodeLabel);
        setWindowString(form.dialog, id::pinNumberLabel, str::terminalNumberLabel);
        form.hide({id::side, id::exits});
    }
    form.angle(fields.angle);
    form.position(fields.position);
    if (placed) {
        form.hide({id::fixed});
        form.display(id::pinNumber, fields.label);
        // Read-only controls are not edited, so the position's readers leave `wanted` empty for
        // placed pins.
        for (const ControlId control : {id::pinNumber, id::x, id::y})
            setReadOnly(form.dialog, control, true);
        if (!isDesignClassPcb())
            fields.net.bindName(form, true);
        // Leaves `fixed` and the number unbound for placed pins.
        return;
    }
    form.check(id::fixed, fields.fixed);
    form.edit(
        id::pinNumber, fields.number, [](int number) { return std::to_string(number); },
        [](const std::string& typed) {
            // With 8 loose pins, 1 to 8 are accepted and 9 is refused.
            const std::optional<int> number = parseCount(trimmed(typed), countLoosePins());
            return number ? number : refuse(str::badPinNumber);
        });
}

// Leaves out `fixed` and the net, which the writing functions deal with separately.
void applyTo(Pin& pin, const PinFields& fields)
{
    fields.code.apply(pin.padCode);
    fields.position.apply(pin.position);
    fields.number.apply(pin.number);
    fields.angle.apply(pin.angle);
    fields.exits.apply(pin.exits);
    // The field holds an int so that it can be bound to a combo, hence the cast in place of
    // Field::apply.
    if (fields.side.wanted)
        pin.side = static_cast<PadSide>(*fields.side.wanted);
}

/// The dialog shows a pin as it lies on the board; its exceptions hold before the symbol is mirrored and turned.
Pin asDefined(Pin pin, const Symbol& symbol)
{
    // Undoes the placement in reverse, turning back first and then mirroring. For a mirrored
    // symbol at 90 degrees, a pin shown on top is turned by -90 degrees, mirrored, and ends up on
    // the bottom. The other order would give another angle, as mirroring reverses the sense of a
    // turn.
    rotateBuffer(normalAngle(-symbol.angle), pin, symbol.position);
    if (symbol.mirrored) {
        mirrorBuffer(pin, symbol.position);
        // A through pin is on both sides, so mirroring does not change its side.
        if (pin.side != PadSide::Through)
            pin.side = pin.side == PadSide::Top ? PadSide::Bottom : PadSide::Top;
    }
    return pin;
}

bool writePlacedPin(const PinFields& fields, const ItemRef& item, RenameLog& log)
{
    const auto [handle, index, kind] = nodeOf(item);
    const auto before = recordOf<Pin>(item);
    // A fixed pin is passed over, net included, and counts as success so that the remaining pins
    // are still written.
    if (before.fixed)
        return true;
    Pin pin = before;
    applyTo(pin, fields);
    if (Symbol symbol; pin != before && getSymbolPlacement(kind, handle, symbol)) {
        // Lives until the end of the block, and so spans the writes below.
        const Repainted repainted{item};
        const Pin defined = asDefined(pin, symbol);
        // Changes are detected on the values as shown, but angle and side are stored as defined.
        // Only what differs is written, so an untouched property gets no exception of its own. The
        // first failure skips the rest, while what was stored before it stays.
        if (!stored((pin.padCode == before.padCode || putSymbolPinPadCode(kind, handle, index, pin.padCode)) &&
                    (pin.angle == before.angle || putSymbolPinOrient(kind, handle, index, defined.angle)) &&
                    (pin.side == before.side || putSymbolPinSide(kind, handle, index, defined.side))))
            return false;
    }
    // Routes that met the pin on its old side may no longer reach it.
    if (pin.side != before.side) {
        clearAllWorkspaceFlags(ItemClass::Connection);
        tolvin::changeNodeToKeepConnectivity(nodeOf(item));
    }
    // Comes last and asks for the net afresh, since the step above may have changed the
    // connections at the pin.
    return fields.net.apply(getNodeNet(nodeOf(item)), log);
}

bool write(const PinFields& fields, const Items& pins)
{
    // One log serves all the pins of this OK, so a rename noted for one pin is known when the next
    // is handled.
    RenameLog log;
    // Stops at the first pin that fails, which keeps the dialog open; pins before it remain
    // written.
    return std::ranges::all_of(pins, [&](const ItemRef& item) {
        if (isPlaced(item))
            return writePlacedPin(fields, item, log);
        return editItem<Pin>(item, [&](Pin& pin) { applyTo(pin, fields); }) && applyFixed(fields.fixed, item);
    });
}

} // namespace

int countLoosePins()
{
    int count = 0;
    for (Handle pin = nextPinItem(none); pin != none; pin = nextPinItem(pin))
        ++count;
    return count;
}

void showPins(Window owner, const Items& pins)
{
    constexpr KindTitles titles{str::componentPin, str::symbolPin,          str::testPointPin,
                                str::symbolPin,    str::signalConnectorPin, str::offPageConnectorPin};
    // The first pin speaks for all, so the list must not be empty or mix placed and loose pins.
    const bool placed = isPlaced(pins.front());
    PinFields fields;
    for (const ItemRef& pin : pins)
        note(fields, pin);

    const auto enable = [&](const Form& form, bool free) {
        form.enable({id::code, id::codeLabel, id::pinNumber, id::pinNumberLabel, id::x, id::y, id::angle,
                     id::angleArrows, id::side},
                    free);
        // Exits are never open to change for placed pins, for which writePlacedPin does not store
        // them.
        form.enable({id::exits}, free && !placed);
    };
    Form form;
    // The result is not needed, as `write` has done everything by then. The lambdas refer to
    // locals, which is sound because runSheet returns only after the dialog has ended.
    runSheet(owner, form,
             {.templateName = getDesignType() == DesignType::Schematic ? "QUILDEN_SCM_PIN" : "QUILDEN_PIN",
              .title = placed ? titles.of(pins.front().itemClass) : str::pin,
              .fill = [&](Form&) { fill(form, fields, placed); },
              .enable = enable,
              .write = [&] { return write(fields, pins); }});
}

} // namespace torvane::quilden
