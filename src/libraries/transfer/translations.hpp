// What each handle, layer, code and attribute name of the source is called in the target.
#pragma once

#include "database/stromel/numbers.hpp"

#include <array>
#include <unordered_map>
#include <vector>

namespace torvane::transfer {

/// Item classes and kinds of code share one range of numbers, and each has a table.
struct TableKind {
    TableKind(ItemClass itemClass);
    TableKind(AssignmentKind kind) : number(static_cast<int>(kind)) {}
    int number;
};

struct TranslationTable {
    std::vector<Handle> sources; ///< In the order in which they were recorded.
    std::unordered_map<Handle, Handle> targets;
};

using Translations = std::array<TranslationTable, static_cast<int>(ItemClass::OffPageConnector) + 1>;

/// The class under which an item is walked, added and translated: a route is a connection, and a shape its owner.
ItemClass wholeClassOf(ItemClass itemClass);

/// The first target recorded for a source holds.
void recordTranslation(Translations& tables, TableKind kind, Handle source, Handle target);
/// Records a target in place of any earlier one.
void setTranslationTarget(Translations& tables, TableKind kind, Handle source, Handle target);
/// None for what was not transferred.
Handle translateHandle(const Translations& tables, TableKind kind, Handle source);
/// Pseudo-layers stand for themselves, and a layer that was not transferred becomes no layer.
Layer translateLayer(const Translations& tables, Layer source);
/// The names of a symbol's labels and origin stand for themselves.
ItemClass translateName(const Translations& tables, ItemClass nameId);

} // namespace torvane::transfer
