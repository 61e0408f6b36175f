// Shifting, turning and mirroring records.
#include "database/stromel/figures/figures.hpp"
#include "database/stromel/figures/motion.hpp"
#include "database/stromel/layers.hpp"
#include "database/stromel/units.hpp"

#include <cmath>

namespace torvane::inline stromel {

using store::Motion;

// The order is fixed: mirror about the vertical line through the centre, then turn about the
// centre, then add the offset. With centre (10, 0), a quarter turn and offset (5, 0), a mirrored
// point (13, 0) goes to (7, 0), then (10, -3), then (15, -3).
DsPoint store::moved(DsPoint point, const Motion& motion)
{
    // The subtraction runs in 64 bits, so doubling a large centre cannot overflow before
    // clampedLength gets the result.
    if (motion.mirrors)
        point.x = clampedLength(2 * std::int64_t{motion.centre.x} - point.x);
    point = turnedAbout(point, motion.centre, motion.turn);
    return point + motion.offset;
}

namespace {

// Mirroring reverses the sense of arcs, while turning leaves it alone. Corner kinds depend on
// which axis comes first, so only a turn that swaps the axes changes them.
PointKind movedKind(PointKind kind, const Motion& motion)
{
    using enum PointKind;
    // True for one and for three quarters, since both leave a quarter after the remainder.
    // In-between turns keep the corner kind.
    const bool swapsAxes = motion.turn % halfTurn == quarterTurn;
    switch (kind) {
    case ArcCw: return motion.mirrors ? ArcAcw : kind;
    case ArcAcw: return motion.mirrors ? ArcCw : kind;
    case HalfCw: return motion.mirrors ? HalfAcw : kind;
    case HalfAcw: return motion.mirrors ? HalfCw : kind;
    case CornerXFirst: return swapsAxes ? CornerYFirst : kind;
    case CornerYFirst: return swapsAxes ? CornerXFirst : kind;
    default: return kind;
    }
}

/// Exits are compass points, so they turn by the nearest quarter.
Flags movedExits(Flags exits, const Motion& motion)
{
    using namespace PinExit;
    // Swapping East and West matters only when exactly one of them is set, and then toggling both
    // swaps them: East alone becomes West alone.
    if (motion.mirrors && hasFlag(exits, East) != hasFlag(exits, West))
        exits ^= East | West;
    // Adding half a quarter rounds to the nearest: 0.6 of a quarter gives one step, 0.4 gives
    // none. Each step shifts the flags down one place and brings North back in as West.
    for (int quarters = (motion.turn + quarterTurn / 2) / quarterTurn; quarters > 0; --quarters)
        exits = withFlag(exits >> 1, West, hasFlag(exits, North));
    return exits;
}

// The caller passes the reset that suits its kind of point, which lets shapes and connections
// share this walk.
template <OutlinePoint Point>
void movePoints(std::vector<Point>& points, const Motion& motion, void (*reset)(std::span<Point>, std::size_t))
{
    for (Point& point : points) {
        setPosition(point, moved(positionOf(point), motion));
        setKind(point, movedKind(kindOf(point), motion));
    }
    // A second pass, because reset is handed the whole outline along with the index: all points
    // must have their new positions and kinds before it is called.
    for (std::size_t index = 0; index < points.size(); ++index)
        if (isStraightKind(kindOf(points[index])))
            reset(points, index);
}

/// For whatever has a position, an angle and a mirror flag.
void movePlacement(auto& record, const Motion& motion)
{
    record.position = moved(record.position, motion);
    // Mirroring makes the angle run the other way and the turn is added afterwards, the same order
    // as in moved: 30 degrees, mirrored and turned by 90, gives -30 + 90 = 60.
    record.angle = normalAngle((motion.mirrors ? -1 : 1) * normalAngle(record.angle) + motion.turn);
    // Acts as an exclusive or, so mirroring a second time clears the flag again.
    record.mirrored = record.mirrored != motion.mirrors;
}

void changeSide(ItemRecord& record, DrawRule rule, const Motion& motion)
{
    if (motion.changesSide && rule != DrawRule::NoSwap)
        record.layer = getLayerSwapLayer(record.layer);
}

// Declared early because records that hold other records call it from their apply, while its
// definition needs every apply overload.
template <class Record>
void transform(Record& record, const Motion& motion);

void apply(Shape& shape, const Motion& motion)
{
    movePoints(shape.points, motion, resetAngle);
    changeSide(shape, shape.drawRule, motion);
}

void apply(Connection& connection, const Motion& motion)
{
    movePoints(connection.points, motion, resetRouteAngle);
}

void apply(Text& text, const Motion& motion)
{
    movePlacement(text, motion);
    changeSide(text, text.drawRule, motion);
}

// The fixed rule is one that changeSide never exempts, so an origin follows each change of side.
void apply(Origin& origin, const Motion& motion)
{
    movePlacement(origin, motion);
    changeSide(origin, DrawRule::UseSwapLayer, motion);
}

// The pad's axis lies at pin angle plus pad angle, and mirroring takes that sum to a half turn
// minus itself. Pin 30 and pad 20 give an axis at 50, which must become 130, so the pin gets 180 -
// 40 - 30 = 110.
void apply(Pin& pin, const Motion& motion)
{
    pin.position = moved(pin.position, motion);
    // Every pad is symmetrical about its axis, so its mirror image is the pad with that axis mirrored.
    if (motion.mirrors)
        pin.angle = halfTurn - 2 * getAssPad(pin.padCode).angle - normalAngle(pin.angle);
    pin.angle = normalAngle(normalAngle(pin.angle) + motion.turn);
    pin.exits = movedExits(pin.exits, motion);
    // A Through pin keeps its side; the others flip.
    if (motion.changesSide && pin.side != PadSide::Through)
        pin.side = pin.side == PadSide::Top ? PadSide::Bottom : PadSide::Top;
}

void apply(Via& via, const Motion& motion)
{
    via.position = moved(via.position, motion);
}

void apply(Junction& junction, const Motion& motion)
{
    junction.position = moved(junction.position, motion);
}

void apply(ErrorMarker& marker, const Motion& motion)
{
    marker.from = moved(marker.from, motion);
    marker.to = moved(marker.to, motion);
    // The label hangs on the from point, so it is placed after that point has moved. Its bounds
    // are renewed here because transform renews only the marker's own.
    marker.label.position = marker.from;
    marker.label.bounds = getBounds(marker.label);
}

void moveContent(SymbolContent& content, const Motion& motion)
{
    const auto moveAll = [&](auto& pieces) {
        for (auto& piece : pieces)
            transform(piece, motion);
    };
    moveAll(content.outlines);
    moveAll(content.details);
    moveAll(content.pins);
    moveAll(content.origins);
    moveAll(content.texts);
}

// The motion is taken by value because it is altered here: mirroring a symbol also puts its
// content and labels on the other side.
void apply(Symbol& symbol, Motion motion)
{
    motion.changesSide = motion.mirrors;
    movePlacement(symbol, motion);
    moveContent(symbol, motion);
    for (auto* label : {&symbol.name, &symbol.partName})
        if (*label)
            transform(**label, motion);
}

// Unlike a symbol, a symdef passes changesSide on as given, so mirroring alone does not swap the
// layers of its pieces.
void apply(Symdef& symdef, const Motion& motion)
{
    symdef.origin = moved(symdef.origin, motion);
    moveContent(symdef, motion);
}

// A segment buffer hands the work to the record it holds. A type that is neither a buffer nor an
// item record is left untouched.
template <class Record>
void transform(Record& record, const Motion& motion)
{
    if constexpr (std::is_same_v<Record, SegmentBuffer>) {
        std::visit([&](auto& held) { transform(held, motion); }, record);
    } else if constexpr (std::is_base_of_v<ItemRecord, Record>) {
        apply(record, motion);
        // Comes after apply, so the bounds are measured on the moved record and on pieces whose
        // own bounds are already renewed.
        record.bounds = getBounds(record);
    }
}

} // namespace

template <class Record>
void store::moveRecord(Record& record, const Motion& motion)
{
    transform(record, motion);
}

// The template is defined only in this file, so other files can link just to the kinds
// instantiated here.
template void store::moveRecord(Shape&, const Motion&);
template void store::moveRecord(Text&, const Motion&);
template void store::moveRecord(Pin&, const Motion&);
template void store::moveRecord(Origin&, const Motion&);

Offset turnedWay(Offset way, Angle angle)
{
    const auto [x, y] = way;
    // Quarter turns swap and negate coordinates and so stay exact. Other angles round to whole
    // units: (10, 0) turned by 45 degrees becomes (7, 7), so repeated turns can drift.
    switch (const Angle turn = normalAngle(angle)) {
    case 0: return way;
    case quarterTurn: return {-y, x};
    case halfTurn: return {-x, -y};
    case halfTurn + quarterTurn: return {y, -x};
    default:
        const double cosine = std::cos(dsAngleToRadians(turn));
        const double sine = std::sin(dsAngleToRadians(turn));
        return {std::llround(x * cosine - y * sine), std::llround(x * sine + y * cosine)};
    }
}

DsPoint turnedAbout(DsPoint point, DsPoint centre, Angle angle)
{
    return normalAngle(angle) == 0 ? point : centre + turnedWay(point - centre, angle);
}

template <class Record>
void shiftBuffer(Record& record, Offset offset)
{
    transform(record, {.offset = offset});
}

// The angle is normalised because movedKind and movedExits use the turn as it stands. Minus one
// quarter would otherwise round to zero steps in movedExits.
template <class Record>
void rotateBuffer(Angle angle, Record& record, DsPoint centre)
{
    transform(record, {.centre = centre, .turn = normalAngle(angle)});
}

template <class Record>
void mirrorBuffer(Record& record, DsPoint centre)
{
    transform(record, {.centre = centre, .mirrors = true});
}

// Every kind of record that can be moved, turned and mirrored, named once for all three.
#define TORVANE_TRANSFORMS_OF(Record)                                                                                  \
    template void shiftBuffer(Record&, Offset);                                                                        \
    template void rotateBuffer(Angle, Record&, DsPoint);                                                               \
    template void mirrorBuffer(Record&, DsPoint);
TORVANE_TRANSFORMS_OF(Shape)
TORVANE_TRANSFORMS_OF(Connection)
TORVANE_TRANSFORMS_OF(Text)
TORVANE_TRANSFORMS_OF(Pin)
TORVANE_TRANSFORMS_OF(Via)
TORVANE_TRANSFORMS_OF(Junction)
TORVANE_TRANSFORMS_OF(Origin)
TORVANE_TRANSFORMS_OF(Symbol)
TORVANE_TRANSFORMS_OF(Symdef)
TORVANE_TRANSFORMS_OF(ErrorMarker)
TORVANE_TRANSFORMS_OF(SegmentBuffer)
#undef TORVANE_TRANSFORMS_OF

} // namespace torvane::inline stromel
