// The net-class spacings of the latest document, by pair of classes.
#include "router/jxf/jxf.hpp"

#include <algorithm>
#include <map>

namespace torvane::jxf {
namespace {

using ClassPair = std::pair<std::string, std::string>;

// Keeps one table of spacings for the whole process, which sclXrefBuild replaces and sclXrefFree
// empties. Both queries look the pair up through findSpacings.
std::map<ClassPair, std::vector<LayerValue>> crossReference;

ClassPair pairOf(std::string_view a, std::string_view b)
{
    // The names are put in order, so A with B and B with A share one entry.
    return ClassPair{std::min(a, b), std::max(a, b)};
}

const std::vector<LayerValue>* findSpacings(std::string_view netClass, std::string_view partner)
{
    const auto found = crossReference.find(pairOf(netClass, partner));
    return found == crossReference.end() || netClass.empty() || partner.empty() ? nullptr : &found->second;
}

} // namespace

void sclXrefBuild(const List<ClassSpacing>& spacings)
{
    sclXrefFree();
    // Running backwards puts later entries first, and sclXrefSpacing takes the first match: if a
    // pair has 8 and then 10 on layer 2, it gives 10.
    for (auto entry = spacings.rbegin(); entry != spacings.rend(); ++entry)
        crossReference[pairOf(entry->classA, entry->classB)].push_back({entry->layer, entry->spacing});
}

std::vector<LayerValue> sclXrefSpacings(std::string_view netClass, std::string_view partner)
{
    const std::vector<LayerValue>* const spacings = findSpacings(netClass, partner);
    return spacings ? *spacings : std::vector<LayerValue>{};
}

Length sclXrefSpacing(std::string_view netClass, std::string_view partner, int layer)
{
    const std::vector<LayerValue>* const spacings = findSpacings(netClass, partner);
    if (!spacings)
        return 0;
    const auto found = std::ranges::find(*spacings, layer, &LayerValue::layer);
    // A result of 0 may mean no entry or a spacing of 0.
    return found == spacings->end() ? 0 : found->value;
}

void sclXrefFree()
{
    crossReference.clear();
}

} // namespace torvane::jxf
