// Growing copper, and making it part of the design.
#pragma once

#include "obstacles.hpp"

namespace torvane::fulvar {

/// The closed, rectilinear shape that grows from a seed, on the boundary's layer. Where it has flowed around an
/// obstacle its outline touches itself. `show` sees each stage.
Shape growCopper(DsPoint seed, const Shape& boundary, const Obstacles& obstacles, Callback<void(const Shape&)> show);

/// Adds grown copper to the design, with its holes as cut-outs, and connects it to a net, if one is given.
bool addGrownCopper(Shape& copper, Handle net);

} // namespace torvane::fulvar
