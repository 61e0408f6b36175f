// Giving a placed symbol its part, with what the parts library says about it.

#include "common/errors/errors.hpp"
#include "database/stromel/stromel.hpp"
#include "libraries/kelpra/kelpra.hpp"
#include "tolvin.hpp"

namespace torvane::tolvin {
namespace {

// Links a placed symbol to a part of the design, creating that part from the parts library when
// the design lacks it. A new part first receives its pin names, and the symbol then receives the
// library's attributes as texts placed at its origins. After that, known and new parts take the
// same path: the symbol is pointed at the part, its part name label is rebuilt and its former part
// is tidied. Library data that cannot be read is reported without stopping the assignment.
void storePinNames(Handle part, kelpra::PartLocation location)
{
    std::optional<std::vector<std::string>> names = kelpra::getPartPinNameData(location);
    if (!names)
        return reportLastError();
    // Surplus names are dropped and long ones cut, so that the list keeps within the limits of the
    // design.
    names->resize(std::min<std::size_t>(names->size(), maxPinNames));
    for (std::string& name : *names)
        name = name.substr(0, NameLimit::pin);
    if (!names->empty())
        putPartPinnames(part, {std::move(*names)});
}

/// The attribute name, made if need be; `None` when it belongs to other items, or there is no room for it.
ItemClass usableAttributeName(const std::string& name, SymbolKind kind)
{
    if (const ItemClass known = findUdaName(name); known != ItemClass::None) {
        const ItemClass owner = getUdaOwnerType(known);
        // A name that already belongs to another kind of item is refused; it is not entered a
        // second time.
        return owner == kind || owner == ItemClass::Any ? known : ItemClass::None;
    }
    // Looking for an empty name finds an unused entry, which is then given the name and its owner
    // kind. If either write fails, the attribute counts as unusable.
    const ItemClass free = findUdaName({});
    return free != ItemClass::None && putUdaName(free, name) && putUdaOwnerType(free, kind) ? free : ItemClass::None;
}

/// A text that stands at one of the symbol's origins.
std::optional<Text> labelAtOrigin(const Symbol& symbol, ItemClass nameId, std::string_view text)
{
    Origin origin;
    // Without an origin for this name there is no place for the text, so no label is made.
    if (!getSymbolOrigin(symbol.itemClass, symbol.handle, nameId, origin))
        return {};
    Text label = convSymOriginBufferIntoAttribute(origin);
    label.ownerClass = symbol.itemClass;
    label.owner = symbol.handle;
    label.text = text;
    return label;
}

void giveAttribute(const Symbol& symbol, const kelpra::PartAttribute& attribute)
{
    const ItemClass nameId = usableAttributeName(attribute.name, symbol.itemClass);
    std::optional<Text> label =
        nameId == ItemClass::None ? std::nullopt : labelAtOrigin(symbol, nameId, attribute.value);
    if (!label)
        return;
    // An attribute the symbol lacks is added. One with the same text is left alone, and one with
    // another text is replaced by the label built from the origin.
    if (Text old; !getExtraAttrib(symbol.itemClass, symbol.handle, nameId, old))
        addExtraAttrib(symbol.itemClass, symbol.handle, nameId, *label);
    else if (old.text != label->text)
        putExtraAttrib(*label);
}

void giveAttributes(const Symbol& symbol, kelpra::PartLocation location)
{
    const DesignType type = getDesignType();
    if (!placesSymbols(type))
        return;
    const auto kind = type == DesignType::Pcb ? kelpra::AttributeKind::board : kelpra::AttributeKind::schematic;
    auto attribute = kelpra::getPartAttributeDataFirst(kind, location);
    // An empty name marks the regular end of the list, while a missing attribute means that
    // reading failed. That is why only the latter is reported after the loop.
    for (; attribute && !attribute->name.empty(); attribute = kelpra::getPartAttributeDataNext(kind))
        giveAttribute(symbol, *attribute);
    if (!attribute)
        reportLastError();
}

} // namespace

bool processPartAndPinData(std::string_view partName, const kelpra::PartLocation& location, Symbol& symbol)
{
    Handle part = findPartIndex(partName);
    if (part == none) {
        part = addPartItem(partName);
        if (part == none)
            return false;
        storePinNames(part, location);
        giveAttributes(symbol, location);
    }

    // This has to be read before the next call overwrites it.
    const Handle oldPart = getSymbolPartIndex(symbol.itemClass, symbol.handle);
    if (!putSymbolPartIndex(symbol.itemClass, symbol.handle, part))
        return false;
    symbol.part = part;
    // The label may be empty when the symbol has no origin for a part name; it is handed on in
    // that state too.
    symbol.partName = labelAtOrigin(symbol, ItemClass::PartName, partName);
    putSymbolPartnamePosition(symbol.itemClass, symbol.handle, symbol.partName);
    // Tidying waits until the symbol has been pointed at its part; if that fails, the function has
    // already returned.
    if (oldPart != none)
        tidyPartItem(oldPart);
    return true;
}

} // namespace torvane::tolvin
