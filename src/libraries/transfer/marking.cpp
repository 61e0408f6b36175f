// Finds the items of a partial transfer, and the layers, codes and attribute names that they use.
#include "job.hpp"

#include <algorithm>

namespace torvane::transfer {
namespace {

using Kind = AssignmentKind;

bool isDefinedOnLayer(Kind kind, Code code, Layer layer)
{
    // Only these four kinds are looked up layer by layer. Codes of the others bring no layers.
    switch (kind) {
    case Kind::Pad: return getAssPad(code, layer).definedOnLayer;
    case Kind::Via: return getAssVia(code, layer).definedOnLayer;
    case Kind::Route: return getAssRou(code, layer).definedOnLayer;
    case Kind::Copper: return getAssCop(code, layer).definedOnLayer;
    default: return false;
    }
}

void markCode(Marks& marks, Kind kind, Code code)
{
    // A code that is already marked has brought its layers, so the walk over all layers happens
    // once per code.
    if (!marks.codes.emplace(kind, code).second)
        return;
    for (const Layer layer : each(nextLayerItem))
        if (isDefinedOnLayer(kind, code, layer))
            marks.layers.insert(layer);
}

void mark(Marks& marks, const Shape& shape)
{
    markCode(marks, getShapeCodeKind(shape.itemClass), shape.code);
    // The crosshatch code matters only for a closed shape with a hatched fill, and is not marked
    // for others.
    if (shape.closed && shape.fill == Fill::Hatched)
        markCode(marks, Kind::Crosshatch, shape.crosshatch);
    marks.layers.insert(shape.layer);
}

void mark(Marks& marks, const Text& text)
{
    markCode(marks, Kind::Text, text.code);
    marks.layers.insert(text.layer);
    // The class of a text doubles as its attribute name. For a text that is no attribute the entry
    // has no effect, since `transferAttributeNames` looks up only the names in the attribute
    // table.
    marks.attributeNames.insert(text.itemClass);
}

void mark(Marks& marks, const std::optional<Text>& label)
{
    if (label)
        mark(marks, *label);
}

void mark(Marks& marks, const Origin& origin)
{
    markCode(marks, Kind::Text, origin.textCode);
    marks.layers.insert(origin.layer);
    marks.attributeNames.insert(origin.nameId);
}

/// A pin has no layer of its own, so it brings the one on which it shows.
void mark(Marks& marks, const Pin& pin)
{
    markCode(marks, Kind::Pad, pin.padCode);
    // A pin on the bottom shows on the highest physical layer, any other on layer 1. Where no
    // electrical layer lies there, the none that is inserted matches nothing in `layersToCopy`.
    marks.layers.insert(findElecLayerForPhysicalLayer(pin.side == PadSide::Bottom ? getMaxPhysicalLayer() : 1));
}

void mark(Marks& marks, const Junction& junction)
{
    markCode(marks, Kind::Pad, junction.padCode);
    marks.layers.insert(junction.layer);
}

void mark(Marks& marks, const Via& via)
{
    markCode(marks, Kind::Via, via.viaCode);
    markCode(marks, Kind::LayerPair, via.layerPair);
}

void mark(Marks& marks, const Connection& connection)
{
    markCode(marks, Kind::Route, connection.code);
    marks.layers.insert(connection.layer);
    // A copper terminal at either end has a pad code that the connection itself does not hold.
    // Other kinds of node add nothing here.
    for (const NodeRef& node : {connection.start, connection.end})
        if (Junction terminal;
            node.kind == ItemClass::CopperTerminal && getCopperTerminal(node.owner, node.item, terminal))
            markCode(marks, Kind::Pad, terminal.padCode);
}

void markContent(Marks& marks, const SymbolContent& content)
{
    // Takes any number of lists and marks each member through the overload for its type.
    const auto markAll = [&](const auto&... lists) {
        (std::ranges::for_each(lists, [&](const auto& member) { mark(marks, member); }), ...);
    };
    markAll(content.outlines, content.details, content.pins, content.origins, content.texts);
}

/// The definition and the placed content differ by the swap layers and the pin exceptions.
void mark(Marks& marks, const Symbol& symbol)
{
    // Many symbols can share a definition. The insertion succeeds only for the first of them, so
    // its content is read and marked once.
    if (Symdef symdef;
        marks.items[ItemClass::Symdef].insert(symbol.symdef).second && getSymdefItem(symbol.symdef, symdef))
        markContent(marks, symdef);
    markContent(marks, symbol);
    mark(marks, symbol.name);
    mark(marks, symbol.partName);
    for (const Pin& pin : symbol.pins)
        mark(marks, getSymbolPinSignal(symbol.itemClass, symbol.handle, pin.index));
    // The symbol's own layer counts for a documentation symbol, and for every symbol when the
    // design is not of the board class.
    if (symbol.itemClass == ItemClass::DocSymbol || !isDesignClassPcb())
        marks.layers.insert(symbol.layer);
}

void markItem(Marks& marks, ItemClass itemClass, Handle item, SegmentBuffer& record)
{
    // An item that is already marked is not read again, which matters when several of its parts
    // are selected.
    if (!marks.items[itemClass].insert(item).second || !getDsItem(refTo(itemClass, item), record))
        return;
    std::visit(
        [&](const auto& held) {
            // A record type without a `mark` overload is passed over silently, so a new type that
            // uses codes or layers needs its own overload to bring them.
            if constexpr (requires { mark(marks, held); })
                mark(marks, held);
        },
        record);
    // Attributes are texts too: each brings its text code, its layer and its name.
    Text attribute;
    for (const ItemClass nameId : each(nextExtraAttrib, itemClass, item))
        if (getExtraAttrib(itemClass, item, nameId, attribute))
            mark(marks, attribute);
}

/// Whether selecting one of an item's attributes is enough to have it copied.
bool followsItsAttributes(ItemClass itemClass)
{
    // An area or a symbol has to be selected itself, as `markSelection` then checks; other classes
    // are marked for a selected attribute alone.
    return itemClass != ItemClass::Area && !isSymbolKind(itemClass);
}

bool areAllConnectionsSelected(const NodeRef& node)
{
    for (const Handle connection : each(nextItemConnection, node))
        if (!isConSelected(connection))
            return false;
    return true;
}

/// Nobody picks the junctions of a route by hand, yet it cannot be copied without them.
void selectInnerJunctions()
{
    for (const ItemRef& ref : getSelection(EnumFlag::OncePerItem)) {
        if (!isConnectionClass(ref.itemClass))
            continue;
        const auto [start, end] = getConNodes(ref.handle);
        // A junction is selected only when everything that meets there is going along. Where three
        // connections meet and two are selected, it stays out.
        for (const NodeRef& node : {start, end})
            if (node.kind == ItemClass::Junction && areAllConnectionsSelected(node))
                setItemSelection(refTo(ItemClass::Junction, node.item), false);
    }
}

} // namespace

void markSelection(Marks& marks)
{
    // This adds to the selection, so it has to come before the walk below for the junctions to be
    // marked as well.
    if (getDesignType() == DesignType::Pcb)
        selectInnerJunctions();
    SegmentBuffer record;
    for (const ItemRef& ref : getSelection(EnumFlag::OncePerItem))
        if (const ItemClass itemClass = wholeClassOf(ref.itemClass);
            followsItsAttributes(itemClass) || isAnyOfItemSelected(itemClass, ref.handle))
            markItem(marks, itemClass, ref.handle, record);
}

void markEverything(Marks& marks)
{
    // The codes go in directly and not through `markCode`, because every layer is marked below
    // anyway. `items` stays empty.
    for (const Kind kind : {Kind::Crosshatch, Kind::Copper, Kind::LineWidth, Kind::Pad, Kind::Text})
        for (const Code code : each(nextAssCode, kind))
            marks.codes.emplace(kind, code);
    for (const Layer layer : each(nextLayerItem))
        marks.layers.insert(layer);
    marks.allAttributeNames = true;
}

bool markSymdef(Marks& marks, Handle symdef)
{
    Symdef record;
    if (!getSymdefItem(symdef, record))
        return false;
    // Marks what the definition uses, but does not enter its handle in `items`. If it cannot be
    // read, the marks stay as they were.
    markContent(marks, record);
    marks.allAttributeNames = true;
    return true;
}

} // namespace torvane::transfer
