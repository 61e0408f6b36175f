// The seed and length of the random runs, which a long run made by hand can set from the environment.

#include "sandbox.hpp"

#include <cstdlib>
#include <optional>

namespace torvane::test {
namespace {

std::optional<long> fromEnvironment(const char* name)
{
    const char* const value = std::getenv(name);
    if (!value || *value == '\0')
        return std::nullopt;
    return std::strtol(value, nullptr, 10);
}

} // namespace

unsigned randomSeed(unsigned usual)
{
    return static_cast<unsigned>(fromEnvironment("TORVANE_RANDOM_SEED").value_or(usual));
}

int randomAntics(int usual)
{
    return static_cast<int>(fromEnvironment("TORVANE_RANDOM_ANTICS").value_or(usual));
}

std::vector<unsigned> randomSeeds(std::vector<unsigned> usual)
{
    if (const auto seed = fromEnvironment("TORVANE_RANDOM_SEED"))
        return {static_cast<unsigned>(*seed)};
    return usual;
}

} // namespace torvane::test
