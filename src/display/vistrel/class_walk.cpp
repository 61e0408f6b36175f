// The order in which a picture is built up: grid dots, each class of item over the last, and the selection on top.

#include "easel.hpp"

namespace torvane::vistrel {
namespace {

// Draws a design class by class in the fixed order of the stages table, later classes over earlier
// ones, and records in the design which items showed. For each visible category drawStage collects
// handles in Walk::found, filters and orders them, and calls the stage's function, which reads
// each item into a record of the Walk and draws it. The goOn callback is polled between batches,
// and false ends the whole walk. Grid dots and the selection have entry points of their own
// outside the table.
constexpr int wholeClass = INT32_MAX;
/// What the selection is drawn of.
constexpr Flags selectedParts = EnumFlag::SubItems | EnumFlag::Attributes | EnumFlag::OwnedPieces;

/// The records are reused from item to item.
struct Walk {
    Easel& easel;
    Callback<bool()> goOn;
    // Refilled by each stage; findCandidates clears it first.
    std::vector<Handle> found;
    Shape shape;
    Connection connection;
    Symbol symbol;
    // Shared by attributes, pin names, block names and bus signals as well as text items. Each
    // read overwrites the last, so a text has to be drawn before the next is read.
    Text text;
    Pin pin;
    Via via;
    Junction junction;
    Origin origin;
    ErrorMarker marker;
};

bool drawAttributes(Walk& walk, ItemClass itemClass, Handle item)
{
    bool drawn = false;
    for (const ItemClass nameId : each(nextExtraAttrib, itemClass, item))
        if (getExtraAttrib(itemClass, item, nameId, walk.text) &&
            (walk.text.displayed || !walk.easel.has(DrawMode::OnlyDisplayed)))
            drawn |= drawItem(walk.easel, walk.text);
    return drawn;
}

bool drawSignal(Walk& walk, const std::optional<Text>& signal)
{
    // A missing signal counts as nothing drawn.
    return signal && drawItem(walk.easel, *signal);
}

/// Reads an item into one of the walk's records, and draws it with its attributes.
template <auto member>
bool drawPlain(Walk& walk, ItemClass itemClass, Handle item)
{
    // The template argument picks the record, and its type decides which overloads of getItem and
    // drawItem are used.
    auto& record = walk.*member;
    if (!getItem(itemClass, item, record))
        return false;
    const bool drawn = drawItem(walk.easel, record);
    // The attributes come first in the expression on purpose. With drawn in front, the short
    // circuit would skip the attributes of each item that was itself drawn.
    return (record.hasAttributes && drawAttributes(walk, itemClass, item)) || drawn;
}

constexpr auto drawShape = drawPlain<&Walk::shape>;
constexpr auto drawConnection = drawPlain<&Walk::connection>;

bool drawSymbol(Walk& walk, ItemClass kind, Handle symbol)
{
    bool drawn = drawPlain<&Walk::symbol>(walk, kind, symbol);
    // Pin names and signals belong to schematics, and documentation symbols have none drawn. A
    // marked symbol gets them only in the Marked mode.
    if (getDesignType() != DesignType::Schematic || kind == ItemClass::DocSymbol ||
        (walk.symbol.marked && !walk.easel.has(DrawMode::Marked)))
        return drawn;
    for (int pin = 0; pin < std::ssize(walk.symbol.pins); ++pin) {
        // The |= evaluates its right side whatever drawn already holds, so each pin is drawn even
        // after an earlier one has shown.
        drawn |= getSymbolPinNumName(kind, symbol, pin, walk.text) && draw(walk.easel, walk.text, kind);
        drawn |= drawSignal(walk, getSymbolPinSignal(kind, symbol, pin));
    }
    return drawn;
}

bool drawNode(Walk& walk, ItemClass itemClass, Handle node)
{
    const bool drawn = drawPlain<&Walk::junction>(walk, itemClass, node);
    // The signal is drawn before drawn is looked at, for the same reason as the attributes in
    // drawPlain.
    return drawSignal(walk, itemClass == ItemClass::Dangler ? getDanglerSignal(node) : getJunctionSignal(node)) ||
           drawn;
}

// The block counts as drawn if its outline, its name, a terminal or a terminal's signal was.
bool drawBlock(Walk& walk, ItemClass itemClass, Handle block)
{
    bool drawn = drawShape(walk, itemClass, block);
    drawn |= getBlockName(block, walk.text) && drawItem(walk.easel, walk.text);
    for (const Handle terminal : each(nextBlockTerminal, block)) {
        // Terminals are read into the junction record, which the block's own shape does not use.
        drawn |= getBlockTerminal(block, terminal, walk.junction) && drawItem(walk.easel, walk.junction);
        drawn |= drawSignal(walk, getBlockTerminalSignal(block, terminal));
    }
    return drawn;
}

bool drawBus(Walk& walk, ItemClass itemClass, Handle bus)
{
    bool drawn = drawShape(walk, itemClass, bus);
    for (const Handle terminal : each(nextBusTerminal, bus)) {
        drawn |= getBusTerminal(bus, terminal, walk.junction) && drawItem(walk.easel, walk.junction);
        drawn |= drawSignal(walk, getBusTerminalSignal(bus, terminal));
    }
    for (const Handle signal : each(nextBusSignal, bus))
        drawn |= getBusSignal(bus, signal, walk.text) && drawItem(walk.easel, walk.text);
    return drawn;
}

// The class is ignored, since this stage works on pins. The checks run from left to right, so the
// number is fetched only for an unmarked pin that shows it.
bool drawPinNumber(Walk& walk, ItemClass, Handle pin)
{
    return getPinItem(pin, walk.pin) && walk.pin.showNumber && !walk.pin.marked && getPinNumber(pin, walk.text) &&
           drawItem(walk.easel, walk.text);
}

struct Stage {
    ItemClass itemClass;
    int batch; ///< The number of items between two polls.
    // True when any part of the item was drawn; drawStage records this as the item's displayed
    // state.
    bool (*drawOne)(Walk&, ItemClass, Handle);
};

// clang-format off
constexpr Stage stages[] = {
    {ItemClass::Board,            wholeClass, drawShape},
    {ItemClass::Area,             wholeClass, drawShape},
    {ItemClass::Copper,           10,         drawShape},
    {ItemClass::Figure,           10,         drawShape},
    {ItemClass::Text,             10,         drawPlain<&Walk::text>},
    {ItemClass::Block,            wholeClass, drawBlock},
    {ItemClass::Component,        5,          drawSymbol},
    {ItemClass::DocSymbol,        5,          drawSymbol},
    {ItemClass::TestPoint,        5,          drawSymbol},
    {ItemClass::SignalConnector,  5,          drawSymbol},
    {ItemClass::OffPageConnector, 5,          drawSymbol},
    {ItemClass::Dangler,          wholeClass, drawNode},
    {ItemClass::Junction,         wholeClass, drawNode},
    {ItemClass::Bus,              wholeClass, drawBus},
    {ItemClass::Via,              20,         drawPlain<&Walk::via>},
    {ItemClass::Route,            10,         drawConnection},
    {ItemClass::Connection,       20,         drawConnection},
    {ItemClass::ErrorMarker,      wholeClass, drawPlain<&Walk::marker>},
    {ItemClass::SymbolOutline,    wholeClass, drawShape},
    {ItemClass::SymbolDetail,     wholeClass, drawShape},
    {ItemClass::SymbolText,       wholeClass, drawPlain<&Walk::text>},
    {ItemClass::Pin,              wholeClass, drawPlain<&Walk::pin>},
    {ItemClass::PinNumber,        wholeClass, drawPinNumber},
    {ItemClass::Origin,           wholeClass, drawPlain<&Walk::origin>},
};
// clang-format on

/// Lists the items that may show. Off a board, pin numbers and signal names stand outside their owners' bounds.
void findCandidates(Walk& walk, ItemClass itemClass)
{
    walk.found.clear();
    if (getDesignType() != DesignType::Pcb) {
        // All items are taken here, whatever the clip, and it is left to the drawing to find out
        // what shows.
        for (const Handle item : each(nextItem, itemClass))
            walk.found.push_back(item);
        return;
    }
    findItemsInRect(itemClass, walk.easel.clip, walk.found);
}

void recordOthersHidden(const Walk& walk, ItemClass itemClass)
{
    // Steps through all items and the candidates side by side, so found must still be in the order
    // of nextItem. For items 1, 2, 3, 4 with 2 and 4 found, 1 and 3 are recorded as hidden.
    auto candidate = walk.found.begin();
    for (const Handle item : each(nextItem, itemClass)) {
        if (candidate != walk.found.end() && *candidate == item)
            ++candidate;
        else if (!isConnectionClass(itemClass) || isConRouted(item) == (itemClass == ItemClass::Route))
            setItemDisplayed(itemClass, item, false);
    }
}

/// Keeps the routes or the unrouted connections; the first default routing layer comes last, over the second.
void orderConnections(std::vector<Handle>& connections, bool routed)
{
    std::erase_if(connections, [&](Handle connection) { return isConRouted(connection) != routed; });
    if (!routed)
        return;
    const RoutingLayers routing = getDefaultRoutingLayers();
    // Each pass moves one layer's routes to the end and keeps the rest in order. With first layer
    // 1 and second layer 2, routes on layers 1, 2, 3 become 1, 3, 2 and then 3, 2, 1.
    for (const Layer layer : {routing.second, routing.first})
        std::ranges::stable_partition(connections, [&](Handle route) { return getConLayer(route) != layer; });
}

/// False when the drawing was stopped.
bool drawStage(Walk& walk, const Stage& stage)
{
    // Numbers have no items of their own, so their stage walks the pins again.
    const bool numbersOnly = stage.itemClass == ItemClass::PinNumber;
    const ItemClass itemClass = numbersOnly ? ItemClass::Pin : stage.itemClass;
    const bool onlyDisplayed = walk.easel.has(DrawMode::OnlyDisplayed);
    // A pin's number must not mark the pin as hidden when it is not drawn itself, as the pin may
    // have shown in its own stage.
    const bool recordHidden = walk.easel.has(DrawMode::RecordHidden) && !onlyDisplayed && !numbersOnly;
    findCandidates(walk, itemClass);
    // Must come before orderConnections, which removes and reorders the candidates that the
    // comparison depends on.
    if (recordHidden)
        recordOthersHidden(walk, itemClass);
    if (isConnectionClass(itemClass))
        orderConnections(walk.found, itemClass == ItemClass::Route);

    int count = 0;
    for (const Handle item : walk.found) {
        if (onlyDisplayed && !isItemDisplayed(itemClass, item))
            continue;
        const bool drawn = stage.drawOne(walk, itemClass, item);
        // A drawn item is always recorded as displayed here, an undrawn one only when hidden items
        // are to be recorded. Drawing only displayed items leaves the records as they are.
        if (!onlyDisplayed && (drawn || recordHidden))
            setItemDisplayed(itemClass, item, drawn);
        // A batch of 10 polls after items 10, 20 and so on; wholeClass is so large that the class
        // is drawn without a poll. Skipped items are not counted.
        if (++count % stage.batch == 0 && !walk.goOn())
            return false;
    }
    return true;
}

} // namespace

void drawGridDots(const Easel& easel)
{
    const DisplayEntry dots = getDisHighlight(Highlight::GridDots);
    const Grid grid = getDesignGrid(GridId::Screen);
    // The smaller step decides, so a grid that is dense in one direction only is left out as well.
    if (!dots.visible || isTooSmallToRead(easel, std::min(grid.xStep, grid.yStep)))
        return;
    const GridPoints points = getGridPoints(GridId::Screen, easel.clip);
    const Rgb ink = getColourRgb(dots.colour);
    for (const Length y : points.ys)
        for (const Length x : points.xs)
            drawPixel(easel.context, toLogical({x, y}), ink);
}

void drawAllClasses(Easel& easel, Callback<bool()> goOn)
{
    Walk walk{easel, goOn};
    for (const Stage& stage : stages) {
        // Junctions are drawn in schematics only, whatever their category says.
        const bool junctionOfBoard = stage.itemClass == ItemClass::Junction && getDesignType() != DesignType::Schematic;
        // Hidden categories are passed over before drawStage, so their items' displayed state is
        // not touched.
        if (!junctionOfBoard && isDisCategoryVisible(stage.itemClass) && !drawStage(walk, stage))
            return;
    }
}

void drawSelectedItems(Easel& easel, Callback<bool()> goOn)
{
    SegmentBuffer record;
    const auto drawOne = [&](const ItemRef& ref) {
        // An item that cannot be read is skipped, but goOn is still asked.
        if (getDsItem(ref, record)) {
            drawItem(easel, record);
            sbSetDisplayed(headOf(record));
        }
        return goOn();
    };
    enumSelection(drawOne, selectedParts);
}

DsRect selectionBounds()
{
    // Stays emptyRect when nothing is selected or no item can be read.
    DsRect bounds = emptyRect;
    SegmentBuffer record;
    // Uses the same parts as drawSelectedItems, so the bounds match what is drawn there.
    enumSelection(
        [&](const ItemRef& ref) {
            if (getDsItem(ref, record))
                addRectToRect(getBounds(record), bounds);
            return true;
        },
        selectedParts);
    return bounds;
}

} // namespace torvane::vistrel
