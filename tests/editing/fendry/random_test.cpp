// Long runs of random gestures and commands, each at a few seeds.

#include "fixture.hpp"

#include "platform/gui/dialog_puppet.hpp"
#include "support/monkey/monkey.hpp"

namespace torvane::test {
namespace {

// A board with something of every sort for the gestures to meet: surface and through components, a
// via, a junction, copper with a cut-out and terminals, a figure and a text. Each test lets the
// monkey loose on it with another set of antics.
class RandomRun : public TwoComponents, public WithParamInterface<unsigned> {
protected:
    RandomRun()
    {
        const Handle c1 = surfaceComponent("C1", at(1500, 2500)), c2 = surfaceComponent("C2", at(3000, 1300));
        const Handle u1 = board.component("U1", at(2100, 2000), 4);
        const NodeRef via = board.via(at(2500, 1500)), junction = Board::junction(at(1900, 2500), board.top);
        board.route("", board.top, from, via);
        board.route("", board.bottom, via, to, {at(3000, 2000)});
        board.route("", board.top, Board::pin(c1, 1), junction);
        board.route("", board.top, junction, Board::pin(u1, 0), {at(1900, 2200)});
        // The third connection at this junction, after the tracks to C1 and U1.
        board.connect("", junction, Board::pin(r2, 1));
        board.route("", board.top, Board::pin(c1, 0), Board::pin(c2, 0));
        board.connect("", Board::pin(u1, 1), Board::pin(r1, 0));
        // Joins two pins of the same component, a connection whose two ends always move together.
        board.connect("", Board::pin(u1, 1), Board::pin(u1, 2));
        const Handle pour = board.copper(board.top, {3200_thou, 1600_thou, 3800_thou, 2200_thou},
                                         {{3500_thou, 1900_thou, 3700_thou, 2100_thou}});
        board.route("", board.top, Board::pin(c2, 1), Board::terminal(pour, at(3300, 1700)));
        board.connect("", Board::pin(u1, 3), Board::terminal(pour, at(3300, 2100)));
        board.figure(board.topSilk, {2200_thou, 2700_thou, 2700_thou, 3000_thou});
        board.text(board.topSilk, at(1200, 1200), "Rev A");
        ready();
    }

    // Seeded with the test's parameter, so that a failing run can be repeated with the same seed.
    Monkey monkey{std::mt19937{GetParam()}, scene};
};

TEST_P(RandomRun, ReshapingNeverChangesWhichPinsANetJoins)
{
    const auto wired = circuit();
    // The condition goes into the run as well, so the circuit is not judged by its final state
    // alone.
    letLoose(monkey, reshapingAntics(), randomAntics(600), [&] { return circuit() == wired; });
    EXPECT_EQ(circuit(), wired);

    // Items that were drawn one by one may overlap in another order, but nothing may be missing or left over.
    const auto coverage = [] {
        Pixels picture = pictureOf();
        const Rgb background = picture.values.front();
        std::ranges::replace_if(
            picture.values, [&](Rgb value) { return value != background; }, Rgb{});
        return picture;
    };
    // Must be taken before ready() paints everything afresh, because it is the picture left by the
    // gestures that is on trial.
    const Pixels shown = coverage();
    ready();
    EXPECT_EQ(shown, coverage());
}

TEST_P(RandomRun, DeletingAndPastingKeepTheDatabaseSound)
{
    letLoose(monkey, editingAntics(), randomAntics(600));
}

TEST_P(RandomRun, AddingKeepsTheDatabaseSound)
{
    // Ends that cannot be joined, and cut-outs that would take a terminal away, are refused with a message.
    const ValueScope anyMessage{puppet::hooks().answerMessage,
                                [](auto, const auto& offered) { return offered.front(); }};
    letLoose(monkey, addingAntics(), randomAntics(900));
}

TEST_P(RandomRun, DialogsKeepTheDatabaseSound)
{
    // A copy with its own random state: what is drawn inside dialogs does not shift the monkey's
    // own sequence of gestures.
    Monkey typist = monkey;
    // Runs when a dialog is shown and returns the action to perform in it. The inner function
    // keeps its own copy of dialog, as the parameter is gone by the time it is called.
    const auto meddle = [&](Dialog dialog, const std::string&) { return [&, dialog] { meddleWith(typist, dialog); }; };
    const ValueScope anyDialog{puppet::hooks().dialogShown, meddle};
    const ValueScope anyMessage{puppet::hooks().answerMessage,
                                [](auto, const auto& offered) { return offered.front(); }};
    letLoose(monkey, dialogAntics(), randomAntics(500));
}

TEST_P(RandomRun, PinsAndOriginsKeepAComponentsDesignSound)
{
    // Replaces the board from the constructor, so the grid and the view have to be set again.
    startNewDesign(DesignType::Component);
    lookAtScene();
    Monkey typist = monkey;
    const auto meddle = [&](Dialog dialog, const std::string&) { return [&, dialog] { meddleWith(typist, dialog); }; };
    const ValueScope anyDialog{puppet::hooks().dialogShown, meddle};
    const ValueScope anyMessage{puppet::hooks().answerMessage,
                                [](auto, const auto& offered) { return offered.front(); }};
    letLoose(monkey, footprintAntics(), randomAntics(500));
    // Without a single pin the run would have shown little about pins.
    EXPECT_GT(countItems(ItemClass::Pin), 0);
}

// The shift in each direction runs from -400 thou to one unit short of 400. Around (2000, 1500)
// that gives x 1600 to 2400 and y 1100 to 1900, all inside the scene, so the first case expects no
// limit.
TEST(Aiming, ALittleWayFromAnyPointLiesInThePlayground)
{
    // A gentle arc's centre may lie at the limit of coordinates. Inside, the aim takes the shifts it always took.
    constexpr Length reach = 400_thou;
    struct Case {
        DsPoint point;
        std::optional<Length> x, y; ///< The playground's edge, or else the point's own coordinate shifted.
    };
    const Case cases[] = {
        {{2000_thou, 1500_thou}, {}, {}},
        {{-largestLength, 1750_thou}, scene.xmin, {}},
        {{largestLength, -largestLength}, scene.xmax, scene.ymin},
        {{-largestLength, largestLength}, scene.xmin, scene.ymax},
    };
    for (const Case& aimed : cases) {
        SCOPED_TRACE(testing::Message() << aimed.point.x << ", " << aimed.point.y);
        Monkey monkey{std::mt19937{7}, scene};
        for (int draw = 0; draw < 100; ++draw) {
            // Draws ahead on a copy of the generator to learn which shifts the aim is about to
            // use: first across, then up. Swapping these two draws would swap the expected shifts.
            std::mt19937 drawn = monkey.random;
            const Length across = static_cast<Length>(drawn() % (2 * reach)) - reach;
            const Length up = static_cast<Length>(drawn() % (2 * reach)) - reach;
            EXPECT_EQ(monkey.near(aimed.point),
                      (DsPoint{aimed.x ? *aimed.x : aimed.point.x + across, aimed.y ? *aimed.y : aimed.point.y + up}));
            // The aim must use up exactly two draws even where an edge overrides the shift, or all
            // later gestures of a seed would change.
            EXPECT_EQ(monkey.random, drawn);
        }
    }
}

// Runs each TEST_P above once for every seed; the Aiming test has a fixed seed of its own.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomRun, ValuesIn(randomSeeds({1, 2, 3, 4})));

} // namespace
} // namespace torvane::test
