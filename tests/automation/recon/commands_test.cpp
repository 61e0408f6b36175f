// The Reconnect, Connection Length and Highlight Nets commands.

#include "automation/recon/ids.hpp"
#include "automation/recon/recon.hpp"
#include "common/tollam/ids.hpp"
#include "platform/hovrel/commands.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

namespace control = recon::reconnecting;

// Runs the commands through their dialogs and looks at which nets were changed. Every test starts
// with nets A and B, each wired the long way round, so that reconnecting has to replace
// connections. A handler given to expectDialog is set up first and runs when chooseCommand opens
// that dialog. Whether a net was reconnected is then read from the handles kept in first and
// second.
struct ReconCommands : BoardTest {
    /// Three pins in a row, wired the long way round.
    std::vector<Handle> tangledNet(const std::string& name, Length y)
    {
        const auto pin = [&](int number, Length x) {
            return Board::pin(board.component(name + std::to_string(number), {x, y}, 1), 0);
        };
        // The wiring runs 800 thou from a to c and 700 back to b, while the shortest tree goes a,
        // b, c and needs 800 in all.
        const NodeRef a = pin(1, 100_thou), b = pin(2, 200_thou), c = pin(3, 900_thou);
        return {board.connect(name, a, c), board.connect(name, c, b)};
    }

    static bool isUntouched(const std::vector<Handle>& connections)
    {
        // The connection from the first pin to the last is not in the shortest tree, so it is gone
        // once the net has been reconnected.
        return isItemDefined(ItemClass::Connection, connections.front());
    }

    static void expectNetChosen(const std::string& name)
    {
        // The name is captured by value because the handler runs after this function has returned.
        expectDialog("TOLLAM_CHOOSE_NETS", [=](DialogUser user) {
            user.chooseSeveral(chooseNets::candidates, {name});
            user.press(chooseNets::add);
            user.ok();
        });
    }

    const std::vector<Handle> first = tangledNet("A", 100_thou);
    const std::vector<Handle> second = tangledNet("B", 500_thou);
};

TEST_F(ReconCommands, ReconnectsTheSelectionAndSelectsWhatItMakes)
{
    for (const Handle connection : first)
        setItemSelection(refTo(ItemClass::Connection, connection), true);
    expectDialog("RECON_MAIN_DIALOG", [](DialogUser user) {
        user.press(control::selectedNets);
        user.ok();
    });
    chooseCommand(ID_RECONNECT);
    EXPECT_FALSE(isUntouched(first));
    EXPECT_TRUE(isUntouched(second));
    // The old connections of the net were selected and are gone, so these two are the new ones.
    EXPECT_EQ(getSelectionOverview().connectionCount, 2);

    deselectAll();
    expectDialog("RECON_MAIN_DIALOG", [](DialogUser user) {
        EXPECT_FALSE(user.enabled(control::selectedNets));
        EXPECT_TRUE(user.checked(control::allNets));
        user.ok();
    });
    chooseCommand(ID_RECONNECT);
    EXPECT_FALSE(isUntouched(second));
}

TEST_F(ReconCommands, ReconnectsChosenNets)
{
    expectDialog("RECON_MAIN_DIALOG", [](DialogUser user) {
        // Both controls start disabled. The presses below therefore come in this order: the choice
        // of nets before its button, and the weighting before its direction.
        EXPECT_FALSE(user.enabled(control::chooseNets) || user.enabled(control::direction));
        user.press(control::chosenNets);
        user.press(control::chooseNets);
        user.check(control::weighting);
        user.choose(control::direction, "Y");
        user.ok();
    });
    // This dialog opens from the button pressed inside the first handler, so its answer must be
    // ready before the command is chosen.
    expectNetChosen("B");
    chooseCommand(ID_RECONNECT);

    EXPECT_TRUE(isUntouched(first));
    EXPECT_FALSE(isUntouched(second));
}

TEST_F(ReconCommands, AFixedSelectionIsNoChoiceAndChosenNetsStayChosen)
{
    setConFixed(first[0], true);
    setItemSelection(refTo(ItemClass::Connection, first[0]), true);
    // The mark is set directly, so the dialog below can use chosen nets without opening the one
    // that chooses them.
    recon::setNetMark(getConNet(second[0]), recon::NetMark::chosen, true);
    expectDialog("RECON_MAIN_DIALOG", [](DialogUser user) {
        EXPECT_FALSE(user.enabled(control::selectedNets));
        user.press(control::chosenNets);
        user.ok();
    });
    chooseCommand(ID_RECONNECT);

    // The second connection is the one to look at, since the fixed one would stay even if its net
    // were reconnected.
    EXPECT_TRUE(isItemDefined(ItemClass::Connection, first[1]));
    EXPECT_FALSE(isUntouched(second));
}

TEST_F(ReconCommands, ShowsTheLengthAndHighlightsNets)
{
    // Two nets of 800 + 700 thou each.
    expectMessage(HasSubstr("All connections: 3000"));
    chooseCommand(ID_CONNECTION_LENGTH);

    expectNetChosen("A");
    chooseCommand(ID_HIGHLIGHT_NETS);
    EXPECT_TRUE(isConHighlighted(first[0]));
    EXPECT_FALSE(isConHighlighted(second[0]));
}

} // namespace
} // namespace torvane::test
