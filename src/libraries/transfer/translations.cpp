// The translation tables.
#include "translations.hpp"

#include "database/stromel/layers.hpp"

namespace torvane::transfer {

// Keeps, for each class of item, which target handle stands for a source handle, and answers from
// that while records are carried over. Classes are first folded into the one under which they are
// stored, so a route and a connection share a table. Each table pairs a map for lookup with a list
// that holds every source once, in order of recording. A source that is missing gives none.
TableKind::TableKind(ItemClass itemClass) : number(static_cast<int>(wholeClassOf(itemClass))) {}

ItemClass wholeClassOf(ItemClass itemClass)
{
    switch (itemClass) {
    case ItemClass::Route: return ItemClass::Connection;
    case ItemClass::AreaShape: return ItemClass::Area;
    case ItemClass::CopperShape: return ItemClass::Copper;
    case ItemClass::SymbolCopper: return ItemClass::SymbolDetail;
    default: return itemClass;
    }
}

// The list grows only when the map took a new key, so a repeated source neither changes its target
// nor appears twice.
void recordTranslation(Translations& tables, TableKind kind, Handle source, Handle target)
{
    TranslationTable& table = tables.at(kind.number);
    if (table.targets.try_emplace(source, target).second)
        table.sources.push_back(source);
}

// A replaced target keeps its source at the first place in the order.
void setTranslationTarget(Translations& tables, TableKind kind, Handle source, Handle target)
{
    TranslationTable& table = tables.at(kind.number);
    if (table.targets.insert_or_assign(source, target).second)
        table.sources.push_back(source);
}

Handle translateHandle(const Translations& tables, TableKind kind, Handle source)
{
    const auto& targets = tables.at(kind.number).targets;
    const auto found = targets.find(source);
    return found == targets.end() ? none : found->second;
}

Layer translateLayer(const Translations& tables, Layer source)
{
    if (source < 0)
        return source;
    const Layer target = translateHandle(tables, ItemClass::Layer, source);
    return target == none ? PseudoLayer::None : target;
}

ItemClass translateName(const Translations& tables, ItemClass nameId)
{
    if (getUdaSequenceNumber(nameId) == none)
        return nameId;
    // Attribute names share the handle tables through a cast, so a name that was not transferred
    // comes back as the item class with the value of none.
    return ItemClass{translateHandle(tables, ItemClass::AttributeName, static_cast<Handle>(nameId))};
}

} // namespace torvane::transfer
