// Outlines, fills and stroke texts.
#include "output/plotting/figures.hpp"

#include "common/varnel/varnel.hpp"
#include "database/stromel/units.hpp"

#include <cmath>

namespace torvane::plotting {

using namespace tamblo;

namespace {

/// The stretches inside the shape of the lines from `first` to `last`.
void scan(const Shape& shape, LineAxis axis, Length first, Length last, Length step, Stroke draw)
{
    // The counter has 64 bits, so that the step beyond a `last` near the end of the range of
    // lengths does not overflow. The step must be positive, or the loop would not end.
    for (std::int64_t line = first; line <= last; line += step) {
        const std::vector<DsPoint> cuts = cutShape(shape, axis, static_cast<Length>(line));
        // Cuts pair up as entry and exit: of four, 0 to 1 and 2 to 3 are drawn, and the gap from 1
        // to 2 stays empty. A last cut without a partner is dropped.
        for (std::size_t exit = 1; exit < cuts.size(); exit += 2)
            draw(cuts[exit - 1], cuts[exit]);
    }
}

} // namespace

bool walkOutline(ShapePoints points, Callback<void(const ShapeSegment&)> visit)
{
    // The last point starts no segment. Adding to the index, not subtracting from the unsigned
    // size, lets an empty outline pass without a visit.
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const PointKind kind = kindOf(points[index]);
        // An arc steps over its own centre below, so a centre met here belongs to no arc. Segments
        // before it have already been visited.
        if (kind == PointKind::ArcCentre || kind > PointKind::HalfAcw)
            return fail(SystemError::invalidData);
        // The outline breaks off here, and the next point starts another piece.
        if (kind == PointKind::End)
            continue;
        ShapeSegment segment = segmentAt(points, index);
        // An arc that ends where it starts is a whole circle. It is split at the point opposite
        // its start: from (10, 0) about (0, 0), the halves meet at (-10, 0).
        if (segment.centre && segment.start == segment.end) {
            ShapeSegment firstHalf = segment;
            firstHalf.end = segment.start = *segment.centre + (*segment.centre - segment.start);
            visit(firstHalf);
        }
        visit(segment);
        // The point after an arc's start is its centre, so an arc uses up two points.
        index += isArcKind(kind);
    }
    return true;
}

bool isHalfCircle(const SbPoint& start)
{
    return kindOf(start) == PointKind::HalfCw || kindOf(start) == PointKind::HalfAcw;
}

DsArc arcOf(const IdfArc& arc)
{
    // The last member of a DsArc is true for clockwise, the reverse of the record's flag.
    return {arc.from, arc.centre, arc.to, !arc.anticlockwise};
}

DsArc arcOf(const IdfSemicircle& half)
{
    // The record holds no centre, but its two ends span a diameter, so the middle of the rectangle
    // between them is the centre.
    return {half.from, centreOfRect(rectBetween(half.from, half.to)), half.to, !half.anticlockwise};
}

std::array<DsArc, 2> halvesOf(DsPoint centre, Length radius)
{
    const DsPoint right = centre + Offset{radius, 0}, left = centre + Offset{-radius, 0};
    return {{{right, centre, left, true}, {right, centre, left, false}}};
}

std::vector<IdfHatch> hatchesOf(const IdfShape& shape)
{
    std::vector<IdfHatch> hatches;
    if (shape.fill == IdfFill::Hatched && shape.firstHatch.spacing > 0)
        hatches.push_back(shape.firstHatch);
    // A spacing of zero must not reach `hatchFill`, which takes a remainder by it and advances by
    // it.
    if (shape.fill == IdfFill::Hatched && shape.crossed && shape.secondHatch.spacing > 0)
        hatches.push_back(shape.secondHatch);
    return hatches;
}

