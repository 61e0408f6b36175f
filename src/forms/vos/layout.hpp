// The chained tables and entity pools as the binary file and the statistics show them. The store itself searches
// through hash tables, so they are worked out only when asked for.
#pragma once

#include "forms/vos/space.hpp"

namespace torvane::vos {

inline constexpr int endOfChain = -1;
inline constexpr int keyChainCount = 128;
inline constexpr int coordinateChainCount = 1024;
inline constexpr int pointChainCount = 1019;
inline constexpr int textChainCount = 1024;
inline constexpr int formRecordSize = 16;
inline constexpr int pointRecordSize = 12;

/// Entries are named by their index in the table.
struct Chains {
    std::vector<int> heads;
    std::vector<int> links;
};

Chains keyChains(const Space& space);
Chains coordinateChains(const Interned<Length>& coordinates);
Chains pointChains(const Space& space);
Chains textChains(const Space& space);

/// How full a table is that grows in fixed steps.
struct Fill {
    int used = 0;
    int capacity = 0;

    /// Takes room, growing by the step, or by the amount when that is larger.
    void take(std::size_t amount, int step);
    int spare() const { return capacity - used; }
};

Fill formTableFill(const KeyRecord& key);
/// A form of two or more entities has a run in its key's pool; the runs lie in slot order with no gaps.
bool hasRun(const FormRecord& form);
Fill entityPoolFill(const KeyRecord& key);

} // namespace torvane::vos
