// Which rules a run checks, which rule and spacing hold between two items, and which layers are checked.
#pragma once

#include "checks/ruvex/ruvex.hpp"

#include <array>

namespace torvane::ruvex {

/// The rules on one item, and the rules between two. `ViaUnderCom` is in neither.
RuleSet singleItemRules();
RuleSet spacingRules();
/// The spacing rules in which items of a type take part.
RuleSet rulesOfType(ItemClass type);
/// The rules that a run with these options checks.
RuleSet selectedRules(const CheckOptions& options);

inline bool isRuleSelected(const RuleSet& rules, ErrorRule rule)
{
    return rules[static_cast<std::size_t>(rule)];
}

constexpr bool isHole(ItemClass type)
{
    return type == ItemClass::PadHole || type == ItemClass::ViaHole;
}

/// A hole counts as its pad or via.
std::optional<ErrorRule> ruleForItemPair(ItemClass a, ItemClass b);
/// Whether any selected rule holds between two such items.
bool isPairChecked(const RuleSet& rules, ItemClass a, ItemClass b);
/// None when there is no spacing between them, as between a hole and copper.
Code spacingCodeForItemPair(ItemClass a, ItemClass b);

/// The spacings and sizes that hold on one layer.
struct LayerSpacings {
    Layer layer = none;
    std::array<Length, spacingCodeCount> byCode{};
    bool hasClassSpacings = false;
    Length largestSpacing = 0; ///< No two items need to be further apart.
    Length largestSize = 0;
};
LayerSpacings readLayerSpacings(const RuleSet& rules, Layer layer);

/// The spacing of the two nets' classes, or else that of the two types.
Length requiredSpacing(const LayerSpacings& spacings, ItemClass typeA, Handle netA, ItemClass typeB, Handle netB);

/// The layers that can be chosen for checking.
inline constexpr Flags checkableLayers = LayerSet::Electrical | LayerSet::Planes;
/// The layers of the current design that a run checks, in their order.
std::vector<Layer> checkingLayers(const CheckOptions& options);

} // namespace torvane::ruvex
