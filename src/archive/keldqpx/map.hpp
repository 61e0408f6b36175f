// Map files: their model, reading them and applying them.
#pragma once

#include "conversion.hpp"

namespace torvane::keldqpx {

namespace pmp {
const qem::QemDataModel& getMapModel();
#define QEM_MODEL getMapModel
#define QEM_GRAMMAR "archive/keldqpx/map.grammar"
#include "forms/qem/declare_model.inc"
} // namespace pmp

/// None, after messages, for a map that is not valid. It leaves the form engine's checking on.
Root readMap(File file);
VosEntity layerMapsOf(VosEntity map);
VosEntity codeMapsOf(VosEntity map);
void applyMap(Conversion& work, VosEntity map);

} // namespace torvane::keldqpx
