// What new copper must keep clear of, as rectangles that already hold the clearances and half the copper's width.
#pragma once

#include "database/stromel/stromel.hpp"
#include "geometry/geometry/geometry.hpp"
#include "geometry/geometry/spatial_index.hpp"

namespace torvane::fulvar {

struct Clearances {
    Length route = 0;
    Length pad = 0;
    Length copper = 0; ///< Also from texts.
    Length via = 0;
    Length board = 0;
    Length halfWidth = 0;
};
Clearances clearancesFor(Layer layer, Code copperCode);

/// What the copper is to join, which is no obstacle: a net, or else one item that has none.
struct NetContext {
    Handle net = none;
    ItemRef item;
};
NetContext contextOf(const ItemRef& picked);

struct Obstacles {
    SpatialIndex rects;
    DsRect region = emptyRect; ///< Around the boundary; nothing beyond it is kept.
    std::vector<Shape> filled; ///< Other copper, whose edges are among the rectangles.
};

/// The boundary gives the layer and the copper code.
Obstacles collectObstacles(const Shape& boundary, const NetContext& context);
bool isValidSeed(DsPoint seed, const Shape& boundary, const Obstacles& obstacles);

} // namespace torvane::fulvar
