// New shapes and cut-outs.

#include "shapes.hpp"

#include "common/molvan/molvan.hpp"
#include "geometry/mavrel/mavrel.hpp"
#include "geometry/vantrel/vantrel.hpp"

namespace torvane::fendal {
namespace {

// A copy of the stored shape, taken when it was picked, with the reference that leads back to the
// stored item. Cut-outs are built on the copy, and the database changes only when commitCutout
// puts the result back.
struct ChosenShape {
    ItemRef ref;
    Shape shape;
    // Read from the record before pickCutoutShape clears the selection, so that dropCutoutShape
    // can restore it and markCutout can pass it on.
    bool wasSelected = false;

    bool isFilled() const { return shape.fill != Fill::Clear; }
};

// While chosen holds a shape, beginShape, validAddShape and commitShape work on a cut-out in it;
// while it is empty, they work on a new shape.
struct Shapes {
    std::optional<ChosenShape> chosen;
    ItemClass typeShown = ItemClass::None;
} shapes;

constexpr std::pair<ItemClass, StringId> shapeTypeTextTable[] = {
    {ItemClass::AreaShape, str::area},
    {ItemClass::Board, str::board},
    {ItemClass::CopperShape, str::copper},
    {ItemClass::Figure, str::figure},
    {ItemClass::BlockShape, str::block},
    {ItemClass::BusShape, str::bus},
    {ItemClass::SymbolOutline, str::symbolOutline},
    {ItemClass::SymbolDetail, str::symbolDetail},
    {ItemClass::SymbolCopper, str::symbolCopper},
    {ItemClass::Cutout, str::cutout},
};

// Takes the caller's record by reference, because commitShape reads the handle from it afterwards
// to draw the stored shape.
bool addShape(Shape& shape)
{
    switch (shape.itemClass) {
    case ItemClass::Board:
    case ItemClass::SymbolDetail:
    case ItemClass::SymbolCopper:
    case ItemClass::CopperShape:
    case ItemClass::Figure:
    case ItemClass::SymbolOutline: return addItem(shape.itemClass, shape);
    // The name comes second, so an area that could not be added is never named. A failure of
    // either step counts as a failure of the whole.
    case ItemClass::AreaShape: return addAreaItem(shape, getDefaultAreaType()) && addUniqueAreaName(shape.owner);
    default: return fail(DatabaseError::BadClass);
    }
}

// The points of the cut-out go behind those already in the shape, and only the Cutout flag tells
// them apart: an outline of 4 points with a cut-out of 3 becomes a list of 7, the last 3 flagged.
// Of a point's own flags, only Selected is kept.
bool commitCutout(const Shape& cutout)
{
    Shape cut = shapes.chosen->shape;
    for (const SbPoint& point : cutout.points)
        cut.points.push_back(pointAt<SbPoint>(positionOf(point), kindOf(point),
                                              ShapePointFlag::Cutout | (point.flags & ShapePointFlag::Selected)));
    // Buses are refused here, before the put, so the stored shape is untouched; cut is only a
    // copy.
    if (cut.itemClass == ItemClass::BusShape)
        return fail(DatabaseError::BadClass);
    return putDsItem(cut);
}

} // namespace

bool isCutoutMode()
{
    return getDefaultShapeType() == ItemClass::Cutout;
}

bool checkShapeDefaults()
{
    const ItemClass type = getDefaultShapeType();
    // A crosshatch is asked for only when the shape is both closed and hatched. An open shape
    // passes without one, whatever its fill.
    const bool complete = type != ItemClass::None && getDefaultLayer(type) != none && getDefaultCode(type) != none &&
                          (!getDefaultShapeClosed(type) || getDefaultShapeFill(type) != Fill::Hatched ||
                           getDefaultShapeCrosshatch(type) != none);
    return complete || fail(DatabaseError::NoDefault);
}

void showShapeType(bool forced)
{
    const ItemClass type = getDefaultShapeType();
    // The exchange comes first in the condition, so the type is remembered on a forced call too.
    if (std::exchange(shapes.typeShown, type) == type && !forced)
        return;
    // Cleared first, so that a type that is not in the table, such as None, leaves the field empty
    // instead of showing the previous text.
    sbSetText(StatusField::shapeType);
    for (const auto& [shapeClass, text] : shapeTypeTextTable)
        if (shapeClass == type)
            sbSetText(StatusField::shapeType, loadString(text));
}

bool pickCutoutShape(DsPoint point)
{
    resetPicking({PickGroup::Interiors});
    setPickEnabled(ClassFamily::Shape, true);
    const auto pick = pickAtPoint(point);
    Shape shape;
    // An open shape has no inside to cut. On this path nothing has been chosen or redrawn yet.
    if (!pick || !getItem(pick->itemClass, pick->handle, shape) || !shape.closed)
        return false;
    const ChosenShape& chosen =
        shapes.chosen.emplace(ChosenShape{refTo(pick->itemClass, pick->handle), shape, shape.selected});
    // Only a filled shape has to change its look: it leaves the selection, becomes dynamic and has
    // its bounds repainted, while redrawCutoutShape supplies the hollow drawing. A clear one
    // already looks hollow.
    if (chosen.isFilled()) {
        setItemSelection({.state = false, .itemClass = pick->itemClass, .handle = pick->handle}, false);
        setItemDynamic(pick->itemClass, pick->handle, true);
        vistrel::setupPaintRect(shape.bounds);
    }
    return true;
}

bool isShapeChosen()
{
    return shapes.chosen.has_value();
}

void dropCutoutShape()
{
    // Emptied before the repaint is set up, so that redrawCutoutShape no longer draws the hollow
    // shape over the restored one. With nothing chosen, the call does nothing.
    const auto chosen = std::exchange(shapes.chosen, std::nullopt);
    if (!chosen)
        return;
    setItemDynamic(chosen->ref.itemClass, chosen->ref.handle, false);
    if (chosen->wasSelected)
        setItemSelection(chosen->ref, false);
    vistrel::setupPaintRect(chosen->shape.bounds);
}

void redrawCutoutShape(DeviceContext context)
{
    if (!shapes.chosen || !shapes.chosen->isFilled())
        return;
    Shape hollow = shapes.chosen->shape;
    hollow.fill = Fill::Clear;
    vistrel::sbDrawDC(hollow, DrawMode::DrawAll, context);
}

std::optional<Shape> beginShape(DsPoint first)
{
    if (shapes.chosen) {
        // The cut-out starts as a copy of the chosen shape, so it shares its class, layer, code
        // and closed state; only the fill and the points are replaced.
        Shape cutout = shapes.chosen->shape;
        if (!pointInShape(first, cutout))
            return std::nullopt;
        cutout.fill = Fill::Clear;
        cutout.points.clear();
        return cutout;
    }
    if (!checkShapeDefaults()) {
        reportLastError();
        return std::nullopt;
    }
    const ItemClass type = getDefaultShapeType();
    auto shape = newRecord<Shape>(type);
    shape.closed = getDefaultShapeClosed(type);
    shape.fill = getDefaultShapeFill(type);
    shape.crosshatch = getDefaultShapeCrosshatch(type);
    shape.layer = getDefaultLayer(type);
    shape.code = getDefaultCode(type);
    return shape;
}

void markCutout(Shape& cutout)
{
    if (!shapes.chosen || !shapes.chosen->wasSelected)
        return;
    cutout.selected = true;
    for (SbPoint& point : cutout.points)
        point.flags |= ShapePointFlag::Selected;
}

bool validAddShape(const Shape& shape)
{
    return shapes.chosen ? validCutout(shapes.chosen->shape, shape) : validShape(shape);
}

void commitShape(Shape shape)
{
    // A cut-out is not drawn here, since dropCutoutShape sets up a repaint of the whole shape that
    // holds it.
    if (!(shapes.chosen ? commitCutout(shape) : addShape(shape)))
        reportLastError();
    else if (!shapes.chosen)
        drawStored(refTo(shape.itemClass, shape.handle), DrawMode::DrawItem);
    // Runs after a failure as well, so a refused cut-out also ends the choice and brings the shape
    // back to its normal look.
    dropCutoutShape();
}

} // namespace torvane::fendal
