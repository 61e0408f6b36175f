// Walking, reading, adding, writing and deleting items, once for all classes.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

// Has no definition, so asking for a record that no listed item holds does not compile.
template <class Record, class... Candidates>
struct Holder;

// Takes the first candidate whose `record` has exactly this type, or goes on with the others. The
// rest is only named until it is chosen, so the undefined end of the list does no harm when a
// match comes earlier.
template <class Record, class T, class... Others>
struct Holder<Record, T, Others...> : std::conditional_t<std::is_same_v<Record, decltype(T::record)>,
                                                         std::type_identity<T>, Holder<Record, Others...>> {
};

/// The stored item that holds a kind of record.
template <class Record>
using StoredFor = typename Holder<Record, StoredShape, StoredText, StoredPin, StoredOrigin, StoredMarker, StoredNode,
                                  StoredVia, StoredConnection, StoredSymbol>::type;

// True while an item is made but not shelved. Addresses are compared, so it stays true even if
// another item already has the same handle.
bool isNew(const Item& item)
{
    return peek(item.itemClass, item.handle) != &item;
}

// `admit` turns a caller's record into what an item will store, or refuses it.

template <class T, class Record>
bool admit(const T& item, Record& record)
{
    // The head is formed from the item's class and handle. The check comes last, so that it judges
    // the record as it will be stored.
    conformHead(record, item.itemClass, item.handle);
    if constexpr (requires { conform(record); })
        conform(record);
    return checkRecord(record);
}

bool admit(const StoredShape& item, Shape& shape)
{
    // Here the record has a class of its own, and the item itself is given as its owner.
    if (const ItemClass shapeClass = shelfKindOf(item).shapeClass; shapeClass != ItemClass::None) {
        conformHead(shape, shapeClass, item.handle, item.itemClass, item.handle);
        // Writing an area or copper keeps its stored layer, whatever the caller's record says;
        // putAreaLayer and putCopperLayer are the way to change it.
        if (!isNew(item) && (item.itemClass == ItemClass::Area || item.itemClass == ItemClass::Copper))
            shape.layer = item.record.layer;
    } else {
        // The caller's class decides only whether a symbol detail is copper; otherwise the item's
        // class is used.
        const bool isCopper = item.itemClass == ItemClass::SymbolDetail && shape.itemClass == ItemClass::SymbolCopper;
        conformHead(shape, isCopper ? ItemClass::SymbolCopper : item.itemClass, item.handle);
    }
    conform(shape);
    return checkRecord(shape);
}

bool admit(const StoredOrigin& item, Origin& origin)
{
    conformHead(origin, item.itemClass, item.handle);
    conform(origin);
    // Another origin under this handle means that the name is taken. Finding the item itself is no
    // clash, so an origin can be written again under its own name.
    if (peek(ItemClass::Origin, origin.handle) && peek(ItemClass::Origin, origin.handle) != &item)
        return fail(DatabaseError::NameInUse);
    return checkRecord(origin);
}

bool admit(const StoredMarker& item, ErrorMarker& marker)
{
    conformHead(marker, item.itemClass, item.handle);
    marker.label = {};
    return checkRecord(marker);
}

bool admit(const StoredNode& item, Junction& junction)
{
    const ItemClass ownerClass = terminalOwnerClass(item.itemClass);
    // A caller chooses the owner only when the node is added. Later writes keep the stored one,
    // because the owning shape lists this node among its terminals.
    const Handle owner = ownerClass == ItemClass::None ? none : isNew(item) ? junction.owner : item.record.owner;
    conformHead(junction, item.itemClass, item.handle, ownerClass, owner);
    return (ownerClass == ItemClass::None || lookUp(ownerClass, owner)) && checkRecord(junction);
}

bool admit(const StoredVia& item, Via& via)
{
    conformHead(via, item.itemClass, item.handle);
    via.layer = PseudoLayer::None;
    via.highlighted = false;
    return checkRecord(via);
}

bool admit(const StoredConnection& item, Connection& connection)
{
    conformHead(connection, item.itemClass, item.handle);
    // The ends stay as stored, because the nodes' links list this connection. A write can thus
    // change its path, but not what it joins.
    connection.start = item.record.start;
    connection.end = item.record.end;
    conform(connection);
    return checkRecord(connection);
}

// `replace` gives a shelved item an admitted record, and makes all that depends on it follow.

template <class T, class Record>
void replace(T& item, Record&& record)
{
    item.record = std::forward<Record>(record);
    // Only for items with both links and a position. It must follow the assignment, so that the
    // connections are drawn to where the item now is.
    if constexpr (requires { item.links, item.record.position; })
        followNodes(item.links);
}

