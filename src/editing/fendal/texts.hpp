// New texts and attributes.
#pragma once

#include "tools.hpp"

namespace torvane::fendal {

constexpr bool isPlainText(ItemClass itemClass)
{
    return itemClass == ItemClass::Text || itemClass == ItemClass::SymbolText;
}

struct NewTextRecord {
    Text text; ///< An attribute's class is its name, and it has an owner class.
    bool positionTyped = false;
    EventId followUp = 0; ///< Posted when the item has been placed, or the user has given it up.
    std::optional<DsPoint> relativeTo;
};

/// Lets the user place a text, and tells whether they did. For an attribute they first pick the owner.
bool addNewAttribute(const NewTextRecord& record);
/// Adds the item where it is, and selects it alone.
bool addNewTextItem(Text text);

} // namespace torvane::fendal
