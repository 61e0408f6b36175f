// Selecting by pointer and by name, groups and fixing, as a user does them.

#include "common/molvan/molvan.hpp"
#include "common/settings/ids.hpp"
#include "common/settings/settings.hpp"
#include "display/vistrel/vistrel.hpp"
#include "editing/quarn/ids.hpp"
#include "editing/quarn/quarn.hpp"
#include "platform/catalogue/catalogue.hpp"
#include "platform/palmor/palmor.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

using namespace quarn;

constexpr DsPoint at(int x, int y)
{
    return {x * unitsPerThou, y * unitsPerThou};
}

constexpr DsPoint nowhere = at(700, 2700);
constexpr DsPoint onR1 = at(1000, 1000);
constexpr DsPoint onR2 = at(2000, 1000);
constexpr DsPoint onU1 = at(3000, 2000);
constexpr DsPoint onRoute = at(1500, 1500);

/// R1 is routed to R2 in three segments, and R2 has a connection to U1.
class Selection : public BoardTest {
protected:
    Selection()
    {
        // Whole thou without decimals: the status texts expected below, such as "1800  -2000",
        // depend on it.
        putDesignTechnology({Units::Thou, 0, getMaxPhysicalLayer()});
        putDisCurrentView({.centre = at(2000, 1700), .scaleMul = 2});
        vistrel::paintPictureNow(GUIgetActiveGraphicsWindow());
        settle();
    }

    /// The names of the wholly selected symbols.
    static std::vector<std::string> selected()
    {
        std::vector<std::string> names;
        for (const SymbolKind kind : {ItemClass::Component, ItemClass::TestPoint})
            for (const Handle symbol : each(nextSymbolItem, kind))
                if (isItemSelected(refTo(kind, symbol)))
                    names.push_back(getSymbolNameText(kind, symbol));
        return names;
    }

    // A segment is marked by the flag of the point it starts from, so the last point has no entry:
    // four points give three flags. Writing the bound as n + 1 keeps an empty record from wrapping
    // round below zero.
    std::vector<bool> selectedSegments() const
    {
        Connection record;
        getConItem(route, record);
        std::vector<bool> flags;
        for (std::size_t n = 0; n + 1 < record.points.size(); ++n)
            flags.push_back(hasFlag(record.points[n].flags, RoutePointFlag::Selected));
        return flags;
    }

    static bool showsSelectionColour()
    {
        const PaletteColour colour = getColour(getDisHighlight(Highlight::Selection).colour);
        return std::ranges::count(pictureOf().values, rgb(redOf(colour), greenOf(colour), blueOf(colour))) > 0;
    }

    static bool isFixed(Handle component) { return isSymbolFixed(ItemClass::Component, component); }

    // These initialisers run in order of declaration and before the constructor's body, so the
    // components must stay above the route and the connection that use them, and the first picture
    // is painted with everything in place.
    const Handle r1 = board.component("R1", onR1);
    const Handle r2 = board.component("R2", onR2);
    const Handle u1 = board.component("U1", onU1);
    const Handle route =
        board.route("N", board.top, board.pin(r1, 0), board.pin(r2, 0), {at(1000, 1500), at(2000, 1500)});
    const Handle connection = board.connect("N", board.pin(r2, 0), board.pin(u1, 0));
};

TEST_F(Selection, AClickReplacesAndAShiftClickToggles)
{
    click(onR1);
    click(onR2);
    EXPECT_THAT(selected(), ElementsAre("R2"));
    EXPECT_TRUE(showsSelectionColour());
    EXPECT_TRUE(isCommandEnabled(ID_GROUP));

    click(onU1, withShift);
    click(onR2, withShift);
    click(nowhere, withShift);
    EXPECT_THAT(selected(), ElementsAre("U1"));

    click(nowhere);
    EXPECT_FALSE(isAnythingSelected());
    EXPECT_FALSE(isCommandEnabled(ID_GROUP));
    EXPECT_FALSE(showsSelectionColour());
}

