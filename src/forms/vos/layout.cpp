// Works out the chains and pool sizes of a space.
#include "forms/vos/layout.hpp"

#include <numeric>

namespace torvane::vos {
namespace {

/// Coordinates that differ only in these low bits share a chain.
constexpr int coordinateShift = 6;
constexpr int formTableStep = 255;
constexpr int entityPoolStep = 1020;

/// Links each entry into its chain, in the ascending order of its rank.
template <class T, class ChainOf, class RankOf>
Chains linkUp(const Interned<T>& table, int chainCount, ChainOf chainOf, RankOf rankOf)
{
    std::vector<int> descending(table.size());
    std::iota(descending.rbegin(), descending.rend(), 0);
    std::ranges::stable_sort(descending, std::greater{}, [&](int index) { return rankOf(table[index]); });
    Chains chains{std::vector(chainCount, endOfChain), std::vector<int>(table.size())};
    for (const int index : descending)
        chains.links[index] = std::exchange(chains.heads[chainOf(table[index])], index);
    return chains;
}

int textChain(std::string_view text)
{
    int hash = 0;
    for (const char c : text)
        hash = (hash * 26 + static_cast<signed char>(c) - ' ') & (textChainCount - 1);
    return hash;
}

} // namespace

Chains keyChains(const Space& space)
{
    const auto byInitial = [](std::string_view keyword) {
        return keyword.empty() ? 0 : keyword[0] & (keyChainCount - 1);
    };
    return linkUp(space.keywords, keyChainCount, byInitial, [](std::string_view) { return 0; });
}

Chains coordinateChains(const Interned<Length>& coordinates)
{
    return linkUp(
        coordinates, coordinateChainCount,
        [](Length value) { return value >> coordinateShift & (coordinateChainCount - 1); }, std::identity{});
}

Chains pointChains(const Space& space)
{
    const auto chainOf = [](DsPoint point) {
        return std::abs(((point.x >> coordinateShift) + (point.y >> coordinateShift)) % pointChainCount);
    };
    return linkUp(space.points, pointChainCount, chainOf, [](DsPoint point) { return std::pair{point.x, point.y}; });
}

Chains textChains(const Space& space)
{
    return linkUp(space.texts, textChainCount, textChain, std::identity{});
}

void Fill::take(std::size_t amount, int step)
{
    used += static_cast<int>(amount);
    if (used > capacity)
        capacity += std::max(step, static_cast<int>(amount));
}

Fill formTableFill(const KeyRecord& key)
{
    Fill fill{static_cast<int>(key.forms.size())};
    while (fill.capacity < fill.used)
        fill.capacity += std::clamp(fill.capacity, 1, formTableStep);
    fill.capacity = std::min(fill.capacity, static_cast<int>(maxSlots));
    return fill;
}

bool hasRun(const FormRecord& form)
{
    return form.entities.size() >= 2;
}

Fill entityPoolFill(const KeyRecord& key)
{
    Fill fill;
    for (const FormRecord& form : key.forms)
        if (hasRun(form))
            fill.take(form.entities.size(), entityPoolStep);
    return fill;
}

} // namespace torvane::vos
