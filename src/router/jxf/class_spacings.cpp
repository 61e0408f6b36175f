// The net-class spacings of the latest document, by pair of classes.
#include "router/jxf/jxf.hpp"

#include <algorithm>
#include <map>

namespace torvane::jxf {
namespace {

using ClassPair = std::pair<std::string, std::string>;

std::map<ClassPair, std::vector<LayerValue>> crossReference;

ClassPair pairOf(std::string_view a, std::string_view b)
{
    return ClassPair{std::min(a, b), std::max(a, b)};
}

} // namespace

void sclXrefBuild(const List<ClassSpacing>& spacings)
{
    sclXrefFree();
    for (auto entry = spacings.rbegin(); entry != spacings.rend(); ++entry)
        crossReference[pairOf(entry->classA, entry->classB)].push_back({entry->layer, entry->spacing});
}

std::vector<LayerValue> sclXrefSpacings(std::string_view netClass, std::string_view partner)
{
    const auto found = crossReference.find(pairOf(netClass, partner));
    if (found == crossReference.end() || netClass.empty() || partner.empty())
        return {};
    return found->second;
}

Length sclXrefSpacing(std::string_view netClass, std::string_view partner, int layer)
{
    const std::vector<LayerValue> spacings = sclXrefSpacings(netClass, partner);
    const auto found = std::ranges::find(spacings, layer, &LayerValue::layer);
    return found == spacings.end() ? 0 : found->value;
}

void sclXrefFree()
{
    crossReference.clear();
}

} // namespace torvane::jxf
