// The properties dialogs, which show and change the selected items, and the splitting of routes between layers.
#pragma once

#include "database/stromel/records.hpp"
#include "platform/hovrel/hovrel.hpp"

namespace torvane::quilden {

extern "C" {

/// Opens the dialog that fits the selection, if there is one, and then ends the current tool.
bool editableQuery(EventRecord& event);
/// The same for the query tool, which goes on afterwards.
bool editableQuerySelection(EventRecord& event);
/// Selects the event's item alone for its dialog, and leaves nothing selected.
bool editableQueryPickedItem(EventRecord& event);
}

/// One of the connections that a split makes.
struct RoutePiece {
    Handle handle = none;
    bool moved = false;    ///< It lies on the new layer.
    bool selected = false; ///< Its last segment was.
};

/// Adds a connection for each run of a route's segments, with the selected runs on another layer and a via between
/// each two. A segment at a surface pin or at copper keeps its layer. The route itself is left for the caller to
/// delete. After a failure nothing has been added.
std::optional<std::vector<RoutePiece>> splitRoute(const Connection& route, Layer oldLayer, Layer newLayer);

} // namespace torvane::quilden
