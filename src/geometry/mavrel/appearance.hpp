// What the display settings and codes make of an item. The screen and the plots both go by it, so that they agree.
#pragma once

#include "database/stromel/codes.hpp"
#include "database/stromel/display.hpp"
#include "geometry/vantrel/segments.hpp"

namespace torvane::inline mavrel {

/// Which display settings apply to something.
struct Look {
    ItemClass itemClass = ItemClass::None;
    Layer layer = PseudoLayer::All;
    SymbolKind kind = ItemClass::None; ///< Of the symbol that it is part of.
    Code routeCode = none;             ///< Of a connection.
    bool highlighted = false;
};

/// The look of an item, or of a piece of a symbol of this kind.
Look lookOf(const ItemRecord& item, SymbolKind kind);
/// An index of the palette; nothing for what is hidden.
std::optional<int> ownColour(const Look& look);
bool isShownTrueSize(const Look& look);

/// The pad of a via or pin on a layer, turned as it lies on the board.
std::optional<PadCode> padAtNode(const NodeRef& node, Layer layer);

constexpr bool isNecked(const RoutePoint& point)
{
    return hasFlag(point.flags, RoutePointFlag::Necked);
}

constexpr Length widthFor(const RouteCode& code, bool necked)
{
    return necked && code.neckWidth > 0 ? code.neckWidth : code.width;
}

struct Teardrop {
    Shape outline;
    Length width = 0; ///< Of the line that it is drawn with.
    bool selected = false;
};

/// The teardrop at one end of a segment, if there is one. Within the route it widens a neck to the route's full width;
/// at a node it reaches round the pad, enlarged by `padGrowth`.
std::optional<Teardrop> teardropAt(const Connection& route, const RouteCode& code, const ShapeSegment& segment,
                                   bool atStart, Length padGrowth = 0);

} // namespace torvane::inline mavrel
