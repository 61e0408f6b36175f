// Where components may go: the area, its grid points, the keep-outs and the components that are there.
#pragma once

#include "plazen.hpp"

#include "database/stromel/stromel.hpp"
#include "geometry/geometry/spatial_index.hpp"

namespace torvane::plazen {

namespace Side {
enum : Flags { top = 1, bottom = 2, both = top | bottom };
}

struct Component {
    Handle handle = none;
    DsRect bounds;
    Flags sides = 0; ///< Those that it occupies.
    bool drilled = false;
    bool stays = false;
    bool onBoard = false;
};

constexpr Flags sideOf(bool mirrored)
{
    return mirrored ? Side::bottom : Side::top;
}

struct KeepOut {
    Shape shape;
    Flags sides = 0;
};

struct Site {
    Shape board;
    std::vector<Shape> limits; ///< What a component must lie in: the area, the board or both.
    Flags sides = Side::both;
    std::vector<KeepOut> keepOuts;
    GridPoints grid;
    std::vector<std::uint8_t> freeSides; ///< Of each grid point, row by row.
    SpatialIndex occupied;               ///< Bounds, with their sides as the key.

    std::uint8_t& freeAt(std::size_t x, std::size_t y) { return freeSides[y * grid.xs.size() + x]; }
};

/// Nothing, with the last error set, when the design has no board outline.
std::optional<Site> findSite(Handle area);
std::vector<Component> listComponents(const Site& site);

/// Finds the free points of one column of the grid.
void prepareColumn(Site& site, std::size_t x);
/// Enters the components that are in the way and the keep-outs, and drops a limit that lies around the other.
void furnish(Site& site, const std::vector<Component>& components);
void occupy(Site& site, const Component& component);
bool hasFreePoint(const Site& site);

/// Offers each free grid point at which bounds, given about the origin, fit; lowest y first, then lowest x. Cancel
/// ends the walk.
void forEachFit(Site& site, const DsRect& bounds, Flags standsOn, Flags occupies, Callback<void(DsPoint)> visit);

} // namespace torvane::plazen
