// Picking the best piece near a point.
#include "database/stromel/picking/picking.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

// File-wide state shared by the functions at the end: where the tolerances come from, and what the
// latest pick found.
struct PickState {
    // Null until a source is set; pickAtPoint then falls back to 15 thou for this one and 5 thou
    // for the direct one.
    Length (*tolerance)() = nullptr;
    Length (*directTolerance)() = nullptr;
    std::optional<ItemRef> last;
    // The design that was open at the latest pick. An ItemRef names its item by handle, so
    // getLastPickedItem gives nothing once another design is open.
    DesignHandle lastDesign = none;
} state;

/// Any hit beats all of a later sort.
enum class Hit { Direct, Near, InsideSymbol, InsideShape };
/// Among direct hits the small things win, since the large ones can be picked elsewhere.
enum class Precedence { Node, Teardrop, TopRoute, Route, Marker, Connection, Label, Edge };

/// Whether a closed outline encloses a point, by the number of its edges to the right of it.
bool encloses(const std::vector<SbPoint>& points, DsPoint point)
{
    bool inside = false;
    forEachOutlineSegment(points, [&](const OutlineSegment& segment) {
        const auto& [a, centre, b, isClockwise] = segment.path;
        // An end level with the point counts as below it, so a corner at that height is crossed
        // once and level edges not at all. In a square from 0 to 10, the point (5, 5) crosses only
        // the edge at x = 10.
        if ((a.y > point.y) != (b.y > point.y) && sideOfLine(point, a, b) == (b.y > a.y ? 1 : -1))
            inside = !inside;
        // An arc adds to its chord, or takes from it, the part of its disc that lies between the two.
        if (segment.isArc && squaredDistance(point, centre) < squaredDistance(a, centre)) {
            // On the chord itself the point counts as lying just right of it and above, as for the edges.
            const int side = sideOfLine(point, a, b);
            // The edge test takes a point on an edge as not crossing it. The tie has to fall the
            // same way here, or a point on the chord would be counted on both sides or on neither.
            const bool onLeft = side != 0 ? side > 0 : a.y != b.y ? a.y > b.y : a.x < b.x;
            // A clockwise arc bulges to the left of its chord. From (0, 0) clockwise to (10, 0)
            // about (5, 0), the point (5, 2) is on the left and toggles. Equal ends make a full
            // circle, which has no chord, so its whole disc counts.
            if (a == b || onLeft == isClockwise)
                inside = !inside;
        }
    });
    return inside;
}

// The search for one point. Each overload of consider measures one type of record, and every
// result ends in offer, where the lowest rank wins. What the two numbers of a rank mean depends on
// its Hit, which is compared first.
struct PointSearch {
    using Rank = std::tuple<Hit, double, double>;

    DsPoint point;
    Length tolerance = 0;
    Length directTolerance = 0;
    std::optional<ItemRef> best;
    Rank bestRank;

    void offer(const ItemRef& ref, const Rank& rank)
    {
        // An empty best must be tested first, since bestRank starts at zeros, which would beat
        // real hits. On equal ranks the earlier offer stays, so the order of the visited pieces
        // matters.
        if (!best || rank < bestRank) {
            best = ref;
            bestRank = rank;
        }
    }

    /// For a piece whose centre line or box is at some distance, and that reaches beyond it. Of pieces that cover the
    /// point, the one with the nearest centre line wins.
    void offerNear(const ItemRef& ref, Precedence precedence, Length distance, Length reach = 0)
    {
        // Negative when the point lies within the drawn width.
        const Length gap = distance - reach;
        const double order = static_cast<int>(precedence);
        if (gap <= directTolerance)
            offer(ref, {Hit::Direct, order, gap > 0 ? gap : -1.0 / (1.0 + distance)});
        else if (gap <= tolerance)
            offer(ref, {Hit::Near, gap, order});
    }

    /// The smallest of nested things wins.
    void offerInside(const ItemRef& ref, Hit hit, const DsRect& bounds)
    {
        // Size is the area of the bounding box, not of the outline. It is multiplied as double, so
        // a large shape cannot overflow a Length.
        offer(ref, {hit, static_cast<double>(widthOf(bounds)) * heightOf(bounds), 0});
    }

    void offerSegment(const PickablePiece& piece, const OutlineSegment& segment, Precedence precedence, Length width)
    {
        const DsArc& path = segment.path;
        // A cheap rejection for straight segments. It loses no hit, since a point within half the
        // width plus the tolerance of the line is also within the box grown by both.
        if (!segment.isArc && !contains(widened(widened(boundsOf(segment), halfOf(width)), tolerance), point))
            return;
        ItemRef ref = piece.ref;
        // Only free pieces carry a segment number; a piece in a symbol keeps its plain reference.
        // A class that is switched off has no mode, which also differs from WholeOwner.
        if (pickSet().segments && piece.kind == ItemClass::None && pickModeOf(ref.itemClass) != PickMode::WholeOwner)
            ref.sub3 = segment.number;
        offerNear(ref, precedence,
                  segment.isArc ? distFromPointToArc(point, path) : distFromPointToLine(point, path.start, path.end),
                  halfOf(width));
    }