TEST_F(Selection, AClickOnAComponentsOutlineOrInsideItSelectsItWhole)
{
    for (const DsPoint point : {at(3050, 1960), at(3050, 2000)}) {
        // Clearing the selection first keeps the second point from passing on what the first one
        // selected.
        click(nowhere);
        click(point);
        EXPECT_THAT(selected(), ElementsAre("U1"));
    }
}

TEST_F(Selection, ControlWidensFromSegmentToRouteToNet)
{
    click(onRoute);
    EXPECT_THAT(selectedSegments(), ElementsAre(false, true, false));
    click(onRoute, withShift);
    EXPECT_FALSE(isAnythingSelected());
    EXPECT_FALSE(showsSelectionColour());

    // With nothing selected, a control click takes the whole route at once. Repeated on a route
    // already selected, it goes on to the net, which brings in the unrouted connection from R2 to
    // U1.
    click(onRoute, withControl);
    EXPECT_THAT(selectedSegments(), Each(true));
    EXPECT_FALSE(isConSelected(connection));

    click(onRoute, withControl);
    EXPECT_THAT(selectedSegments(), Each(true));
    EXPECT_TRUE(isConSelected(connection));
    savePicture(GUIgetMainWindow(), "selected_net");
}

TEST_F(Selection, ControlWidensFromASegmentToItsCutoutAndThenTheShape)
{
    const Handle copper = board.copper(board.top, {1000_thou, 2000_thou, 2000_thou, 2600_thou},
                                       {{1200_thou, 2200_thou, 1800_thou, 2400_thou}});
    // The point is on the lower edge of the cut-out. After one control click some of the copper is
    // selected but not the item as a whole; the second click on the same place completes it.
    click(at(1500, 2200), withControl);
    EXPECT_TRUE(isCopperSelected(copper));
    EXPECT_FALSE(isItemSelected(refTo(ItemClass::Copper, copper)));
    click(at(1500, 2200), withControl);
    EXPECT_TRUE(isItemSelected(refTo(ItemClass::Copper, copper)));
}

TEST_F(Selection, AFrameSelectsOrTogglesWhatItHolds)
{
    click(onU1);
    // The frame ends at x = 1600, so it holds R1 and the first segment, but the middle segment,
    // which goes on to x = 2000, is not taken in part. U1 is dropped, as the frame replaces the
    // selection.
    drag(at(700, 1700), at(1600, 700));
    EXPECT_THAT(selected(), ElementsAre("R1"));
    EXPECT_THAT(selectedSegments(), ElementsAre(true, false, false));

    drag(at(700, 1700), at(1600, 700), withControl);
    EXPECT_THAT(selectedSegments(), Each(false));

    // Shift toggles both components in the frame. That R2 alone comes out shows that R1 was still
    // selected after the control frame, which left out the wiring but not the component: R1 goes
    // off and R2 comes on.
    drag(at(700, 1300), at(2500, 700), withShift);
    EXPECT_THAT(selected(), ElementsAre("R2"));
}

TEST_F(Selection, AnAbandonedFrameLeavesNothingBehindEvenAfterARepaint)
{
    const Pixels plain = pictureOf();
    for (const bool byEscape : {true, false}) {
        beginDrag(nowhere);
        movePointer(at(2500, 700));
        EXPECT_EQ(prompt(), loadString(str::frameBoxPrompt));
        EXPECT_EQ(statusText(StatusItem::relative), "1800  -2000");
        const Pixels framed = pictureOf();
        chooseCommand(ID_REFRESH);
        EXPECT_EQ(pictureOf(), framed);
        EXPECT_NE(framed, plain);

        if (byEscape)
            pressKey("Esc");
        else
            chooseCommand(ID_QUERY);
        // The button is released after the frame was given up by Esc or by another tool. The frame
        // would have held R1, R2 and their route, so a release that still counted would select
        // them.
        endDrag(at(2500, 700));

        EXPECT_FALSE(isAnythingSelected());
        EXPECT_EQ(pictureOf(), plain);
        EXPECT_EQ(prompt(), loadString(byEscape ? str::pointerPrompt : str::queryPrompt));
        EXPECT_EQ(statusText(StatusItem::relative), " ");
    }
}

