// The typed commands, and the fields of the status bar.

#include "common/molvan/molvan.hpp"
#include "common/settings/settings.hpp"
#include "display/vistrel/vistrel.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "geometry/geometry/rects.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

using namespace tolvin;

// Each test types a line as the user would and reads back the setting, the view or the text of the
// status bar. The design is set to thou, so bare numbers in the lines mean thou, and a line that
// cannot be used has to leave the previous state standing.
class TypedCommands : public BoardTest {
protected:
    TypedCommands() { putDesignTechnology({Units::Thou, 0, getMaxPhysicalLayer()}); }
    static std::string fields() { return statusText(StatusItem::namedFields); }
};

TEST_F(TypedCommands, AngleSetsOrStepsTheSegmentMode)
{
    // The lines build on each other: 30 and x are no valid angles and keep the mode reached
    // before, while the bare command steps on from it.
    const std::pair<const char*, SegmentMode> steps[] = {{"angle 45", SegmentMode::Diagonal},
                                                         {"angle 30", SegmentMode::Diagonal},
                                                         {"angle", SegmentMode::Orthogonal},
                                                         {"angle x", SegmentMode::Orthogonal},
                                                         {"angle 0", SegmentMode::AnyAngle}};
    for (const auto& [line, mode] : steps) {
        typeLine(line);
        EXPECT_EQ(getSegmentMode(), mode) << line;
    }
}

TEST_F(TypedCommands, ARotationIsInWholeDegrees)
{
    // Results are in tenths of a degree from 0 up to a full turn, and fractions are cut off, so
    // 45.9 gives 450. The largest value leaves 127 after whole turns and so gives 1270;
    // multiplying it by ten first would overflow 32 bits. An empty text means the current rotation
    // step, a word no angle at all.
    const std::pair<const char*, std::optional<Angle>> cases[] = {
        {"-90", 2700}, {"450", 900},           {"360", 0}, {"45.9", 450}, {"2147483647", 1270},
        {"left", {}},  {"", getRotationStep()}};
    for (const auto& [text, angle] : cases)
        EXPECT_EQ(angleCommandToAngle(text), angle) << text;
}

TEST_F(TypedCommands, GridTakesPositiveStepsOrAName)
{
    addDesignUserGrid({.xStep = 7_thou, .yStep = 7_thou, .name = "Odd"});
    const struct {
        const char* line;
        DsPoint steps;
        // After "grid 50" every line is refused and the grid stays at 50. One bad step is enough,
        // as "grid 5 -5" shows, and equal steps are displayed as a single number.
        const char* shown;
    } cases[] = {{"grid Odd", {7_thou, 7_thou}, "Grid: Odd"},  {"grid 10 20", {10_thou, 20_thou}, "Grid: 10 20"},
                 {"grid 50", {50_thou, 50_thou}, "Grid: 50"},  {"grid 0", {50_thou, 50_thou}, "Grid: 50"},
                 {"grid -5", {50_thou, 50_thou}, "Grid: 50"},  {"grid 5 -5", {50_thou, 50_thou}, "Grid: 50"},
                 {"grid Even", {50_thou, 50_thou}, "Grid: 50"}};
    for (const auto& [line, steps, shown] : cases) {
        typeLine(line);
        const Grid grid = getDesignGrid(GridId::Working);
        EXPECT_EQ((DsPoint{grid.xStep, grid.yStep}), steps) << line;
        EXPECT_THAT(fields(), HasSubstr(shown)) << line;
    }
}

TEST_F(TypedCommands, FindSelectsAndMovesTheViewOnlyWhenItMust)
{
    const Handle near = board.component("U1", {15000_thou, 5000_thou});
    const Handle far = board.component("U2", {30000_thou, 5000_thou});
    const ViewRecord view{.centre = {15100_thou, 5100_thou}};
    putDisCurrentView(view);
    vistrel::paintPictureNow(GUIgetActiveGraphicsWindow());

    typeLine("find U1");
    // U9 does not exist, so the search must disturb neither the selection of U1 nor the view. U1
    // lies near the centre of the view, and finding it needs no move.
    typeLine("find U9");
    EXPECT_TRUE(isSymbolSelected(ItemClass::Component, near));
    EXPECT_EQ(getDisCurrentView(), view);

    typeLine("find U2");
    EXPECT_TRUE(isSymbolSelected(ItemClass::Component, far));
    EXPECT_TRUE(vistrel::isPointOnScreen({30000_thou, 5000_thou}));
    // A move keeps the view it left as the previous one, so the user can go back.
    EXPECT_EQ(getDisPreviousView(), view);
}

TEST_F(TypedCommands, ViewGoesToCoordinatesANamedViewOrThePointer)
{
    putDisUserView(0, {.centre = {9000_thou, 8000_thou}, .scaleMul = 2, .name = "Corner"});

    typeLine("view 6000 7000");
    // An unknown name leaves the view at the coordinates typed before, and these also have to turn
    // up as the previous view further down.
    typeLine("view Nowhere");
    EXPECT_EQ(getDisCurrentView().centre, (DsPoint{6000_thou, 7000_thou}));

    typeLine("view Corner");
    EXPECT_THAT(getDisCurrentView(), FieldsAre(DsPoint{9000_thou, 8000_thou}, 2, 1, _));
    EXPECT_EQ(getDisPreviousView().centre, (DsPoint{6000_thou, 7000_thou}));

    movePointer({9300_thou, 8200_thou});
    chooseCommand(ID_CENTRE_VIEW);
    // The centre has to land in a small rectangle around the pointer and need not match it
    // exactly.
    EXPECT_TRUE(contains(rectAround({9300_thou, 8200_thou}, 10_thou), getDisCurrentView().centre));
}

TEST_F(TypedCommands, TheStatusBarDescribesAConnection)
{
    const Handle testPoint =
        board.component("TP1", board.inlineDefinition(1), {500_thou, 500_thou}, {.kind = ItemClass::TestPoint});
    Connection connection;
    getConItem(board.connect("CLK", board.pin(testPoint, 0), board.via({900_thou, 500_thou})), connection);

    // Clear empties the fields before the chosen ones are filled. The layer has a call of its own,
    // both here and when it is taken away again.
    showConInfo(connection, ConInfo::Clear | ConInfo::StartNode | ConInfo::EndNode | ConInfo::NetName);
    showConLayer(board.top);
    // The pin with index 0 is shown to the user as 1, and the via has no name, so only its kind
    // appears.
    EXPECT_THAT(fields(), AllOf(HasSubstr("TP1 1"), HasSubstr("Via"), HasSubstr("Net: CLK"),
                                HasSubstr("Layer: " + getLayerName(board.top))));

    showConInfo(connection, ConInfo::Clear);
    showConLayer(PseudoLayer::None);
    EXPECT_THAT(fields(), Not(ContainsRegex("TP1|Via|Net|Layer")));
}

} // namespace
} // namespace torvane::test
