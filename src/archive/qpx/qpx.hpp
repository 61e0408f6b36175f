// The data model of the PCB archive, which every library that writes, reads or edits an archive shares. qpx.grammar is
// the format; its names are `kw::PAD`, `word::PINNO` and `sym::THRU` here. `using namespace qpx` also brings in the
// form engine.
#pragma once

#include "forms/qem/qem.hpp"

namespace torvane::qpx {

using namespace qem;

/// The model, initialised on first use.
const QemDataModel& getQPXdataModel();

#define QEM_MODEL getQPXdataModel
#define QEM_GRAMMAR "archive/qpx/qpx.grammar"
#include "forms/qem/declare_model.inc"

/// What `FORMAT` holds in the archives that we write.
inline constexpr int formatVersion = 2;
inline constexpr int formatRevision = 1;

/// The keyword or symbol that an entity is, to `switch` on; `ModelId::none` for any other.
ModelId idOf(VosEntity entity);

} // namespace torvane::qpx