TEST_F(Selection, AToolsPromptComesBackWhenAMoveOrAnEditEnds)
{
    // Static, so that the lambdas without a capture can use it. It is the middle of the connection
    // from R2 at (2000, 1000) to U1 at (3000, 2000).
    static constexpr DsPoint onConnection = at(2500, 1500);
    const auto angleOfU1 = [&] {
        Symbol record;
        EXPECT_TRUE(getItem(ItemClass::Component, u1, record));
        return record.angle;
    };
    // The steps build on each other and must keep their order. The cancelled route leaves the
    // connection free for the next step to finish; U1 goes to (3000, 2200), then to (3300, 2200),
    // and the last step takes hold of it at (3350, 2160), which is on or in its body only there.
    const struct {
        const char* gesture;
        EventId tool;
        StringId toolPrompt;
        std::function<void()> begin, end;
        std::function<bool()> done;
    } steps[] = {
        {"cancel a route", ID_POINTER, str::pointerPrompt,
         [] { doubleClick(onConnection), movePointer(at(2500, 1800)); }, [] { pressKey("Esc"); },
         [&] { return !isConRouted(connection); }},
        {"finish a route", ID_POINTER, str::pointerPrompt,
         [] { doubleClick(onConnection), movePointer(at(2500, 1800)); }, [] { doubleClick(onU1); },
         [&] { return isConRouted(connection); }},
        {"drag a segment", ID_POINTER, str::pointerPrompt, [] { beginDrag(onRoute), movePointer(at(1500, 1600)); },
         [] { endDrag(at(1500, 1600)); }, [&] { return std::ranges::count(selectedSegments(), true) == 1; }},
        {"drag a component", ID_POINTER, str::pointerPrompt, [] { beginDrag(onU1), movePointer(at(3000, 2200)); },
         [] { endDrag(at(3000, 2200)); },
         [&] { return getItemOrigin(refTo(ItemClass::Component, u1)) == at(3000, 2200); }},
        {"move a component by name", ID_MOVE, str::movePrompt, [] { typeLine("U1"), movePointer(at(3300, 2200)); },
         [] { click(at(3300, 2200)); },
         [&] { return getItemOrigin(refTo(ItemClass::Component, u1)) == at(3300, 2200); }},
        {"turn a component", ID_ROTATE, str::rotatePrompt,
         [] { beginDrag(at(3350, 2160)), movePointer(at(3250, 2700)); }, [] { endDrag(at(3250, 2700)); },
         [&] { return angleOfU1() != 0; }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.gesture);
        // A selection left by the step before would be taken up by the move tool as soon as it is
        // chosen, and the tool's own prompt would not appear.
        chooseCommand(ID_POINTER);
        click(nowhere);
        chooseCommand(step.tool);
        ASSERT_EQ(prompt(), loadString(step.toolPrompt));
        step.begin();
        // The prompt has to change in between, or finding it again at the end would prove nothing.
        EXPECT_NE(prompt(), loadString(step.toolPrompt));
        step.end();
        EXPECT_TRUE(step.done());
        EXPECT_EQ(prompt(), loadString(step.toolPrompt));
    }
}

TEST_F(Selection, ThePickCirclesFollowThePointerAndLeaveNoTrace)
{
    putTorvaneProfileIntWithSection("Preferences", "ShowPickTolerance", 1);
    initPreferences();
    const Pixels plain = pictureOf();
    movePointer(onR1);
    movePointer(nowhere);
    chooseCommand(ID_REFRESH);
    EXPECT_NE(pictureOf(), plain);

    chooseCommand(ID_QUERY);
    EXPECT_EQ(pictureOf(), plain);
}

TEST_F(Selection, EveryRoutineOfTheEditModesIsLent)
{
    EXPECT_THAT(unlentRoutines(), IsEmpty());
}

