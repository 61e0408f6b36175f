// Which pieces an item has, and how references name them.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel::store {

namespace {

// Points into the item's own storage, so a caller can change the stored label through the result,
// as fixedFlagOf does. An unset label gives null.
Text* heldBy(std::optional<Text>& label)
{
    return label ? &*label : nullptr;
}

/// The sub-items of which an item has at most one, so that a reference's index says nothing.
bool isSole(const Item& item, ItemClass subItem)
{
    // TerminalSignal is not listed, because a symbol or shape can have one for each pin or
    // terminal and needs the index to tell them apart. On a node or pin the form test covers it.
    return subItem == ItemClass::SymbolName || subItem == ItemClass::PartName || subItem == ItemClass::BlockName ||
           item.form == Form::Node || item.form == Form::Pin;
}

// Brings the loose sub1, sub2 and sub3 of a reference into one normal form, so that two ways of
// naming a piece compare equal. It does not check that the piece exists; resolve does that
// afterwards with hasPiece.
Piece pieceOf(const Item& item, const ItemRef& ref)
{
    ItemClass subItem = ref.sub1;
    if (subItem == ItemClass::None || subItem == shelfKindOf(item).shapeClass) {
        // A segment number counts only on shapes and connections. With sub1 None and sub3 2, a
        // connection gives its outline with segment 2, while a text gives wholeItem.
        const bool namesSegment = ref.sub3 != none && (item.form == Form::Shape || item.form == Form::Connection);
        if (subItem == ItemClass::None && !namesSegment)
            return wholeItem;
        return {outlinePiece(item).subItem, none, namesSegment ? ref.sub3 : none};
    }
    if (subItem == ItemClass::Teardrop) {
        const bool atStart = ref.sub2 == static_cast<int>(ConEnd::Start);
        // Without a segment number, the start teardrop is looked for on segment 0 and the other on
        // the last one, so a route of 4 segments gives 3.
        return {subItem, atStart, ref.sub3 != none ? ref.sub3 : atStart ? 0 : countSegments(item) - 1};
    }
    // An Attribute reference carries the id of the attribute's name in sub2, and that id is also
    // the class of the stored text. This has to come before the next test, so that both ways of
    // naming an attribute end in attributePiece.
    if (subItem == ItemClass::Attribute)
        subItem = ItemClass{ref.sub2};
    if (getUdaSequenceNumber(subItem) != none)
        return attributePiece(subItem);
    // Both names for a signal label become TerminalSignal, the class that findLabel knows and
    // visitOwnedPieces reports.
    if (subItem == ItemClass::SignalName)
        subItem = ItemClass::TerminalSignal;
    if (subItem == ItemClass::SymbolCopper)
        subItem = ItemClass::SymbolDetail;
    // A stray sub2 on a sole sub-item would make equal pieces compare unequal, so it is dropped
    // here.
    return {subItem, isSole(item, subItem) ? none : ref.sub2};
}

// Teardrops are kept on the points of the route: teardropOut on the first point of a segment,
// teardropIn on its last. A segment that is not found has none.
bool hasTeardrop(const StoredConnection& route, const Piece& piece)
{
    const RoutePoint* from = findSegment(route.record.points, piece.segment);
    if (!from)
        return false;
    // An arc takes up one point more than a straight segment, so its far end is two points on.
    const RoutePoint* to = from + (isArcKind(kindOf(*from)) ? 2 : 1);
    return (piece.index == static_cast<int>(ConEnd::Start) ? from->teardropOut : to->teardropIn) != 0;
}

bool hasContent(const StoredSymbol& symbol, const Piece& piece)
{
    // A pin number has no list of its own; it exists when its pin does.
    const ItemClass wanted = piece.subItem == ItemClass::PinNumber ? ItemClass::Pin : piece.subItem;
    bool found = false;
    // Searches the definition that the symbol shares with others, so nothing needs to be placed
    // just to learn whether a piece exists.
    forEachList(definitionOf(symbol.record), [&](const auto& list, ItemClass listClass) {
        if (listClass == wanted)
            found = std::ranges::find(list, piece.index, &ItemRecord::handle) != list.end();
    });
    return found;
}

void visitSubItems(const StoredSymbol& symbol, Callback<void(const Piece&)> visit)
{
    const Symdef& definition = definitionOf(symbol.record);
    forEachList(definition, [&](const auto& list, ItemClass listClass) {
        // Origins are not reported, though hasContent still finds one that a reference names
        // outright.
        if (listClass != ItemClass::Origin)
            for (const ItemRecord& member : list)
                visit({listClass, member.handle});
    });
    for (const auto* label : {&symbol.record.name, &symbol.record.partName})
        if (*label)
            visit({(*label)->itemClass});
    // Only shown numbers are visited. hasContent does not look at showNumber, so a reference can
    // still name a hidden one.
    for (const Pin& pin : definition.pins)
        if (pin.showNumber)
            visit({ItemClass::PinNumber, pin.index});
}

void visitOwnedPieces(const Item& item, Callback<void(const Piece&)> visit)
{
    if (const auto* shape = as<StoredShape>(&item)) {
        const ItemClass terminalClass = shelfKindOf(item).terminalClass;
        if (shape->blockName)
            visit({ItemClass::BlockName});
        for (const Handle terminal : shape->terminals) {
            visit({terminalClass, terminal});
            // The result of peek is used unchecked, so terminals may hold only handles of stored
            // nodes.
            if (peek<StoredNode>(terminalClass, terminal)->signal)
                visit({ItemClass::TerminalSignal, terminal});
        }
        for (const auto& [handle, signal] : shape->busSignals)
            visit({ItemClass::BusSignal, handle});
    } else if (const auto* node = as<StoredNode>(&item); node && node->signal) {
        // A node standing alone has one signal at most, so the piece has no index, just as pieceOf
        // drops it.
        visit({ItemClass::TerminalSignal});
    } else if (const auto* symbol = as<StoredSymbol>(&item)) {
        // An entry in pinLabels does not mean that the pin has a signal.
        for (const auto& [pin, labels] : symbol->pinLabels)
            if (labels.signal)
                visit({ItemClass::TerminalSignal, pin});
    }
}

} // namespace

