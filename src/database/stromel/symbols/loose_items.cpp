// A design that holds one symbol as loose items, and the definition that is made of them.

#include "database/stromel/store/store.hpp"
#include "geometry/geometry/rects.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

/// In ascending order.
std::vector<int> pinNumbers()
{
    std::vector<int> numbers;
    forEachItem<StoredPin>(*findShelf(ItemClass::Pin),
                           [&](const StoredPin& pin) { numbers.push_back(pin.record.number); });
    std::ranges::sort(numbers);
    return numbers;
}

/// Where the `OriginPoint` is; without one the first pin, or else the lower left corner.
DsPoint findSymbolOrigin(const Symdef& symdef)
{
    // An origin's handle is the number of its name id, so it can be fetched directly without a
    // search.
    if (const auto* origin = peek<StoredOrigin>(ItemClass::Origin, static_cast<Handle>(ItemClass::OriginPoint)))
        return origin->record.position;
    // The front pin is the one with the lowest number only because packSymdef sorts the pins
    // before it calls this.
    if (!symdef.pins.empty())
        return symdef.pins.front().position;
    const DsRect bounds = getBounds(symdef);
    return isEmptyRect(bounds) ? DsPoint{} : lowCorner(bounds);
}

} // namespace

int getSymDetailPin(Handle detail)
{
    return ask<StoredShape>(
        ItemClass::SymbolDetail, detail, [](const StoredShape& shape) { return shape.record.pin; }, none);
}

bool putSymDetailPin(Handle detail, int pin)
{
    // Every negative pin is stored as `none`, so later tests need to compare with that one value
    // only.
    return changeItem<StoredShape>(ItemClass::SymbolDetail, detail,
                                   [&](StoredShape& shape) { shape.record.pin = std::max(pin, none); });
}

bool getPinNumber(Handle pin, Text& label)
{
    const auto* stored = lookUp<StoredPin>(ItemClass::Pin, pin);
    if (!stored)
        return false;
    label = defaultPinLabel(stored->record, std::to_string(stored->record.number));
    showPiece(*stored, {ItemClass::PinNumber}, label);
    return true;
}

Handle findPinNumber(int number)
{
    return nextItemWhere<StoredPin>(ItemClass::Pin, none,
                                    [&](const StoredPin& pin) { return pin.record.number == number; });
}

int findNextFreePinNumber()
{
    // Counts up each time the next number is met. The numbers 1, 2, 2, 4 take it to 2, then 3,
    // where the second 2 and the 4 no longer match, so 3 is free. Without pins the result is 1.
    int lowestFree = 1;
    for (const int number : pinNumbers())
        lowestFree += number == lowestFree;
    return lowestFree;
}

bool checkPinNumbering()
{
    // The numbers 1, 2, 4 fail at 4, where 3 is expected, and 1, 1 fail at the second 1. A design
    // without pins has no fault.
    for (int expected = 1; const int number : pinNumbers())
        if (number != expected++) {
            setLastError(DatabaseError::BadPinNumbering);
            return true;
        }
    return false;
}

DsRect getOriginBounds(ItemClass, Handle origin)
{
    return getItemBounds(ItemClass::Origin, origin);
}

Text convSymOriginBufferIntoAttribute(const Origin& origin)
{
    Text text;
    // Copies only the part that both records share. The class and the handle that come with it are
    // the origin's, so they have to be replaced after this line.
    static_cast<ItemRecord&>(text) = origin;
    text.itemClass = origin.nameId;
    text.handle = static_cast<Handle>(origin.nameId);
    text.position = origin.position;
    text.code = origin.textCode;
    text.angle = origin.angle;
    text.mirrored = origin.mirrored;
    text.text = getSymOriginName(origin.nameId);
    // The bounds come last because they are worked out from the fields set above.
    text.bounds = getBounds(text);
    return text;
}

// The loose items are copied, not moved, so a refusal by addSymdefItem costs nothing and gives
// `none`. The numbers close up there as well: pins 1, 2 and 5 are stored as 1, 2 and 3.
Handle packSymdef()
{
    auto symdef = newRecord<Symdef>(ItemClass::Symdef);
    forEachList(symdef, [](auto& list, ItemClass listClass) {
        for (const Handle handle : each(nextItem, listClass))
            getItem(listClass, handle, list.emplace_back());
    });
    // Pins that share a number keep the order in which they were gathered.
    std::ranges::stable_sort(symdef.pins, {}, &Pin::number);
    // Where the numbers have gaps, the pins' indexes close up and the details follow them.
    for (Shape& detail : symdef.details)
        if (detail.pin != none) {
            // The index is still that of the loose pin here, as addSymdefItem renumbers later and
            // on its own copy. If the sorted pins have the indexes 0, 2 and 5, a detail on 5 moves
            // to 2, and a detail on the absent 1 is attached to none.
            const auto pin = std::ranges::find(symdef.pins, detail.pin, &Pin::index);
            detail.pin = pin == symdef.pins.end() ? none : static_cast<int>(pin - symdef.pins.begin());
        }
    symdef.origin = findSymbolOrigin(symdef);
    return addSymdefItem(symdef, getSymRefName(), getSymAltName()) ? symdef.handle : none;
}

bool unpackSymdef(Handle symdef)
{
    const auto* stored = lookUp<StoredSymdef>(ItemClass::Symdef, symdef);
    if (!stored)
        return false;
    // A copy, since the origins are changed below and the stored definition must stay as it is.
    Symdef content = stored->record;
    // The definition's origin is a bare position, which loose items can hold only as an
    // `OriginPoint`. One is made if the list has none, and its position is filled in by the loop
    // below. findSymbolOrigin reads it back when the items are packed again.
    if (std::ranges::count(content.origins, ItemClass::OriginPoint, &Origin::nameId) == 0) {
        Origin& origin = content.origins.emplace_back();
        origin.nameId = ItemClass::OriginPoint;
        origin.textCode = getActualDefaultCode(ItemClass::Origin);
        origin.layer = getDefaultLayer(ItemClass::Origin);
    }
    for (Origin& origin : content.origins) {
        if (origin.nameId == ItemClass::OriginPoint)
            origin.position = content.origin;
        // Origins are found by name id, so a loose one of the same name has to go before the new
        // one is added. Loose origins with other names stay.
        if (Item* replaced = peek(ItemClass::Origin, static_cast<Handle>(origin.nameId)))
            discard(*replaced);
    }
    forEachList(content, [](auto& list, ItemClass listClass) {
        for (auto& member : list)
            addItem(listClass, member);
    });
    return putSymRefName(stored->name) && putSymAltName(stored->alternate);
}

} // namespace torvane::inline stromel
