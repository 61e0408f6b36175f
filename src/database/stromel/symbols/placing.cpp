// Derives a symbol's content from its definition: each point is scaled, mirrored, turned and then moved.

#include "database/stromel/figures/motion.hpp"
#include "database/stromel/store/store.hpp"
#include "geometry/geometry/rects.hpp"

namespace torvane::inline stromel::store {

namespace {

// Turns a symbol's definition into the pieces that stand on the design. A Placement, built from
// one symbol, finds the definition and works out the motion and the layer rule once; whole
// contents, single pins, one origin or a bare pin position go through it and therefore agree. Pins
// first take the symbol's own exceptions and numbers and are placed afterwards. Neither the symbol
// nor its definition is written to. Pin labels are made in a separate step, relative to the
// position that the given pin already has.
DsPoint sumOf(DsPoint a, DsPoint b)
{
    return {clampedLength(std::int64_t{a.x} + b.x), clampedLength(std::int64_t{a.y} + b.y)};
}

// Holds references to the symbol and its definition, so it must not outlive either. The members
// are initialised from top to bottom: definition and onOneLayer read symbol, and motion reads
// onOneLayer, so their order must stay.
struct Placement {
    const Symbol& symbol;
    const Symdef& definition = definitionOf(symbol);
    /// All of a documentation symbol, or of one on a sheet, lies on the symbol's own layer.
    bool onOneLayer = symbol.itemClass == ItemClass::DocSymbol || design().type == DesignType::Schematic;
    // Mirroring changes the side only where pieces keep layers of their own; a piece that is
    // forced onto the symbol's layer has to stay there.
    Motion motion{.mirrors = symbol.mirrored,
                  .turn = symbol.angle,
                  .offset = symbol.position,
                  .changesSide = symbol.mirrored && !onOneLayer};

    Length scaled(Length coordinate, Length origin) const
    {
        // The difference is taken in 64 bits and clamped, so that coordinates far apart don't
        // overflow.
        const Length offset = clampedLength(std::int64_t{coordinate} - origin);
        // Equal factors skip the floating-point step and keep the offset exact. Otherwise an
        // offset of 100 at 3/2 becomes 150.
        return symbol.scaleMul == symbol.scaleDiv ? offset
                                                  : roundedAway(double(offset) * symbol.scaleMul / symbol.scaleDiv);
    }

    DsPoint fromOrigin(DsPoint defined) const
    {
        return {scaled(defined.x, definition.origin.x), scaled(defined.y, definition.origin.y)};
    }

    // Points are made relative to the definition's origin before the motion, so the symbol turns
    // about that origin, which itself lands on the symbol's position. Unscaled and unturned, a
    // point at (150, 0) with the origin at (100, 0) and the symbol at (1000, 500) ends at (1050,
    // 500).
    template <class Record>
    void place(Record& record) const
    {
        record.ownerClass = symbol.itemClass;
        record.owner = symbol.handle;
        if (onOneLayer)
            record.layer = symbol.layer;
        if constexpr (std::is_same_v<Record, Shape>) {
            for (SbPoint& point : record.points)
                setPosition(point, fromOrigin(positionOf(point)));
        } else {
            record.position = fromOrigin(record.position);
        }
        moveRecord(record, motion);
    }

