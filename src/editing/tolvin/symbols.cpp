// Finding symbols and nets by name, and the attributes that go with an item.

#include "common/utility/utility.hpp"
#include "database/stromel/stromel.hpp"
#include "tolvin.hpp"

namespace torvane::tolvin {

// Looks up symbols and nets by name and adapts attributes and texts to their surroundings. The two
// wildcard walks share the pattern set beforehand and hold no position of their own: each steps on
// from the handle it is given and returns `none` at the end, so callers pass back the last result
// to continue.
Handle nextWildcardSymbolName(SymbolKind kind, Handle previous)
{
    Handle symbol = previous;
    do
        symbol = nextSymbolItem(kind, symbol);
    while (symbol != none && !matchWildcard(getSymbolNameText(kind, symbol)));
    return symbol;
}

Handle nextWildcardSignalName(Handle previous)
{
    Handle net = nextNetItem(previous);
    while (net != none && !matchWildcard(getNetName(net)))
        net = nextNetItem(net);
    return net;
}

std::optional<ItemRef> findNamedSymbol(std::string_view name)
{
    // Components are tried first, so one of them wins over a test point of the same name.
    for (const SymbolKind kind : {ItemClass::Component, ItemClass::TestPoint})
        if (const Handle symbol = findSymbolItem(kind, none, name); symbol != none)
            return refTo(kind, symbol);
    return {};
}

LibraryType libTypeForSymType(SymbolKind kind)
{
    // Documentation symbols have their own library type in every design; for other kinds the type
    // of the design decides.
    if (kind == ItemClass::DocSymbol)
        return LibraryType::DocSymbol;
    return getDesignType() == DesignType::Pcb ? LibraryType::Component : LibraryType::Symbol;
}

void updateItemsAttributesPositions(ItemClass ownerClass, Handle owner, Offset offset, Angle angle, bool mirror,
                                    DsPoint centre)
{
    Text attribute;
    for (const ItemClass name : each(nextExtraAttrib, ownerClass, owner)) {
        if (!getExtraAttrib(ownerClass, owner, name, attribute))
            continue;
        // The shift comes first, so the centre must be given as it lies after the move. With an
        // offset of 10 along X, an attribute at 5 and a centre at 15, the text lands on the centre
        // and turns in place.
        if (offset != Offset{})
            shiftBuffer(attribute, offset);
        if (angle != 0)
            rotateBuffer(angle, attribute, centre);
        if (mirror)
            mirrorAttribute(attribute, centre);
        putExtraAttrib(attribute);
    }
}

void expandString(std::string& text)
{
    // The insertion pushes the line feed to `at + 1`, so the search resumes behind it; starting
    // any earlier would find the same one again. Existing carriage returns are not considered, so
    // a second call adds another.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.insert(at, 1, '\r');
}

} // namespace torvane::tolvin
