// A long random run on the sample board: every kind of gesture, tool and dialog on a real, routed design.

#include "fixture.hpp"

#include "geometry/mavrel/mavrel.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/dialog_puppet.hpp"
#include "support/monkey/monkey.hpp"

namespace torvane::test {
namespace {

constexpr int usualAntics = 1000;
constexpr unsigned usualSeed = 20261229;

/// The gestures and dialogs of any design, and the commands that only a routed board gives work to.
std::vector<Antic> boardAntics()
{
    std::vector<Antic> antics = dialogAntics();
    antics.insert(antics.end(),
                  {commandAntic("Unroute", ID_UNROUTE), commandAntic("Fix", ID_FIX), commandAntic("Unfix", ID_UNFIX),
                   commandAntic("Swap", ID_SWAP), commandAntic("Reconnect", ID_RECONNECT),
                   commandAntic("Highlight Nets", ID_HIGHLIGHT_NETS),
                   commandAntic("Merge Connections", ID_MERGE_CONNECTIONS),
                   commandAntic("Connection Length", ID_CONNECTION_LENGTH),
                   commandAntic("Edge Connector", ID_ADD_EDGE_CONNECTOR)});
    return antics;
}

class SampleBoardRun : public ProgramTest {
protected:
    // A copy in the test's folder, so that what a run writes beside its design, as the automatic backup after two
    // minutes, stays there and never reaches the sample that other tests open.
    SampleBoardRun()
    {
        EXPECT_TRUE(copyFile(shippedFolder() + "sample.pcb", pathOf("sample.pcb")));
        openFile(pathOf("sample.pcb"));
        vistrel::zoomToFit();
        settle();
    }

    static std::string shippedFolder() { return getProgramPath() + "samples/"; }
};

TEST_F(SampleBoardRun, KeepsItsBackupsInTheTestsFolder)
{
    const DsPoint part = getItemOrigin(refTo(ItemClass::Component, nextItem(ItemClass::Component, none))).value();
    drag(part, part + Offset{200_thou, 0});
    ASSERT_TRUE(getDesignStatus().changedSinceBackup);
    offerSecurityDump();
    EXPECT_EQ(listDirectory(shippedFolder()), std::vector<std::string>{"sample.pcb"});
    EXPECT_THAT(listDirectory(pathOf("")), Contains("!sample.pcb"));
}

TEST_F(SampleBoardRun, KeepsTheDatabaseSound)
{
    Monkey monkey{std::mt19937{randomSeed(usualSeed)}, getDesignBounds()};
    Monkey typist = monkey;
    const auto meddle = [&](Dialog dialog, const std::string&) { return [&, dialog] { meddleWith(typist, dialog); }; };
    const ValueScope anyDialog{puppet::hooks().dialogShown, meddle};
    const ValueScope anyMessage{puppet::hooks().answerMessage,
                                [](auto, const auto& offered) { return offered.front(); }};
    const ValueScope noFile{puppet::hooks().chooseFiles,
                            [](const FileRequest&) -> std::optional<FileChoice> { return std::nullopt; }};
    letLoose(monkey, boardAntics(), randomAntics(usualAntics));
}

} // namespace
} // namespace torvane::test
