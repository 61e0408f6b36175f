// The names of attributes, which also name origins.
#include "database/stromel/layers.hpp"
#include "database/stromel/tables/slots.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

// Keeps the names and owner types of attributes in a table of slots, and lets the origins of
// symbols share those names. A slot is found from its class, and one with an empty name is free:
// clearing a name gives the slot up, and adding a name takes the first free one. Three origins
// have fixed names outside the table. Reading, renaming and walking origin names looks at those
// first and then goes on to the table.
struct BuiltInOrigin {
    ItemClass nameId;
    std::string_view name;
};

constexpr BuiltInOrigin builtInOrigins[] = {{ItemClass::SymbolName, "Symbol Name"},
                                            {ItemClass::PartName, "Part Name"},
                                            {ItemClass::OriginPoint, "Symbol Origin"}};

AttributeName* slotOf(ItemClass nameId)
{
    const int slot = getUdaSequenceNumber(nameId);
    // Null tells the callers that the class has no slot in the table.
    return slot != none ? &tables().attributeNames[slot] : nullptr;
}

bool isBuiltInOrigin(ItemClass nameId)
{
    return std::ranges::count(builtInOrigins, nameId, &BuiltInOrigin::nameId) != 0;
}

} // namespace

std::string getUdaName(ItemClass nameId)
{
    const AttributeName* slot = slotOf(nameId);
    return slot ? slot->name : std::string{};
}

bool putUdaName(ItemClass nameId, std::string_view name)
{
    AttributeName* slot = slotOf(nameId);
    if (!slot)
        return fail(DatabaseError::BadClass);
    // Clearing resets the whole slot, the owner type included, and is refused while the name is in
    // use. A slot without a name skips the search for uses.
    if (name.empty())
        return !slot->name.empty() && isUdaUsed(nameId) ? fail(DatabaseError::StillInUse)
                                                        : change(*slot, AttributeName{});
    // An origin is as large as its name.
    return isNameFree(name, NameLimit::attribute, static_cast<int>(findUdaName(name)), static_cast<int>(nameId)) &&
           changeSize(slot->name, std::string{name});
}

ItemClass findUdaName(std::string_view name)
{
    const auto& names = tables().attributeNames;
    // An empty name finds the first free slot. Without a match the index is one past the last
    // slot, and addSymOriginName counts on getting None for that.
    return getUdaArray(static_cast<int>(std::ranges::find(names, name, &AttributeName::name) - names.begin()));
}

ItemClass getUdaOwnerType(ItemClass nameId)
{
    const AttributeName* slot = slotOf(nameId);
    return slot ? slot->ownerType : ItemClass::None;
}

bool putUdaOwnerType(ItemClass nameId, ItemClass ownerType)
{
    AttributeName* slot = slotOf(nameId);
    return slot ? change(slot->ownerType, ownerType) : fail(DatabaseError::BadClass);
}

std::vector<ItemClass> getAttributeOwners(DesignType type)
{
    using enum ItemClass;
    switch (type) {
    case DesignType::Pcb: return {Area, Board, Connection, Copper, DocSymbol, Figure, Route, Component, TestPoint};
    case DesignType::Schematic:
        return {Area,      Block,    Bus, Connection, DocSymbol, Figure, OffPageConnector, SignalConnector,
                Component, TestPoint};
    case DesignType::Component:
    case DesignType::ComponentLibrary: return {Component, TestPoint};
    case DesignType::Symbol:
    case DesignType::SymbolLibrary: return {OffPageConnector, SignalConnector, Component, TestPoint};
    case DesignType::DocSymbol:
    case DesignType::DocSymbolLibrary: return {DocSymbol};
    default: return {};
    }
}

// Starting from None and passing each result back in visits the built-in origins and then the
// slots that have a name; None ends the walk. Since the first class above previous is taken, the
// walk relies on both lists ascending, with the built-in ones below the slots.
ItemClass nextSymOriginName(ItemClass previous)
{
    for (const BuiltInOrigin& origin : builtInOrigins)
        if (origin.nameId > previous)
            return origin.nameId;
    for (int slot = 0; slot < maxAttributeNames; ++slot)
        if (getUdaArray(slot) > previous && !tables().attributeNames[slot].name.empty())
            return getUdaArray(slot);
    return ItemClass::None;
}

std::string getSymOriginName(ItemClass nameId)
{
    const auto* origin = std::ranges::find(builtInOrigins, nameId, &BuiltInOrigin::nameId);
    return origin != std::end(builtInOrigins) ? std::string{origin->name} : getUdaName(nameId);
}

bool putSymOriginName(ItemClass nameId, std::string_view name)
{
    // Putting a fixed name again unchanged succeeds without a write. Any other name is refused,
    // and so is the empty one with which delSymOriginName asks for removal.
    if (isBuiltInOrigin(nameId))
        return name == getSymOriginName(nameId) || fail(DatabaseError::Predefined);
    return putUdaName(nameId, name);
}

ItemClass addSymOriginName(std::string_view name)
{
    const ItemClass nameId = findUdaName({});
    // An empty name must be stopped here, because putUdaName would take it as a request to clear
    // the slot.
    if (name.empty() || nameId == ItemClass::None)
        return ItemClass{failWithNone(name.empty() ? DatabaseError::BadName : DatabaseError::TableFull)};
    return putUdaName(nameId, name) ? nameId : ItemClass::None;
}

bool delSymOriginName(ItemClass nameId)
{
    return putSymOriginName(nameId, {});
}

} // namespace torvane::inline stromel
