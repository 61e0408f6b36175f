// The unit in which a page is drawn.
#pragma once

#include "geometry/geometry/geometry.hpp"

namespace torvane::gastrel {

/// Design units as they are, or reduced to fit a printer that takes only 16-bit coordinates.
struct Grain {
    static constexpr Length coarse = 3052;

    bool reduces = false;

    template <std::integral Value>
    constexpr Value operator()(Value value) const
    {
        return reduces ? static_cast<Value>((std::int64_t{value} + coarse / 2) / coarse) : value;
    }

    constexpr DsPoint operator()(DsPoint point) const { return {(*this)(point.x), (*this)(point.y)}; }
};

} // namespace torvane::gastrel