void hatchFill(const IdfShape& shape, const IdfHatch& hatch, Stroke draw)
{
    // Slanted lines are level ones in a turned copy.
    const bool upright = hatch.angle == quarterTurn;
    // Upright lines are cut directly, which spares the shape and the strokes the rounding of two
    // turns.
    const Angle slant = upright ? 0 : normalAngle(hatch.angle);
    Shape turned = idfShapeToDsShape(shape);
    // For a slant of 30 degrees the shape is turned by 330, cut by level lines, and the strokes
    // are turned by 30 again. Both turns are about the design's origin, so equal hatches in
    // neighbouring shapes line up.
    if (slant != 0)
        rotateBuffer(fullTurn - slant, turned, {});
    const DsRect bounds = getShapeBoundsWithWidth(turned, shape.width);
    const Length low = upright ? bounds.xmin : bounds.ymin;
    const double back = dsAngleToRadians(slant);
    // The remainder takes the sign of `low`: with a spacing of 10, an edge at 25 starts the lines
    // at 20 and one at -25 starts them at -20. Neither skips a multiple inside the shape.
    scan(turned, upright ? LineAxis::Vertical : LineAxis::Horizontal, low - low % hatch.spacing,
         upright ? bounds.xmax : bounds.ymax, hatch.spacing,
         [&](DsPoint from, DsPoint to) { draw(rotated(from, back, {}), rotated(to, back, {})); });
}

void solidFill(const IdfShape& shape, Length step, Stroke draw)
{
    const Shape figure = idfShapeToDsShape(shape);
    const DsRect bounds = getShapeBoundsWithWidth(figure, shape.width);
    // A step of zero would keep the scan on one line.
    scan(figure, LineAxis::Horizontal, bounds.ymin, bounds.ymax, std::max(step, 1), draw);
}

DsPoint onText(const IdfText& text, Offset offset)
{
    // Mirroring comes before the turn, so that it runs along the text's own line whatever its
    // angle.
    const DsPoint level = text.origin + Offset{text.mirrored ? -offset.x : offset.x, offset.y};
    return rotated(level, dsAngleToRadians(text.angle), text.origin);
}

Length heightAnd(const IdfText& text, int percent)
{
    // A height of 50 and 20 percent give 60. The sum is formed in 64 bits and clamped.
    return clampedLength(text.height + std::int64_t{text.height} * percent / 100);
}

void strokeText(const IdfText& text, const IdfFont& font, Callback<void(DsPoint)> move, Stroke draw)
{
    const auto onGrid = [](std::int64_t size, int steps) { return clampedLength(size * steps / fontGrid); };
    Offset cell;
    bool barred = false;
    for (const char character : text.text) {
        // The toggle takes up no cell. In a font without barred text the character is drawn like
        // any other.
        if (character == barToggle && font.barredTextAllowed) {
            barred = !barred;
            continue;
        }
        if (character == '\n') {
            // A new line goes back to the left edge but leaves `barred` as it is, so a bar carries
            // on across lines.
            cell = {0, cell.y - heightAnd(text, font.interLineSpace)};
            continue;
        }
        DsPoint pen = onText(text, cell);
        move(pen);
        for (const FontStroke& stroke : getFontLines(character)) {
            const DsPoint to = onText(text, cell + Offset{onGrid(text.width, stroke.x), onGrid(text.height, stroke.y)});
            stroke.move ? move(to) : draw(pen, to);
            // The pen follows moves as well as strokes, since each stroke starts where the last
            // step ended.
            pen = to;
        }
        if (barred) {
            const Length bar = heightAnd(text, font.barOffset);
            // The bar spans the full cell, so the bars of neighbouring characters join up.
            draw(onText(text, cell + Offset{0, bar}), onText(text, cell + Offset{text.width, bar}));
        }
        cell.x += text.width;
    }
}

int colourDistance(Rgb a, Rgb b)
{
    int squares = 0;
    for (const int shift : {0, 8, 16}) {
        const int difference = static_cast<std::uint8_t>(a >> shift) - static_cast<std::uint8_t>(b >> shift);
        squares += difference * difference;
    }
    // The root is cut to a whole number: black and white are 441 apart, and differences of 3, 4
    // and 0 give 5.
    return static_cast<int>(std::sqrt(squares));
}

} // namespace torvane::plotting
