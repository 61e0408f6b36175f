// What many kinds of item share: flags, outlines, texts, groups and attributes.
#include "writer.hpp"

namespace torvane::pcbqpx {
namespace {

// The position of a name is the number of its bit, so bits 5 gives names[0] and names[2]. Bits
// past the end of the names are ignored, and no bits give an empty list form.
Root makeBitList(Keyword keyword, Word item, std::span<const qem::Symbol> names, Flags bits)
{
    Root list{makeForm(keyword)};
    for (std::size_t bit = 0; bit < names.size(); ++bit)
        if (hasFlag(bits, 1u << bit))
            put(list, item, names[bit]);
    return list;
}

// Opens the form that suits the shape, with its first point, which must exist. An open shape is
// settled first, so its fill is never looked at. The result has no owner until the caller takes
// it.
VosEntity startShape(Writer& out, const Shape& shape)
{
    const DsPoint start = positionOf(shape.points.front());
    if (!shape.closed)
        return makeForm(kw::OPENSHAPE, start);
    if (shape.fill == Fill::Hatched)
        return makeForm(kw::HATCHED, codeRef(out, AssignmentKind::Crosshatch, shape.crosshatch), start);
    return makeForm(spelling(fillForms, shape.fill), start);
}

} // namespace

void addFlag(VosEntity form, Keyword flag, bool on)
{
    // A flag is an empty form whose presence means on; off is written as nothing at all.
    if (on)
        addForm(form, flag);
}

void addOrient(VosEntity form, Angle angle)
{
    // An angle of 0 is left out, so a missing ORIENT stands for 0.
    if (angle != 0)
        addForm(form, kw::ORIENT, angle);
}

Root makeExits(Flags exits)
{
    return makeBitList(kw::EXITS, word::EXITDIR, exitNames, exits);
}

Root makeUsage(Flags areaType)
{
    return makeBitList(kw::USAGE, word::AREATYPE, areaTypeNames, areaType);
}

// The kind of each point tells how the outline goes on from it, so the loop looks at the point
// before the current one. After the first point, which startShape has written, corners and arcs go
// to the current piece: the outline, or the latest cutout.
Root makeShape(Writer& out, const Shape& shape)
{
    Root form{startShape(out, shape)};
    VosEntity piece = form;
    for (std::size_t index = 1; index < shape.points.size(); ++index) {
        const PointKind kind = kindOf(shape.points[index - 1]);
        const DsPoint point = positionOf(shape.points[index]);
        if (kind == PointKind::End) {
            // An End point closes its piece, so the next point begins a cutout. If point 3 is an
            // End, point 4 starts the cutout and point 5 is its next corner. Cutouts hang on the
            // shape itself, never on each other.
            piece = addForm(form, kw::CUTOUT, point);
        } else if (isArcKind(kind)) {
            // An arc takes two points, so the index moves on by one more here; the next turn then
            // reads the kind of the arc's end point.
            const DsPoint end = positionOf(shape.points[++index]);
            const bool clockwise = isClockwiseKind(kind);
            // A half circle is written with its end alone and drops the point between; other arcs
            // need both.
            if (kind == PointKind::HalfCw || kind == PointKind::HalfAcw)
                addForm(piece, clockwise ? kw::CWSEMI : kw::ACWSEMI, end);
            else
                addForm(piece, clockwise ? kw::CWARC : kw::ACWARC, point, end);
        } else {
            put(piece, word::ENDPOINT, point);
        }
    }
    return form;
}

// The caller supplies the number and must keep it unique among the figures of the same parent, as
// it makes the id.
VosEntity addFigure(Writer& out, VosEntity parent, int number, const Shape& figure)
{
    return addForm(parent, kw::FIGURE, identifier("FIG", number), codeRef(out, AssignmentKind::LineWidth, figure.code),
                   layerRef(out, figure.layer), makeShape(out, figure));
}

VosEntity addText(Writer& out, VosEntity parent, int number, const Text& text)
{
    const VosEntity form =
        addForm(parent, kw::TEXT, identifier("TX", number), text.text, codeRef(out, AssignmentKind::Text, text.code),
                layerRef(out, text.layer), text.position);
    addPose(form, text);
    return form;
}

void addGroupRef(Writer& out, VosEntity form, ItemClass itemClass, Handle item)
{
    // No stub is needed here, because groups are written whatever was chosen.
    if (const Handle group = findGroup(itemClass, item); group != none)
        addForm(form, kw::GROUPREF, out.groups.idOf(group));
}

void addAttributes(Writer& out, VosEntity form, ItemClass itemClass, Handle item)
{
    for (const ItemClass nameId : each(nextExtraAttrib, itemClass, item)) {
        // A new record for each attribute, so nothing from the last one can carry over.
        Text text;
        getExtraAttrib(itemClass, item, nameId, text);
        const VosEntity attribute = addForm(form, kw::ATTR, attributeRef(out, nameId), text.text);
        // The place, text style and layer of the shown value go in a form of their own inside the
        // attribute, and the pose is added there too.
        addPose(addForm(attribute, kw::ATTRLOC, codeRef(out, AssignmentKind::Text, text.code),
                        layerRef(out, text.layer), text.position),
                text);
    }
}

// The shared tail of many item forms, called after the item's own values are in: fixed flag,
// group, then attributes.
void addCommonItems(Writer& out, VosEntity form, ItemClass itemClass, Handle item)
{
    addFlag(form, kw::FIX, isItemFixed(itemClass, item));
    addGroupRef(out, form, itemClass, item);
    addAttributes(out, form, itemClass, item);
}

} // namespace torvane::pcbqpx
