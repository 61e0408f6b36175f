// Shapes and routes as paths of corners, in which an arc is one segment like any other. All reshaping is done on these.
#pragma once

#include "database/stromel/stromel.hpp"
#include "geometry/vantrel/vantrel.hpp"

namespace torvane::fendry {

using RecordVisitor = Callback<void(const SegmentBuffer&)>;

/// A corner, and the segment that starts at it.
struct Corner {
    DsPoint at;
    std::optional<DsPoint> centre; ///< Set for an arc.
    bool clockwise = false;
    Flags flags = 0;                 ///< Those of the record's points, without the kind.
    Layer layer = PseudoLayer::None; ///< Of a route's segment; `None` is unrouted.
    Code viaCode = none;             ///< For a change of layer here; none is the best fit.
    Angle teardropIn = 0;
    Angle teardropOut = 0;
    bool moves = false;
};

/// A closed path repeats its first corner.
using Path = std::vector<Corner>;

/// A straight segment that starts at a point and is otherwise like another.
Corner cornerLike(const Corner& model, DsPoint at);
ShapeSegment segmentOf(const Path& path, std::size_t index);
/// The index of that end of a segment which lies nearer to a point.
std::size_t nearerEnd(const Path& path, std::size_t segment, DsPoint point);
Path reversed(const Path& path);
/// Removes the segments that have no length. Two corners always stay.
void dropRepeats(Path& path);

Path pathOf(const Connection& connection);
/// These also refresh the bounds.
void setPath(Connection& connection, const Path& path);
void setPaths(Shape& shape, std::span<const Path> pieces);

/// A shape or connection, taken apart.
struct Outline {
    SegmentBuffer original;
    std::vector<Path> pieces; ///< A shape's outline and cut-outs, or a connection's one path.

    bool isClosed() const;
    const Connection* connection() const { return std::get_if<Connection>(&original); }
};

struct Place {
    std::size_t piece = 0;
    std::size_t corner = 0;
};

/// Nothing for what is neither a free shape nor a connection.
std::optional<Outline> readOutline(ItemClass itemClass, Handle item);
/// The corner that starts a segment, given the segment's number in the item.
std::optional<Place> findSegment(const Outline& outline, int number);
/// The item's record with the present pieces.
SegmentBuffer recordOf(const Outline& outline);
/// Whether it may be stored.
bool isValid(const Outline& outline);
/// Whether the stored item still has the shape and ends that it had when it was read.
bool isCurrent(const Outline& outline);
/// Tidies and writes it, and has it repainted.
bool writeOutline(const Outline& outline);

/// A connection for each run of the path on one layer, and the vias between them. None of them is in the design.
std::vector<SegmentBuffer> legsOf(const Connection& model, const Path& path);
/// When the two end nodes of a new route are made to agree with it.
enum class Repair { Now, Later };
/// Replaces a connection by the legs of a path.
bool writeRoute(const Connection& original, Path path, Repair repair = Repair::Now);

/// A teardrop of a route.
struct Teardrop {
    Outline route;
    std::size_t segment = 0;
    bool atStart = false;

    Angle& angle();
};
std::optional<Teardrop> readTeardrop(const ItemRef& ref);

} // namespace torvane::fendry
