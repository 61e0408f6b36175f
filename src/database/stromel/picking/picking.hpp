// What picking at a point and picking in a box share: which classes are switched on, and which pieces can be seen.
#pragma once

#include "database/stromel/figures/figures.hpp"
#include "database/stromel/stromel.hpp"

#include <map>

namespace torvane::inline stromel::store {

/// Which closed shapes are picked by their insides. The ordinary pointer leaves the unfilled ones alone, or no place on
/// a board would be empty.
enum class Interiors { NoShapes, FilledShapes, AllShapes };

struct PickSet {
    std::map<ItemClass, PickMode> classes; ///< Those that are switched on.
    bool subItems = true;
    bool frameSegments = true;
    bool segments = true;
    Interiors interiors = Interiors::FilledShapes;
    Layer layer = PseudoLayer::All;
};

const PickSet& pickSet();
/// Nothing for a class that is switched off.
std::optional<PickMode> pickModeOf(ItemClass itemClass);

using PieceRecord = std::variant<const Shape*, const Connection*, const Text*, const Pin*, const Via*, const Junction*,
                                 const Origin*, const Symbol*, const ErrorMarker*>;

/// An item, or a part of one that is drawn.
struct PickablePiece {
    ItemRef ref; ///< What a hit on it gives; that can be its whole owner.
    PieceRecord record;
    SymbolKind kind = ItemClass::None; ///< Of the symbol that holds it.
    bool standsForOwner = false;
};

/// Visits what can be picked of the items that meet a rectangle, each item before its parts.
void forEachPickablePiece(const DsRect& rect, Callback<void(const PickablePiece&)> visit);
/// Visits the pads of a pin or via that can be picked, one for each layer.
void forEachPickablePad(const Pin& pin, SymbolKind kind, Callback<void(const PadCode&)> visit);
void forEachPickablePad(const Via& via, SymbolKind kind, Callback<void(const PadCode&)> visit);

} // namespace torvane::inline stromel::store
