// The tools that start with a dialog.

#include "../fendry/fixture.hpp"

#include "common/dyn/shelvo.hpp"
#include "editing/fendal/ids.hpp"
#include "geometry/geometry/geometry.hpp"
#include "libraries/transfer/ids.hpp"
#include "platform/drevak/drevak.hpp"

namespace torvane::test {
namespace {

using namespace fendal;
using Placing = Editing;

// Has to be called before the step that opens the dialog. The tests use it mostly for the dialog
// that comes back when an item has been placed or given up.
void cancelDialog(std::string_view name)
{
    expectDialog(name, [](DialogUser user) { user.cancel(); });
}

// Meant to be called from inside another dialog's handler. The search dialog opens while the
// button is being pressed, so its answers are set up first.
void search(DialogUser user, ControlId radio)
{
    expectDialog("ADD_SYM_SEARCH_DIALOG", [radio](DialogUser options) {
        options.press(radio);
        options.ok();
    });
    user.press(control::search);
}

TEST_F(Placing, ComponentsFollowOneAnotherWithRisingNames)
{
    board.component("R1", at(1200, 1200));
    ready();
    expectDialog("ADD_COMP_DIALOG", [](DialogUser user) {
        search(user, control::fromDesign);
        user.chooseRow(control::choices, 0);
        // The name is taken, so OK brings the message and the dialog stays open for R2 to be typed
        // in its place.
        user.type(control::componentName, "R1");
        expectMessage(str::componentExists);
        user.ok();
        user.type(control::componentName, "R2");
        user.ok();
    });
    chooseCommand(ID_ADD_COMPONENT);
    click(at(2000, 2000));
    // R2 is already down, so the turn and the mirroring apply to the next component on the
    // pointer, R3.
    typeLine("ROTATE 90");
    typeLine("MIRROR");
    click(at(3000, 2000));
    cancelDialog("ADD_COMP_DIALOG");
    pressKey("Esc");
    // R1, R2 and R3. The component that followed R3 onto the pointer is dropped by Esc, which
    // brings the dialog back once more.
    EXPECT_EQ(countItems(ItemClass::Component), 3);
    const Symbol third = component(findSymbolItem(ItemClass::Component, none, "R3"));
    EXPECT_EQ(third.position, at(3000, 2000));
    EXPECT_TRUE(third.mirrored);
    // Taken within half a turn, so a quarter and three quarters both pass: the test does not fix
    // how mirroring and turning combine.
    EXPECT_EQ(third.angle % halfTurn, quarterTurn);
    expectCleanPicture();
}

TEST_F(Placing, WithoutItsLibraryTheDialogOffersTheDesignsOwnComponentsOrNothing)
{
    // With no library and no component in the design there is nothing to offer, so only the
    // message comes and the pointer tool is in force again.
    ASSERT_TRUE(deleteFile(dynGetLibPath(LibraryType::Component)));
    const auto noLibrary = StartsWith(loadString(str::noLibrary));
    expectMessage(noLibrary);
    chooseCommand(ID_ADD_COMPONENT);
    EXPECT_TRUE(isToolDown(ID_POINTER));

    // Now the design has a definition of its own. The same message comes first, and then the
    // dialog opens with that definition as its only row.
    board.component("R1", at(1200, 1200));
    const std::string definition = getSymdefReferenceName(nextSymdefItem(none));
    expectMessage(noLibrary);
    expectDialog("ADD_COMP_DIALOG", [&](DialogUser user) {
        EXPECT_EQ(user.text(control::choicesLabel), loadString(str::designComponents));
        EXPECT_THAT(user.rows(control::choices), ElementsAre(definition));
        user.cancel();
    });
    chooseCommand(ID_ADD_COMPONENT);
}

TEST_F(Placing, TheNumbersOfASymbolHoldNoMoreThanTheirLongestText)
{
    expectDialog("ADD_DOCSYM_DIALOG", [](DialogUser user) {
        // Longer than any of the limits, so each field has to cut it. The orientation keeps the
        // first 8 digits, the others the first 20.
        const std::string digits(30, '1');
        for (const auto& [field, longest] :
             {std::pair{control::orientation, 8}, {control::x, 20}, {control::y, 20}, {control::scale, 20}}) {
            user.type(field, digits);
            EXPECT_EQ(user.text(field), digits.substr(0, longest)) << field;
        }
        user.cancel();
    });
    chooseCommand(ID_ADD_DOC_SYMBOL);
}

TEST_F(Placing, ALibraryPartBringsItsDefinitionOnlyIfItIsPlaced)
{
    const auto choosePart = [] {
        expectDialog("ADD_TESTPOINT_DIALOG", [](DialogUser user) {
            search(user, control::byPart);
            // The name offered ends in 1 on all three calls, so a test point that was dropped has
            // not used up its number.
            EXPECT_THAT(user.text(control::componentName), EndsWith("1"));
            user.ok();
        });
        chooseCommand(ID_ADD_TEST_POINT);
    };
    choosePart();
    // Opens a new design with the first test point still on the pointer. The second is then given
    // up by choosing another tool, and neither way may leave a definition behind.
    startNewDesign(DesignType::Pcb);
    choosePart();
    chooseCommand(ID_POINTER);
    EXPECT_EQ(nextSymdefItem(none), none);
    choosePart();
    click(at(2000, 2000));
    chooseCommand(ID_POINTER);
    ASSERT_EQ(countItems(ItemClass::TestPoint), 1);
    // The placed test point keeps its link to the library part that it came from.
    EXPECT_NE(getSymbolPartIndex(ItemClass::TestPoint, nextItem(ItemClass::TestPoint, none)), none);
}

// Three kinds of unfinished item, each with and without a save while it is held, make six passes.
// The design reopened each time must contain the one figure drawn at the start and nothing else.
TEST_F(Placing, AnItemOnThePointerIsNeitherSavedNorCarriedIntoTheNextDesign)
{
    const auto holdTestPoint = [] {
        expectDialog("ADD_TESTPOINT_DIALOG", [](DialogUser user) {
            search(user, control::byPart);
            user.ok();
        });
        chooseCommand(ID_ADD_TEST_POINT);
    };
    const auto holdDimensionText = [] {
        // After these clicks the dimension's text is on the pointer and its lines are already in
        // the design, so a save has to keep out more than the text.
        chooseCommand(ID_ADD_DIMENSION);
        click(at(1500, 2000));
        click(at(3000, 2000));
    };
    const auto holdPolygon = [] {
        // Two corners of a polygon that is never closed.
        chooseCommand(ID_ADD_POLYGON);
        click(at(1500, 2000));
        click(at(3000, 2000));
    };
    board.figure(board.topSilk, {2200_thou, 2700_thou, 2700_thou, 3000_thou});
    const std::string path = pathOf("board.pcb");
    saveAs(path);
    for (void (*hold)() : {+holdTestPoint, +holdDimensionText, +holdPolygon})
        for (const bool saving : {false, true}) {
            SCOPED_TRACE(saving);
            // The clicks are given as places in the design, so the view is set again after the
            // file was reopened in the pass before.
            lookAtScene();
            hold();
            movePointer(at(2500, 2500));
            if (saving)
                chooseCommand(ID_SAVE);
            openFile(path);
            // Falls on empty ground. An item that was still held after the opening would be put
            // down here and show in the counts.
            click(at(2000, 1200));
            EXPECT_EQ(countItems(ItemClass::TestPoint), 0);
            EXPECT_EQ(countItems(ItemClass::Figure), 1);
            EXPECT_EQ(countItems(ItemClass::Text), 0);
            expectCleanPicture();
        }
}

TEST_F(Placing, TextsAreAddedAtOnceOrWithThePointer)
{
    // One dialog goes through three answers. Without words it only gives the message; with words
    // and both coordinates it adds the text and stays open; with y emptied it closes and hands the
    // text to the pointer.
    expectDialog("ADD_TEXT_DIALOG", [](DialogUser user) {
        expectMessage(str::noText);
        user.ok();
        setText(user.dialog, control::words, "Rev\nB");
        user.type(control::x, "1500");
        user.type(control::y, "1500");
        expectMessage(str::textAdded);
        user.ok();
        user.type(control::y, "");
        user.ok();
    });
    chooseCommand(ID_ADD_TEXT);
    // Placing the second text opens the dialog again, so the answer has to be ready before the
    // click.
    cancelDialog("ADD_TEXT_DIALOG");
    click(at(2500, 2500));
    ASSERT_EQ(countItems(ItemClass::Text), 2);
    const Text second = read<Text>(ItemClass::Text, nextTextItem(nextTextItem(none)));
    EXPECT_EQ(second.text, "Rev\nB");
    EXPECT_EQ(second.position, at(2500, 2500));
    expectCleanPicture();
}

TEST_F(Placing, AnItemOnThePointerStaysInsideTheDesignByTheFewestGridSteps)
{
    const DsRect area{0, 0, 3000_thou, 3000_thou};
    const Length step = 30_thou;
    ASSERT_TRUE(putDesignArea(area));
    putDesignGrid(GridId::Working, {.xStep = step, .yStep = step});
    ready();
    // From the corner, where a long text reaches out of the area upwards once it is turned.
    const DsPoint corner = at(2970, 2970);
    // Unturned, the text reaches out to the right; turned by 90, it reaches out at the top. The
    // two runs thus need the text brought back along different axes.
    for (const char* turn : {"", "ROTATE 90"}) {
        SCOPED_TRACE(turn);
        expectDialog("ADD_TEXT_DIALOG", [](DialogUser user) {
            setText(user.dialog, control::words, "A TEXT TOO LONG FOR THE CORNER");
            user.ok();
        });
        chooseCommand(ID_ADD_TEXT);
        cancelDialog("ADD_TEXT_DIALOG");
        // The text is taken to the middle of the area first, so that the turn is made well away
        // from the edges and only the move to the corner brings it back.
        movePointer(at(1500, 1500));
        if (*turn)
            typeLine(turn);
        movePointer(corner);
        click(corner);
        pressKey("Esc");
        ASSERT_EQ(countItems(ItemClass::Text), 1);
        const Text placed = read<Text>(ItemClass::Text, nextTextItem(none));
        // Whole steps back from the pointer, and one step fewer would leave it reaching out.
        const Offset back = corner - placed.position;
        // The corner, 2970 = 99 × 30, lies on the grid, so whole steps back from it are on the
        // grid as well.
        EXPECT_EQ(back.x % step, 0);
        EXPECT_EQ(back.y % step, 0);
        EXPECT_TRUE(contains(area, placed.bounds));
        // Along each axis either the text was not moved, or one step of 30 less would have put its
        // edge beyond 3000. The last check excludes the case in which it was not moved at all.
        EXPECT_TRUE(back.x == 0 || placed.bounds.xmax + step > area.xmax);
        EXPECT_TRUE(back.y == 0 || placed.bounds.ymax + step > area.ymax);
        EXPECT_GT(back.x + back.y, 0);
        delTextItem(placed.handle);
    }
}

TEST_F(Placing, AnItemTakesEachAttributeOnce)
{
    const Handle r1 = board.component("R1", at(1500, 1500));
    const ItemClass name = findUdaName("");
    putUdaName(name, "Supplier");
    // The attribute is for components, which lets the dialog offer it once that kind of owner is
    // chosen.
    putUdaOwnerType(name, ItemClass::Component);
    ready();
    expectDialog("ADD_ATTRIB_DIALOG", [](DialogUser user) {
        user.choose(control::ownerKind, "Component");
        user.choose(control::attributeName, "Supplier");
        user.type(control::words, "Ours");
        user.ok();
    });
    chooseCommand(ID_ADD_ATTRIBUTE);
    // The first click picks the component and the next one, at (2000, 2000), places the text. The
    // dialog then opens again, so it is expected between the two.
    click(at(1500, 1500));
    expectDialog("ADD_ATTRIB_DIALOG");
    click(at(2000, 2000));
    expectMessage(str::attributeExists);
    // Picks the same component again. It has this attribute already, so the message comes and the
    // first one stays where it was, as the position read at the end shows.
    click(at(1500, 1500));
    cancelDialog("ADD_ATTRIB_DIALOG");
    pressKey("Esc");
    Text attribute;
    ASSERT_TRUE(getExtraAttrib(ItemClass::Component, r1, name, attribute));
    EXPECT_EQ(attribute.position, at(2000, 2000));
}

TEST_F(Placing, AToolWithoutAButtonRaisesTheButtonOfTheToolThatItEnds)
{
    expectDialog("ADD_ATTRIB_DIALOG", [](DialogUser user) {
        user.type(control::words, "Ours");
        user.ok();
    });
    clickTool(ID_ADD_ATTRIBUTE);
    ASSERT_TRUE(isToolDown(ID_ADD_ATTRIBUTE));
    // A board's tool bar has no edge connector button.
    expectDialog("ADD_EDGE_CONN_DIALOG", [](DialogUser user) {
        user.chooseRow(control::choices, 0);
        user.type(control::componentName, "J1");
        // Accepting the connector raises two more questions. Both are answered from within the
        // handler, before `ok`, because they come up while that call is still running.
        expectDialog("TRANSFER_GET_ALT_ASS_3", [](DialogUser asked) { asked.press(transfer::control::add); });
        expectDialog("TRANSFER_ASK_AUTO_ADD", [](DialogUser asked) { asked.press(transfer::control::yes); });
        user.ok();
    });
    chooseCommand(ID_ADD_EDGE_CONNECTOR);
    // The new tool has no button on this tool bar to press down, so the old tool's button has to
    // be raised on its own account.
    EXPECT_FALSE(isToolDown(ID_ADD_ATTRIBUTE));
    // The connector is on the pointer, and Esc asks for the next.
    cancelDialog("ADD_EDGE_CONN_DIALOG");
    pressKey("Esc");
    EXPECT_TRUE(isToolDown(ID_POINTER));

    // A schematic's has one, which stays down while its tool runs.
    startNewDesign(DesignType::Schematic);
    expectDialog("ADD_EDGE_CONN_DIALOG", [](DialogUser user) {
        // Goes on the pointer like the one before, but here the tool has a button, which has to
        // stay down until Esc and the cancelled dialog end the tool.
        user.chooseRow(control::choices, 0);
        user.ok();
    });
    chooseCommand(ID_ADD_EDGE_CONNECTOR);
    EXPECT_TRUE(isToolDown(ID_ADD_EDGE_CONNECTOR));
    cancelDialog("ADD_EDGE_CONN_DIALOG");
    pressKey("Esc");
    EXPECT_TRUE(isToolDown(ID_POINTER));
}

TEST_F(Placing, ARowOfPinsTurnsAsAWholeAndOriginsUseUpTheirNames)
{
    startNewDesign(DesignType::Component);
    lookAtScene();
    expectDialog("ADD_PIN", [](DialogUser user) {
        user.check(control::pinRow);
        // A row of no pins is refused and the dialog stays open, so the count can be corrected at
        // once.
        user.type(control::count, "0");
        expectMessage(str::badPinCount);
        user.ok();
        user.type(control::count, "3");
        user.type(control::stepX, "100");
        user.ok();
    });
    chooseCommand(ID_ADD_PIN);
    click(at(1500, 1500));
    // Turns the second row only. The first runs from (1500, 1500) to the right, with pin 3 at
    // 1700; the second runs from (1700, 1800) to the left, with pin 6 at 1500.
    typeLine("ROTATE 180");
    click(at(1700, 1800));
    chooseCommand(ID_POINTER);
    EXPECT_EQ(countItems(ItemClass::Pin), 6);
    EXPECT_EQ(read<Pin>(ItemClass::Pin, findPinNumber(3)).position, at(1700, 1500));
    EXPECT_EQ(read<Pin>(ItemClass::Pin, findPinNumber(6)).position, at(1500, 1800));

    // A typed row that reaches past the design's edge comes back inside by whole grid steps.
    const DsRect area = getDesignArea();
    // The last whole thou of the area less 60, so the first pin is inside while the third, 200
    // further on, is well past the edge.
    const Length step = getDesignGrid(GridId::Working).xStep, first = area.xmax / unitsPerThou * unitsPerThou - 60_thou;
    expectDialog("ADD_PIN", [&](DialogUser user) {
        user.type(control::x, std::to_string(first / unitsPerThou));
        user.type(control::y, std::to_string(area.ymin / unitsPerThou + 500));
        // The dialog starts out like the row that is still selected, which runs the other way.
        EXPECT_EQ(user.text(control::stepX), dsuToUserUnitString(-100_thou));
        user.type(control::orientation, "0");
        user.type(control::stepX, "100");
        expectMessage(str::pinsAdded);
        user.ok();
        user.cancel();
    });
    chooseCommand(ID_ADD_PIN);
    // Rounds the overhang up to whole steps. An overhang of 140 on a grid of 50 would give 3
    // steps, 150, as 2 would still leave 40 outside.
    const Length overhang = first + 200_thou - area.xmax, back = (overhang + step - 1) / step * step;
    std::vector<Length> xs;
    // The two rows before took the numbers 1 to 6, so higher ones belong to the typed row.
    for (const Handle pin : each(nextItem, ItemClass::Pin))
        if (const Pin added = read<Pin>(ItemClass::Pin, pin); added.number > 6)
            xs.push_back(added.position.x);
    EXPECT_THAT(xs, UnorderedElementsAre(first - back, first + 100_thou - back, first + 200_thou - back));

    expectDialog("ADD_ORIGIN", [](DialogUser user) {
        // The first name in use is copied while the outer dialog can still be read, and the naming
        // dialog opens at the press below. It refuses that name, stays open, and takes the new
        // one.
        expectDialog("FENDAL_NEW_NAME", [taken = user.rows(control::originNames).front()](DialogUser naming) {
            naming.type(control::name, taken);
            expectMessage(str::originNameExists);
            naming.ok();
            naming.type(control::name, "Glue dot");
            naming.ok();
        });
        user.press(control::newName);
        user.ok();
    });
    chooseCommand(ID_ADD_ORIGIN);
    // Comes up when the click has placed the origin, so it is expected before it. The name now
    // used may no longer be offered.
    expectDialog("ADD_ORIGIN", [](DialogUser user) {
        EXPECT_THAT(user.rows(control::originNames), Not(Contains("Glue dot")));
        user.cancel();
    });
    click(at(2000, 2000));
    // An origin is found by its name's number used as its handle, which fits there being one
    // origin to a name.
    EXPECT_EQ(read<Origin>(ItemClass::Origin, static_cast<Handle>(findUdaName("Glue dot"))).position, at(2000, 2000));
}

/// The pins of the design in the order they were added, from the one numbered after `after`.
std::vector<DsPoint> pinsAfter(int after)
{
    std::vector<Pin> row;
    for (const Handle pin : each(nextItem, ItemClass::Pin))
        if (const Pin added = read<Pin>(ItemClass::Pin, pin); added.number > after)
            row.push_back(added);
    // Sorting by number gives the order of adding, whatever order the items are visited in.
    std::ranges::sort(row, {}, &Pin::number);
    std::vector<DsPoint> positions;
    for (const Pin& pin : row)
        positions.push_back(pin.position);
    return positions;
}

/// A typed row is added at once, with the message given.
void askForRow(int count, Length stepX, Length stepY, std::optional<DsPoint> typed = {},
               StringId message = str::pinsAdded)
{
    // All arguments are copied into the handler. With a position the row is in the design on
    // return; without one it is on the pointer and still has to be clicked into place.
    expectDialog("ADD_PIN", [=](DialogUser user) {
        // The dialog may start out with the values of an earlier row, so the orientation is reset
        // each time.
        user.type(control::orientation, "0");
        user.check(control::pinRow);
        user.type(control::count, std::to_string(count));
        user.type(control::stepX, dsuToUserUnitString(stepX));
        user.type(control::stepY, dsuToUserUnitString(stepY));
        if (typed) {
            user.type(control::x, dsuToUserUnitString(typed->x));
            user.type(control::y, dsuToUserUnitString(typed->y));
            expectMessage(message);
        }
        user.ok();
        // After adding a typed row the dialog stays open and has to be cancelled. Without a
        // position, OK itself closes it.
        if (typed)
            user.cancel();
    });
    chooseCommand(ID_ADD_PIN);
}

TEST_F(Placing, ARowLongerThanTheDesignFollowsThePointerAfterItsTurns)
{
    // A turn takes the far pins past the design's edge, and bringing them back can take the first pin to the limit of
    // coordinates; from anywhere the pointer takes it back, to whole grid steps from where it points. A row that runs
    // down from its first pin has its last where no position can be, and that one is refused.
    for (const auto& [step, added] : {std::pair{400000_thou, 3}, {-400000_thou, 2}}) {
        SCOPED_TRACE(step);
        startNewDesign(DesignType::Component);
        lookAtScene();
        expectDialog("ADD_PIN", [step](DialogUser user) {
            user.check(control::pinRow);
            user.type(control::count, "3");
            user.type(control::stepX, dsuToUserUnitString(step));
            // The same step in both directions sends the row off diagonally, so it is too long
            // along both axes.
            user.type(control::stepY, dsuToUserUnitString(step));
            user.ok();
        });
        chooseCommand(ID_ADD_PIN);
        movePointer(at(1500, 1500));
        typeLine("ROTATE 30");
        typeLine("ROTATE 30");
        // The message is due only when the last pin is refused; the two before it are still added.
        if (added < 3)
            expectMessage(str::pinBeyondLimit);
        click(at(1600, 1500));
        chooseCommand(ID_POINTER);
        std::vector<Pin> row;
        for (const Handle pin : each(nextItem, ItemClass::Pin))
            row.push_back(read<Pin>(ItemClass::Pin, pin));
        ASSERT_EQ(row.size(), added);
        std::ranges::sort(row, {}, &Pin::number);
        const Length grid = getDesignGrid(GridId::Working).xStep;
        // Measured to the first pin, which may lie far from the pointer. Only whole grid steps
        // between the two are asked for, not how many.
        const Offset back = at(1600, 1500) - row[0].position;
        EXPECT_EQ(back.x % grid, 0);
        EXPECT_EQ(back.y % grid, 0);
    }
}

TEST_F(Placing, ARowAtTheCornerOfTheWidestAreaComesBackWithEveryPinInAPlaceOfItsOwn)
{
    // An archive may give the whole range of coordinates as the design area.
    startNewDesign(DesignType::Component);
    ASSERT_TRUE(putDesignArea(designRange));
    lookAtScene();
    const Length grid = getDesignGrid(GridId::Working).xStep;
    const DsPoint corner{maxCoordinate / grid * grid, maxCoordinate / grid * grid};
    // Puts the corner at the top right of a view of 3000 by 2000 thou, so that it can be reached
    // with the pointer.
    vistrel::zoomToFrame(GUIgetActiveGraphicsWindow(), {corner.x - 3000_thou, corner.y - 2000_thou}, corner);
    settle();

    struct Case {
        // Not just a label for the trace: a text beginning with "turned" also makes the test type
        // the turn.
        const char* how;
        bool typed;
        Offset step;
        Offset way; ///< From one pin to the next, once placed.
    };
    const Case cases[] = {
        {"by the pointer", false, {100_thou, 0}, {100_thou, 0}},
        {"turned by ROTATE 90", false, {100_thou, 0}, {0, 100_thou}},
        {"typed", true, {100_thou, 100_thou}, {100_thou, 100_thou}},
    };
    int count = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.how);
        askForRow(3, static_cast<Length>(row.step.x), static_cast<Length>(row.step.y),
                  row.typed ? std::optional{corner} : std::nullopt);
        // A typed row is in the design already; the other two are still on the pointer.
        if (!row.typed) {
            movePointer(corner);
            if (std::string_view{row.how}.starts_with("turned"))
                typeLine("ROTATE 90");
            click(corner);
        }
        // The rows pile up in one design, so `count`, which is 0, 3 and 6 in turn, leaves out
        // those of earlier cases.
        const std::vector<DsPoint> pins = pinsAfter(count);
        count += 3;
        ASSERT_EQ(pins.size(), 3u);
        // Bringing the row back must move it as a whole. Pins held at the limit one by one would
        // end up on top of each other and break these distances.
        EXPECT_EQ(pins[1] - pins[0], row.way);
        EXPECT_EQ(pins[2] - pins[1], row.way);
        for (const DsPoint pin : pins)
            EXPECT_TRUE(contains(designRange, pin)) << pin.x << ", " << pin.y;
        // Back from the corner by whole grid steps, and by the fewest that bring the last pin in.
        const Offset back = corner - pins[0];
        EXPECT_EQ(back.x % grid, 0);
        EXPECT_EQ(back.y % grid, 0);
        // The last pin is the farthest out in each case, so it decides how far the row moves:
        // either no steps along this axis, or one step less would put it past the limit.
        EXPECT_TRUE(back.x == 0 || pins[2].x + grid > maxCoordinate);
        EXPECT_TRUE(back.y == 0 || pins[2].y + grid > maxCoordinate);
        EXPECT_GT(back.x + back.y, 0);
        chooseCommand(ID_POINTER);
    }
}

