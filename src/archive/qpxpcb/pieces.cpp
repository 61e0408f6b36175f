// What many kinds of item share: outlines, lettering, groups and attributes.
#include "outlines.hpp"

namespace torvane::qpxpcb {
namespace {

/// Appends an outline or a cut-out.
void readPiece(const Reader& in, VosEntity piece, Flags flags, Shape& shape)
{
    std::vector<SbPoint>& points = shape.points;
    // The shape may already hold earlier pieces, so the loop at the end puts `flags` only on
    // points from this index on. Without it, the flag of a cut-out would also mark the outline.
    const std::size_t first = points.size();
    const DsPoint start = pointOf(in, piece, Reach::item);
    points.push_back(pointAt<SbPoint>(start, PointKind::End));
    // The result of `extend` is ignored, so an item that is neither a point nor a known arc adds
    // nothing.
    for (const VosEntity step : itemsAfterRequired(getQPXdataModel(), piece))
        extend(in, piece, step, points);
    // A closed piece must end where it starts. Start A followed by B and C becomes A, B, C, A with
    // a slanted last edge; if the archive already ends at A, nothing is added and no edge of zero
    // length arises.
    if (shape.closed && positionOf(points.back()) != start) {
        setKind(points.back(), PointKind::Slanted);
        points.push_back(pointAt<SbPoint>(start, PointKind::End));
    }
    for (SbPoint& point : std::span{points}.subspan(first))
        point.flags |= flags;
}

Text defaultLettering(ItemClass itemClass, Handle item)
{
    Text text;
    text.code = getActualDefaultCode(ItemClass::Attribute);
    text.layer = getDefaultLayer(ItemClass::Attribute);
    text.position = getItemOrigin(refTo(itemClass, item)).value_or(DsPoint{});
    return text;
}

} // namespace

Shape readShape(Reader& in, VosEntity form, ItemClass shapeClass)
{
    const bool isBoard = shapeClass == ItemClass::Board;
    const bool isCopper = shapeClass == ItemClass::CopperShape || shapeClass == ItemClass::SymbolCopper;
    auto shape = newRecord<Shape>(shapeClass);
    shape.code = codeOf(in, form, isCopper ? AssignmentKind::Copper : AssignmentKind::LineWidth);
    shape.layer = isBoard ? PseudoLayer::All : layerOf(in, form);

    const VosEntity outline = isBoard ? get(form, kw::OUTLINE) : get(form, word::SHAPE);
    shape.closed = !is(outline, kw::OPENSHAPE);
    // An open shape keeps the fill that `newRecord` gave it.
    if (shape.closed)
        shape.fill = meaningOf<Fill>(fillForms, outline);
    // The hatching code is named in the outline's form, while the shape's other code is named in
    // `form`.
    if (shape.fill == Fill::Hatched)
        shape.crosshatch = codeOf(in, outline, AssignmentKind::Crosshatch);
    // The outline goes in before the cut-outs, which follow it in the same list of points and are
    // told apart by their flag alone.
    readPiece(in, outline, 0, shape);
    for (const VosEntity cutout : items(outline, kw::CUTOUT))
        readPiece(in, cutout, ShapePointFlag::Cutout, shape);
    return shape;
}

Text readLettering(Reader& in, VosEntity form)
{
    Text text;
    text.code = codeOf(in, form, AssignmentKind::Text);
    text.layer = layerOf(in, form);
    text.position = pointOf(in, form, Reach::item);
    text.mirrored = has(form, kw::MIRROR);
    text.angle = getInteger(form, kw::ORIENT);
    text.fixed = has(form, kw::FIX);
    return text;
}

// The item must already be in the database, because its handle receives the attributes and gives
// the origin for those without a place.
void readAttributes(Reader& in, VosEntity form, ItemClass itemClass, Handle item)
{
    for (const VosEntity attribute : items(form, kw::ATTR))
        skippingUndefined(in, [&] {
            // The name is resolved before anything is added, so an attribute that is skipped
            // leaves no trace and the loop goes on with the next.
            const ItemClass nameId = resolve(in, in.attributeNames, attribute, get(attribute, word::ATNAMID));
            const VosEntity place = get(attribute, kw::ATTRLOC);
            Text text = place ? readLettering(in, place) : defaultLettering(itemClass, item);
            text.text = getText(attribute, word::ATTRVAL);
            require(addExtraAttrib(itemClass, item, nameId, text), attribute);
        });
}

void readCommonItems(Reader& in, VosEntity form, ItemClass itemClass, Handle item)
{
    if (has(form, kw::FIX))
        setItemFixed(itemClass, item, true);
    // The archive's groups are not those of a design that is being added to.
    if (const VosEntity ref = get(form, kw::GROUPREF); ref && !in.adding)
        require(addGroupMember(resolve(in, in.groups, ref, get(ref, word::GROUPID)), itemClass, item), ref);
    readAttributes(in, form, itemClass, item);
}

} // namespace torvane::qpxpcb
