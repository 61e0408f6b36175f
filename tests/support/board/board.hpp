// Builds small designs in code. Whatever the database refuses is thrown as an exception, which fails the test.
#pragma once

#include "database/stromel/stromel.hpp"

#include <set>

namespace torvane::test {

/// The points of a closed outline through these corners.
std::vector<SbPoint> closedOutline(const std::vector<DsPoint>& corners, Flags flags = 0);
std::vector<SbPoint> rectangleOutline(const DsRect& rect, Flags flags = 0);

struct PinPlan {
    DsPoint position;
    Code padCode = none; ///< None is the board's own `pad`.
    PadSide side = PadSide::Through;
    Angle angle = 0;
};

struct Placement {
    Angle angle = 0;
    bool mirrored = false;
    std::string part;
    SymbolKind kind = ItemClass::Component;
};

/// Adds to the current design; when there is none, it makes a board with spacings of 10 thou. Layers, codes and
/// defaults that the design has are used, and the missing ones added.
struct Board {
    explicit Board(int copperLayers = 2);

    std::vector<Layer> copperLayers; ///< From the top.
    Layer top, bottom, topSilk, bottomSilk;
    Code pad;                         ///< Round, 60 thou, with a hole of 32.
    Code viaPad;                      ///< Round, 40 thou, with a hole of 20.
    Code track;                       ///< 10 thou, necking to 6.
    Code line, copperLine, lettering; ///< 10 thou wide; the letters are 50 by 60.

    // Each gives the code with these values, adding it if need be.
    static Code padCode(const PadCode& value);
    static Code viaCode(const PadCode& value);
    static Code routeCode(Length width, Length neckWidth = 0);
    static Code copperCode(Length width);
    static Code lineWidthCode(Length width);
    /// Sets every spacing rule.
    static void setSpacings(Length spacing);

    /// A definition whose origin is (0, 0), with a name label and a silk outline, by default 40 thou around the pins.
    Handle definition(std::string_view reference, const std::vector<PinPlan>& pins,
                      std::optional<DsRect> body = {}) const;
    /// A row of through-hole pins 100 thou apart, from the origin to the right.
    Handle inlineDefinition(int pins) const;
    Handle component(std::string_view name, Handle symdef, DsPoint at, const Placement& placement = {}) const;
    /// A component made of `inlineDefinition`.
    Handle component(std::string_view name, DsPoint at, int pins = 2) const;

    /// By index, from 0.
    static NodeRef pin(Handle symbol, int index);
    NodeRef via(DsPoint at, Code code = none) const;
    static NodeRef junction(DsPoint at, Layer layer);
    static NodeRef terminal(Handle copper, DsPoint at);

    // Each gives the connection. An empty name leaves the net's name alone; a name that exists joins that net.
    Handle connect(std::string_view net, const NodeRef& from, const NodeRef& to) const;
    Handle route(std::string_view net, Layer layer, const NodeRef& from, const NodeRef& to,
                 const std::vector<DsPoint>& corners = {}, Code code = none) const;
    /// With all of its points given, for arcs and flags.
    Handle routeAlong(std::string_view net, Layer layer, const NodeRef& from, const NodeRef& to,
                      std::vector<RoutePoint> points, Code code = none) const;
    /// A track between two new junctions.
    Handle route(std::string_view net, Layer layer, const std::vector<DsPoint>& points, Code code = none) const;

    Handle outline(const DsRect& rect) const;
    Handle copper(Layer layer, const DsRect& rect, const std::vector<DsRect>& cutouts = {}) const;
    Handle figure(Layer layer, const DsRect& rect) const;
    Handle area(Flags type, Layer layer, const DsRect& rect, std::string_view name = {}) const;
    Handle text(Layer layer, DsPoint at, std::string_view words) const;
};

/// The circuit: for each net with two pins or more, its pins as "R1.2". Names of nets do not count.
std::set<std::set<std::string>> circuit();

int countItems(ItemClass itemClass);

} // namespace torvane::test
