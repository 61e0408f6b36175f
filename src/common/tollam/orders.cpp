// The standard orders of names, layers and codes.
#include "common/tollam/lists.hpp"
#include "common/utility/utility.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/palmor/palmor.hpp"

#include <algorithm>

namespace torvane::inline tollam {
namespace {

// A name cut at its first digit: NET12A has the prefix NET and the number 12. Both views point
// into the text given to splitAtNumber, which must outlive them.
struct SplitName {
    std::string_view prefix;
    int number = 0;
    std::string_view rest;
};

SplitName splitAtNumber(std::string_view name)
{
    const std::string_view prefix{name.begin(), std::ranges::find_if(name, isDigit)};
    name.remove_prefix(prefix.size());
    // The prefix has to be taken off first, so that the text starts at the digits. A name without
    // digits is all prefix and gets the number 0, as does one whose number cannot be read.
    const int number = getNumber(name).value_or(0);
    return {prefix, number, name};
}

bool startsWithDigit(std::string_view name)
{
    return !name.empty() && isDigit(name.front());
}

Flags setsHolding(LayerType type)
{
    switch (type) {
    case LayerType::Electrical: return LayerSet::Electrical;
    case LayerType::PowerPlane: return LayerSet::Planes;
    case LayerType::Documentation: return LayerSet::DocAndNonElectrical;
    case LayerType::NonElectrical: return LayerSet::NonElectrical | LayerSet::DocAndNonElectrical;
    default: return LayerSet::NoLayers;
    }
}

/// Layers of equal rank go by name.
struct LayerRank {
    // The defaulted comparison goes through the members in the order they are declared, so moving
    // one changes the sort. Group comes first, then place, and at the same place an electrical
    // layer precedes a non-electrical one.
    enum Group { pseudo, board, other } group;
    int place = 0;
    bool nonElectrical = false;

    auto operator<=>(const LayerRank&) const = default;
};

LayerRank rankOf(Layer layer)
{
    static constexpr Layer pseudoOrder[] = {PseudoLayer::DefaultEntry, PseudoLayer::All, PseudoLayer::AllElectrical,
                                            PseudoLayer::AllDocumentation, PseudoLayer::None};
    // Negative numbers are pseudo layers, placed by their position in the array: DefaultEntry is 0
    // and None is 4. One that is not in the array gets 5 and follows the rest.
    if (layer < 0)
        return {LayerRank::pseudo, static_cast<int>(std::ranges::find(pseudoOrder, layer) - pseudoOrder)};
    const LayerType type = getLayerType(layer);
    // Layers of the board go by their physical place. The remaining types, documentation among
    // them, all share one rank, which leaves their order to compareLayers and the names.
    if (type == LayerType::Electrical || type == LayerType::PowerPlane || type == LayerType::NonElectrical)
        return {LayerRank::board, getLayerPhysicalLayer(layer), type == LayerType::NonElectrical};
    return {LayerRank::other};
}

int compareLayers(Layer first, Layer second)
{
    if (const auto order = rankOf(first) <=> rankOf(second); order != 0)
        return order < 0 ? -1 : 1;
    return isFirstNameBeforeSecond(getLayerName(first), getLayerName(second));
}

} // namespace

// Names that start with a digit come before all others. Then the prefix decides without regard to
// case, then the number by its value, so NET2 precedes NET10, and last the rest, where case does
// count.
bool nameSortsBefore(std::string_view first, std::string_view second)
{
    if (startsWithDigit(first) != startsWithDigit(second))
        return startsWithDigit(first);
    const SplitName a = splitAtNumber(first);
    const SplitName b = splitAtNumber(second);
    if (const int order = compareIgnoringCase(a.prefix, b.prefix))
        return order < 0;
    // For two names that start with a digit, the number alone decides. 1A and 1B therefore count
    // as equal, and neither sorts before the other.
    if (a.number != b.number || startsWithDigit(first))
        return a.number < b.number;
    return a.rest < b.rest;
}

int isFirstNameBeforeSecond(std::string_view first, std::string_view second)
{
    return nameSortsBefore(first, second) ? -1 : 1;
}

// Pseudo layers are added by flags alone and never pass through the filter, which sees only real
// layers. The result is in the order of adding and then of the database; getSortedLayers puts it
// in rank order.
std::vector<Layer> getListOfLayers(Flags layerSet, const ListFilter& filter)
{
    std::vector<Layer> layers;
    if (hasFlag(layerSet, LayerSet::WithAll)) {
        const bool documentation = hasFlag(layerSet, LayerSet::DocAndNonElectrical);
        const bool electrical = hasFlag(layerSet, LayerSet::Electrical | LayerSet::Planes);
        if (documentation)
            layers.push_back(PseudoLayer::AllDocumentation);
        if (electrical)
            layers.push_back(PseudoLayer::AllElectrical);
        // The entry for all layers appears only when both kinds are asked for. Sorting later turns
        // these three round, to All, AllElectrical, AllDocumentation.
        if (documentation && electrical)
            layers.push_back(PseudoLayer::All);
    }
    if (hasFlag(layerSet, LayerSet::WithNone))
        layers.push_back(PseudoLayer::None);
    if (hasFlag(layerSet, LayerSet::WithDefault))
        layers.push_back(PseudoLayer::DefaultEntry);
    for (const Layer layer : each(nextLayerItem))
        if (hasFlag(layerSet, setsHolding(getLayerType(layer))) && (!filter || filter(layer)))
            layers.push_back(layer);
    return layers;
}

std::vector<Layer> getSortedLayers(Flags layerSet, const ListFilter& filter)
{
    std::vector<Layer> layers = getListOfLayers(layerSet, filter);
    shellSort(layers, compareLayers);
    return layers;
}

std::vector<Code> getSortedAssignments(AssignmentKind kind, CodeSet codes, const ListFilter& filter)
{
    std::vector<Code> found;
    // With CodeSet::defined every code of the kind is kept, subject to the filter. With any other
    // set a code must also be assignable.
    for (const Code code : each(nextAssCode, kind))
        if ((codes == CodeSet::defined || isAssAssignable(kind, code)) && (!filter || filter(code)))
            found.push_back(code);
    shellSort(found,
              [kind](Code a, Code b) { return isFirstNameBeforeSecond(getAssName(kind, a), getAssName(kind, b)); });
    return found;
}

} // namespace torvane::inline tollam
