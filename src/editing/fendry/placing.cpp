// Showing the cargo in a new pose, and writing it there.

#include "cargo.hpp"
#include "tools.hpp"

#include "common/errors/errors.hpp"
#include "database/stromel/dynamic_labels.hpp"

#include <set>

namespace torvane::fendry {
namespace {

// Shows a gathered cargo in a trial pose and, on placing, writes that pose to the design. Rigid
// records are posed whole, while stretched outlines move only some of their corners. Preview and
// write both take the outlines through forEachPosedOutline, so the two agree on shape and layer.
// placeCargo tests the pose before its first write, then writes the rigid records ahead of the
// outlines. The cargo itself is not altered: its records go on describing where the items were
// gathered.
bool isSymbol(const SegmentBuffer& record)
{
    return std::holds_alternative<Symbol>(record);
}

// Takes a mirror, a PCB design and at least one symbol among the rigid records. Mirroring copper
// or text alone leaves the routes on their layers.
bool changesSide(const Cargo& cargo, const Pose& pose)
{
    return pose.mirrored && isDesignClassPcb() && std::ranges::any_of(cargo.rigid, isSymbol);
}

/// When components change side, the routes that go with them whole do so too.
void forEachPosedOutline(const Cargo& cargo, const Pose& pose, Callback<void(const Outline&)> visit)
{
    const bool flipped = changesSide(cargo, pose);
    for (const Outline& source : cargo.stretched) {
        Outline outline = fendry::posed(source, pose);
        auto* route = std::get_if<Connection>(&outline.original);
        // A route with a corner in its first piece that stays put keeps its layer, as does an
        // unrouted connection.
        if (flipped && route && route->routed && std::ranges::all_of(source.pieces.front(), &Corner::moves))
            route->layer = getLayerSwapLayer(route->layer);
        visit(outline);
    }
}

bool keepsShapesValid(const Cargo& cargo, const Pose& pose)
{
    // Connections pass untested; other outlines are judged in their posed form.
    return std::ranges::all_of(cargo.stretched, [&](const Outline& outline) {
        return outline.connection() || isValid(fendry::posed(outline, pose));
    });
}

DsRect posed(const DsRect& rect, const Pose& pose)
{
    // All four corners are posed, because a turn can make any of them the lowest: 10 by 4 comes
    // out 4 by 10 after a quarter turn.
    DsRect result = emptyRect;
    for (const Length x : {rect.xmin, rect.xmax})
        for (const Length y : {rect.ymin, rect.ymax})
            addPointToRect(fendry::posed(DsPoint{x, y}, pose), result);
    return result;
}

/// A copper terminal that moves without its copper must stay on it.
bool keepsTerminalsOnCopper(const Cargo& cargo, const Pose& pose)
{
    std::set<Handle> movingCopper;
    for (const SegmentBuffer& record : cargo.rigid) {
        const ItemRecord& head = headOf(record);
        if (head.itemClass == ItemClass::CopperShape || head.itemClass == ItemClass::Copper)
            movingCopper.insert(head.handle);
    }
    // A node passes at once if it is no copper terminal, if its copper moves whole with it, or if
    // no copper shape is found for its owner.
    return std::ranges::all_of(cargo.nodes, [&](const NodeRef& node) {
        Shape copper;
        if (node.kind != ItemClass::CopperTerminal || movingCopper.contains(node.owner) ||
            !getCopperShape(node.owner, copper))
            return true;
        const DsPoint position = fendry::posed(getPositionOfNode(node), pose);
        // On closed copper the terminal may lie anywhere inside; on open copper it has to lie on
        // the line.
        return copper.closed ? pointInShape(position, copper) : pointOnShape(position, copper);
    });
}

/// With the number that a loose pin shows.
DsRect paintedBounds(const SegmentBuffer& record)
{
    const ItemRecord& head = headOf(record);
    Text number;
    return std::holds_alternative<Pin>(record) && getPinNumber(head.handle, number)
               ? united(head.bounds, getBounds(number))
               : head.bounds;
}

/// One area for all, since a region of thousands of rectangles is slow to build and to paint through.
DsRect areaOf(const Cargo& cargo)
{
    DsRect area = emptyRect;
    for (const SegmentBuffer& record : cargo.rigid)
        addRectToRect(paintedBounds(record), area);
    for (const Outline& outline : cargo.stretched)
        addRectToRect(headOf(outline.original).bounds, area);
    return area;
}

// Deselects the item after the write if it was selected as a whole. The result tells only whether
// the write succeeded.
bool writeStretched(const Outline& outline)
{
    const ItemRecord& head = headOf(outline.original);
    ItemRef whole = refTo(head.itemClass, head.handle);
    const bool wasSelected = isItemSelected(whole);
    const bool written = writeOutline(outline);
    if (wasSelected)
        setItemSelection(whole, false);
    return written;
}

} // namespace

Pose keptInside(const Cargo& cargo, Pose pose)
{
    DsRect extent = emptyRect;
    for (const SegmentBuffer& record : cargo.rigid)
        addRectToRect(posed(headOf(record).bounds, pose), extent);
    // Only moving corners count for stretched outlines, since no shift of the pose could bring in
    // a corner that stays.
    forEachMovingCorner(cargo, [&](DsPoint corner) { addPointToRect(fendry::posed(corner, pose), extent); });
    // With nothing that moves the extent is still empty, and there is no place to correct.
    if (!isEmptyRect(extent))
        pose.offset = pose.offset + shiftIntoDesignArea(extent);
    return pose;
}

void preview(const Cargo& cargo, const Pose& pose, RecordVisitor visit)
{
    for (const SegmentBuffer& record : cargo.rigid)
        visit(fendry::posed(record, pose));
    forEachPosedOutline(cargo, pose, [&](const Outline& outline) { visit(recordOf(outline)); });
}

void setLifted(const Cargo& cargo, bool lifted)
{
    // Text that has an owner is passed over here; the labels in loneLabels are switched one by one
    // below.
    for (const SegmentBuffer& record : cargo.rigid)
        if (const ItemRecord& head = headOf(record); !std::holds_alternative<Text>(record) || head.owner == none)
            setItemDynamic(head.itemClass, head.handle, lifted);
    for (const Outline& outline : cargo.stretched)
        setItemDynamic(headOf(outline.original).itemClass, headOf(outline.original).handle, lifted);
    for (const ItemRef& label : cargo.loneLabels)
        setLabelDynamic(label, lifted);
    repaint(areaOf(cargo));
}

bool placeCargo(const Cargo& cargo, const Pose& pose)
{
    if (pose.changesNothing())
        return true;
    if (!keepsShapesValid(cargo, pose) || !keepsTerminalsOnCopper(cargo, pose))
        return refuse(str::invalidShape);

    // Begins with the old places and gains the new ones of the rigid records, so one repaint
    // clears and redraws them.
    DsRect area = areaOf(cargo);
    bool written = true;
    for (const SegmentBuffer& original : cargo.rigid) {
        const SegmentBuffer record = fendry::posed(original, pose);
        // The write stands before `&& written`, so one failure does not keep the remaining records
        // from being written.
        written = putDsItem(record) && written;
        addRectToRect(paintedBounds(record), area);
    }
    repaint(area);
    forEachPosedOutline(cargo, pose, [&](const Outline& outline) { written = writeStretched(outline) && written; });
    if (!written)
        reportLastError();

    if (changesSide(cargo, pose))
        for (const NodeRef& node : cargo.nodes)
            repairNode(node);
    return true;
}

bool mirrorAndShiftSymbol(Symbol& symbol, DsPoint corner)
{
    // The symbol is stored first, because its bounds and the cargo are then looked up by its
    // handle.
    if (!putItem(symbol.itemClass, symbol))
        return false;
    const ItemRef ref = refTo(symbol.itemClass, symbol.handle);
    Pose pose{.pivot = symbol.position, .mirrored = true};
    // The pose has no offset yet, so this measures where the mirror alone would put the low
    // corner. If that is (80, 50) and the wanted corner is (100, 50), the offset becomes (20, 0).
    pose.offset = corner - lowCorner(posed(getItemBounds(ref.itemClass, ref.handle), pose));
    return placeCargo(gatherCargo({&ref, 1}), pose) && getItem(ref.itemClass, ref.handle, symbol);
}

} // namespace torvane::fendry
