// Where items are. Bounds and spatial indexes are worked out when they are asked for, so that edits cost nothing here.

#include "database/stromel/store/store.hpp"
#include "geometry/geometry/rects.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

/// Packing an index afresh costs about as much as mending it for one item in this many.
constexpr std::size_t repackingRatio = 8;
// With 800 live items the limit is 32 + 800 / 8 = 132, so the 133rd queued move drops the index.
constexpr std::size_t fewestMovesToRepack = 32;

void addLabel(const std::optional<Text>& label, DsRect& rect)
{
    if (label)
        addRectToRect(getBounds(*label), rect);
}

/// The symbol's placed content, which lasts until the next call.
const SymbolContent& contentOf(const StoredSymbol& symbol)
{
    // All callers share this one record. Nothing that measures a symbol may run while an earlier
    // result is still in use.
    static SymbolContent content;
    placeContent(symbol, content);
    return content;
}

// The content has to be the placed content of this same symbol: the lists are read from it, the
// position from the stored record.
DsRect boundsWithoutTexts(const Symbol& symbol, const SymbolContent& content)
{
    DsRect bounds = emptyRect;
    const auto add = [&](const auto& list) {
        for (const ItemRecord& record : list)
            addRectToRect(record.bounds, bounds);
    };
    add(content.outlines);
    add(content.details);
    add(content.pins);
    // A symbol with nothing drawn gets a rectangle around its position instead of the empty one.
    return isEmptyRect(bounds) ? rectAround(symbol.position) : bounds;
}

// Counts the texts and name labels, but not pin numbers and signals; those widen only the reach,
// in addPinLabels.
DsRect measure(const StoredSymbol& symbol)
{
    const SymbolContent& content = contentOf(symbol);
    DsRect bounds = boundsWithoutTexts(symbol.record, content);
    for (const Text& text : content.texts)
        addRectToRect(text.bounds, bounds);
    addLabel(symbol.record.name, bounds);
    addLabel(symbol.record.partName, bounds);
    return bounds;
}

DsRect measure(const StoredMarker& item)
{
    // The label is worked out on a copy, which leaves the stored marker as it was.
    ErrorMarker marker = item.record;
    marker.label = markerLabel(marker);
    return getBounds(marker);
}

DsRect measure(const WithRecord auto& item)
{
    return getBounds(item.record);
}

// Takes the stored types without a record. For the others the constrained overload above, or the
// exact one for symbols and markers, is the better match.
DsRect measure(const auto&)
{
    return emptyRect;
}

void addPinLabels(const StoredSymbol& symbol, DsRect& reach)
{
    for (const Pin& defined : definitionOf(symbol.record).pins)
        if (defined.showNumber) {
            Pin pin;
            // The definition knows the pin only in its own coordinates, so the pin is placed
            // before its label is measured.
            placePin(symbol, defined.index, pin);
            addRectToRect(pinLabelOf(symbol, pin).bounds, reach);
        }
    for (const auto& [index, labels] : symbol.pinLabels)
        addLabel(labels.signal, reach);
}

/// A teardrop is no wider than the pad at its base, which at an inner point is as wide as the route.
Length teardropOverhang(const Connection& route)
{
    Length widest = getAssRou(route.code, route.layer).width;
    for (const NodeRef& node : {route.start, route.end}) {
        // Only the size on the route's own layer counts. An end of kind Via must name a stored
        // via, since the result of peek is used unchecked.
        if (node.kind == ItemClass::Via) {
            widest =
                std::max(widest, getAssVia(peek<StoredVia>(node.kind, node.item)->record.viaCode, route.layer).width);
        } else if (Pin pin; isSymbolKind(node.kind) && getSymbolPin(node.kind, node.owner, node.item, pin)) {
            widest = std::max(widest, getAssPad(pin.padCode, route.layer).width);
        }
    }
    // A route 10 wide that ends on a via 24 wide gives 12, by which reachOf widens the bounds.
    return widest / 2;
}

/// The bounds with all that is drawn and picked as part of the item.
DsRect reachOf(const Item& item)
{
    // Starts from a copy, so that the cached bounds stay free of the labels added below.
    DsRect reach = boundsOf(item);
    if (const auto* route = as<StoredConnection>(&item); route && route->record.hasTeardrops)
        reach = widened(reach, teardropOverhang(route->record));
    for (const Text& attribute : item.attributes)
        addRectToRect(getBounds(attribute), reach);
    if (const auto* shape = as<StoredShape>(&item)) {
        addLabel(shape->blockName, reach);
        for (const auto& [handle, signal] : shape->busSignals)
            addRectToRect(getBounds(signal), reach);
        // The recursion ends after one level: a terminal is a node, and a node adds only its
        // attributes and signal.
        for (const Handle terminal : shape->terminals)
            addRectToRect(reachOf(*peek(shelfKindOf(item).terminalClass, terminal)), reach);
    } else if (const auto* node = as<StoredNode>(&item)) {
        addLabel(node->signal, reach);
    } else if (const auto* symbol = as<StoredSymbol>(&item)) {
        addPinLabels(*symbol, reach);
    } else if (const auto* pin = as<StoredPin>(&item)) {
        addRectToRect(defaultPinLabel(pin->record, std::to_string(pin->record.number)).bounds, reach);
    }
    return reach;
}