void replace(StoredConnection& item, Connection&& connection)
{
    // Read before the record is overwritten, as the new one may change the class that the item is
    // shown as.
    const ItemClass before = shownClass(item);
    item.record = std::move(connection);
    noteClassChange(item, before);
}

void replace(StoredSymbol& item, Symbol&& symbol)
{
    // The symbol is taken off its lists with the old record still in place, and put back with the
    // new one. In another order, entries under the old name or definition would be left behind.
    enrol(item, false);
    item.record = std::move(symbol);
    enrol(item, true);
    for (const Links& links : item.pinLinks)
        followNodes(links);
}

/// After the number of points has changed, the old segment numbers mean nothing.
template <class Point>
void takeSelection(Item& item, const std::vector<Point>& written, const std::vector<Point>& stored)
{
    // Turns the flags on the caller's points into selected segments, for a path whose stored
    // points are no longer as many as before.
    constexpr Flags selected =
        std::is_same_v<Point, SbPoint> ? Flags{ShapePointFlag::Selected} : RoutePointFlag::Selected;
    const Piece outline = outlinePiece(item);
    std::vector<Piece> pieces;
    // Expanding a corner adds a point that the caller never saw, so each stored point looks for its written one.
    std::size_t source = 0;
    int segmentCount = 0;
    forEachSegment(stored, [&](std::size_t index, int segment) {
        // With equal counts, points match by index. Otherwise the search looks at most two written
        // points ahead, and keeps the last match if it finds none: if P, Q, R are stored as P, Q,
        // X, R, then X matches nothing and its segment takes the flag of Q.
        if (stored.size() == written.size())
            source = index;
        else if (index > 0)
            for (std::size_t later = source + 1; later < std::min(source + 3, written.size()); ++later)
                if (positionOf(written[later]) == positionOf(stored[index])) {
                    source = later;
                    break;
                }
        ++segmentCount;
        if (source < written.size() && hasFlag(written[source].flags, selected))
            pieces.push_back({outline.subItem, none, segment});
    });
    // An outline that was selected whole stays so if all its segments are flagged, rather than
    // being broken up into pieces.
    if (isPieceSelected(item, outline) && std::ssize(pieces) == segmentCount)
        return;
    // Drops the whole item, the outline and all segments, but leaves other selected pieces, such
    // as labels, alone.
    deselectPieces(item,
                   [&](const Piece& piece) { return piece == wholeItem || piece == outline || piece.segment != none; });
    for (const Piece& piece : pieces)
        selectPiece(item, piece);
}

/// An origin's handle is its name, so one that is given another name moves on its shelf.
bool renameOrigin(StoredOrigin& item, Origin origin)
{
    // Remembered now, because the old item and its selection are gone after the discard. Adding
    // comes first, so that a refused name leaves the old origin as it was.
    const bool selected = isWhollySelected(item);
    if (!addItem(ItemClass::Origin, origin))
        return false;
    discard(item);
    if (selected)
        selectPiece(*peek(ItemClass::Origin, origin.handle), wholeItem);
    return true;
}

void deleteItem(StoredShape& shape)
{
    // Deleting a terminal also takes it out of this set, so the last one is asked for afresh each
    // time instead of iterating over a set that changes.
    while (!shape.terminals.empty())
        delItem(shelfKindOf(shape).terminalClass, *shape.terminals.rbegin());
    discard(shape);
}

void deleteItem(StoredSymbol& symbol)
{
    for (const Links& links : symbol.pinLinks)
        cutConnections(links);
    discard(symbol);
}

void deleteItem(StoredConnection& connection)
{
    cutConnection(connection);
}

void deleteItem(StoredNet& net)
{
    // As with terminals, each discard shrinks the set that the loop reads.
    while (!net.members->connections.empty())
        discard(connectionAt(*net.members->connections.rbegin()));
    discard(net);
}

void deleteItem(StoredGroup& group)
{
    // Its members move up into the group that it was in.
    auto* parent = peek<StoredGroup>(ItemClass::Group, group.group);
    // If the group was in no other, group.group is none and the members simply become ungrouped.
    // They are all moved before the discard, so that none refers to a group that is gone.
    for (Item* member : group.members)
        member->group = group.group;
    if (parent)
        parent->members.merge(group.members);
    discard(group);
}

void deleteItem(auto& item)
{
    if constexpr (requires { item.links; })
        cutConnections(item.links);
    discard(item);
}

// Definitions and parts are kept while symbols still use them; items of other classes never count
// as in use.
bool isInUse(const Item& item)
{
    const auto* symdef = as<StoredSymdef>(&item);
    const auto* part = as<StoredPart>(&item);
    return (symdef && !symdef->users.empty()) || (part && part->userCount > 0);
}

} // namespace

