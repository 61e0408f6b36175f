// Finding what moves with the selection.

#include "cargo.hpp"

#include "tools.hpp"

#include <functional>
#include <set>
#include <unordered_map>

namespace torvane::fendry {
namespace {

using ItemKey = std::pair<ItemClass, Handle>;

// Hashes the handle alone. Items of two classes with the same handle, such as block 7 and bus 7,
// get equal hashes and are told apart by comparing the whole key.
struct ItemHash {
    std::size_t operator()(const ItemKey& key) const noexcept { return static_cast<std::size_t>(key.second); }
};

// The working state of one gatherCargo call. The pointers in outlines stay good while stretched
// grows, because appending to a deque leaves references to its elements valid; erasing from it
// does not, so that has to wait until the map is no longer used.
struct Gathering {
    Cargo cargo;
    std::unordered_set<ItemKey, ItemHash> wholeItems;
    std::unordered_map<ItemKey, Outline*, ItemHash> outlines; ///< Into the cargo.
    std::vector<ItemRef> pieces;                              ///< Labels and terminals that are selected by themselves.
    // Stops a piece from being added twice, as when a terminal and its signal name are both
    // selected.
    std::set<std::tuple<ItemKey, ItemClass, int>> lonePieces;
};

// Folds the connection classes into one, so that a wire met as a Route and again as a Connection
// gets one key and one outline.
ItemKey keyOf(ItemClass itemClass, Handle item)
{
    return {isConnectionClass(itemClass) ? ItemClass::Connection : itemClass, item};
}

// addWhole leaves these two labels out when their symbol moves, although movesAlone is true for
// them.
bool isSymbolLabel(const ItemRef& ref)
{
    return isSymbolKind(ref.itemClass) && (ref.sub1 == ItemClass::SymbolName || ref.sub1 == ItemClass::PartName);
}

/// Whether the piece has a position of its own, so that it can move without its owner.
bool movesAlone(const ItemRef& ref)
{
    switch (ref.sub1) {
    case ItemClass::None:
    case ItemClass::BlockShape:
    case ItemClass::BusShape:
    case ItemClass::Pin:
    case ItemClass::SymbolOutline:
    case ItemClass::SymbolDetail:
    case ItemClass::SymbolCopper:
    case ItemClass::SymbolText:
    case ItemClass::Origin:
    case ItemClass::OriginPoint: return false;
    // A pin number has a place of its own unless the item itself is of class Pin.
    case ItemClass::PinNumber: return ref.itemClass != ItemClass::Pin;
    default: return true;
    }
}

// Adds one record that moves without changing form, and notes the nodes that come with it, from
// which the attached wiring is found later. An item that cannot be read is passed over.
void addRigid(Cargo& cargo, const ItemRef& ref)
{
    SegmentBuffer record;
    if (!getDsItem(ref, record))
        return;
    const ItemRecord& head = headOf(record);
    if (std::holds_alternative<Symbol>(record)) {
        for (const NodeRef& pin : pinsOf(head.itemClass, head.handle))
            cargo.nodes.insert(pin);
    } else if (std::holds_alternative<Via>(record) || std::holds_alternative<Junction>(record)) {
        // The node set doubles as the check for duplicates: a via or junction already in it is not
        // added to rigid again.
        if (!cargo.nodes.insert(nodeOf(head)).second)
            return;
    }
    // The record is moved from here, so head, which refers into it, must not be used after this.
    cargo.rigid.push_back(std::move(record));
}

/// A terminal takes its signal name along.
void addLonePiece(Gathering& gathering, const ItemRef& ref)
{
    Cargo& cargo = gathering.cargo;
    if (!gathering.lonePieces.emplace(keyOf(ref.itemClass, ref.handle), ref.sub1, ref.sub2).second)
        return;
    addRigid(cargo, ref);
    if (ref.sub1 == ItemClass::BlockTerminal || ref.sub1 == ItemClass::BusTerminal) {
        ItemRef signal = ref;
        signal.sub1 = ItemClass::TerminalSignal;
        // Recurses one level at most, since a TerminalSignal takes the other branch. If the signal
        // name was selected as well, lonePieces ends the call at once.
        addLonePiece(gathering, signal);
    } else if (ref.sub1 != ItemClass::CopperTerminal) {
        cargo.loneLabels.push_back(ref);
    }
}

// Gives the one outline kept for an item, reading it on first use, or null when it cannot be read.
// Sharing it lets the corner flags from several selected segments add up.
Outline* outlineOf(Gathering& gathering, ItemClass itemClass, Handle item)
{
    const ItemKey key = keyOf(itemClass, item);
    if (const auto known = gathering.outlines.find(key); known != gathering.outlines.end())
        return known->second;
    auto outline = readOutline(itemClass, item);
    return outline ? gathering.outlines[key] = &gathering.cargo.stretched.emplace_back(std::move(*outline)) : nullptr;
}

void addWhole(Gathering& gathering, ItemClass itemClass, Handle item)
{
    // An item can be reached through several of its pieces, or both by selection and through its
    // wiring; the first call does the work.
    if (!gathering.wholeItems.insert(keyOf(itemClass, item)).second)
        return;
    enumWholeItem(
        refTo(itemClass, item),
        [&](const ItemRef& ref) {
            // A whole connection is kept as a stretched outline with all its corners moving, not
            // as a rigid record, so that tieToNodes can still adjust its ends.
            if (ref.sub1 == ItemClass::None && isConnectionClass(ref.itemClass)) {
                for (Corner& corner : outlineOf(gathering, itemClass, item)->pieces.front())
                    corner.moves = true;
            } else if (ref.sub1 == ItemClass::None || (movesAlone(ref) && !isSymbolLabel(ref))) {
                addRigid(gathering.cargo, ref);
            }
            return true;
        },
        EnumFlag::Attributes | EnumFlag::OwnedPieces);
}

void addSegment(Gathering& gathering, const ItemRef& ref, Carried carried)
{
    Outline* outline = outlineOf(gathering, ref.itemClass, ref.handle);
    const auto place = outline ? findSegment(*outline, ref.sub3) : std::nullopt;
    if (!place)
        return;
    Path& path = outline->pieces[place->piece];
    // The flags are added to those of earlier segments. For a segment at corner 2, Segment marks
    // corners 2 and 3, StartCorner marks 2 and EndCorner marks 3.
    path[place->corner].moves |= carried != Carried::EndCorner;
    path[place->corner + 1].moves |= carried != Carried::StartCorner;
    // A closed path holds its first corner again at the end, and the two copies must move
    // together. In a rectangle stored as corners 0 to 4, moving the segment from 3 to 4 also marks
    // 0.
    if (outline->isClosed())
        path.front().moves = path.back().moves = path.front().moves || path.back().moves;
}

bool isLoose(const NodeRef& freeNode)
{
    return !isItemFixed(freeNode.kind, freeNode.item) && !isItemGrouped(freeNode.kind, freeNode.item);
}

/// A via or junction goes with a moving segment that ends on it.
void addFreeEnds(Gathering& gathering)
{
    // The nodes are collected first, so that the cargo is not added to while its outlines are
    // being walked.
    std::vector<NodeRef> ends;
    for (const Outline& outline : gathering.cargo.stretched)
        if (const Connection* connection = outline.connection()) {
            if (outline.pieces.front().front().moves)
                ends.push_back(connection->start);
            if (outline.pieces.front().back().moves)
                ends.push_back(connection->end);
        }
    for (const NodeRef& node : ends)
        if (isFreeNode(node.kind) && isLoose(node))
            addWhole(gathering, node.kind, node.item);
}

/// The loose vias and junctions of the wiring that leads nowhere but to these nodes.
std::vector<NodeRef> enclosedNodes(const NodeSet& nodes)
{
    std::vector<NodeRef> found;
    std::unordered_set<Handle> seen;
    NodeSet reached;
    // Follows the wiring outward from one connection, passing through loose vias and junctions and
    // stopping at nodes that already move. Say pins A and B move and via V joins them: V is found
    // and goes along. If V also leads to a pin that stays, V stays too.
    const auto explore = [&](Handle first) {
        const std::size_t known = found.size();
        bool enclosed = true;
        for (std::vector<Handle> pending{first}; !pending.empty();) {
            const Handle connection = pending.back();
            pending.pop_back();
            if (!seen.insert(connection).second)
                continue;
            const auto [start, end] = getConNodes(connection);
            for (const NodeRef& node : {start, end}) {
                if (nodes.contains(node))
                    continue;
                if (!isFreeNode(node.kind) || !isLoose(node)) {
                    // The walk goes on after this, so that all of this wiring is marked as seen.
                    // Otherwise a later start from another connection could miss the node that
                    // stays and take the rest for enclosed.
                    enclosed = false;
                } else if (reached.insert(node).second) {
                    found.push_back(node);
                    for (const Handle next : each(nextItemConnection, node))
                        pending.push_back(next);
                }
            }
        }
        // Drops what this walk found and keeps the finds of earlier ones.
        if (!enclosed)
            found.resize(known);
    };
    for (const NodeRef& node : nodes)
        for (const Handle connection : each(nextItemConnection, node))
            if (!seen.contains(connection))
                explore(connection);
    return found;
}

/// The ends of a connection go where its nodes go. When a segment moves off a node that stays, a new one links them.
void tieToNodes(Outline& outline, const NodeSet& nodes)
{
    const Connection& connection = *outline.connection();
    Path& path = outline.pieces.front();
    const bool startMoves = nodes.contains(connection.start), endMoves = nodes.contains(connection.end);
    const bool hasFixedPart = connection.fixed || std::ranges::any_of(path, [](const Corner& corner) {
                                  return hasFlag(corner.flags, RoutePointFlag::Fixed);
                              });
    // With both ends moving, the route keeps its form and goes along whole, unless the connection
    // or one of its corners is fixed; then just its ends and the corners already flagged move.
    if (startMoves && endMoves && !hasFixedPart)
        for (Corner& corner : path)
            corner.moves = true;

    if (connection.routed || !isDesignClassPcb()) {
        // The old first corner moves off with its segment, and a new one is put before it at the
        // same place to stay on the node. A path A, B becomes A', A, B, where A' stays. The
        // teardrop passes to A', which is now the corner at the node.
        if (path.front().moves && !startMoves) {
            Corner link = cornerLike(path.front(), path.front().at);
            link.flags &= ~RoutePointFlag::Selected;
            link.teardropOut = std::exchange(path.front().teardropOut, 0);
            path.insert(path.begin(), link);
        }
        // The same at the other end. With corners 0, 1, 2 and 2 moving, the path becomes 0, 1,
        // link, 2: the link lies where 2 is and moves, while 2 stays on its node. The link starts
        // the new segment, so it takes after corner 1, which starts the segment before it.
        if (path.back().moves && !endMoves) {
            path.push_back(path.back());
            Corner& link = path[path.size() - 2] = cornerLike(path[path.size() - 3], path.back().at);
            link.flags &= ~RoutePointFlag::Selected;
            link.moves = true;
        }
    }
    // Set last, because it overrides the flags on the end corners, including those that the new
    // links were copied with. It also pulls along the end of a route that was not selected but
    // whose node moves.
    path.front().moves = startMoves;
    path.back().moves = endMoves;
}

bool anythingMoves(const Outline& outline)
{
    return std::ranges::any_of(outline.pieces,
                               [](const Path& path) { return std::ranges::any_of(path, &Corner::moves); });
}

/// Offers the origins of the rigid items, and the moving corners.
void forEachPoint(const Cargo& cargo, Callback<void(DsPoint, bool isSymbol)> visit)
{
    // The first member that a record has decides: position, then points, then from. A record with
    // none of them offers no point.
    for (const SegmentBuffer& record : cargo.rigid)
        std::visit(
            [&]<class Record>(const Record& item) {
                if constexpr (requires { item.position; }) {
                    visit(item.position, std::is_same_v<Record, Symbol>);
                } else if constexpr (requires { item.points; }) {
                    for (const auto& point : item.points)
                        visit(positionOf(point), false);
                } else if constexpr (requires { item.from; }) {
                    visit(item.from, false);
                }
            },
            record);
    forEachMovingCorner(cargo, [&](DsPoint corner) { visit(corner, false); });
}

} // namespace

void forEachMovingCorner(const Cargo& cargo, Callback<void(DsPoint)> visit)
{
    for (const Outline& outline : cargo.stretched)
        for (const Path& path : outline.pieces)
            for (const Corner& corner : path)
                if (corner.moves)
                    visit(corner.at);
}

// The order of the steps matters. Segments and whole items come first, then the free nodes on
// moving ends, then the nodes enclosed by all of these. Separate labels and terminals follow once
// the set of whole items is complete, and the wiring comes last, when the moving nodes are known.
Cargo gatherCargo(std::span<const ItemRef> refs, Carried carried)
{
    Gathering gathering;
    Cargo& cargo = gathering.cargo;
    for (const ItemRef& ref : refs) {
        if (ref.sub1 == ItemClass::Teardrop)
            continue;
        if (movesAlone(ref))
            gathering.pieces.push_back(ref);
        else if (ref.sub3 >= 0 && !isSymbolKind(ref.itemClass))
            addSegment(gathering, ref, carried);
        else
            addWhole(gathering, ref.itemClass, ref.handle);
    }
    addFreeEnds(gathering);
    // enclosedNodes returns a finished list, so addWhole can insert into cargo.nodes during this
    // loop.
    for (const NodeRef& node : enclosedNodes(cargo.nodes))
        addWhole(gathering, node.kind, node.item);
    // A piece whose owner moves whole is skipped, or it would move twice. Terminals add nodes
    // here, so this must precede the search for connections below.
    for (const ItemRef& ref : gathering.pieces)
        if (!gathering.wholeItems.contains(keyOf(ref.itemClass, ref.handle)))
            addLonePiece(gathering, ref);

    // Brings in the connections on moving nodes, at first without moving corners; tieToNodes then
    // flags their ends.
    for (const NodeRef& node : cargo.nodes)
        for (const Handle connection : each(nextItemConnection, node))
            outlineOf(gathering, ItemClass::Connection, connection);
    for (Outline& outline : cargo.stretched)
        if (outline.connection())
            tieToNodes(outline, cargo.nodes);
    // Removes outlines that were read but do not move. The pointers in gathering.outlines are
    // invalid from here on.
    std::erase_if(cargo.stretched, std::not_fn(anythingMoves));
    // cargo is a reference into gathering, so without the move the whole cargo would be copied.
    return std::move(cargo);
}

Cargo gatherSelection(Carried carried)
{
    return gatherCargo(getSelection(EnumFlag::AsSelected), carried);
}

DsPoint anchorNear(const Cargo& cargo, DsPoint point)
{
    DsPoint anchor = point;
    std::pair best{true, std::numeric_limits<std::int64_t>::max()};
    forEachPoint(cargo, [&](DsPoint candidate, bool isSymbol) {
        // Pairs compare by their first member, and false sorts before true, so any symbol beats
        // any other point. A symbol at squared distance 400 ranks {false, 400} and wins over a via
        // at {true, 4}. An empty cargo gives back the given point.
        if (const std::pair rank{!isSymbol, squaredDistance(candidate, point)}; rank < best) {
            best = rank;
            anchor = candidate;
        }
    });
    return anchor;
}

DsPoint pivotOf(const Cargo& cargo)
{
    DsRect symbols = emptyRect, all = emptyRect;
    forEachPoint(cargo, [&](DsPoint point, bool isSymbol) { addPointToRect(point, isSymbol ? symbols : all); });
    const DsRect& extent = isEmptyRect(symbols) ? all : symbols;
    // When all the points coincide, that point is used as it is, even off the grid, so a single
    // item turns in place. Otherwise the centre is snapped: origins at (0, 0) and (10, 4) give (5,
    // 2) before snapping.
    return lowCorner(extent) == highCorner(extent) ? lowCorner(extent) : snapPointToGrid(centreOfRect(extent));
}

} // namespace torvane::fendry
