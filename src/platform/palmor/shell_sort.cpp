// A sort that is safe with any comparator.

#include "palmor.hpp"

namespace torvane::inline palmor {

void shellSort(std::span<std::int32_t> values, Callback<int(std::int32_t, std::int32_t)> compare)
{
    std::size_t gap = 1;
    while (gap < values.size() / 3)
        gap = 3 * gap + 1;
    for (; gap > 0; gap /= 3)
        for (std::size_t next = gap; next < values.size(); ++next)
            for (std::size_t i = next; i >= gap && compare(values[i - gap], values[i]) > 0; i -= gap)
                std::swap(values[i - gap], values[i]);
}

} // namespace torvane::inline palmor
