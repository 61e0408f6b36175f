// The commands of the two plotter languages.
#include "output/penrik/carriage.hpp"

#include "database/stromel/units.hpp"

namespace torvane::penrik {

// Turns pen movements in design units into HP-GL or Houston text, with one table of command words
// for each language. Straight moves and strokes end in goTo, which compares the wanted pen state
// and point with the last ones and writes only what changes; circles, arcs and outlines are built
// on top of it. begin has to come before the drawing and end after it, since they write what opens
// and closes the plot.
struct Language {
    std::string_view velocity, selectPen, lift, lower, go, circle, arc, terminator, end;
};

namespace {

constexpr Language hpgl{"VS", "SP", "PU", "PD", "PA", "CI", "AA", ";\n", "PU0,0;\nSP;\n"};
constexpr Language houston{"V ", "P", "U ", "D ", "A", "CC", "CA", ",\n", "P0,\nZ"};

// Angles count in tenths of a degree, while the arc commands are given whole degrees.
constexpr Angle degree = 10;

/// As the last plot left it.
bool penIsUp = false;

} // namespace

const Language& Carriage::language() const
{
    return speaksHpgl() ? hpgl : houston;
}

int Carriage::steps(Length onDevice) const
{
    // On a metric device with divisor 40 and multiplier 1, a length of 2 mm becomes 80 steps. A
    // multiplier below 1 counts as 1, so that it cannot divide by zero.
    const double units = dsuToUnits(onDevice, device.metric ? Units::Mm : Units::Thou);
    return rounded(units * device.divisor / std::max(device.multiplier, 1));
}

void Carriage::writePoint(DsPoint point)
{
    const DsPoint placed = view.placed(point);
    out << steps(placed.x) << "," << steps(placed.y);
}

void Carriage::begin()
{
    if (speaksHpgl())
        out << "IN;PA0,0;AP3;\n";
    else
        out << "H A EC" << houstonStepLetter(device) << "\n";
    if (device.velocity != 0)
        out << language().velocity << device.velocity << language().terminator;
}

void Carriage::end()
{
    if (device.lastPlot)
        out << language().end;
}

void Carriage::selectPen(int number)
{
    if (std::exchange(pen, number) != number)
        out << language().selectPen << number << language().terminator;
}

void Carriage::goTo(DsPoint point, bool up)
{
    const bool changes = std::exchange(penIsUp, up) != up;
    // An empty position differs from any point, so the first move writes its coordinates. If only
    // the pen state changes, the command goes out without a point.
    const bool travels = std::exchange(position, point) != point;
    if (!changes && !travels)
        return;
    out << (!changes ? language().go : up ? language().lift : language().lower);
    if (travels)
        writePoint(point);
    out << language().terminator;
}

void Carriage::moveTo(DsPoint point)
{
    goTo(point, true);
}

void Carriage::drawTo(DsPoint point)
{
    goTo(point, false);
}

void Carriage::circle(DsPoint centre, Length radius)
{
    if (!device.hardwareArcs) {
        for (const DsArc& half : halvesOf(centre, radius)) {
            moveTo(half.start);
            drawArc(half, true);
        }
        return;
    }
    moveTo(centre);
    out << language().circle;
    if (!speaksHpgl()) {
        writePoint(centre);
        out << ",";
    }
    out << steps(view.scaled(radius)) << language().terminator;
}

void Carriage::drawArc(const DsArc& arc, bool half)
{
    if (!device.hardwareArcs) {
        // The first point is left out because the pen already stands on it.
        const std::vector<DsPoint> points = arcPolyline(arc);
        for (const DsPoint point : std::span{points}.subspan(1))
            drawTo(point);
        return;
    }
    // A mirrored view reverses the sense of rotation, so the sign of the sweep has to come from
    // the placed arc and not from the caller's.
    const DsArc placed{view.placed(arc.start), view.placed(arc.centre), view.placed(arc.end),
                       arc.clockwise != view.mirrored};
    // The division drops the fraction: a sweep of 905 is sent as 90 degrees, and the stroke at the
    // end covers the rest.
    const int degrees = (half ? halfTurn : radiansToDsAngle(angleSubtendingArc(placed))) / degree;
    drawTo(arc.start);
    out << language().arc;
    writePoint(arc.centre);
    out << "," << (placed.clockwise ? -degrees : degrees) << language().terminator;
    drawTo(arc.end); // Whole degrees may fall short of it.
}

bool Carriage::follow(ShapePoints outline)
{
    return walkOutline(outline, [&](const ShapeSegment& segment) {
        if (segment.centre)
            drawArc(vantrel::arcOf(segment), isHalfCircle(outline[segment.index]));
        else
            drawTo(segment.end);
    });
}

bool Carriage::fill(ShapePoints outline, Length spacing)
{
    if (outline.empty())
        return true;
    if (speaksHpgl())
        out << "PT" << steps(view.scaled(spacing)) << ";\n";
    const auto polygonMode = [&](std::string_view commands) { out << (speaksHpgl() ? commands : ""); };
    for (const ShapePoints piece : piecesOf(outline)) {
        const bool first = piece.data() == outline.data();
        if (!first)
            polygonMode("PM1;\n");
        // HP-GL takes the pen's position at PM0 as the first corner of the polygon, so this move
        // has to come before it. For later pieces PM1 has already closed the previous one, and the
        // move starts the next.
        moveTo(positionOf(piece.front()));
        if (first)
            polygonMode("PM0;\n");
        if (!follow(piece))
            return false;
    }
    // PM2 only closes the polygon that the plotter has been given; FP is what has it filled.
    polygonMode("PM2;\nFP;\n");
    return true;
}

} // namespace torvane::penrik
