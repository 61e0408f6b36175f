// The segment editor. The user lays corners from one end of a gap in a path, and the band closes the rest of the gap.

#include "tools.hpp"

#include "common/errors/errors.hpp"
#include "common/molvan/molvan.hpp"
#include "common/settings/settings.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "platform/catalogue/catalogue.hpp"

namespace torvane::fendry {
namespace {

// Keeps one edit at a time in a shared object and turns pointer positions into a new path for a
// design item or for a record that the caller owns. Preparing splits the path at a gap into laid
// corners and a rest. Each pointer position then rebuilds the joined path and shows it as the
// band, and an added corner lengthens the laid part. Finishing takes the edit off the screen and
// writes the joined path; cancelling leaves the design item as it was. Layer, via and neck changes
// act on the corners beside the gap, and do nothing unless a design connection is being routed.
struct Edit {
    // What is edited: an item of the design, or one of the caller's records.
    std::optional<Outline> item;
    std::size_t piece = 0;
    // Not owned. The caller's record has to outlive the edit, as it is written on each pointer
    // move.
    Shape* newShape = nullptr;
    // Also not owned, and kept after the edit ends so that resumeConnection can begin again on the
    // same record.
    Connection* newConnection = nullptr;

    Path laid;              ///< Its last corner has the layer, necking and via code of new segments.
    Path rest;              ///< From the far side of the gap; empty while the end is free.
    bool backwards = false; ///< Both run against the item's own direction.
    DsPoint pointer;
    bool elbowFlipped = false;
    bool active = false;
    DsRect finishedArea = emptyRect;
};
Edit edit;

// Null for a caller's record, even a new connection, so the routing status and options apply to
// connections of the design alone.
const Connection* editedConnection()
{
    return edit.item ? edit.item->connection() : nullptr;
}

bool isRouting()
{
    return edit.active && editedConnection() && isDesignClassPcb();
}

/// Where the way between two points bends to obey the segment mode. The longer upright or level stretch comes first.
std::optional<DsPoint> elbowBetween(DsPoint from, DsPoint to)
{
    const Offset way = to - from;
    const std::int64_t across = std::abs(way.x), up = std::abs(way.y);
    const SegmentMode mode = getSegmentMode();
    // No bend is needed when the way is already upright, level or, in diagonal mode, exactly
    // diagonal.
    if (mode == SegmentMode::AnyAngle || across == 0 || up == 0 || (mode == SegmentMode::Diagonal && across == up))
        return std::nullopt;
    // From (0, 0) to (100, 30) in diagonal mode the diagonal covers 30 each way and the straight
    // part is (70, 0), so the bend is at (70, 0), or at (30, 30) when flipped. In the remaining
    // mode the diagonal is 0 and the bends are (100, 0) and (0, 30).
    const std::int64_t diagonal = mode == SegmentMode::Diagonal ? std::min(across, up) : 0;
    const Offset straight = across >= up ? Offset{way.x > 0 ? way.x - diagonal : way.x + diagonal, 0}
                                         : Offset{0, way.y > 0 ? way.y - diagonal : way.y + diagonal};
    return edit.elbowFlipped ? to - straight : from + straight;
}

// Adds the bend but not the target, which the caller has to append itself.
void bendTowards(Path& path, DsPoint to)
{
    if (const auto elbow = elbowBetween(path.back().at, to))
        path.push_back(cornerLike(path.back(), *elbow));
}

/// The laid corners and the way on to a point. The grid point nearest to the far side of the gap stands for it.
Path laidUpTo(DsPoint point)
{
    // The far side may lie off the grid, where a snapped pointer could never meet it. The test on
    // the item comes first because a caller's record may have an empty rest.
    if (edit.item && point == snapPointToGrid(edit.rest.front().at))
        point = edit.rest.front().at;
    Path path = edit.laid;
    bendTowards(path, point);
    path.push_back(cornerLike(path.back(), point));
    return path;
}

Path wholePath()
{
    Path path = laidUpTo(edit.pointer);
    // A design item gets a second bend between the pointer and the far side. A closed new shape
    // has its first point as rest and returns to it in a straight line.
    if (edit.item)
        bendTowards(path, edit.rest.front().at);
    path.insert(path.end(), edit.rest.begin(), edit.rest.end());
    // The halves may run against the item, so the joined path is turned round before anyone stores
    // or shows it.
    return edit.backwards ? reversed(path) : path;
}

Outline editedItem()
{
    // Works on a copy, so the outline that was read stays intact for the next pointer position.
    Outline outline = *edit.item;
    outline.pieces[edit.piece] = wholePath();
    return outline;
}

/// Gives the caller's record this path, and gives a copy.
SegmentBuffer storeInRecord(const Path& path)
{
    // Exactly one of the two pointers is set whenever this is called, because both callers come
    // here only without a design item.
    if (edit.newShape) {
        setPaths(*edit.newShape, {&path, 1});
        return *edit.newShape;
    }
    setPath(*edit.newConnection, path);
    return *edit.newConnection;
}

void follow(DsPoint pointer)
{
    edit.pointer = pointer;
    if (const Connection* connection = editedConnection())
        showBand(legsOf(*connection, wholePath()));
    else
        showBand({edit.item ? recordOf(editedItem()) : storeInRecord(wholePath())});
}

Code viaCodeInUse()
{
    // A code chosen for this corner wins over the default. The result can still be none, which
    // blanks the status field and makes layerChgSegEdit refuse.
    return edit.laid.back().viaCode != none ? edit.laid.back().viaCode : getActualDefaultCode(ItemClass::Via);
}

void showRouteStatus()
{
    if (!isRouting())
        return;
    const Corner& next = edit.laid.back();
    tolvin::showConInfo(*editedConnection(),
                        tolvin::ConInfo::StartNode | tolvin::ConInfo::EndNode | tolvin::ConInfo::NetName);
    tolvin::showConLayer(next.layer);
    tolvin::showConWidth(editedConnection()->code);
    sbSetText(StatusField::viaCode,
              viaCodeInUse() == none ? "" : loadString(str::viaLabel) + getAssViaName(viaCodeInUse()));
    sbSetText(StatusField::neckState,
              loadString(hasFlag(next.flags, RoutePointFlag::Necked) ? str::necked : str::fullWidth));
}

/// Takes the edit off the screen.
void endEdit()
{
    hideBand();
    // isRouting depends on the active flag, so the status fields must be cleared before the flag
    // is.
    if (isRouting()) {
        tolvin::showConInfo(*editedConnection(), tolvin::ConInfo::Clear);
        tolvin::showConLayer(PseudoLayer::None);
        tolvin::showConWidth(none);
        sbSetText(StatusField::viaCode);
        sbSetText(StatusField::neckState);
    }
    if (edit.item)
        setLifted(headOf(edit.item->original), false);
    // Item, corners and pointer are left in place, since finishSegEdit and unrouteSegEdit build
    // their paths from them afterwards.
    edit.active = false;
}

void forgetEdit()
{
    if (edit.active)
        endEdit();
    edit = {};
}

void beginAt(DsPoint first, DsPoint pointer)
{
    // One corner is the least that laid may hold during an edit, because its last corner is read
    // without a test.
    edit.laid = {{.at = first}};
    edit.active = true;
    follow(pointer);
}

bool canRouteOn(Layer layer)
{
    return isLayerDefined(layer) &&
           (getLayerType(layer) == LayerType::Electrical || getLayerType(layer) == LayerType::PowerPlane);
}

/// The layer that a node is bound to, or that its routes already use.
Layer layerOfNode(const NodeRef& node)
{
    // A pad through the whole board binds the node to no layer. A pad on top gives physical layer
    // 1 and one on the other side the highest number.
    if (Pin pin; isSymbolKind(node.kind) && getSymbolPin(node.kind, node.owner, node.item, pin))
        return pin.side == PadSide::Through
                   ? PseudoLayer::None
                   : findElecLayerForPhysicalLayer(pin.side == PadSide::Top ? 1 : getMaxPhysicalLayer());
    if (node.kind == ItemClass::CopperTerminal)
        return getCopperLayer(node.owner);
    // A junction whose routes use physical layers 2 to 4 gives layer 2.
    const auto span = node.kind == ItemClass::Junction ? tolvin::findMinAndMaxLayers(node) : std::nullopt;
    return span ? findElecLayerForPhysicalLayer(span->lowest) : PseudoLayer::None;
}

/// Gives an unrouted connection its first layer and necking.
bool startRoute(const Connection& connection)
{
    const NodeRef& from = edit.backwards ? connection.end : connection.start;
    const RoutingLayers defaults = getDefaultRoutingLayers();
    // The first usable candidate wins: the node where laying starts, the connection itself, the
    // far node, the two defaults, then physical layer 1. A through pad at the start thus leaves
    // the choice to the connection's own layer.
    for (const Layer layer : {layerOfNode(from), connection.layer, layerOfNode(tolvin::farNode(connection, from)),
                              defaults.first, defaults.second, findElecLayerForPhysicalLayer(1)})
        if (canRouteOn(layer)) {
            edit.laid.back().layer = layer;
            edit.laid.back().flags = withFlag(0, RoutePointFlag::Necked, getDefaultRouteNeck());
            return true;
        }
    return refuse(str::noRoutingLayer);
}

/// Only the corners that are laid count: the band may cross them on its way.
bool crossesItself(Path path)
{
    // Crossing matters for closed shapes alone; connections of the caller and open shapes pass at
    // once.
    if (!(edit.item ? edit.item->isClosed() : edit.newShape && edit.newShape->closed))
        return false;
    // A click on the last corner repeats a point, so the copy is rid of repeats before the test.
    dropRepeats(path);
    Shape chain = newRecord<Shape>(ItemClass::Figure);
    setPaths(chain, {&path, 1});
    return selfIntersectingShape(chain.points);
}

void finishRecord()
{
    Path path = wholePath();
    dropRepeats(path);
    // The area is kept for cancelSegEdit, which may be called once this edit is over.
    edit.finishedArea = getBounds(storeInRecord(path));
    if (edit.newShape)
        tidyShape(*edit.newShape);
    else
        tidyRoute(*edit.newConnection);
}

void storeRoute(const Path& path)
{
    // An item that has changed since it was read is skipped without a message; a failed write is
    // reported.
    if (isCurrent(*edit.item) && !writeRoute(*editedConnection(), path))
        reportLastError();
}

void resumeConnection(DsPoint pointer)
{
    // The argument refers to the caller's record and not to the pointer in the edit, so it stays
    // valid when preparing resets the edit.
    if (!edit.active && edit.newConnection)
        prepareForSegEdit(*edit.newConnection, pointer);
}

} // namespace

void prepareForSegEdit(const ItemRef& picked, DsPoint pointer)
{
    forgetEdit();
    edit.item = readOutline(picked.itemClass, picked.handle);
    // A pick without a segment number, given as a negative one, stands for segment 0.
    const auto place = edit.item ? findSegment(*edit.item, std::max(picked.sub3, 0)) : std::nullopt;
    if (!place)
        return;

    // A connection is laid from the nearer end of the segment.
    const Connection* connection = editedConnection();
    Path path = edit.item->pieces[edit.piece = place->piece];
    std::size_t gap = place->corner;
    // nearerEnd gives one of the two corners of the segment. If it is not the first, the path is
    // reversed so that laying can still append at the back.
    edit.backwards = connection && nearerEnd(path, gap, pointer) != gap;
    if (edit.backwards) {
        path = reversed(path);
        // With 5 corners and a gap after corner 1, the same gap opens after corner 5 - 2 - 1 = 2
        // in the reversed path.
        gap = path.size() - 2 - gap;
    }
    const auto farSide = path.begin() + static_cast<std::ptrdiff_t>(gap) + 1;
    edit.laid.assign(path.begin(), farSide);
    edit.rest.assign(farSide, path.end());
    // A centre left on this corner would go into the new path along with it.
    edit.laid.back().centre.reset();
    // Without a usable layer the edit stays inactive: nothing is lifted or shown, and later calls
    // do nothing.
    if (connection && !connection->routed && isDesignClassPcb() && !startRoute(*connection))
        return;

    edit.active = true;
    // Lifted until endEdit puts it back, so that item and band are not seen together.
    setLifted(headOf(edit.item->original), true);
    showRouteStatus();
    follow(snapPointToGrid(pointer));
}

void prepareForSegEdit(Shape& record, DsPoint pointer)
{
    forgetEdit();
    edit.newShape = &record;
    // The record must come with at least one point, since the first is read untested.
    const DsPoint first = positionOf(record.points.front());
    if (record.closed)
        edit.rest = {{.at = first}};
    beginAt(first, pointer);
}

void prepareForSegEdit(Connection& record, DsPoint pointer)
{
    forgetEdit();
    // The rest stays empty, so the end of the connection is wherever the pointer is.
    edit.newConnection = &record;
    beginAt(positionOf(record.points.front()), pointer);
}

void updateSegEditPosition(DsPoint pointer)
{
    resumeConnection(pointer);
    if (edit.active)
        follow(pointer);
}

void addCornerInSegEdit(DsPoint corner)
{
    resumeConnection(corner);
    if (!edit.active)
        return;
    // Bend and point go in together: after (0, 0), a corner at (100, 30) in diagonal mode adds
    // (70, 0) as well. A refused or repeated point leaves the laid corners alone, yet the band
    // still moves there.
    Path path = laidUpTo(corner);
    if (crossesItself(path))
        refuse(str::invalidShape);
    else if (path.back().at != edit.laid.back().at)
        edit.laid = std::move(path);
    follow(corner);
}

Shape* getSegEditSegBuff()
{
    // Null when a connection is edited. For a design item the pointer leads into the edit itself
    // and ends with the next prepareForSegEdit.
    return edit.item ? std::get_if<Shape>(&edit.item->original) : edit.newShape;
}

void finishSegEdit(DsPoint last)
{
    resumeConnection(last);
    if (!edit.active)
        return;
    edit.pointer = snapPointToGrid(last);
    // The band and the lifting go before anything is written; the pointer is set above because the
    // final path runs through it.
    endEdit();
    if (!edit.item)
        finishRecord();
    else if (editedConnection())
        storeRoute(wholePath());
    else if (isCurrent(*edit.item))
        applyReshaped(editedItem());
}

void cancelSegEdit()
{
    if (edit.active)
        endEdit();
    else
        repaint(std::exchange(edit.finishedArea, emptyRect));
}

void redrawSegEdit(DeviceContext context)
{
    if (edit.active)
        drawBand(context);
}

void layerChgSegEdit(Layer layer)
{
    if (!isRouting())
        return;
    // Without a layer the two defaults alternate: the first gives the second, and any other layer
    // gives the first.
    if (const RoutingLayers defaults = getDefaultRoutingLayers(); layer == PseudoLayer::None)
        layer = edit.laid.back().layer == defaults.first ? defaults.second : defaults.first;
    if (!canRouteOn(layer))
        refuse(str::notRoutingLayer);
    else if (viaCodeInUse() == none)
        refuse(str::noVia);
    else
        edit.laid.back().layer = layer;
    showRouteStatus();
    follow(edit.pointer);
}

void viaChgSegEdit(Code viaCode)
{
    if (!isRouting())
        return;
    // Both sides of the gap get the code, as a via may be needed at either. A connection of the
    // design has a rest, so its front exists.
    edit.laid.back().viaCode = edit.rest.front().viaCode = viaCode;
    showRouteStatus();
    follow(edit.pointer);
}

void mirrorSegEdit()
{
    if (!edit.active)
        return;
    // The flip lasts over further corners until the next edit resets it.
    edit.elbowFlipped = !edit.elbowFlipped;
    follow(edit.pointer);
}

void neckSegEdit()
{
    if (!isRouting())
        return;
    // Corners laid earlier keep their width; the change counts from the last one on.
    edit.laid.back().flags ^= RoutePointFlag::Necked;
    showRouteStatus();
    follow(edit.pointer);
}

bool unrouteSegEdit(EventRecord&)
{
    if (!isRouting())
        return false;
    const Path& path = edit.item->pieces.front();
    // One fixed corner anywhere keeps the whole route.
    if (std::ranges::any_of(path, [](const Corner& corner) { return hasFlag(corner.flags, RoutePointFlag::Fixed); }))
        return refuse(str::itemFixed);
    endEdit();
    // Uses the path as it was read, so corners laid in this edit are dropped too. A route of 5
    // corners is left with its first and last, while an unrouted connection needs no write.
    if (editedConnection()->routed)
        storeRoute({{.at = path.front().at}, {.at = path.back().at}});
    return true;
}

} // namespace torvane::fendry
