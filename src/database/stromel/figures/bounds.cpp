// The bounds of records.
#include "database/stromel/figures/figures.hpp"
#include "database/stromel/layers.hpp"
#include "database/stromel/tables/slots.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

// Starts from the first point, so an outline of one point, which has no segment to visit, still
// gets bounds at its position. Arcs count with their whole bulge, not just their ends. The width
// is added last, half of it on each side and rounded up: a width of 5 widens by 3.
template <OutlinePoint Point>
DsRect outlineBounds(const std::vector<Point>& points, Length width)
{
    // Without points there is no front to start from, and the width is not applied either.
    if (points.empty())
        return emptyRect;
    DsRect bounds = rectAround(positionOf(points.front()));
    forEachOutlineSegment(points, [&](const OutlineSegment& segment) { addRectToRect(boundsOf(segment), bounds); });
    return widened(bounds, halfOf(width));
}

/// Holds the pad on every layer.
DsRect stackBounds(const CodeTable<PadCode>& table, Code code, DsPoint position, Angle angle)
{
    const auto* entry = entryAt(table, code);
    // A code without an entry still gives a place, the bare position.
    if (!entry)
        return rectAround(position);
    DsRect bounds = getPadBounds(entry->own, position, angle);
    for (const auto& [layer, pad] : entry->byLayer)
        addRectToRect(getPadBounds(pad, position, angle), bounds);
    return bounds;
}

DsRect measure(const Shape& shape)
{
    return outlineBounds(shape.points, getAssShapeWidth(shape.itemClass, shape.code, shape.layer));
}

DsRect measure(const Connection& connection)
{
    // An unrouted connection has the thin line's width, whatever its route code says.
    if (!connection.routed)
        return outlineBounds(connection.points, getAssLwid(thinLineWidth));
    const RouteCode code = getAssRou(connection.code, connection.layer);
    // One necked point is enough to count the neck width for the whole route. With a width of 12
    // and a neck of 20 all of it is measured at 20; a neck of 8 changes nothing. The bounds may
    // thus be larger than the route needs.
    const bool necked = std::ranges::any_of(
        connection.points, [](const RoutePoint& point) { return hasFlag(point.flags, RoutePointFlag::Necked); });
    return outlineBounds(connection.points, std::max(code.width, necked ? code.neckWidth : 0));
}

DsRect measure(const Text& text)
{
    return calculateTextBounds(text.position, text.angle, text.mirrored, getAssTex(text.code), text.text,
                               getFontSettings());
}

DsRect measure(const Pin& pin)
{
    return stackBounds(tables().codes.pad, pin.padCode, pin.position, pin.angle);
}

DsRect measure(const Via& via)
{
    return stackBounds(tables().codes.via, via.viaCode, via.position, 0);
}

DsRect measure(const Junction& junction)
{
    return getPadBounds(getAssPad(junction.padCode, junction.layer), junction.position, 0);
}

/// While a symbol is being edited its origins show as a name and a cross; elsewhere as a dot.
DsRect measure(const Origin& origin)
{
    if (!holdsOneSymbol(getDesignType()))
        return rectAround(origin.position);
    const TextCode size = getAssTex(origin.textCode);
    const DsRect name = calculateTextBounds(origin.position, origin.angle, origin.mirrored, size,
                                            getSymOriginName(origin.nameId), getFontSettings());
    // The cross reaches a quarter of the text height from the origin, so 25 for a height of 100.
    return united(name, rectAround(origin.position, size.height / 4));
}

DsRect measure(const ErrorMarker& marker)
{
    const DsRect line = widened(rectBetween(marker.from, marker.to), halfOf(getAssLwid(thinLineWidth)));
    // An empty label must be skipped here, because a text without characters still measures one
    // line in height and would stretch the bounds.
    return marker.label.text.empty() ? line : united(line, measure(marker.label));
}

// The bounds of all pieces together. Content without pieces falls back to the given point, so that
// a new symbol or definition still has a place.
DsRect contentBounds(const SymbolContent& content, DsPoint whenEmpty)
{
    DsRect bounds = emptyRect;
    const auto addAll = [&](const auto& pieces) {
        for (const auto& piece : pieces)
            addRectToRect(measure(piece), bounds);
    };
    addAll(content.outlines);
    addAll(content.details);
    addAll(content.pins);
    addAll(content.texts);
    return isEmptyRect(bounds) ? rectAround(whenEmpty) : bounds;
}

DsRect measure(const Symbol& symbol)
{
    // The two labels are optional and lie outside the content, so they join afterwards. A symbol
    // with nothing but a name therefore covers both its position and that name.
    DsRect bounds = contentBounds(symbol, symbol.position);
    for (const auto* label : {&symbol.name, &symbol.partName})
        if (*label)
            addRectToRect(measure(**label), bounds);
    return bounds;
}

DsRect measure(const Symdef& symdef)
{
    return contentBounds(symdef, symdef.origin);
}

// Has no extent of its own, but the visit below needs an overload for it.
DsRect measure(const PinNames&)
{
    return emptyRect;
}

DsRect measure(const SegmentBuffer& any)
{
    // A record type needs its own overload above. Without one, the record could convert back to a
    // `SegmentBuffer` and this function would call itself without end.
    return std::visit([](const auto& record) { return measure(record); }, any);
}

} // namespace

DsRect getShapeBoundsWithWidth(const Shape& shape, Length width)
{
    return outlineBounds(shape.points, width);
}

template <class Record>
DsRect getBounds(const Record& record)
{
    return measure(record);
}

// The template's body is known only in this file, so a record type that others measure needs a
// line here as well as an overload of `measure`.
template DsRect getBounds(const Shape&);
template DsRect getBounds(const Connection&);
template DsRect getBounds(const Text&);
template DsRect getBounds(const Pin&);
template DsRect getBounds(const Via&);
template DsRect getBounds(const Junction&);
template DsRect getBounds(const Origin&);
template DsRect getBounds(const Symbol&);
template DsRect getBounds(const Symdef&);
template DsRect getBounds(const ErrorMarker&);
template DsRect getBounds(const SegmentBuffer&);

} // namespace torvane::inline stromel