TEST_F(Placing, ARowTooLongForTheAreaLeavesItByItsFirstPinAndStopsWhereNoPositionCanBe)
{
    startNewDesign(DesignType::Component);
    ASSERT_TRUE(putDesignArea(designRange));
    lookAtScene();
    const Length grid = getDesignGrid(GridId::Working).xStep;
    const DsPoint corner{maxCoordinate / grid * grid, 1000_thou};
    // Two steps of this length separate the first pin from the third, 1,000,000 thou in all.
    const Length long_ = 500000_thou;

    // Brought in until its last pin is inside, which leaves the first far out on the other side.
    askForRow(3, long_, 0, corner);
    std::vector<DsPoint> pins = pinsAfter(0);
    ASSERT_EQ(pins.size(), 3u);
    EXPECT_EQ(pins[1] - pins[0], Offset(long_, 0));
    EXPECT_EQ(pins[2] - pins[1], Offset(long_, 0));
    EXPECT_LE(pins[2].x, maxCoordinate);
    EXPECT_GT(pins[2].x + grid, maxCoordinate);
    // The corner is a whole number of grid steps, and so is the distance moved, so the first pin
    // stays on the grid however far out it ends up.
    EXPECT_EQ(pins[0].x % grid, corner.x % grid);

    // Running down from the corner, its fourth pin lies farther out than any position.
    askForRow(4, -long_, 0, corner, str::pinBeyondLimit);
    // Leaves out the three pins of the first row. Of the four asked for here three remain, as the
    // fourth would lie 1,500,000 thou from the corner.
    pins = pinsAfter(3);
    ASSERT_EQ(pins.size(), 3u);
    // The first pin stays where it was typed: the row is not shifted to make room for its last
    // pin.
    EXPECT_EQ(pins[0], corner);
    EXPECT_EQ(pins[1] - pins[0], Offset(-long_, 0));
    EXPECT_EQ(pins[2] - pins[1], Offset(-long_, 0));
}

} // namespace
} // namespace torvane::test