Handle nextItem(ItemClass itemClass, Handle previous)
{
    const Shelf* shelf = findShelf(itemClass);
    return shelf ? shelf->live.after(previous) : none;
}

template <class Record>
bool getItem(ItemClass itemClass, Handle item, Record& record)
{
    const auto* stored = lookUp<StoredFor<Record>>(itemClass, item);
    if (stored)
        read(*stored, record);
    return stored != nullptr;
}

template <class Record>
bool addItem(ItemClass itemClass, Record& record)
{
    using T = StoredFor<Record>;
    if (!requireDesign())
        return false;
    // The class must have the form that T stands for, because the cast to T below relies on it.
    if (!findShelf(itemClass) || shelfKinds[shelfNumber(itemClass)].form != T::ownForm)
        return fail(DatabaseError::BadClass);
    if (itemClass == ItemClass::Board && nextBoardItem(none) != none)
        return fail(DatabaseError::BoardRefused);

    if constexpr (std::is_same_v<Record, Connection>) {
        return addConnection(record);
    } else {
        std::unique_ptr<Item> made = makeItem(itemClass);
        T& item = static_cast<T&>(*made);
        item.record = record;
        // A refusal here leaves the design untouched: the new item is not shelved yet and goes
        // away with `made`.
        if (!admit(item, item.record))
            return false;
        // Taken from the admitted record, not from the caller's.
        item.handle = item.record.handle;
        item.fixed = record.fixed;
        shelve(std::move(made));
        noteChange();
        record.handle = item.handle;
        if (item.record.owner != none) {
            record.ownerClass = item.record.ownerClass;
            record.owner = item.record.owner;
        }
        return true;
    }
}

template <class Record>
bool putItem(ItemClass itemClass, const Record& record)
{
    auto* item = lookUp<StoredFor<Record>>(itemClass, record.handle);
    if (!item)
        return false;
    // Must return at once, since renameOrigin discards the item that `item` points to.
    if constexpr (std::is_same_v<Record, Origin>)
        if (record.nameId != item->record.nameId)
            return renameOrigin(*item, record);
    // Work is done on a copy, so a refused record changes nothing, and the caller's points remain
    // for takeSelection to compare.
    Record admitted = record;
    if (!admit(*item, admitted))
        return false;

    if constexpr (requires { record.points; }) {
        const std::size_t countBefore = item->record.points.size();
        replace(*item, std::move(admitted));
        // With an unchanged number of points the segment numbers still hold, so the selection is
        // left alone and the flags in the record are not read.
        if (item->record.points.size() != countBefore)
            takeSelection(*item, record.points, item->record.points);
    } else {
        replace(*item, std::move(admitted));
    }
    if constexpr (std::is_same_v<Record, Shape>)
        setItemDynamic(itemClass, item->handle, false);
    if constexpr (std::is_same_v<Record, Connection>)
        putWorkspaceFlags(itemClass, item->handle, record.workspaceFlags);
    item->fixed = record.fixed;
    // Comes after the new record is in place, since pieces that were selected may no longer exist.
    pruneSelection(*item);
    noteItemChange(*item);
    return true;
}

bool delItem(ItemClass itemClass, Handle item)
{
    Item* stored = lookUp(itemClass, item);
    if (!stored)
        return false;
    // Asked before anything is deleted, so a refusal leaves the item whole.
    if (isInUse(*stored))
        return fail(DatabaseError::StillInUse);
    // withItem passes the concrete stored type, which picks the deleteItem overload that first
    // frees what hangs on the item.
    withItem(*stored, [](auto& doomed) { deleteItem(doomed); });
    return true;
}

// The templates are defined in this file alone, so a new kind of record needs a line below before
// other sources can link to its calls.
#define TORVANE_ITEM_CALLS_FOR(Record)                                                                                 \
    template bool getItem(ItemClass, Handle, Record&);                                                                 \
    template bool addItem(ItemClass, Record&);                                                                         \
    template bool putItem(ItemClass, const Record&)

TORVANE_ITEM_CALLS_FOR(Shape);
TORVANE_ITEM_CALLS_FOR(Text);
TORVANE_ITEM_CALLS_FOR(Pin);
TORVANE_ITEM_CALLS_FOR(Origin);
TORVANE_ITEM_CALLS_FOR(ErrorMarker);
TORVANE_ITEM_CALLS_FOR(Junction);
TORVANE_ITEM_CALLS_FOR(Via);
TORVANE_ITEM_CALLS_FOR(Connection);
TORVANE_ITEM_CALLS_FOR(Symbol);

} // namespace torvane::inline stromel