    template <class Record>
    void placeAll(const std::vector<Record>& defined, std::vector<Record>& placed) const
    {
        placed = defined;
        for (Record& record : placed)
            place(record);
    }
};

void applyException(const PinException& exception, Pin& pin)
{
    // An exception overrides only the fields it sets; the others keep the value of the
    // definition's pin.
    pin.padCode = exception.padCode.value_or(pin.padCode);
    pin.side = exception.side.value_or(pin.side);
    pin.angle = exception.angle.value_or(pin.angle);
    pin.exits = exception.exits.value_or(pin.exits);
}

void placePinWith(const Placement& placement, const StoredSymbol& symbol, int index, Pin& pin)
{
    pin = placement.definition.pins[index];
    if (const auto exception = symbol.exceptions.find(index); exception != symbol.exceptions.end())
        applyException(exception->second, pin);
    // An entry may exist for its label alone; a number of 0 or less leaves the definition's number
    // in force.
    if (const auto labels = symbol.pinLabels.find(index); labels != symbol.pinLabels.end() && labels->second.number > 0)
        pin.number = labels->second.number;
    // Comes last, so an angle or side from an exception is still subject to the symbol's motion.
    placement.place(pin);
}

} // namespace

const Symdef& definitionOf(const Symbol& symbol)
{
    // The definition must exist, as the result is used without a test; newSymbolItem checks this
    // before it asks for labels.
    return peek<StoredSymdef>(ItemClass::Symdef, symbol.symdef)->record;
}

DsPoint placedPinPosition(const Symbol& symbol, int pin)
{
    // Exceptions can be left out here, because none of their fields shifts a pin.
    const Placement placement{symbol};
    return moved(placement.fromOrigin(placement.definition.pins[pin].position), placement.motion);
}

void placePin(const StoredSymbol& symbol, int index, Pin& pin)
{
    placePinWith({symbol.record}, symbol, index, pin);
}

void placeContent(const StoredSymbol& symbol, SymbolContent& content)
{
    const Placement placement{symbol.record};
    const Symdef& definition = placement.definition;
    placement.placeAll(definition.outlines, content.outlines);
    placement.placeAll(definition.details, content.details);
    placement.placeAll(definition.origins, content.origins);
    placement.placeAll(definition.texts, content.texts);
    content.pins.resize(definition.pins.size());
    for (int index = 0; Pin & pin : content.pins)
        placePinWith(placement, symbol, index++, pin);
}

Origin placedOrigin(const Symbol& symbol, ItemClass nameId)
{
    const Placement placement{symbol};
    const std::vector<Origin>& origins = placement.definition.origins;
    Origin origin;
    if (const auto defined = std::ranges::find(origins, nameId, &Origin::nameId); defined != origins.end()) {
        origin = *defined;
    } else {
        // An origin that the definition lacks is made up at the definition's own origin, so it
        // ends up exactly at the symbol's position.
        origin.layer = getDefaultLayer(ItemClass::Origin);
        conformHead(origin, ItemClass::Origin, static_cast<Handle>(nameId));
        origin.nameId = nameId;
        origin.position = placement.definition.origin;
        origin.textCode = getActualDefaultCode(ItemClass::Origin);
    }
    placement.place(origin);
    return origin;
}

Text defaultPinLabel(const Pin& pin, std::string text)
{
    Text label;
    const bool isLoose = pin.ownerClass == ItemClass::None;
    label.layer = pin.layer;
    // A loose pin has no owner to pass on and becomes the owner of its own label.
    conformHead(label, ItemClass::PinNumber, pin.handle, isLoose ? ItemClass::Pin : pin.ownerClass,
                isLoose ? pin.handle : pin.owner);
    label.pin = pin.index;
    // With an offset of 50 and an angle of 0, a pin at (200, 100) gets its label at (250, 100).
    label.position = sumOf(pin.position, turnedAbout({getDefaultPinNameOffset(), 0}, {}, getDefaultPinNameAngle()));
    label.code = getLabelTextCode();
    label.text = std::move(text);
    // The bounds depend on position, code and text, so they are taken after all three are set.
    label.bounds = getBounds(label);
    return label;
}

Text pinLabelOf(const StoredSymbol& symbol, const Pin& pin)
{
    std::string text = getSymbolPinName(symbol.itemClass, symbol.handle, pin.index);
    if (text.empty())
        text = std::to_string(pin.number);
    const auto labels = symbol.pinLabels.find(pin.index);
    if (labels == symbol.pinLabels.end() || !labels->second.label)
        return defaultPinLabel(pin, std::move(text));
    Text label = *labels->second.label;
    // A stored label keeps its position relative to the pin and so follows it wherever the symbol
    // goes.
    label.position = sumOf(pin.position, label.position);
    label.text = std::move(text);
    label.bounds = getBounds(label);
    return label;
}

} // namespace torvane::inline stromel::store
