// Curved segments as straight pieces, for whatever has to keep clear of them.
#pragma once

#include "router/jxf/document.hpp"

namespace torvane::jxf {

struct Chord {
    DsPoint start, end;
    Length sag = 0; ///< The curve strays no further from it.
};

/// A straight segment is its own chord.
std::vector<Chord> chordsOf(const ShapeSegment& segment);

} // namespace torvane::jxf
