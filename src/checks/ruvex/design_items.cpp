// Turns the design into checking items: the order of the generators, and those for outlines and text.

#include "ids.hpp"
#include "run.hpp"

#include "database/stromel/stromel.hpp"
#include "platform/mollet/mollet.hpp"

namespace torvane::ruvex {
namespace {

// Each call counts lastPseudoNet down by one, so no two calls in a run give the same number. Items
// are compared by net, and one shared number would make unconnected items look connected to each
// other. isIsolated knows copper without a net by its negative number, so the counter has to start
// at zero or below.
Handle newPseudoNet(Run& run)
{
    return --run.lastPseudoNet;
}

// Has to be called once per item and the result kept, because a second call for the same
// unconnected item would give it another net.
Handle netOrPseudoNet(Run& run, Handle net)
{
    return net == none ? newPseudoNet(run) : net;
}

// Appends the pins in the order of symbol.pins and then moves the details out, so the symbol's
// shapes are used up afterwards and the caller must fill it again before the next use.
void readSymbol(Run& run, SymbolKind kind, Symbol& symbol)
{
    const std::size_t firstPin = run.pins.size();
    for (const Pin& pin : symbol.pins) {
        const Handle net = netOrPseudoNet(run, getNodeNet({symbol.handle, pin.index, kind}));
        run.pins.push_back({pin.position, net, pin.padCode, pin.angle, pin.side});
    }
    // The pins are stored before this test because they are needed even when the copper of symbols
    // is not checked.
    if (!isTypeChecked(run, ItemClass::SymbolCopper))
        return;
    for (Shape& detail : symbol.details) {
        // detail.pin is a position in symbol.pins, not a pin.index. With 40 pins stored before
        // this symbol, a detail of pin 2 takes its net from run.pins[42]. A negative or too large
        // number means copper that belongs to no pin, which gets a pseudo net of its own.
        const bool attached = detail.pin >= 0 && detail.pin < std::ssize(symbol.pins);
        const Handle net = attached ? run.pins[firstPin + detail.pin].net : newPseudoNet(run);
        run.coppers.push_back({ItemClass::SymbolCopper, net, std::move(detail)});
    }
}

// Every stroke of one board item carries the same pseudo net and has no width. There is no test of
// the layer, so the outline is produced whatever layer the run is on.
void generateBoard(Run& run)
{
    if (!isTypeChecked(run, ItemClass::Board))
        return;
    Shape outline;
    for (const Handle board : each(nextBoardItem))
        if (getBoardItem(board, outline))
            addOutlineItems(run, outline, roundItem(ItemClass::Board, newPseudoNet(run), 0));
}

template <ItemClass type>
void generateCopper(Run& run)
{
    // run.coppers holds the shapes of all layers and of both copper types, so each pass picks out
    // its own type and the current layer. The line width comes from the shape's code on that
    // layer.
    for (const NetCopper& copper : run.coppers)
        if (copper.type == type && liesOnLayer(copper.shape.layer, run.layer))
            addOutlineItems(run, copper.shape,
                            roundItem(type, copper.net, getAssCop(copper.shape.code, run.layer).width));
}

/// A line of text counts as its box.
void addTextLine(Run& run, const Text& text, Handle net, const DsRect& box)
{
    const Length height = heightOf(box), half = halfWidth(height);
    const DsPoint middle = centreOfRect(box);
    // The centre line stops half a height short of each end of the box. If half of 20 is 10, a box
    // from x 0 to 100 gives a line from 10 to 90. A box no wider than it is high would turn that
    // line round, so both ends fall on the middle and addItemAlong makes a point of it.
    const bool isLong = widthOf(box) > 2 * half;
    const auto placed = [&](Length x) {
        return turnedAbout(isLong ? DsPoint{x, middle.y} : middle, text.position, text.angle);
    };
    CheckingItem item = roundItem(ItemClass::Text, net, height);
    item.startCap.kind = item.endCap.kind = CapKind::flat;
    item.orientation = text.angle;
    // The sums are made in 64 bits and then clamped, because a box near the limit of Length would
    // overflow. The points are turned about the text's own position only after being placed in the
    // unturned box.
    addItemAlong(
        run, item,
        {placed(clampedLength(std::int64_t{box.xmin} + half)), placed(clampedLength(std::int64_t{box.xmax} - half))});
}

void generateText(Run& run)
{
    if (!isTypeChecked(run, ItemClass::Text))
        return;
    const FontSettings font = getFontSettings();
    Text text;
    for (const Handle handle : each(nextTextItem)) {
        if (!getTextItem(handle, text) || !liesOnLayer(text.layer, run.layer))
            continue;
        // All lines of one text share this net, so they count as connected to each other.
        const Handle net = newPseudoNet(run);
        const TextCode size = getAssTex(text.code);
        const auto lines = splitAt(text.text, '\n');
        for (int line = 0; line < std::ssize(lines); ++line)
            if (!lines[line].empty())
                addTextLine(run, text, net,
                            addAttribSubstringToRect(text.position, size, lines[line], line, font, text.mirrored));
    }
}

/// Gives the item its bounds and keeps it when it may matter to the check area.
void admitItem(Run& run, CheckingItem& item)
{
    // The form, ends and caps must be final by now, since later changes would leave the bounds out
    // of date.
    item.bounds = boundsOf(item);
    if (isAdmitted(run, item))
        run.tables.items.push_back(item);
    keepAlive(run.progress);
}

struct Generator {
    StringId message;
    void (*generate)(Run&);
};

// Items enter the tables in this order. Both copper entries use one template and differ only in
// the type they pick from run.coppers.
constexpr Generator generators[] = {
    {str::readingBoard, generateBoard},
    {str::readingPads, generatePads},
    {str::readingRoutes, generateRoutes},
    {str::readingVias, generateVias},
    {str::readingCopper, generateCopper<ItemClass::CopperShape>},
    {str::readingText, generateText},
    {str::readingComponentCopper, generateCopper<ItemClass::SymbolCopper>},
};

} // namespace

// Arcs are stored anticlockwise, as findCrossing demands. A clockwise arc about (0, 0) from (0,
// 10) to (10, 0) is kept as one from (10, 0) to (0, 10), which covers the same curve.
void addArcItem(Run& run, CheckingItem item, bool clockwise)
{
    item.form = Form::arc;
    if (clockwise)
        std::swap(item.start, item.end);
    admitItem(run, item);
}

void addLineItem(Run& run, CheckingItem item)
{
    item.form = Form::line;
    // A line starts at its lower end, or at its left end when level: (50, 20) to (10, 20) is
    // stored from (10, 20). The caps change places with the ends, and the orientation turns by
    // half a turn to keep matching the direction.
    if (std::pair{item.end.y, item.end.x} < std::pair{item.start.y, item.start.x}) {
        std::swap(item.start, item.end);
        std::swap(item.startCap, item.endCap);
        item.orientation = normalAngle(item.orientation + halfTurn);
    }
    admitItem(run, item);
}

// The end is set to the start because the distance code recognises a point by its equal ends.
void addPointItem(Run& run, CheckingItem item)
{
    item.form = Form::point;
    item.end = item.start;
    admitItem(run, item);
}

void addItemAlong(Run& run, CheckingItem item, const ShapeSegment& centreLine)
{
    item.start = centreLine.start;
    item.end = centreLine.end;
    // A centre that coincides with the start means a radius of zero, so such a segment is treated
    // as straight.
    if (!centreLine.centre || *centreLine.centre == item.start)
        return item.start == item.end ? addPointItem(run, item) : addLineItem(run, item);
    item.centre = *centreLine.centre;
    if (item.start != item.end)
        return addArcItem(run, item, centreLine.clockwise);
    // A whole circle is two halves.
    const DsPoint opposite = turnedAbout(item.start, item.centre, halfTurn);
    // A circle about (0, 0) from (10, 0) becomes the arcs (10, 0) to (-10, 0) and (-10, 0) to (10,
    // 0). Both run anticlockwise whatever the segment says, since together they cover the same
    // circle.
    item.end = opposite;
    addArcItem(run, item, false);
    item.start = opposite;
    item.end = centreLine.start;
    addArcItem(run, item, false);
}

void addOutlineItems(Run& run, const Shape& shape, const CheckingItem& pattern)
{
    forEachSegment(shape.points, [&](const ShapeSegment& segment) { addItemAlong(run, pattern, segment); });
}

void readPadsAndCopper(Run& run)
{
    // Isolated copper is looked for in run.coppers, so the shapes are also read when only that
    // rule is selected. Shapes of every layer are kept, and the layer is tested later.
    if (isTypeChecked(run, ItemClass::CopperShape) || isRuleSelected(run.rules, ErrorRule::IsolatedCop))
        for (const Handle copper : each(nextCopperItem))
            if (Shape shape; getCopperShape(copper, shape))
                run.coppers.push_back(
                    {ItemClass::CopperShape, netOrPseudoNet(run, getCopperNet(copper)), std::move(shape)});

    Symbol symbol;
    for (const SymbolKind kind : {ItemClass::Component, ItemClass::TestPoint})
        for (const Handle handle : each(nextSymbolItem, kind)) {
            if (getSymbolItem(kind, handle, symbol))
                readSymbol(run, kind, symbol);
            keepAlive(run.progress);
        }

    Via via;
    // The via's handle stands where a pin's index would, with none in place of the symbol.
    for (const Handle handle : each(nextViaItem))
        if (getViaItem(handle, via))
            run.vias.push_back({.position = via.position,
                                .net = getNodeNet({none, handle, ItemClass::Via}),
                                .code = via.viaCode,
                                .layerPair = via.layerPair});
}

// readPadsAndCopper must have run before, because the copper generators only walk run.coppers.
// Items are appended and nothing is cleared here.
void generateCheckingData(Run& run)
{
    for (const Generator& generator : generators) {
        showMessage(run.progress, generator.message);
        generator.generate(run);
    }
}

} // namespace torvane::ruvex
