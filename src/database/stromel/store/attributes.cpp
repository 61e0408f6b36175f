// The attributes of items; a symbol's two labels answer to the same calls.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

bool isSymbolLabel(const Item& item, ItemClass nameId)
{
    return item.form == Form::Symbol && (nameId == ItemClass::SymbolName || nameId == ItemClass::PartName);
}

// A class with no sequence number still passes when the item is a symbol and the class is one of
// its two labels. For other such classes the answer is null without a search.
const Text* findAttribute(Item& item, ItemClass nameId)
{
    const bool canExist = getUdaSequenceNumber(nameId) != none || isSymbolLabel(item, nameId);
    return canExist ? findLabel(item, attributePiece(nameId)) : nullptr;
}

/// The item, if it has the attribute.
Item* lookUpOwner(ItemClass itemClass, Handle handle, ItemClass nameId)
{
    Item* item = lookUp(itemClass, handle);
    // A missing item keeps the error that `lookUp` set; an item without the attribute sets
    // `NoSuchItem` here. Both end in null, so callers need only one test.
    return item && (findAttribute(*item, nameId) || fail(DatabaseError::NoSuchItem)) ? item : nullptr;
}

/// Adds, replaces or removes.
bool storeAttribute(Item& item, ItemClass nameId, std::optional<Text> attribute)
{
    // A symbol's two labels are part of its record, so the change is made on a copy of the record
    // and stored by `putItem`, not in the attribute list.
    if (isSymbolLabel(item, nameId)) {
        Symbol symbol = static_cast<StoredSymbol&>(item).record;
        symbol.fixed = item.fixed;
        (nameId == ItemClass::SymbolName ? symbol.name : symbol.partName) = std::move(attribute);
        return putItem(item.itemClass, symbol);
    }
    if (getUdaSequenceNumber(nameId) == none)
        return fail(DatabaseError::BadClass);
    // Must come before the erase, so that a rejected text leaves the attribute already held in
    // place.
    if (attribute && !conformLabel(*attribute, nameId, static_cast<Handle>(nameId), item))
        return false;
    // Erasing first keeps at most one attribute per class, and `lower_bound` keeps the list in
    // ascending order of class: with 40 and 44 held, 42 goes in before 44. `nextExtraAttrib`
    // depends on that order.
    std::erase_if(item.attributes, [&](const Text& held) { return held.itemClass == nameId; });
    if (attribute)
        item.attributes.insert(std::ranges::lower_bound(item.attributes, nameId, {}, &Text::itemClass), *attribute);
    pruneSelection(item);
    noteItemChange(item);
    return true;
}

} // namespace

// Returns the first held class greater than `previous`. That one need not be held any more, so a
// caller may delete each attribute as it walks. A missing item gives `None` without setting the
// last error, because `peek` is used.
ItemClass nextExtraAttrib(ItemClass itemClass, Handle item, ItemClass previous)
{
    if (const Item* owner = peek(itemClass, item))
        for (const Text& attribute : owner->attributes)
            if (attribute.itemClass > previous)
                return attribute.itemClass;
    return ItemClass::None;
}

bool getExtraAttrib(ItemClass itemClass, Handle item, ItemClass nameId, Text& record)
{
    Item* owner = lookUpOwner(itemClass, item, nameId);
    // The dereference relies on `lookUpOwner` having just found this same attribute.
    if (owner)
        readLabel(*owner, attributePiece(nameId), *findAttribute(*owner, nameId), record);
    return owner != nullptr;
}

bool addExtraAttrib(ItemClass itemClass, Handle item, ItemClass nameId, Text& record)
{
    Item* owner = lookUp(itemClass, item);
    if (!owner)
        return false;
    if (findAttribute(*owner, nameId))
        return fail(DatabaseError::NameInUse);
    if (!storeAttribute(*owner, nameId, record))
        return false;
    // `storeAttribute` worked on a copy, so the caller's record gets its identity here, and only
    // on success. Its other fields, such as the angle, stay as the caller wrote them.
    record.itemClass = nameId;
    record.handle = static_cast<Handle>(nameId);
    record.ownerClass = shownClass(*owner);
    record.owner = item;
    return true;
}

// The record itself says where it belongs, through its owner and class. The attribute must already
// exist, whereas `addExtraAttrib` demands that it doesn't.
bool putExtraAttrib(const Text& record)
{
    Item* owner = lookUpOwner(record.ownerClass, record.owner, record.itemClass);
    return owner && storeAttribute(*owner, record.itemClass, record);
}

bool delExtraAttrib(ItemClass itemClass, Handle item, ItemClass nameId)
{
    Item* owner = lookUpOwner(itemClass, item, nameId);
    return owner && storeAttribute(*owner, nameId, std::nullopt);
}

} // namespace torvane::inline stromel
