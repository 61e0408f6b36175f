// Questions about all that the design holds.
#include "database/stromel/stromel.hpp"
#include "geometry/geometry/geometry.hpp"
#include "geometry/mavrel/mavrel.hpp"

namespace torvane::inline mavrel {
namespace {

// Answers questions about the whole design by walking the stored items class by class. Yes-or-no
// questions go through anyItem, which stops at the first hit, or through anyRecord, which loads
// the record before testing it. Bounds are instead gathered over all the listed classes.
bool anyItem(ItemClass itemClass, Callback<bool(Handle)> test)
{
    for (const Handle item : each(nextItem, itemClass))
        if (test(item))
            return true;
    return false;
}

template <class Record>
bool anyRecord(ItemClass itemClass, auto test)
{
    // One record is reused for the whole walk. An item that cannot be read counts as not matching
    // and the walk goes on.
    Record record;
    return anyItem(itemClass, [&](Handle item) { return getItem(itemClass, item, record) && test(record); });
}

} // namespace

std::optional<DsRect> getBoundsOfAllItems()
{
    using enum ItemClass;
    DsRect bounds = emptyRect;
    for (const ItemClass itemClass :
         {Board,  Block,     Bus,       Connection,       Copper,          Dangler,    ErrorMarker, Junction,
          Figure, Text,      Via,       SymbolDetail,     SymbolOutline,   SymbolText, Origin,      Pin,
          Area,   Component, TestPoint, OffPageConnector, SignalConnector, DocSymbol})
        for (const Handle item : each(nextItem, itemClass))
            addRectToRect(getItemBounds(itemClass, item), bounds);
    // The rectangle is still empty when nothing was added, which is how a design without items is
    // recognised.
    return isEmptyRect(bounds) ? std::nullopt : std::optional{bounds};
}

DsRect getDesignBounds()
{
    return getBoundsOfAllItems().value_or(getDesignArea());
}

DsRect getSegBuffBounds(const SegmentBuffer& record)
{
    // Origins are settled before the general rule below: one without a handle is converted to an
    // attribute for its bounds, one with a handle has them looked up in the design.
    if (const auto* origin = std::get_if<Origin>(&record))
        return origin->handle == none ? convSymOriginBufferIntoAttribute(*origin).bounds
                                      : getOriginBounds(origin->itemClass, origin->handle);
    const bool carriesNone = std::holds_alternative<Pin>(record) || std::holds_alternative<Via>(record) ||
                             std::holds_alternative<Junction>(record);
    return carriesNone ? getBounds(record) : headOf(record).bounds;
}

std::optional<Shape> getAreaOrBoardShape(Handle area)
{
    Shape shape;
    if (area != none && getAreaShape(area, shape))
        return shape;
    // Reached both when no area was asked for and when its shape could not be read; `none` starts
    // the walk, so the first board item is taken.
    if (const Handle board = nextBoardItem(none); board != none && getBoardItem(board, shape))
        return shape;
    return {};
}

bool itemsOnLayer(Layer layer)
{
    // Plain equality: an item on PseudoLayer::All does not count as lying on layer 1.
    const auto isOnLayer = [&](const ItemRecord& item) { return item.layer == layer; };
    const auto drawsOnLayer = [&](const Symbol& symbol) {
        using std::ranges::any_of;
        // Pins are not looked at here, so a symbol whose pins alone touch the layer does not
        // count. The two names may be missing and are tested before they are read.
        return any_of(symbol.outlines, isOnLayer) || any_of(symbol.details, isOnLayer) ||
               any_of(symbol.texts, isOnLayer) || any_of(symbol.origins, isOnLayer) ||
               (symbol.name && isOnLayer(*symbol.name)) || (symbol.partName && isOnLayer(*symbol.partName));
    };
    for (const SymbolKind kind : {ItemClass::Component, ItemClass::DocSymbol, ItemClass::TestPoint})
        if (anyRecord<Symbol>(kind, drawsOnLayer))
            return true;
    // Areas, connections and copper are asked for their layer alone, which spares loading their
    // records; figures and texts are loaded.
    return anyItem(ItemClass::Area, [&](Handle area) { return getAreaLayer(area) == layer; }) ||
           anyItem(ItemClass::Connection, [&](Handle connection) { return getConLayer(connection) == layer; }) ||
           anyItem(ItemClass::Copper, [&](Handle copper) { return getCopperLayer(copper) == layer; }) ||
           anyRecord<Shape>(ItemClass::Figure, isOnLayer) || anyRecord<Text>(ItemClass::Text, isOnLayer);
}

std::optional<PlacedSymbol> findSymbolUsingPart(Handle part)
{
    // The order of the kinds decides the answer: a test point is returned only when no component
    // uses the part.
    for (const SymbolKind kind : {ItemClass::Component, ItemClass::TestPoint})
        for (const Handle symbol : each(nextItem, kind))
            if (getSymbolPartIndex(kind, symbol) == part)
                return PlacedSymbol{kind, symbol};
    return std::nullopt;
}

} // namespace torvane::inline mavrel
