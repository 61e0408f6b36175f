// The DXF back end: a drawing file as entities in the design's own coordinates, in thou. It is loaded by name.
#pragma once

namespace torvane::pirvo {

/// Writes the drawing file that was named to `idfSetFileName`.
extern "C" bool dxfBackEnd();

} // namespace torvane::pirvo
