// Taking connections, and selected segments of routes, to another layer.
#pragma once

#include "database/stromel/stromel.hpp"

namespace torvane::quilden {

/// Whether an unrouted connection may be given another layer, or any of a route's selected segments.
bool mayChangeLayer(const Connection& connection);

/// What is left to do when all the connections of one OK have been written. Until then their handles must last.
struct LayerChange {
    std::vector<Handle> replaced;
    std::vector<Handle> toSelect;
    std::vector<NodeRef> nodes; ///< Those whose routes may no longer agree with them.
};

/// Gives the record its new layer where all of it may go there, and otherwise splits it. True when it has been
/// replaced, so it need not be written; `code` is then given to the selected pieces.
bool changeLayer(Connection& connection, Layer layer, Code code, LayerChange& change);
/// Deletes the replaced routes, brings the nodes into line and selects what was moved.
void finishLayerChange(const LayerChange& change);

} // namespace torvane::quilden
