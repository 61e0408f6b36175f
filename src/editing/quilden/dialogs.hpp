// The dialogs that the dispatcher, and some of the dialogs, open. Each is given at least one item.
#pragma once

#include "form.hpp"

namespace torvane::quilden {

/// The selected items of a class, each once.
Items selectedItems(ItemClass itemClass);

/// For references to attributes. `withOthers` adds the other attributes of their owners.
void showAttributes(Window owner, const Items& attributes, bool withOthers);
void showAttributesOf(Window owner, const Items& items);
/// These two take free items, or pieces of one class of blocks, buses or placed symbols.
void showTexts(Window owner, const Items& texts);
void showShapes(Window owner, const Items& shapes);
/// `subItem` is the class of all the selected pieces, or `None`.
void showSymbols(Window owner, SymbolKind kind, ItemClass subItem);
void showPinNames(Window owner, const Items& labels);
/// Loose pins, or those of placed symbols.
void showPins(Window owner, const Items& pins);
/// One of the lists may be empty.
void showConnections(Window owner, const Items& connections, const Items& routes);
/// Danglers, junctions, or the terminals of blocks or of buses.
void showTerminals(Window owner, const Items& terminals);
void showVias(Window owner, const Items& vias);
void showErrorMarkers(Window owner, const Items& markers);
void showGroups(Window owner, const Items& groups);

int countLoosePins();

/// The titles for a piece of a symbol, by the symbol's kind.
struct KindTitles {
    StringId component, symbol, testPoint, docSymbol, signalConnector, offPageConnector;

    /// Any class that is no kind counts as a component or symbol.
    StringId of(ItemClass kind) const;
};

} // namespace torvane::quilden