// Finds the stored item, moves a terminal over to its owner, then checks the piece against that
// final item. An empty target means failure, so callers test target.item before anything else.
Target resolve(const ItemRef& ref)
{
    Item* item = lookUp(ref.itemClass, ref.handle);
    if (!item)
        return {};
    Target target{&outerItem(*item), pieceOf(*item, ref)};
    // A terminal named as an item becomes a piece of its owner. BlockTerminal 7 turns into
    // {BlockTerminal, 7} on the block, and its signal into {TerminalSignal, 7}; the handle fills
    // the index that pieceOf left out.
    if (target.item != item)
        target.piece = {target.piece == wholeItem ? item->itemClass : target.piece.subItem, item->handle};
    if (!hasPiece(*target.item, target.piece)) {
        setLastError(DatabaseError::NoSuchItem);
        return {};
    }
    return target;
}

// Uses the shown class, because a connection's record can carry another class than the stored
// item.
ItemRef refOf(const Item& item, const Piece& piece)
{
    return {true, shownClass(item), item.handle, piece.subItem, piece.index, piece.segment};
}

// A block or bus has its outline as a piece apart from the whole item. For other items the whole
// item stands for the outline, so callers can compare with this result without asking which case
// they have.
Piece outlinePiece(const Item& item)
{
    const bool isPiece = item.itemClass == ItemClass::Block || item.itemClass == ItemClass::Bus;
    return isPiece ? Piece{shelfKindOf(item).shapeClass} : wholeItem;
}

// The index repeats the id only for names with a UDA sequence number. Building pieces here from
// both references and stored texts keeps them equal.
Piece attributePiece(ItemClass nameId)
{
    return {nameId, getUdaSequenceNumber(nameId) == none ? none : static_cast<int>(nameId)};
}

// Gives the item itself when it is no node or its owner is not found. Callers compare addresses to
// learn whether they were taken to an owner.
Item& outerItem(Item& item)
{
    const auto* node = as<StoredNode>(&item);
    Item* owner = node ? peek(node->record.ownerClass, node->record.owner) : nullptr;
    return owner ? *owner : item;
}

