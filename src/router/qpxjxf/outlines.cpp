// Shapes, lines and pads as the outlines of the interchange file.
#include "writer.hpp"

#include "database/stromel/units.hpp"
#include "router/jxf/curves.hpp"

#include <cmath>
#include <numbers>

namespace torvane::qpxjxf {
namespace {

using jxf::halfTurnArc;

// An arc value is the sweep as a share of a half turn, negative when clockwise. A sweep of pi / 2
// gives half of `halfTurnArc`, and a CWSEMI gives `-halfTurnArc`. Arcs other than CWARC and ACWARC
// count as semicircles, so no centre is read for them.
int arcValue(DsPoint start, VosEntity arc)
{
    const bool clockwise = is(arc, kw::CWARC) || is(arc, kw::CWSEMI);
    double sweep = pi;
    if (is(arc, kw::CWARC) || is(arc, kw::ACWARC))
        sweep = angleSubtendingArc({start, pointOf(arc, word::CENTRE), pointOf(arc, word::ENDPOINT), clockwise});
    return (clockwise ? -1 : 1) * rounded(sweep / pi * halfTurnArc);
}

jxf::Outline outlineOf(VosEntity piece, const Placement& placement)
{
    jxf::Outline outline;
    const auto add = [&](const jxf::ShapeSegment& step) {
        // Mirroring reverses the sense of turning, so the arc changes sign along with the points.
        outline.push_back(
            {placed(step.start, placement), placed(step.end, placement), placement.mirrored ? -step.arc : step.arc});
    };
    forEachStep(piece, pointOf(piece), add, [](VosEntity) {});
    // The closing edge is added only where the last step doesn't already return to the start. An
    // open shape stays open, and an empty one stays empty.
    if (!is(piece, kw::OPENSHAPE) && !outline.empty() && outline.back().end != outline.front().start)
        outline.push_back({outline.back().end, outline.front().start});
    return outline;
}

/// All within a radius of the line from one point to another.
jxf::Outline oblong(DsPoint from, DsPoint to, Length radius)
{
    const double length = realDistance(from, to);
    // Without a direction there is no perpendicular, and the division below would be by zero. Two
    // half turns make a circle instead: radius 5 at the origin runs from (-5, 0) to (5, 0) and
    // back.
    if (length == 0) {
        const DsPoint back = from + Offset{-radius, 0}, ahead = from + Offset{radius, 0};
        return {{back, ahead, halfTurnArc}, {ahead, back, halfTurnArc}};
    }
    // A corner that would pass the largest length stops there.
    const Offset way = to - from;
    // The line's direction, turned a quarter and scaled to the radius. From (0, 0) to (10, 0) with
    // radius 2, left is (0, 2), so the long edges run at y = -2 and y = 2 with a half turn at each
    // end.
    const Offset left{roundedAway(-way.y / length * radius), roundedAway(way.x / length * radius)};
    const Offset right = -left;
    return {{from + right, to + right},
            {to + right, to + left, halfTurnArc},
            {to + left, from + left},
            {from + left, from + right, halfTurnArc}};
}

jxf::Outline unturnedPad(VosEntity shape)
{
    // An odd width is rounded up, so that the outline isn't narrower than the pad: 7 gives 4.
    const Length half = (lengthOf(shape, word::WIDTH) + 1) / 2;
    const auto left = [&] { return -lengthOf(shape, word::LEFTLEN); };
    const auto right = [&] { return lengthOf(shape, word::RIGHTLEN); };
    const auto bar = [&](Length back, Length front) {
        return polygon({{back, -half}, {front, -half}, {front, half}, {back, half}});
    };
    switch (idOf(shape)) {
    case kw::ROUND:
    case kw::ANNULUS: return oblong({}, {}, half);
    // The round ends add half a width at each end, which the rectangle below has to add itself.
    case kw::FINGER: return oblong({left(), 0}, {right(), 0}, half);
    case kw::SQUARE:
    case kw::BOX:
    // A diamond is drawn here as an upright square; `padOutline` adds the eighth of a turn.
    case kw::DIAMOND: return bar(-half, half);
    case kw::RECTANGLE: return bar(left() - half, right() + half);
    case kw::BULLET: {
        jxf::Outline outline = bar(left() - half, right());
        // Segment 1 of a bar is its right-hand edge, going up. As a half turn it bulges outwards
        // and reaches `right() + half`.
        outline[1].arc = halfTurnArc;
        return outline;
    }
    case kw::POINTER:
        return polygon(
            {{left() - half, -half}, {right(), -half}, {right() + half, 0}, {right(), half}, {left() - half, half}});
    case kw::TRIANGLE: {
        const Length base = (lengthOf(shape, word::HEIGHT) + 1) / 2;
        return polygon({{0, -base}, {lengthOf(shape, word::WIDTH), 0}, {0, base}});
    }
    case kw::OCTAGON: {
        // Half a side of a regular octagon whose flats lie `half` from the centre: 100 gives 41.
        const Length near = rounded(half / (1 + std::numbers::sqrt2));
        return polygon({{half, -near},
                        {half, near},
                        {near, half},
                        {-near, half},
                        {-half, near},
                        {-half, -near},
                        {-near, -half},
                        {near, -half}});
    }
    // The circle reaches the corner that lies `half` one way and half of INNER the other: 30 and
    // 80 / 2 give a radius of 50.
    default: return oblong({}, {}, rounded(std::hypot(half, lengthOf(shape, word::INNER) / 2.0)));
    }
}

} // namespace

void forEachStep(VosEntity form, DsPoint start, Callback<void(const jxf::ShapeSegment&)> visit,
                 Callback<void(VosEntity)> other)
{
    // A step that isn't a form is a point and gives a straight segment. Each segment starts where
    // the last one ended; forms handed to `other` leave that start unchanged, so a mark doesn't
    // break the chain.
    for (const VosEntity step : itemsAfterRequired(getQPXdataModel(), form)) {
        jxf::ShapeSegment segment{start};
        if (!isForm(step)) {
            segment.end = ptFromQPXunits(QEMpointGetValue(step));
        } else if (is(step, word::ARC)) {
            segment = {start, pointOf(step, word::ENDPOINT), arcValue(start, step)};
        } else {
            other(step);
            continue;
        }
        visit(segment);
        start = segment.end;
    }
}

jxf::Outline polygon(const std::vector<DsPoint>& corners)
{
    jxf::Outline outline;
    // The remainder joins the last corner to the first, so callers don't repeat the first corner.
    for (std::size_t index = 0; index < corners.size(); ++index)
        outline.push_back({corners[index], corners[(index + 1) % corners.size()]});
    return outline;
}

jxf::Region regionOf(VosEntity shape, const Placement& placement)
{
    jxf::Region region{{outlineOf(shape, placement)}};
    for (const VosEntity cutout : items(shape, kw::CUTOUT))
        region.cutouts.push_back(outlineOf(cutout, placement));
    return region;
}

// Each edge becomes its own oblong, and these may overlap. Arcs are taken as chords, and the sag
// is added to the radius to make up for the arc's distance from its chord: width 5 and sag 1 give
// 3 + 1 = 4. Edges of cut-outs give outlines too, so the result has no cut-outs.
jxf::Region strokeOf(const jxf::Region& region, Length width)
{
    jxf::Region stroke;
    for (const auto* outlines : {&region.outlines, &region.cutouts})
        for (const jxf::Outline& outline : *outlines)
            for (const jxf::ShapeSegment& segment : outline)
                for (const jxf::Chord& chord : jxf::chordsOf(segment))
                    stroke.outlines.push_back(oblong(chord.start, chord.end, (width + 1) / 2 + chord.sag));
    return stroke;
}

jxf::Outline padOutline(VosEntity padShape, Angle angle)
{
    if (lengthOf(padShape, word::WIDTH) == 0)
        return {};
    const Angle tilt = is(padShape, kw::DIAMOND) ? quarterTurn / 2 : 0;
    // Origin and position stay at zero, so the pad turns about its own centre. Nothing is mirrored
    // here, which is why the arcs are kept as they are.
    const Placement turn{.angle = normalAngle(angle + tilt + getInteger(padShape, kw::ORIENT))};
    jxf::Outline outline = unturnedPad(padShape);
    for (jxf::ShapeSegment& segment : outline)
        segment = {placed(segment.start, turn), placed(segment.end, turn), segment.arc};
    return outline;
}

} // namespace torvane::qpxjxf
