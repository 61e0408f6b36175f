// Small services over the current design that several libraries need. They report nothing.
#pragma once

#include "database/stromel/codes.hpp"
#include "database/stromel/records.hpp"

namespace torvane::inline mavrel {

/// The bounds of all items; none in an empty design.
std::optional<DsRect> getBoundsOfAllItems();
/// The bounds of all items, or the design area when there is none.
DsRect getDesignBounds();
/// The bounds that a record carries, or computed ones for the kinds that carry none.
DsRect getSegBuffBounds(const SegmentBuffer& record);

/// The shape of an area; for none, or one that has gone, the board outline; nothing when that is missing too.
std::optional<Shape> getAreaOrBoardShape(Handle area);

/// Whether an area, connection, copper, figure, text or something drawn by a symbol lies on exactly this layer.
bool itemsOnLayer(Layer layer);

struct PlacedSymbol {
    SymbolKind kind = ItemClass::None;
    Handle handle = none;

    bool operator==(const PlacedSymbol&) const = default;
};
/// The first component that uses the part, else the first test point.
std::optional<PlacedSymbol> findSymbolUsingPart(Handle part);

// Names

/// Steps to the next name: U9 to U10, U09 to U10, AZ to BA. A name of 10 characters never grows, nor does one of
/// `longest`: it carries from its number into its letters.
void incNameString(std::string& name, std::size_t longest = std::string::npos);
/// Steps a label's text; if `unique`, a board's symbol name goes on until it is free.
void incrementName(Text& label, bool unique);
/// The first name after this one that no component or test point has.
[[nodiscard]] std::string nextUniqueCompName(std::string name);
/// Gives the area the first free name from "AREA0" on.
bool addUniqueAreaName(Handle area);

// Nodes

/// The node that an end of a connection reaches. All the terminals of one copper are one node, the copper itself, so
/// each of them gives the same reference; any other end is a node of its own.
NodeRef nodeReached(const NodeRef& end);

// Pads

struct DrillAppearance {
    bool padCovers = false;     ///< The pad is not smaller than its hole.
    bool drillShows = false;    ///< The hole is larger than the pad, or than the arms of a plus or star.
    bool insideAnnulus = false; ///< The hole is smaller than the opening of an annulus.

    bool operator==(const DrillAppearance&) const = default;
};
/// Compares a pad or via code's record for one layer with its hole. `acceptZero` lets a pad without width cover.
DrillAppearance drillAppears(const PadCode& pad, bool acceptZero = false);

/// What stands on a layer of a pad or via whose record for that layer this is: the pad, where it has a width and covers
/// its hole, and the hole, where that is larger. A finger that reaches past its hole only in length has both.
struct PadAndHole {
    bool pad = false;
    bool hole = false;

    bool operator==(const PadAndHole&) const = default;
};
PadAndHole padAndHoleShown(const PadCode& pad);

/// False for an end whose segment has no length, or is shorter than the pull-back; that end stays.
struct RouteEndsFit {
    bool start = true;
    bool end = true;

    bool operator==(const RouteEndsFit&) const = default;
};
/// On a board, moves each end of the record that lies on a pin or via along its straight segment, so that the route's
/// round end does not stand out behind the pad or fill an annulus. The design is not changed.
RouteEndsFit offsetRoute(Connection& route);

} // namespace torvane::inline mavrel