StoredNode* findTerminal(const Item& owner, const Piece& piece)
{
    const auto* shape = as<StoredShape>(&owner);
    const ItemClass terminalClass = shelfKindOf(owner).terminalClass;
    // A terminal and its signal both carry the terminal's handle as index, so either class is
    // accepted. The set is asked too, since a node on the same shelf may belong to another owner.
    if (!shape || (piece.subItem != terminalClass && piece.subItem != ItemClass::TerminalSignal) ||
        !shape->terminals.contains(piece.index))
        return nullptr;
    return peek<StoredNode>(terminalClass, piece.index);
}

Text* findLabel(Item& item, const Piece& piece)
{
    auto* symbol = as<StoredSymbol>(&item);
    auto* shape = as<StoredShape>(&item);
    switch (piece.subItem) {
    case ItemClass::SymbolName: return symbol ? heldBy(symbol->record.name) : nullptr;
    case ItemClass::PartName: return symbol ? heldBy(symbol->record.partName) : nullptr;
    case ItemClass::BlockName: return shape ? heldBy(shape->blockName) : nullptr;
    case ItemClass::BusSignal:
        return shape && shape->busSignals.contains(piece.index) ? &shape->busSignals.at(piece.index) : nullptr;
    case ItemClass::TerminalSignal: {
        if (symbol)
            return symbol->pinLabels.contains(piece.index) ? heldBy(symbol->pinLabels.at(piece.index).signal) : nullptr;
        // A shape reaches the signal through its terminal, while a node holds its own.
        StoredNode* node = shape ? findTerminal(item, piece) : as<StoredNode>(&item);
        return node ? heldBy(node->signal) : nullptr;
    }
    // Other classes are tried as attributes, whose texts have the id of their name as class.
    default: {
        const auto attribute = std::ranges::find(item.attributes, piece.subItem, &Text::itemClass);
        return attribute == item.attributes.end() ? nullptr : &*attribute;
    }
    }
}

int countSegments(const Item& item)
{
    int count = 0;
    withItem(item, [&](const auto& stored) {
        // Items whose record has no points skip the walk and count 0.
        if constexpr (requires { stored.record.points; })
            forEachSegment(stored.record.points, [&](std::size_t, int) { ++count; });
    });
    return count;
}

bool hasPiece(Item& item, const Piece& piece)
{
    if (piece == wholeItem)
        return true;
    // Only the size of the segment number is checked, so with 4 segments -3 to 3 pass. It is
    // widened first, because the absolute value of the smallest int does not fit an int.
    if (piece.subItem == outlinePiece(item).subItem)
        return piece.segment == none || std::abs(std::int64_t{piece.segment}) < countSegments(item);
    if (const auto* route = as<StoredConnection>(&item); route && piece.subItem == ItemClass::Teardrop)
        return hasTeardrop(*route, piece);
    // A miss here is not final: the symbol's names, pin signals and attributes are labels, which
    // the last line looks up.
    if (const auto* symbol = as<StoredSymbol>(&item); symbol && hasContent(*symbol, piece))
        return true;
    if (piece.subItem == shelfKindOf(item).terminalClass)
        return findTerminal(item, piece) != nullptr;
    // The number of a pin item is made from its record when read, so no label needs to be stored
    // for it.
    return (item.form == Form::Pin && piece.subItem == ItemClass::PinNumber) || findLabel(item, piece);
}

// Each flag opens one group of pieces; the whole item, its outline and teardrops are not reported.
// The lists are walked in place, so visit must not add or remove labels, terminals or attributes
// of this item.
void forEachPiece(const Item& item, Flags flags, Callback<void(const Piece&)> visit)
{
    if (const auto* symbol = as<StoredSymbol>(&item); symbol && hasFlag(flags, EnumFlag::SubItems))
        visitSubItems(*symbol, visit);
    if (hasFlag(flags, EnumFlag::OwnedPieces))
        visitOwnedPieces(item, visit);
    if (hasFlag(flags, EnumFlag::Attributes))
        for (const Text& attribute : item.attributes)
            visit(attributePiece(attribute.itemClass));
}

} // namespace torvane::inline stromel::store
