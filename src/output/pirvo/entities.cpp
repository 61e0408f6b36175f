// Writes DXF groups and entities.
#include "output/pirvo/entities.hpp"

#include "database/stromel/units.hpp"

#include <cmath>

namespace torvane::pirvo {
namespace {

// Writes drawing elements as DXF text, in which a line with a group code comes before each value.
// The small write functions each lay out one kind of value, and the DxfWriter methods put them
// together into entities. All of them write to the same file, whose sound flag gathers failures.
// beginEntities comes before the entities and endFile after them. Some codes appear under two
// names because their meaning depends on the entity: 42 is a scale in an INSERT but a bulge in a
// VERTEX.
enum class Group {
    structure = 0,
    characters = 1,
    name = 2,
    layer = 8,
    x = 10,
    y = 20,
    thickness = 39,
    startWidth = 40,
    textHeight = 40,
    endWidth = 41,
    xScale = 41,
    yScale = 42,
    bulge = 42,
    angle = 50,
    colour = 62,
    verticesFollow = 66,
    polylineFlags = 70,
    textFlags = 71,
};

// In a TEXT entity this value of group 71 has the characters mirrored from left to right.
constexpr int backwardsText = 2;
constexpr int foregroundColour = 7;
constexpr std::string_view entityLayer = "0";

/// The group code in three columns, as colours, angles and the heads of entities have it.
template <class Value>
void writeGroup(MachineFile& out, Group group, const Value& value)
{
    out << tsprintfNT("%3d\n", static_cast<int>(group)) << value << "\n";
}

void writeWord(MachineFile& out, Group group, std::string_view value)
{
    out << tsprintfNT("   %-3d\n", static_cast<int>(group)) << value << "\n";
}

void writeLength(MachineFile& out, Group group, Length value)
{
    out << tsprintfNT("  %3d\n", static_cast<int>(group)) << dsuToUnitString(value, Units::Thou, 3) << "\n";
}

void writeReal(MachineFile& out, Group group, double value)
{
    // Works on the absolute value and puts the sign in front by itself, because the whole part of
    // a small number is 0 and would lose it: -0.4142 becomes 414 thousandths and is written as
    // -0.414.
    const int thousandths = truncated(std::abs(value) * 1000);
    writeWord(out, group, tsprintfNT("%s%d.%03d", value > 0 ? "" : "-", thousandths / 1000, thousandths % 1000));
}

void writePoint(MachineFile& out, DsPoint point)
{
    writeLength(out, Group::x, point.x);
    writeLength(out, Group::y, point.y);
}

void writeColour(MachineFile& out, int colour)
{
    writeGroup(out, Group::colour, colour);
}

void writeAngle(MachineFile& out, Angle angle)
{
    // DXF readers take a missing angle as zero, so the group can be left out.
    if (angle != 0)
        writeGroup(out, Group::angle, angleToAngleString(angle));
}

/// Every entity is on the same layer.
void beginEntity(MachineFile& out, std::string_view name)
{
    writeGroup(out, Group::structure, name);
    writeGroup(out, Group::layer, entityLayer);
}

/// The tangent of a quarter of the sweep, negative when it is clockwise. An arc of more than half a turn keeps its own
/// sweep: taken the other way round, it would be drawn as the short arc between its ends.
double bulgeOf(const DsArc& arc, bool half)
{
    const double sign = arc.clockwise ? -1 : 1;
    // The tangent of a quarter of a half turn is exactly 1, so there is no need to measure.
    if (half)
        return sign;
    // The chords added up come close to the length of the arc, and dividing by the radius gives
    // the sweep in radians. A quarter turn of radius 100 measures about 157, hence 1.57 / 4 and a
    // bulge of about 0.414. The radius counts as at least 1, so that it cannot divide by zero.
    const std::vector<DsPoint> chords = genarc(arc);
    double length = 0;
    for (std::size_t index = 1; index < chords.size(); ++index)
        length += realDistance(chords[index - 1], chords[index]);
    return sign * std::tan(length / std::max(realDistance(arc.centre, arc.start), 1.0) / 4);
}

} // namespace

void DxfWriter::beginEntities()
{
    // Ends the section that the copied header has left open before starting the one for entities.
    writeWord(out, Group::structure, "ENDSEC");
    writeWord(out, Group::structure, "SECTION");
    writeWord(out, Group::name, "ENTITIES");
}

void DxfWriter::endFile()
{
    writeWord(out, Group::structure, "ENDSEC");
    writeWord(out, Group::structure, "EOF");
}

void DxfWriter::polyline(ShapePoints outline, Length width, int colour)
{
    // Each piece becomes a polyline of its own, from POLYLINE to SEQEND, so that no line joins
    // separate pieces. A piece of fewer than two points has no segment and is left out.
    for (const ShapePoints piece : piecesOf(outline)) {
        if (piece.size() < 2)
            continue;
        beginEntity(out, "POLYLINE");
        writeWord(out, Group::verticesFollow, "1");
        writeWord(out, Group::polylineFlags, "0");
        writeColour(out, colour);
        writeLength(out, Group::startWidth, width);
        writeLength(out, Group::endWidth, width);
        const auto vertex = [&](DsPoint at) {
            beginEntity(out, "VERTEX");
            writePoint(out, at);
        };
        // Each segment writes only its start, so that shared corners are not doubled, and the last
        // point follows after the walk. A bulge belongs to the vertex written just before it and
        // bends the segment that leaves it. A failed walk clears sound, and &= keeps an earlier
        // failure.
        out.sound &= walkOutline(piece, [&](const ShapeSegment& segment) {
            vertex(segment.start);
            if (segment.centre)
                writeReal(out, Group::bulge, bulgeOf(vantrel::arcOf(segment), isHalfCircle(piece[segment.index])));
        });
        vertex(positionOf(piece.back()));
        writeWord(out, Group::structure, "SEQEND");
    }
}

void DxfWriter::line(DsPoint from, DsPoint to, Length width, int colour)
{
    polyline(std::array{pointOf(from, PointKind::Slanted), pointOf(to)}, width, colour);
}

void DxfWriter::insert(std::string_view name, DsPoint at, Length size, int colour, Angle angle)
{
    beginEntity(out, "INSERT");
    writeWord(out, Group::name, name);
    writeColour(out, colour);
    writePoint(out, at);
    // The scale is the size in thousandths of an inch, so a block that is one unit across comes
    // out at exactly that size: 50 thousandths give 50.000.
    writeLength(out, Group::xScale, size);
    writeLength(out, Group::yScale, size);
    writeAngle(out, angle);
}

void DxfWriter::text(const IdfText& style, DsPoint at, std::string_view characters, int colour)
{
    beginEntity(out, "TEXT");
    writePoint(out, at);
    writeColour(out, colour);
    writeLength(out, Group::textHeight, style.height);
    writeLength(out, Group::thickness, style.lineWidth);
    writeWord(out, Group::characters, characters);
    writeAngle(out, style.angle);
    if (style.mirrored)
        writeReal(out, Group::textFlags, backwardsText);
}

int dxfColourOf(const DxfDevice& device, Rgb colour)
{
    // Without a table there is nothing to compare, and the number for the foreground is used.
    if (device.colours.empty())
        return foregroundColour;
    // An item in the colour of the background would not be seen, so it takes the opposite one:
    // white becomes black on a light background, and black becomes white on a dark one.
    if (colour == (device.lightBackground ? rgbWhite : rgbBlack))
        colour = device.lightBackground ? rgbBlack : rgbWhite;
    const DxfColour* best = &device.colours.front();
    for (const DxfColour& entry : std::span{device.colours}.subspan(1)) {
        const int distance = colourDistance(colour, entry.colour);
        if (distance == 0)
            return entry.number;
        // Has to be strictly nearer, so of two entries that are equally far off the earlier one
        // stays.
        if (distance < colourDistance(colour, best->colour))
            best = &entry;
    }
    return best->number;
}

} // namespace torvane::pirvo
