// Deleting the selection, and unrouting nets. The nodes that stay keep whatever joined them through those that go.

#include "moving.hpp"
#include "tools.hpp"

#include "common/tollam/choose_nets.hpp"
#include "display/vistrel/vistrel.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "platform/gui/gui.hpp"

#include <map>

namespace torvane::fendry {
namespace {

/// The selection, by the way in which each piece goes.
struct Doomed {
    std::vector<ItemRef> labels; ///< With teardrops.
    // Segment numbers gathered by item, so that each outline is read and rewritten once, with all
    // its numbers still valid.
    std::map<std::pair<ItemClass, Handle>, std::vector<int>> segments;
    // Grouped by net so that deleteSelection can tell when a net loses all its connections. The
    // set drops a connection that was selected through several segments.
    std::map<Handle, std::set<Handle>> connectionsByNet;
    std::vector<ItemRef> items; ///< With terminals.
};

bool isLabel(const ItemRef& ref)
{
    // SymbolText is text too, but it is part of the symbol's drawing, so selecting it dooms the
    // symbol.
    return ref.sub1 == ItemClass::Teardrop ||
           (classOfArray(ref.sub1) == ClassFamily::Text && ref.sub1 != ItemClass::SymbolText);
}

/// A wire of a schematic has no unrouted state for a segment to fall back to.
bool takesWholeConnection(const ItemRef& ref)
{
    return ref.itemClass == ItemClass::Connection ||
           (ref.itemClass == ItemClass::Route && (ref.sub3 == none || !isDesignClassPcb()));
}

Doomed sortSelection()
{
    Doomed doomed;
    for (const ItemRef& ref : getSelection(EnumFlag::AsSelected)) {
        // Labels are tested first, or a selected symbol name would take the whole symbol with it.
        // Any other piece of a symbol stands for the symbol; it may be listed twice, and
        // deleteItem passes over what it can no longer read.
        if (isLabel(ref))
            doomed.labels.push_back(ref);
        else if (isSymbolKind(ref.itemClass))
            doomed.items.push_back(refTo(ref.itemClass, ref.handle));
        else if (takesWholeConnection(ref))
            doomed.connectionsByNet[getConNet(ref.handle)].insert(ref.handle);
        else if (ref.sub3 != none)
            doomed.segments[{ref.itemClass, ref.handle}].push_back(ref.sub3);
        else
            doomed.items.push_back(ref);
    }
    return doomed;
}

// Clears the signal position through the owner, as each class stores it differently. What is none
// of the classes tested is treated as a junction.
void deleteSignalName(const ItemRef& ref)
{
    if (isSymbolKind(ref.itemClass))
        putSymbolPinSignal(ref.itemClass, ref.handle, ref.sub2, std::nullopt);
    else if (ref.itemClass == ItemClass::Block)
        putBlockTerminalSignal(ref.handle, ref.sub2, std::nullopt);
    else if (ref.itemClass == ItemClass::Bus)
        putBusTerminalSignal(ref.handle, ref.sub2, std::nullopt);
    else if (ref.itemClass == ItemClass::Dangler)
        putDanglerSignal(ref.handle, std::nullopt);
    else
        putJunctionSignal(ref.handle, std::nullopt);
}

/// Names and pin numbers last as long as their owners.
void deleteLabel(const ItemRef& ref)
{
    if (ref.sub1 == ItemClass::Teardrop) {
        if (auto teardrop = readTeardrop(ref)) {
            // A teardrop is no item of its own but an angle in its route, so it is removed by
            // setting that to zero and writing the route back.
            teardrop->angle() = 0;
            writeOutline(teardrop->route);
        }
    } else if (getUdaSequenceNumber(ref.sub1) != none) {
        delExtraAttrib(ref.itemClass, ref.handle, ref.sub1);
    } else if (ref.sub1 == ItemClass::PartName) {
        putSymbolPartnamePosition(ref.itemClass, ref.handle, std::nullopt);
    } else if (ref.sub1 == ItemClass::BusSignal) {
        delBusSignal(ref.handle, ref.sub2);
    } else if (ref.sub1 == ItemClass::TerminalSignal || ref.sub1 == ItemClass::SignalName) {
        deleteSignalName(ref);
    }
}

/// Takes every connection off a node.
void vacate(const NodeRef& node)
{
    // Routes that pass through a pin or terminal can stay, but a via is deleted to be rid of it.
    tolvin::vacateNode(node, [&] { return !isFreeNode(node.kind); });
}

void deleteItem(const ItemRef& ref)
{
    SegmentBuffer record;
    // The item may already have gone with something deleted before it.
    if (!getDsItem(ref, record))
        return;
    const ItemRecord& head = headOf(record);
    if (std::holds_alternative<Via>(record) || std::holds_alternative<Junction>(record)) {
        vacate(nodeOf(head));
        return tolvin::deleteNode(nodeOf(head));
    }
    const auto* symbol = std::get_if<Symbol>(&record);
    // Pins are vacated while the symbol still exists, so that tolvin can deal with the routes on
    // them before delItem takes the pins away.
    if (symbol)
        std::ranges::for_each(pinsOf(ref.itemClass, ref.handle), vacate);
    enumWholeItem(
        refTo(ref.itemClass, ref.handle),
        [](const ItemRef& piece) {
            // Owned pieces that read as junctions are terminals; they are vacated for the same
            // reason as pins.
            if (SegmentBuffer terminal; piece.sub1 != ItemClass::None && getDsItem(piece, terminal) &&
                                        std::holds_alternative<Junction>(terminal))
                vacate(nodeOf(headOf(terminal)));
            return true;
        },
        EnumFlag::OwnedPieces);
    delItem(ref.itemClass, ref.handle);
    // symbol points into the local record, so the symdef and part can still be read after delItem.
    if (symbol) {
        tidySymdefItem(symbol->symdef);
        tidyPartItem(symbol->part);
    }
}

/// An open shape falls into the runs that remain.
void breakOpenShape(Outline& outline, const ItemRef& item)
{
    // In this routine and the next, moves marks a corner whose following segment is lost. With
    // corners 0 to 4 and segment 1 lost, the runs are 0, 1 and 2, 3, 4. Losing segment 0 leaves
    // corner 0 alone, and a run of one corner is dropped.
    std::vector<Path> runs(1);
    for (const Corner& corner : outline.pieces.front()) {
        runs.back().push_back(corner);
        if (corner.moves)
            runs.emplace_back();
    }
    std::erase_if(runs, [](const Path& run) { return run.size() < 2; });
    if (runs.empty())
        return deleteItem(item);
    // The first run stays in the existing item, and the others become new items made from copies
    // of its record. If the first cannot be applied, none are added.
    outline.pieces = {runs.front()};
    if (!applyReshaped(outline))
        return;
    for (const Path& run : std::span{runs}.subspan(1)) {
        Shape shape = std::get<Shape>(outline.original);
        setPaths(shape, {&run, 1});
        addItem(item.itemClass, shape);
    }
}

/// A closed piece closes up over a lost segment, and goes when no area is left.
void shrinkClosedShape(Outline& outline, const ItemRef& item)
{
    for (Path& path : outline.pieces) {
        if (std::ranges::none_of(path, &Corner::moves))
            continue;
        // Takes off the repeated closing corner, so that each corner counts once; it is put back
        // at the end.
        path.pop_back();
        for (std::size_t index = 0; index < path.size(); ++index)
            if (path[(index + 1) % path.size()].moves)
                path[index].centre.reset();
        // A square 0, 1, 2, 3 that loses segment 1 becomes the triangle 0, 2, 3. Losing two
        // segments leaves two corners, too few for an area, and the piece is cleared.
        std::erase_if(path, [](const Corner& corner) { return corner.moves; });
        if (path.size() < 3)
            path.clear();
        else
            path.push_back(cornerLike(path.front(), path.front().at));
    }
    // Without its first piece the whole item goes, whatever other pieces it has. Other pieces that
    // were emptied are simply left out.
    if (outline.pieces.front().empty())
        return deleteItem(item);
    std::erase_if(outline.pieces, [](const Path& path) { return path.empty(); });
    applyReshaped(outline);
}

/// Segments of a route become unrouted, so the net stays whole.
void deleteSegments(const ItemRef& item, std::span<const int> numbers)
{
    auto outline = readOutline(item.itemClass, item.handle);
    if (!outline)
        return;
    // All the segments are marked before anything is reshaped, because the numbers refer to the
    // outline as it was read.
    for (const int number : numbers)
        if (const auto place = findSegment(*outline, number)) {
            Corner& start = outline->pieces[place->piece][place->corner];
            start.moves = true;
            // This is what unroutes a segment of a route; shapes go by the moves flag instead.
            start.layer = PseudoLayer::None;
        }
    if (const Connection* route = outline->connection()) {
        writeRoute(*route, outline->pieces.front(), Repair::Later);
    } else if (outline->isClosed()) {
        shrinkClosedShape(*outline, item);
    } else {
        breakOpenShape(*outline, item);
    }
}

void noteEnds(Handle connection, std::set<NodeRef>& nodes)
{
    // Must run before the connection is deleted or rewritten, while its nodes can still be looked
    // up. Pins of symbols are left out, as they stay with their symbol.
    const auto [start, end] = getConNodes(connection);
    for (const NodeRef& node : {start, end})
        if (!isSymbolKind(node.kind))
            nodes.insert(node);
}

/// Removes the nodes that no longer join anything, and what dangles from them.
void tidyNodes(const std::set<NodeRef>& nodes)
{
    for (const NodeRef& node : nodes)
        if (isItemDefined(node.kind, node.item) && !isItemFixed(node.kind, node.item))
            tolvin::unStitchRoute(node, none);
}

void unrouteNet(Handle net)
{
    std::set<NodeRef> ends;
    Connection route;
    for (const Handle connection : each(nextNetConnection, net)) {
        // Connections that are unrouted already, or fixed, are left as they are, and their ends
        // are not tidied.
        if (!getConItem(connection, route) || !route.routed || route.fixed)
            continue;
        noteEnds(connection, ends);
        Path path = pathOf(route);
        // Segments that start at a fixed corner keep their layer and so stay routed.
        for (Corner& corner : path)
            if (!hasFlag(corner.flags, RoutePointFlag::Fixed))
                corner.layer = PseudoLayer::None;
        writeRoute(route, path, Repair::Later);
    }
    // Done once all the routes of the net are written, when it is clear which nodes still join
    // something.
    tidyNodes(ends);
}

} // namespace

void deleteSelection()
{
    // The selection is sorted into a list of its own first, because deselectAll empties it and the
    // deletions below work from the list.
    const Doomed doomed = sortSelection();
    deselectAll();
    // Labels go while their owners still exist and the piece numbers in their references still
    // hold.
    std::ranges::for_each(doomed.labels, deleteLabel);

    // Nodes are tidied last, because that joins routes and so changes their handles.
    std::set<NodeRef> looseEnds;
    for (const auto& [item, numbers] : doomed.segments) {
        if (item.first == ItemClass::Route)
            noteEnds(item.second, looseEnds);
        deleteSegments(refTo(item.first, item.second), numbers);
    }
    for (const auto& [net, connections] : doomed.connectionsByNet) {
        for (const Handle connection : connections)
            noteEnds(connection, looseEnds);
        // A net that loses all its connections is deleted itself: with 3 connections and 3
        // selected the net goes, with 2 selected just those two do.
        if (std::ssize(connections) == getNetNumCons(net))
            delNetItem(net);
        else
            std::ranges::for_each(connections, delConItem);
    }
    // By now the selected wiring is gone, so vacating the nodes of these items deals with the
    // connections that remain.
    std::ranges::for_each(doomed.items, deleteItem);
    tidyNodes(looseEnds);
    vistrel::redrawPicture();
}

bool clearSelectionFromDesign(EventRecord&)
{
    if (!isAnythingSelected())
        return false;
    if (isSelectionFixed())
        return refuse(str::itemFixed);
    const CursorScope busy;
    deleteSelection();
    sendEvent(EV_SELECTION_CHANGED);
    return true;
}

bool isClearSelectionAllowed(const SelectionOverview& selection)
{
    return selection.itemCount > 0;
}

bool displayDialogUnroute(EventRecord&)
{
    // Static, so the dialog opens with the filter that was last used, while the chosen nets start
    // empty each time.
    static NetFilter filter;
    std::set<Handle> nets;
    const auto isChosen = [&](Handle net) { return nets.contains(net); };
    const auto setChosen = [&](Handle net, bool chosen) {
        if (chosen)
            nets.insert(net);
    };
    sendEvent(EV_TOOL_FINISHED);
    if (bool changed = false; !displayDialogChooseNets(GUIgetMainWindow(), isChosen, setChosen, changed, filter))
        return false;
    const CursorScope busy;
    vistrel::redrawPicture();
    // Runs after the dialog has been confirmed, so cancelling it leaves the routes alone.
    std::ranges::for_each(nets, unrouteNet);
    sendEvent(EV_SELECTION_CHANGED);
    return true;
}

} // namespace torvane::fendry
