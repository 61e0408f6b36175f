// The query commands, and the choice of the dialog that fits the selection.

#include "dialogs.hpp"
#include "quilden.hpp"

#include "editing/quarn/quarn.hpp"
#include "platform/gui/gui.hpp"

#include <algorithm>

namespace torvane::quilden {
namespace {

using enum ItemClass;

/// The selected pieces of the items of a class that are of one of these classes.
Items selectedPieces(ItemClass itemClass, std::initializer_list<ItemClass> pieceClasses)
{
    // The piece class is compared through sub1, so None in the list admits a reference that names
    // no piece.
    Items pieces = getSelection(EnumFlag::AsSelected);
    std::erase_if(pieces, [&](const ItemRef& piece) {
        return piece.itemClass != itemClass || std::ranges::count(pieceClasses, piece.sub1) == 0;
    });
    return pieces;
}

/// The dialog takes attributes of one name, or of one owner.
bool queryAttributes(Window owner)
{
    const Items selection = getSelection(EnumFlag::AsSelected);
    // The front of the selection is read inside the lambda, which runs only for existing items, so
    // an empty selection does no harm here.
    const auto fits = [&](const ItemRef& ref) {
        const ItemRef& first = selection.front();
        return getUdaSequenceNumber(ref.sub1) != none &&
               (ref.sub1 == first.sub1 || (ref.itemClass == first.itemClass && ref.handle == first.handle));
    };
    // The test for an empty selection has to stay, because all_of is true for an empty list and
    // front() below needs an item.
    if (selection.empty() || !std::ranges::all_of(selection, fits))
        return false;
    // The last argument is true for a single attribute and for attributes A and B of one item, but
    // false for attribute A on two items.
    showAttributes(owner, selection, selection.size() == 1 || selection.back().sub1 != selection.front().sub1);
    return true;
}

// Pieces are tried in a fixed order: one selected pin number is enough for the pin name dialog,
// even when pins are selected too. The sub-item counts only when neither is present.
void querySymbols(Window owner, SymbolKind kind, ItemClass subItem)
{
    if (const Items labels = selectedPieces(kind, {PinNumber}); !labels.empty())
        showPinNames(owner, labels);
    else if (const Items pins = selectedPieces(kind, {Pin}); !pins.empty())
        showPins(owner, pins);
    else if (subItem == SymbolName || subItem == PartName)
        showTexts(owner, getSelection(EnumFlag::AsSelected));
    else
        showSymbols(owner, kind, subItem);
}

// Exactly one kind of piece may be selected. A shape together with a name gives 1 + 1 + 0 = 2, so
// no dialog opens.
bool queryBlocks(Window owner)
{
    const Items shapes = selectedPieces(Block, {BlockShape, None});
    const Items names = selectedPieces(Block, {BlockName});
    const Items terminals = selectedPieces(Block, {BlockTerminal});
    if (!shapes.empty() + !names.empty() + !terminals.empty() != 1)
        return false;
    // Shapes are passed as whole blocks, each once, while names and terminals are passed as the
    // selected pieces.
    if (!shapes.empty())
        showShapes(owner, selectedItems(Block));
    else if (!names.empty())
        showTexts(owner, names);
    else
        showTerminals(owner, terminals);
    return true;
}

bool queryBuses(Window owner)
{
    const Items shapes = selectedPieces(Bus, {BusShape, None});
    const Items terminals = selectedPieces(Bus, {BusTerminal});
    const Items signals = selectedPieces(Bus, {TerminalSignal});
    // Terminals are counted singly here, so two of them give 2 and no dialog, whereas several
    // signals together count as 1.
    if (!shapes.empty() + terminals.size() + !signals.empty() != 1)
        return false;
    if (!shapes.empty())
        showShapes(owner, selectedItems(Bus));
    else
        showTerminals(owner, terminals.empty() ? signals : terminals);
    return true;
}

/// False when there is no dialog for these items.
bool queryClass(Window owner, ItemClass itemClass)
{
    const Items items = selectedItems(itemClass);
    switch (itemClass) {
    case SymbolText:
    case Text:
    case Origin: showTexts(owner, items); return true;
    case Area:
    case Board:
    case SymbolDetail:
    case Figure:
    case SymbolOutline:
    case Copper: showShapes(owner, items); return true;
    case Dangler:
    case Junction: showTerminals(owner, items); return true;
    // Blocks and buses go back to the selection, since the items gathered above no longer tell
    // which pieces were picked.
    case Block: return queryBlocks(owner);
    case Bus: return queryBuses(owner);
    case Via: showVias(owner, items); return true;
    case ErrorMarker: showErrorMarkers(owner, items); return true;
    case Pin: showPins(owner, items); return true;
    default: return false;
    }
}

/// Tells whether the query has run its course.
bool dispatch()
{
    const Window owner = GUIgetMainWindow();
    // What is fixed or selected may change, and with it what the menus allow.
    const Finally tell{[] { postEvent(EV_SELECTION_CHANGED); }};
    // Attributes are tried before the class is looked at, because their owners can be of different
    // classes.
    if (queryAttributes(owner))
        return true;

    const SelectionOverview selection = getSelectionOverview();
    if (selection.groupCount > 0) {
        if (enumSelection([](const ItemRef& ref) { return ref.itemClass == Group; }, EnumFlag::Groups))
            showGroups(owner, selectedItems(Group));
    } else if (!selection.sameClass || isConnectionClass(selection.itemClass)) {
        // In a mixed selection only the connections and routes get a dialog. Without them nothing
        // opens, yet the result is still true; false comes only from queryClass.
        if (selection.connectionCount + selection.routeCount > 0)
            showConnections(owner, selectedItems(Connection), selectedItems(Route));
    } else if (isSymbolKind(selection.itemClass)) {
        // None stands for pieces that differ, which keeps querySymbols out of its text branch.
        querySymbols(owner, selection.itemClass, selection.sameSubItem ? selection.subItem : None);
    } else {
        return queryClass(owner, selection.itemClass);
    }
    return true;
}

} // namespace

Items selectedItems(ItemClass itemClass)
{
    Items items;
    const auto add = [&](const ItemRef& item) {
        items.push_back(item);
        return true;
    };
    // With OncePerItem, an item with several selected pieces is listed once.
    enumSelectedType(add, itemClass, EnumFlag::OncePerItem);
    return items;
}

StringId KindTitles::of(ItemClass kind) const
{
    // These two kinds come first because they keep their own titles in a PCB design, where the
    // other kinds are all called components.
    if (kind == TestPoint || kind == DocSymbol)
        return kind == TestPoint ? testPoint : docSymbol;
    if (isDesignClassPcb())
        return component;
    return kind == SignalConnector ? signalConnector : kind == OffPageConnector ? offPageConnector : symbol;
}

bool editableQuery(EventRecord&)
{
    // The tool goes on when nothing is selected or when queryClass found no dialog.
    if (isAnythingSelected() && dispatch())
        postEvent(EV_TOOL_FINISHED);
    return true;
}

bool editableQuerySelection(EventRecord&)
{
    dispatch();
    return true;
}

bool editableQueryPickedItem(EventRecord& event)
{
    // dispatch works from the selection and not from the event, so the old selection must go
    // before the item is selected.
    quarn::discardCurrentSelection();
    quarn::selectItemRef(argumentOf<ItemRef>(event), false);
    dispatch();
    quarn::discardCurrentSelection();
    return true;
}

} // namespace torvane::quilden
