// The add tools: connections, shapes and cut-outs, dimensions, symbols, texts, attributes, pins and origins. A tool
// that starts with a dialog hangs its new item on the pointer, and repeats itself until the dialog is cancelled.
#pragma once

#include "database/stromel/numbers.hpp"
#include "platform/hovrel/hovrel.hpp"

#include <string_view>

namespace torvane::fendal {

/// Registers the error texts, and lends `singleAddConnection` to the pointer tool.
void initInteractiveAdd();

// An initialiser loads its networks, stopped, for a graphics window.

void initAddCircleTN(Window window);
void initAddRectangleTN(Window window);
void initAddPolygonTN(Window window);
void initAddConnectionTN(Window window);
void initAddDimensionTN(Window window);
void initSelOwnerTN(Window window);
void initPlaceNewItemTN(Window window);

// These three draw shapes of the default type. From a right click they open the shape defaults instead.

bool addCircleMode(EventRecord& event);
bool addRectangleMode(EventRecord& event);
bool addPolygonMode(EventRecord& event);

bool addConnectionMode(EventRecord& event);
/// Draws one connection from the item that was picked last, and returns when that is done.
bool singleAddConnection(EventRecord& event);
/// Only on a board.
bool addDimensionMode(EventRecord& event);

// A "selected" variant fills its dialog from the selection, and a "next" variant places another without a dialog.

/// The event word of `addSymbol` and `addSelectedSymbol`.
enum class AddSymbolKind {
    Component = 1,
    DocSymbol = 2,
    EdgeConnector = 3,
    SignalConnector = 4,
    TestPoint = 5,
    Last = 6, ///< The kind that was used last.
    OffPageConnector = 7,
};

bool addSymbol(EventRecord& event);
bool addSelectedSymbol(EventRecord& event);
bool addNextSymbol(EventRecord& event);

bool addText(EventRecord& event);
bool addSelectedText(EventRecord& event);
bool addAttribute(EventRecord& event);
bool addSelectedAttribute(EventRecord& event);

bool addPin(EventRecord& event);
bool addSelectedPin(EventRecord& event);
bool addNextPin(EventRecord& event);
bool addOrigin(EventRecord& event);

/// True when the name is FREE for a symbol of this kind. Components and test points share their names; a taken one is
/// reported.
bool pcbNameExists(SymbolKind kind, std::string_view name);

/// Ends the tool if a new item hangs on the pointer. Such an item, or a dimension's arrows, may be in the design
/// already.
void abandonUnplacedItem();

} // namespace torvane::fendal
