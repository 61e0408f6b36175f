// Which codes, layers, attribute names and net classes the items use.

#include "database/stromel/store/store.hpp"
#include "database/stromel/tables/slots.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

/// Visits every stored record of the design: items, their labels and attributes, and the content of definitions.
template <class Visit>
void forEveryRecord(Visit visit)
{
    // Skips a label that is not set, so that visitors get plain texts and need no test of their
    // own.
    const auto visitLabel = [&](const std::optional<Text>& label) {
        if (label)
            visit(*label);
    };
    forEveryItem([&](const Item& item) {
        for (const Text& attribute : item.attributes)
            visit(attribute);
        // A definition's own record is not visited, only the entries of its lists. A symbol's
        // stored record has no content, so what it draws is counted through its definition. Parts,
        // nets and groups have no record.
        withItem(item, [&]<class T>(const T& stored) {
            if constexpr (std::is_same_v<T, StoredSymdef>) {
                // `for_each` takes the visitor by value, so a visitor must keep its results by
                // reference, as those below do.
                forEachList(stored.record, [&](const auto& list, ItemClass) { std::ranges::for_each(list, visit); });
            } else if constexpr (WithRecord<T>) {
                visit(stored.record);
            }
        });
        // These texts lie outside the records, or inside them as optional fields, so the visit
        // above has not reached them.
        if (const auto* shape = as<StoredShape>(&item)) {
            visitLabel(shape->blockName);
            for (const auto& [handle, signal] : shape->busSignals)
                visit(signal);
        } else if (const auto* node = as<StoredNode>(&item)) {
            visitLabel(node->signal);
        } else if (const auto* symbol = as<StoredSymbol>(&item)) {
            visitLabel(symbol->record.name);
            visitLabel(symbol->record.partName);
            for (const auto& [pin, labels] : symbol->pinLabels) {
                visitLabel(labels.label);
                visitLabel(labels.signal);
            }
            for (const auto& [pin, exception] : symbol->exceptions)
                visit(exception);
        }
    });
}

// Codes outside 0 to `maxCodes` - 1 are ignored, so callers need not check theirs, and the table
// is never indexed out of bounds.
void mark(UsedCodeTable::Marks& marks, Code code)
{
    if (code >= 0 && code < maxCodes)
        marks[code] = true;
}

void markShapeCodes(UsedCodeTable& used, ItemClass shapeClass, Code code, Code crosshatch)
{
    // The class decides which table the same number belongs to: code 5 marks copper code 5 for one
    // shape and line width 5 for another.
    mark(getShapeCodeKind(shapeClass) == AssignmentKind::Copper ? used.copper : used.lineWidth, code);
    mark(used.crosshatch, crosshatch);
}

template <class Record>
void markCodes(UsedCodeTable& used, const Record& record)
{
    if constexpr (std::is_same_v<Record, Shape>) {
        markShapeCodes(used, record.itemClass, record.code, record.crosshatch);
    } else if constexpr (std::is_same_v<Record, Connection>) {
        mark(used.route, record.code);
    } else if constexpr (std::is_same_v<Record, Text>) {
        mark(used.text, record.code);
    } else if constexpr (std::is_same_v<Record, Origin>) {
        mark(used.text, record.textCode);
    } else if constexpr (std::is_same_v<Record, Via>) {
        mark(used.via, record.viaCode);
        mark(used.layerPair, record.layerPair);
    } else if constexpr (std::is_same_v<Record, PinException>) {
        // Must come before the general case below, because here the pad code is optional. An
        // exception without one passes `none` instead.
        mark(used.pad, record.padCode.value_or(none));
    } else if constexpr (requires { record.padCode; }) {
        mark(used.pad, record.padCode);
    }
}

/// Whether a record's layer means anything; one that does not is often left at 0.
bool hasLayer(const ItemRecord& record)
{
    // In a schematic each record's layer counts. In other designs a board outline left at layer 0
    // does not make layer 0 used, nor does a pin or a symbol, except a `DocSymbol`.
    if (getDesignType() == DesignType::Schematic)
        return true;
    const ClassFamily family = classOfArray(record.itemClass);
    if (family == ClassFamily::Symbol)
        return record.itemClass == ItemClass::DocSymbol;
    return family != ClassFamily::Pin && record.itemClass != ItemClass::Board;
}

} // namespace

UsedCodeTable findUsedAss()
{
    UsedCodeTable used;
    forEveryRecord([&](const auto& record) { markCodes(used, record); });
    // A layer pair's via code counts as used even when no via in the design has that pair.
    for (const Code pair : each(nextAssCode, AssignmentKind::LayerPair))
        mark(used.via, getAssLpc(pair).viaCode);
    return used;
}

UsedCodeTable findUsedAndDefaultAss()
{
    UsedCodeTable used = findUsedAss();
    // What a default code means depends on the family of its class, so each is sent to the table
    // that a record of that class would mark. Families not listed add nothing.
    for (const auto& [itemClass, defaults] : tables().defaults.byClass)
        switch (classOfArray(itemClass)) {
        case ClassFamily::Shape: markShapeCodes(used, itemClass, defaults.code, defaults.crosshatch); break;
        case ClassFamily::Text:
        case ClassFamily::Origin: mark(used.text, defaults.code); break;
        case ClassFamily::Connection: mark(used.route, defaults.code); break;
        case ClassFamily::Via: mark(used.via, defaults.code); break;
        case ClassFamily::Pin:
        case ClassFamily::Junction:
        case ClassFamily::Terminal: mark(used.pad, defaults.code); break;
        default: break;
        }
    mark(used.layerPair, getDefaultLayerPair());
    return used;
}

bool isLayerUsed(Layer layer)
{
    bool used = isDefaultLayer(layer);
    forEveryRecord([&](const auto& record) {
        // Records without a layer field are left out at compile time.
        if constexpr (requires { record.layer; })
            used |= record.layer == layer && hasLayer(record);
    });
    // A block's sheet is kept beside its record, so the visit above misses it and the blocks are
    // searched separately. Any handle but `none` means that one was found.
    return used || nextItemWhere<StoredShape>(ItemClass::Block, none, [&](const StoredShape& block) {
                       return block.blockSheet == layer;
                   }) != none;
}

bool isUdaUsed(ItemClass nameId)
{
    bool used = false;
    forEveryRecord([&]<class Record>(const Record& record) {
        // A text carries the name id as its class, while an origin keeps it in a field of its own.
        // Origins count too, so a name can be in use with no text stored under it.
        if constexpr (std::is_same_v<Record, Text>)
            used |= record.itemClass == nameId;
        else if constexpr (std::is_same_v<Record, Origin>)
            used |= record.nameId == nameId;
    });
    return used;
}

bool isNetClassUsed(Handle netClass)
{
    // Nets without a class hold `none`, so without the first test asking about `none` would find
    // them and report a class in use.
    return netClass != none && nextItemWhere<StoredNet>(ItemClass::Net, none, [&](const StoredNet& net) {
                                   return net.netClass == netClass;
                               }) != none;
}

} // namespace torvane::inline stromel