    void offerPad(const ItemRef& ref, PadCode pad, DsPoint centre, Angle angle)
    {
        // The point is turned back about the centre instead of turning the pad, so the tests below
        // can work along the axes of the pad. Distances stay the same under the turn.
        const DsPoint unturned = clampedOffset(turnedAbout(point, centre, -pad.angle - angle) - centre);
        // The turn is already in the point; left in the pad, it would count twice in getPadBounds.
        pad.angle = 0;
        if (pad.shape == PadShape::Round || pad.shape == PadShape::Annulus || pad.shape == PadShape::Finger) {
            const bool isLong = pad.shape == PadShape::Finger;
            // The nearest point of the centre line. For lengths 10 and 30, a point at x = 50 is
            // measured from x = 30, the rounded end.
            const DsPoint onAxis{isLong ? std::clamp(unturned.x, -pad.firstLength, pad.secondLength) : 0, 0};
            // The larger of width and drill is used, so a hole wider than its pad is hit up to its
            // rim. An annulus is hit in its middle too.
            offerNear(ref, Precedence::Node, distFromPointToPoint(unturned, onAxis),
                      halfOf(std::max(pad.width, pad.drill)));
        } else {
            offerNear(ref, Precedence::Node, distFromPointToRect(unturned, getPadBounds(pad, {}, 0)));
        }
    }

    /// A teardrop is hit only beside its route.
    void offerTeardrop(const Connection& route, const OutlineSegment& segment, ConEnd end, Length width)
    {
        const bool atStart = end == ConEnd::Start;
        const RoutePoint& base = route.points[atStart ? segment.first : segment.last];
        const Angle angle = atStart ? base.teardropOut : base.teardropIn;
        const DsPoint next = atStart ? segment.path.end : segment.path.start;
        // An angle of zero means no teardrop at this end. A point on the route itself is left to
        // the route, which would otherwise lose to its teardrop by precedence.
        if (angle == 0 || distFromPointToLine(point, positionOf(base), next) <= halfOf(width))
            return;
        // The addresses are compared, not the positions, so an inner point at the same place as an
        // end is not taken for it. Inner points get an empty node.
        const NodeRef node = &base == &route.points.front()  ? route.start
                             : &base == &route.points.back() ? route.end
                                                             : NodeRef{};
        // A dot as wide as the route serves for inner points, and when neither the via nor the pin
        // can be read.
        PadCode pad{.width = getAssRou(route.code, route.layer).width};
        if (Via via; node.kind == ItemClass::Via && getViaItem(node.item, via))
            pad = getAssVia(via.viaCode, route.layer);
        else if (Pin pin; isSymbolKind(node.kind) && getSymbolPin(node.kind, node.owner, node.item, pin))
            pad = getAssPad(pin.padCode, route.layer);
        Shape outline;
        if (!calcTeardrop(pad, positionOf(base), next, angle, width, node, outline))
            return;
        // The outline is drawn with the width of the route, so half that width around it counts as
        // well. Tolerance plays no part in this test.
        bool hit = encloses(outline.points, point);
        forEachOutlineSegment(outline.points, [&](const OutlineSegment& edge) {
            hit = hit || distFromPointToLine(point, edge.path.start, edge.path.end) <= halfOf(width);
        });
        if (hit)
            offerNear(
                {true, ItemClass::Route, route.handle, ItemClass::Teardrop, static_cast<int>(end), segment.number},
                Precedence::Teardrop, 0);
    }

    void consider(const PickablePiece& piece, const Shape& shape)
    {
        const Length width = getAssShapeWidth(shape.itemClass, shape.code, shape.layer);
        // A single point is measured as a dot of the line width.
        if (shape.points.size() == 1)
            offerNear(piece.ref, Precedence::Edge, distFromPointToPoint(point, positionOf(shape.points[0])),
                      halfOf(width));
        forEachOutlineSegment(shape.points, [&](const OutlineSegment& segment) {
            offerSegment(piece, segment, Precedence::Edge, width);
        });
        const Interiors needed = shape.fill == Fill::Clear ? Interiors::AllShapes : Interiors::FilledShapes;
        // This relies on the order of the Interiors values: with FilledShapes set, a filled shape
        // passes and a clear one does not. A class in Interior mode passes whatever the setting.
        const bool byInside = pickSet().interiors >= needed || pickModeOf(shape.itemClass) == PickMode::Interior;
        if (shape.closed && byInside && encloses(shape.points, point))
            offerInside(piece.ref, piece.kind != ItemClass::None ? Hit::InsideSymbol : Hit::InsideShape, shape.bounds);
    }

