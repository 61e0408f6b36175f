// Each reader accepts its seed, and survives that seed cut short or with bytes changed.

#include "fuzz/readers/readers.hpp"
#include "platform/gui/gui.hpp"
#include "support/sandbox/sandbox.hpp"

#include <random>

namespace torvane::test {
namespace {

// Runs each reader on its seed, on fifty damaged and fifty shortened copies, and on the seed
// again. Rounds share one process, so state left by damage shows in the last read.
struct Readers : TestWithParam<std::size_t> {
    Readers() { fuzz::startReaders(); }
    ~Readers() override { GUIexit(); }
};

TEST_P(Readers, AcceptTheirSeedsAndSurviveDamage)
{
    const fuzz::Reader& reader = fuzz::readers()[GetParam()];
    const std::string seed = reader.seed();
    ASSERT_TRUE(reader.read(seed));

    // The default seed repeats the same damage in each run.
    std::mt19937 random;
    for (int round = 0; round < 50; ++round) {
        std::string damaged = seed;
        damaged[random() % seed.size()] = static_cast<char>(random());
        reader.read(damaged);
        reader.read(seed.substr(0, random() % seed.size()));
    }
    EXPECT_TRUE(reader.read(seed)) << "damage has left something behind";
}

// The list is needed to register the tests, before any fixture has called startReaders().
INSTANTIATE_TEST_SUITE_P(All, Readers, Range(std::size_t{0}, fuzz::readers().size()),
                         [](const auto& test) { return fuzz::readers()[test.param].name; });

} // namespace
} // namespace torvane::test