TEST_F(Selection, TheFrameToolZoomsOnceAndGivesWayToThePointer)
{
    chooseCommand(ID_ZOOM_FRAME);
    // The two clicks are opposite corners of the frame, whose middle is (1000, 1000), the place of
    // R1. R2, 1000 thou to the right, has to fall outside the view.
    click(at(800, 800));
    click(at(1200, 1200));
    EXPECT_EQ(getDisCurrentView().centre, onR1);
    EXPECT_FALSE(vistrel::isPointOnScreen(onR2));
    EXPECT_TRUE(isToolDown(ID_POINTER));

    const ViewRecord zoomed = getDisCurrentView();
    chooseCommand(ID_ZOOM_FRAME);
    click(at(900, 900));
    pressKey("Esc");
    EXPECT_EQ(getDisCurrentView().centre, zoomed.centre);
    EXPECT_TRUE(isToolDown(ID_POINTER));

    chooseCommand(ID_ZOOM_FRAME);
    click(at(900, 900));
    chooseCommand(ID_ROTATE);
    EXPECT_TRUE(isToolDown(ID_ROTATE));
}

TEST_F(Selection, TypedNamesAndPatternsReplaceAddAndRemove)
{
    board.component("RT", board.inlineDefinition(1), at(3000, 1000), {.kind = ItemClass::TestPoint});
    // Each line works on the selection left by the one before. A bare name or pattern replaces it,
    // a plus adds and a minus removes: -R[2-5] takes R2 out of R1, R2 and RT, and -R* later leaves
    // U1 alone. A name without a match and a pattern with an unclosed bracket change nothing. RT
    // comes last in the lists because selected() goes through the test points after the
    // components.
    const std::pair<const char*, std::vector<std::string>> steps[] = {{"U1", {"U1"}},
                                                                      {"select RT", {"RT"}},
                                                                      {"R?", {"R1", "R2", "RT"}},
                                                                      {"-R[2-5]", {"R1", "RT"}},
                                                                      {"+U*", {"R1", "U1", "RT"}},
                                                                      {"-R*", {"U1"}},
                                                                      {"Q7", {"U1"}},
                                                                      {"R[5-", {"U1"}},
                                                                      {"deselect", {}}};
    for (const auto& [line, names] : steps) {
        typeLine(line);
        EXPECT_EQ(selected(), names) << line;
    }
}

TEST_F(Selection, AGroupIsSelectedAndToggledAsOneUntilItIsDissolved)
{
    typeLine("R*");
    EXPECT_FALSE(isCommandEnabled(ID_UNGROUP));
    chooseCommand(ID_GROUP);
    click(nowhere);

    click(onR2);
    EXPECT_THAT(selected(), ElementsAre("R1", "R2"));
    // The frame holds both members, yet the group must be toggled once. Toggled once for each
    // member, it would go off and on again and stay selected.
    drag(at(700, 1300), at(2500, 700), withShift);
    EXPECT_THAT(selected(), IsEmpty());
    typeLine("R1");
    EXPECT_THAT(selected(), ElementsAre("R1", "R2"));

    chooseCommand(ID_UNGROUP);
    click(onR2);
    EXPECT_THAT(selected(), ElementsAre("R2"));
}