SpatialIndex::Entry indexEntryFor(Item& item)
{
    // The rectangle that goes into the index is kept on the item, because the entry must later be
    // removed by its old place, when the item has already moved.
    item.reach = reachOf(item);
    item.indexed = true;
    return {item.reach, static_cast<SpatialIndex::Key>(item.handle)};
}

// The items keep their indexed flag. That does no harm: without an index no move is queued, and
// packing afresh sets flag and reach again on each item.
void dropIndex(Shelf& shelf)
{
    shelf.index.reset();
    shelf.moved.clear();
}

const SpatialIndex& freshIndexOf(Shelf& shelf)
{
    if (!shelf.index) {
        std::vector<SpatialIndex::Entry> entries;
        entries.reserve(shelf.live.count);
        forEachItem(shelf, [&](Item& item) { entries.push_back(indexEntryFor(item)); });
        shelf.index.emplace(entries);
    }
    // An item moved twice is queued twice. The first entry holds its old reach and brings the
    // index up to date; the second holds an empty rectangle and finds the item indexed again, so
    // it does nothing.
    for (const auto& [before, key] : shelf.moved) {
        if (!isEmptyRect(before))
            shelf.index->remove(before, key);
        // An empty slot means that the item is gone, so only the removal above takes place.
        if (Item* item = shelf.slots[key].get(); item && !item->indexed)
            shelf.index->insert(indexEntryFor(*item).bounds, key);
    }
    shelf.moved.clear();
    return *shelf.index;
}

} // namespace

const DsRect& store::boundsOf(const Item& item)
{
    // The cached bounds hold as long as the item's era equals that of the design. The reference
    // returned is to the cache itself, so its value changes when the item is measured again.
    if (const unsigned era = design().boundsEra; item.boundsEra != era) {
        item.bounds = withItem(item, [](const auto& stored) { return measure(stored); });
        item.boundsEra = era;
    }
    return item.bounds;
}

void store::notePlaceChange(Item& item)
{
    // Relies on the design's era never being 0, so that the next boundsOf measures again.
    item.boundsEra = 0;
    if (Shelf& shelf = shelfOf(item); shelf.index) {
        // Has to run before indexed is cleared below, since the flag tells whether the index holds
        // an entry to remove. Only the old reach is queued; the new one is worked out at the next
        // search.
        shelf.moved.push_back({item.indexed ? item.reach : emptyRect, static_cast<SpatialIndex::Key>(item.handle)});
        if (shelf.moved.size() > fewestMovesToRepack + shelf.live.count / repackingRatio)
            dropIndex(shelf);
    }
    item.indexed = false;
    // A terminal lies within its owner's reach.
    if (Item& owner = outerItem(item); &owner != &item && shelfOf(owner).index)
        notePlaceChange(owner);
}

void store::noteSizesChanged()
{
    // One step outdates the bounds of all items without visiting them. The indexes hold reaches
    // made from the old sizes, so they have to go as well.
    ++design().boundsEra;
    for (Shelf& shelf : design().shelves)
        dropIndex(shelf);
}

DsRect getItemBounds(ItemClass itemClass, Handle item)
{
    return ask(
        itemClass, item, [](const Item& stored) { return boundsOf(stored); }, emptyRect);
}

// Places the content on each call, as only the full bounds are cached.
DsRect getSymbolBasicBounds(SymbolKind kind, Handle symbol)
{
    const auto* stored = lookUp<StoredSymbol>(kind, symbol);
    return stored ? boundsWithoutTexts(stored->record, contentOf(*stored)) : emptyRect;
}

void findItemsInRect(ItemClass itemClass, const DsRect& rect, std::vector<Handle>& found)
{
    // Cleared before the early return, so a search that cannot match leaves no handles from an
    // earlier one.
    found.clear();
    Shelf* shelf = findShelf(itemClass);
    if (!shelf || shelf->live.count == 0 || isEmptyRect(rect))
        return;
    // The index holds reaches, so labels and teardrops outside an item's bounds count too.
    freshIndexOf(*shelf).query(rect, [&](const auto& entry) { found.push_back(static_cast<Handle>(entry.key)); });
    // The order in the index depends on how it was packed and mended; sorting by handle makes the
    // result repeatable.
    std::ranges::sort(found);
}

} // namespace torvane::inline stromel
