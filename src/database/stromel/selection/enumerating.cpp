// Walks over the selection, a whole item or a group. Each takes a snapshot, so that its visitor may change anything.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

using Refs = std::vector<ItemRef>;

// Turns the selection, an item or a group into a list of references, then offers them one by one
// to a visitor. The list is complete before the first visit, and `visitAll` looks up each item and
// piece again, so what an earlier visit deleted is passed over. The visitor gets a reference built
// anew from the stored item. `addSelected` and `addWhole` decide what enters the list, and the
// public walks differ mainly in which of them they use.
bool visitAll(const Refs& refs, ItemVisitor visit)
{
    for (const ItemRef& ref : refs) {
        Item* item = peek(ref.itemClass, ref.handle);
        const Piece piece{ref.sub1, ref.sub2, ref.sub3};
        if (item && hasPiece(*item, piece) && !visit(refOf(*item, piece)))
            return false;
    }
    return true;
}

void addWithPieces(const Item& item, Flags flags, Refs& refs)
{
    refs.push_back(refOf(item));
    forEachPiece(item, flags, [&](const Piece& piece) { refs.push_back(refOf(item, piece)); });
}

void addWhole(const Item& item, Flags flags, Refs& refs)
{
    // Without `Groups` a group is opened down to its innermost members and gives no reference to
    // itself; with it, the last branch adds the group like a plain item.
    if (const auto* group = as<StoredGroup>(&item); group && !hasFlag(flags, EnumFlag::Groups)) {
        for (const Item* member : group->members)
            addWhole(*member, flags, refs);
    } else if (const auto* net = as<StoredNet>(&item)) {
        for (const Handle connection : net->members->connections)
            addWithPieces(connectionAt(connection), flags, refs);
    } else {
        addWithPieces(item, flags, refs);
    }
}

bool isInSelectedGroup(const Item& item)
{
    const Item* group = peek(ItemClass::Group, item.group);
    return group && isWhollySelected(*group);
}

void addSelected(const Item& item, Flags flags, Refs& refs)
{
    // A selected group and its members are all in the selection, so one side must be dropped to
    // avoid double visits. With `Groups`, an item in G2 within a selected G1 yields to G2, and G2
    // to G1.
    if (hasFlag(flags, EnumFlag::Groups) ? isInSelectedGroup(item) : item.form == Form::Group && isWhollySelected(item))
        return;
    if (isWhollySelected(item))
        addWithPieces(item, flags & ~EnumFlag::SubItems, refs);
    else if (hasFlag(flags, EnumFlag::OncePerItem))
        refs.push_back(refOf(item));
    else
        for (const Piece& piece : item.selection)
            refs.push_back(refOf(item, piece));
}

bool isOfClass(const Item& item, ItemClass itemClass)
{
    // Routed and unrouted connections are told apart by the class they show; other classes match
    // when they share a shelf.
    return isConnectionClass(itemClass) ? shownClass(item) == itemClass
                                        : shelfNumber(itemClass) == shelfNumber(item.itemClass);
}

bool isPieceOfClass(const ItemRef& ref, ItemClass itemClass)
{
    return ref.sub1 == itemClass || (itemClass == ItemClass::Attribute && getUdaSequenceNumber(ref.sub1) != none) ||
           (itemClass == ItemClass::SignalName && ref.sub1 == ItemClass::TerminalSignal);
}

} // namespace

std::vector<ItemRef> getSelection(Flags flags)
{
    Refs refs;
    for (const Item* item : design().selection.items)
        addSelected(*item, flags, refs);
    return refs;
}

bool enumSelection(ItemVisitor visit, Flags flags)
{
    return visitAll(getSelection(flags), visit);
}

bool enumSelectedType(ItemVisitor visit, ItemClass itemClass, Flags flags)
{
    // Without this flag `addSelected` would drop the very groups that are asked for.
    if (itemClass == ItemClass::Group)
        flags |= EnumFlag::Groups;
    Refs refs;
    Refs pieces;
    for (const Item* item : design().selection.items) {
        if (isOfClass(*item, itemClass)) {
            addSelected(*item, flags, refs);
            continue;
        }
        pieces.clear();
        // `OncePerItem` would fold the pieces into one reference without a sub-item, and none
        // could match the class.
        addSelected(*item, flags & ~EnumFlag::OncePerItem, pieces);
        std::ranges::copy_if(pieces, std::back_inserter(refs),
                             [&](const ItemRef& ref) { return isPieceOfClass(ref, itemClass); });
    }
    return visitAll(refs, visit);
}

bool enumWholeItem(const ItemRef& ref, ItemVisitor visit, Flags flags)
{
    const auto [item, piece] = resolve(ref);
    if (!item)
        return false;
    Refs refs;
    if (piece.subItem == ItemClass::None)
        addWhole(*item, flags, refs);
    else
        refs.push_back(refOf(*item, piece));
    return visitAll(refs, visit);
}

bool enumGroup(Handle group, ItemVisitor visit)
{
    const auto* stored = lookUp<StoredGroup>(ItemClass::Group, group);
    if (!stored)
        return false;
    Refs refs;
    for (const Item* member : stored->members)
        refs.push_back(refOf(*member));
    return visitAll(refs, visit);
}

} // namespace torvane::inline stromel