TEST_F(Selection, GroupingAndUngroupingAskAboutFixedItems)
{
    click(onR1);
    chooseCommand(ID_FIX);
    EXPECT_TRUE(isDsItemFixed({true, ItemClass::Component, r1, ItemClass::SymbolName, 0}));
    typeLine("R*");

    // R1 starts out fixed and R2 free. Cancel changes nothing. Yes to grouping fixes both members,
    // and yes to ungrouping frees both, while no to ungrouping dissolves the group and leaves them
    // fixed. Each row starts from the state that the row before it expects, so rows cannot be
    // reordered or dropped singly.
    const struct {
        EventId command;
        Answer answer;
        bool grouped, firstFixed, secondFixed;
    } steps[] = {{ID_GROUP, Answer::cancel, false, true, false}, {ID_GROUP, Answer::yes, true, true, true},
                 {ID_UNGROUP, Answer::cancel, true, true, true}, {ID_UNGROUP, Answer::no, false, true, true},
                 {ID_GROUP, Answer::yes, true, true, true},      {ID_UNGROUP, Answer::yes, false, false, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        expectMessage(step.command == ID_GROUP ? str::fixWholeGroup : str::unfixMembers, step.answer);
        chooseCommand(step.command);
        EXPECT_EQ(nextGroupItem(none) != none, step.grouped);
        EXPECT_EQ(isFixed(r1), step.firstFixed);
        EXPECT_EQ(isFixed(r2), step.secondFixed);
    }

    // Both are free after the last row, so this fixes both. Answering no to the question about
    // fixing the group then frees them.
    chooseCommand(ID_FIX);
    expectMessage(str::fixWholeGroup, Answer::no);
    chooseCommand(ID_GROUP);
    EXPECT_FALSE(isFixed(r1) || isFixed(r2));
}

TEST_F(Selection, FixedAndGroupedItemsAreRefusedWithAPrompt)
{
    click(onRoute, withControl);
    click(onU1, withShift);
    chooseCommand(ID_FIX);
    doubleClick(onRoute);
    EXPECT_EQ(prompt(), loadString(str::itemFixed));

    click(onRoute, withControl);
    chooseCommand(ID_UNFIX);
    chooseCommand(ID_GROUP);
    click(nowhere);
    chooseCommand(ID_EDIT_SEGMENT);
    click(onRoute);
    EXPECT_EQ(prompt(), loadString(str::itemGrouped));

    // U1 was fixed together with the route, and the unfixing above applied to the route, so U1 is
    // refused whether typed or clicked.
    for (const bool byName : {true, false}) {
        chooseCommand(ID_MOVE);
        byName ? typeLine("U1") : click(onU1);
        EXPECT_EQ(prompt(), loadString(str::itemFixed));
        EXPECT_FALSE(isAnythingSelected());
    }
}

TEST_F(Selection, TheRotateToolPicksNoWiring)
{
    chooseCommand(ID_ROTATE);
    click(onRoute);
    EXPECT_FALSE(isAnythingSelected());
    pressKey("Esc");
    click(onRoute);
    EXPECT_TRUE(isConSelected(route));
}

TEST_F(Selection, QueryIsAllowedForItemsOfOneSort)
{
    const auto allowed = [] { return isQueryAllowed(getSelectionOverview()); };
    EXPECT_TRUE(allowed());
    typeLine("R*");
    EXPECT_TRUE(allowed());
    click(onRoute, withShift);
    EXPECT_FALSE(allowed());
    // Without shift the click replaces the mixture of components and a segment by the connection
    // alone, which is one sort again.
    click(at(2500, 1500), withControl);
    EXPECT_TRUE(allowed());
}

TEST_F(Selection, AMoveTakesHoldOfTheFirstSelectedPiece)
{
    click(onU1);
    EXPECT_EQ(getMoveReferencePoint(), onU1);
    click(onRoute);
    EXPECT_EQ(getMoveReferencePoint(), at(1000, 1500));
}

TEST_F(Selection, TheMoveToolPicksUpEachMatchInTurnAndAsksAtAFixedOne)
{
    const Handle r3 = board.component("R3", at(3000, 1000));
    const Handle r4 = board.component("R4", at(3500, 1000));
    const auto place = [](Handle component) { return getItemOrigin(refTo(ItemClass::Component, component)); };
    setSymbolFixed(ItemClass::Component, r2, true);
    chooseCommand(ID_MOVE);

    // The pattern matches R1 to R4 and the tool offers them in turn. Dropping R1 brings up the
    // question about the fixed R2; yes passes over it to R3. Esc puts R3 back and asks whether to
    // go on, and yes picks up R4. The answers are arranged before the action that raises each
    // question.
    typeLine("R*");
    EXPECT_THAT(statusText(StatusItem::namedFields), HasSubstr("R1"));
    expectMessage(str::skipFixedMatch, Answer::yes);
    click(at(1000, 600));
    EXPECT_THAT(statusText(StatusItem::namedFields), HasSubstr("R3"));
    expectMessage(str::moveNextMatch, Answer::yes);
    pressKey("Esc");
    click(at(3500, 600));

    EXPECT_EQ(place(r1), at(1000, 600));
    EXPECT_EQ(place(r2), onR2);
    EXPECT_EQ(place(r3), at(3000, 1000));
    EXPECT_EQ(place(r4), at(3500, 600));
    EXPECT_THAT(statusText(StatusItem::namedFields), Not(HasSubstr("R4")));
    EXPECT_TRUE(isToolDown(ID_MOVE));
}

TEST_F(Selection, TheMoveToolMovesASelectionOnceAndEnds)
{
    click(onU1);
    // With something already selected the tool takes that up, so a single click puts it down and
    // the pointer tool returns. Started without a selection, as in the test above, it stays
    // active.
    chooseCommand(ID_MOVE);
    click(at(3000, 2500));
    EXPECT_EQ(getItemOrigin(refTo(ItemClass::Component, u1)), at(3000, 2500));
    EXPECT_TRUE(isToolDown(ID_POINTER));
}

TEST_F(Selection, TheCoordinatesFollowThePointerItsGridAndTheArrowKeys)
{
    typeLine("grid 100");
    movePointer(at(1234, 2167));
    EXPECT_EQ(statusText(StatusItem::absolute), "1234  2167");

    // The keys start from the nearest grid point, not from the pointer itself: (1234, 2167) counts
    // as (1200, 2200), and one step right and one up give (1300, 2300). Going to the next grid
    // line from 2167 would have stopped at 2200.
    pressKey("Right");
    pressKey("Up");
    EXPECT_EQ(getAbsCoords(), at(1300, 2300));

    showCursorRelCoords(true);
    // This makes (1300, 2300), where the keys left the cursor, the origin. With gridding on,
    // (1490, 2210) becomes (1500, 2200), which is 200 to the right of the origin and 100 below it.
    typeLine("zero");
    setGridding(true);
    movePointer(at(1490, 2210));
    EXPECT_EQ(statusText(StatusItem::absolute), "1500  2200");
    EXPECT_EQ(statusText(StatusItem::relative), "200  -100");

    // The angle is given in tenths of a degree and takes the place of the absolute coordinates.
    showAngle(905, false);
    EXPECT_EQ(statusText(StatusItem::absolute), "Angle:  90.5");
}

TEST_F(Selection, TheCoordinatesChangeWithTheUnits)
{
    movePointer(at(1000, 2000));
    showCursorRelCoords(true);
    resetRelCoordOrigin(at(500, 500));
    expectDialog("SETTINGS_UNITS", [](DialogUser user) {
        using namespace settings::ids::unitsControl;
        user.choose(units, "Millimetres");
        user.type(decimals, "2");
        user.ok();
    });
    chooseCommand(ID_UNITS);
    // A thou is 0.0254 mm.
    EXPECT_EQ(statusText(StatusItem::units), getUnitsShortString(Units::Mm));
    // The pointer has not moved since the units changed, so the fields must be rewritten by the
    // change itself. The relative origin is converted as well: (1000 - 500) thou is 12.70 mm and
    // (2000 - 500) thou is 38.10 mm.
    EXPECT_EQ(statusText(StatusItem::absolute), "25.40  50.80");
    EXPECT_EQ(statusText(StatusItem::relative), "12.70  38.10");
}

TEST_F(Selection, TheCoordinatesStayEmptyUntilThePointerHasBeenOverThePicture)
{
    const std::string empty = statusText(StatusItem::absolute);
    expectDialog("SETTINGS_UNITS", [](DialogUser user) {
        user.choose(settings::ids::unitsControl::units, "Millimetres");
        user.ok();
    });
    chooseCommand(ID_UNITS);
    EXPECT_EQ(statusText(StatusItem::units), getUnitsShortString(Units::Mm));
    EXPECT_EQ(statusText(StatusItem::absolute), empty);
}

} // namespace
} // namespace torvane::test