    void consider(const PickablePiece& piece, const Connection& connection)
    {
        const Length thin = getAssLwid(thinLineWidth);
        // Unrouted connections use the thin line for both widths, so a necked flag makes no
        // difference to them.
        const RouteCode code = connection.routed ? getAssRou(connection.code, connection.layer) : RouteCode{thin, thin};
        const Precedence precedence = !connection.routed                                    ? Precedence::Connection
                                      : connection.layer == getDefaultRoutingLayers().first ? Precedence::TopRoute
                                                                                            : Precedence::Route;
        const bool withTeardrops = connection.hasTeardrops && pickSet().subItems && pickModeOf(ItemClass::Teardrop);
        forEachOutlineSegment(connection.points, [&](const OutlineSegment& segment) {
            // The flag on the first point of a segment decides the width of the whole segment.
            const Length width =
                hasFlag(connection.points[segment.first].flags, RoutePointFlag::Necked) ? code.neckWidth : code.width;
            offerSegment(piece, segment, precedence, width);
            if (withTeardrops)
                for (const ConEnd end : {ConEnd::Start, ConEnd::End})
                    offerTeardrop(connection, segment, end, width);
        });
    }

    void consider(const PickablePiece& piece, const Text& text)
    {
        const DsRect box =
            unturnedTextBox(text.position, text.mirrored, getAssTex(text.code), text.text, getFontSettings());
        // The box is laid out unturned, so the point is turned back about the text position
        // instead.
        offerNear(piece.ref, Precedence::Label,
                  distFromPointToRect(turnedAbout(point, text.position, -text.angle), box));
    }

    void consider(const PickablePiece& piece, const Pin& pin)
    {
        // Pads on several layers are offered under one reference, and the best of them counts.
        forEachPickablePad(pin, piece.kind,
                           [&](const PadCode& pad) { offerPad(piece.ref, pad, pin.position, pin.angle); });
    }

    void consider(const PickablePiece& piece, const Via& via)
    {
        forEachPickablePad(via, piece.kind, [&](const PadCode& pad) { offerPad(piece.ref, pad, via.position, 0); });
    }

    void consider(const PickablePiece& piece, const Junction& junction)
    {
        offerPad(piece.ref, getAssPad(junction.padCode, junction.layer), junction.position, 0);
    }

    void consider(const PickablePiece& piece, const Origin& origin)
    {
        offerNear(piece.ref, Precedence::Label, distFromPointToRect(point, getBounds(origin)));
    }

    void consider(const PickablePiece& piece, const ErrorMarker& marker)
    {
        offerNear(piece.ref, Precedence::Marker, distFromPointToLine(point, marker.from, marker.to));
        // The label is offered with the same piece, so a hit on it gives the marker.
        consider(piece, marker.label);
    }

    void consider(const PickablePiece& piece, const Symbol&)
    {
        // The body counts only by its inside, so any direct or near hit on another piece beats it.
        if (const DsRect body = getSymbolBasicBounds(piece.ref.itemClass, piece.ref.handle); contains(body, point))
            offerInside(piece.ref, Hit::InsideSymbol, body);
    }
};

} // namespace

// The functions are called anew at each pick, so they must stay callable. Null brings back the
// default.
void setPickToleranceSource(Length (*tolerance)(), Length (*directTolerance)())
{
    state.tolerance = tolerance;
    state.directTolerance = directTolerance;
}

std::optional<ItemRef> pickAtPoint(DsPoint point)
{
    PointSearch search{point, state.tolerance ? state.tolerance() : 15_thou,
                       state.directTolerance ? state.directTolerance() : 5_thou};
    // The rectangle below is made from this tolerance. With 4 and a direct tolerance of 6, a piece
    // 5 away could otherwise be missed though it is a direct hit.
    search.tolerance = std::max(search.tolerance, search.directTolerance);
    forEachPickablePiece(rectAround(point, search.tolerance), [&](const PickablePiece& piece) {
        std::visit([&](const auto* record) { search.consider(piece, *record); }, piece.record);
    });
    // Stored after a miss too, so a pick that finds nothing clears the earlier one.
    state.lastDesign = getDesignHandle();
    return state.last = search.best;
}

std::optional<ItemRef> getLastPickedItem()
{
    return state.lastDesign == getDesignHandle() ? state.last : std::nullopt;
}

} // namespace torvane::inline stromel
