// Transfers between designs whose tables are numbered differently, and the questions that they ask.
#include "libraries/transfer/transfer.hpp"

#include "libraries/transfer/ids.hpp"
#include "support/board/reference_board.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

using namespace transfer;

// The button is held by value, since the script runs long after this call has returned.
auto pressing(ControlId button)
{
    return [button](DialogUser user) { user.press(button); };
}

/// The question is answered with this button, and the one that follows it with Yes.
void expectAddingAll(std::string_view question, ControlId button = control::add)
{
    expectDialog(question, pressing(button));
    expectDialog("TRANSFER_ASK_AUTO_ADD", pressing(control::yes));
}

/// What a design looks like, whatever its layers, codes and handles are numbered.
std::multiset<std::string> appearance()
{
    // A multiset ignores the order in which items are met but still counts equal lines, so two
    // identical vias cannot pass for one. Loose texts are not gathered, so tests that have them
    // check them separately.
    std::multiset<std::string> lines;
    // Callers look the size up in the tables first, so a line holds a real width or height and
    // never a code.
    const auto note = [&](std::string_view what, const ItemRecord& record, Length size) {
        lines.insert(
            tsprintfNT("%s on %s, %d, at %s", what, getLayerName(record.layer), size, PrintToString(record.bounds)));
    };
    const auto noteShape = [&](const Shape& shape) {
        note("shape", shape, getAssShapeWidth(shape.itemClass, shape.code, shape.layer));
    };
    for (const ItemClass itemClass : {ItemClass::Figure, ItemClass::Copper, ItemClass::Area, ItemClass::Board})
        for (Shape shape; const Handle item : each(nextItem, itemClass))
            getItem(itemClass, item, shape), noteShape(shape);
    // The net's name takes the place of the item's kind, so a route that arrives on the wrong net
    // changes its line.
    for (Connection route; const Handle item : each(nextConItem))
        getConItem(item, route), note(getNetName(route.net), route, getAssRou(route.code, route.layer).width);
    for (Via via; const Handle item : each(nextViaItem))
        getViaItem(item, via), note("via", via, getAssVia(via.viaCode).drill);
    for (Symbol symbol; const Handle item : each(nextSymbolItem, ItemClass::Component)) {
        getSymbolItem(ItemClass::Component, item, symbol);
        note(symbol.name->text, *symbol.name, getAssTex(symbol.name->code).height);
        std::ranges::for_each(symbol.outlines, noteShape);
        for (const Pin& pin : symbol.pins)
            for (const Layer layer : getLayersForPin(pin.side))
                lines.insert(tsprintfNT("pad on %s, %d, %d", getLayerName(layer), getAssPad(pin.padCode, layer).width,
                                        pin.angle));
    }
    return lines;
}

class Transfer : public WindowTest {
protected:
    Transfer()
    {
        initDataStructure();
        // `newDesign` makes its design current. The source is created last, so a test can fill it
        // straight away without selecting it.
        target = newDesign(DesignType::Pcb);
        source = newDesign(DesignType::Pcb);
    }

    /// Leaves the target current.
    bool copy(bool all = true, bool fresh = false)
    {
        // Remembered to check that the transfer puts the caller's design back, whether it succeeds
        // or not. Only then does the helper switch to the target, so anything a test needs from
        // the source must be read before the copy.
        const DesignHandle current = getDesignHandle();
        const bool done = transferDesign(source, all, target, fresh);
        EXPECT_EQ(getDesignHandle(), current);
        selectDesign(target);
        // Runs after failed and cancelled transfers as well: a target that was given up half way
        // must still be consistent.
        EXPECT_EQ(checkInvariants(), "");
        return done;
    }

    /// Gives both designs the same layers and codes.
    Board twinBoards()
    {
        // The source is filled last and stays current. Both boards are built by the same steps, so
        // equal things have equal numbers, and the returned board's codes fit either design.
        selectDesign(target);
        Board{};
        selectDesign(source);
        return Board{};
    }

    // The physical number matters for electrical layers; callers with documentation layers leave
    // it at 0.
    static Layer addLayer(std::string_view name, LayerType type, int physical = 0)
    {
        const Layer layer = addLayerItem(type);
        putLayerName(layer, name);
        putLayerPhysicalLayer(layer, physical);
        return layer;
    }

    DesignHandle source, target;
};

TEST_F(Transfer, KeepsRealLayersAndSizesWhenTheNumbersDiffer)
{
    selectDesign(target);
    addLayer("Notes", LayerType::Documentation);
    // From here on, one entry goes into each kind of table. It takes a number that the source uses
    // for something else, so a code copied without translation would come out 7 thou wide.
    addAssPad("Tiny", {.width = 7_thou});
    addAssVia("Tiny", {.width = 7_thou});
    addAssRou("Tiny", {7_thou, 7_thou});
    addAssCop("Tiny", {7_thou});
    addAssLwid("Tiny", 7_thou);
    addAssTex("Tiny", {7_thou, 7_thou, 1_thou});
    // Occupies the first attribute slot, so the source's Value has to move from slot 0 to slot 1.
    putUdaName(getUdaArray(0), "Supplier");

    selectDesign(source);
    const Board board;
    // Gives the pad another width on one layer only, to see that sizes for a single layer travel
    // with the code.
    putAssPad(board.pad, board.bottom, {.width = 90_thou});
    const Code pair = addAssLpc("Blind", {1, 2, false, board.viaPad});
    const Handle r1 =
        board.component("R1", board.inlineDefinition(2), {1000_thou, 1000_thou}, {.mirrored = true, .part = "10K"});
    putSymbolPinPadCode(ItemClass::Component, r1, 1, Board::padCode({.width = 80_thou}));
    putSymbolPinOrient(ItemClass::Component, r1, 1, 450);
    putUdaName(getUdaArray(0), "Value");
    Text value{.code = board.lettering, .text = "10k"};
    addExtraAttrib(ItemClass::Component, r1, getUdaArray(0), value);
    const NodeRef via = board.via({1500_thou, 1000_thou});
    const Handle pour = board.copper(board.bottom, {2000_thou, 900_thou, 2500_thou, 1200_thou});
    board.route("GND", board.top, board.pin(r1, 0), via);
    board.route("GND", board.bottom, via, board.terminal(pour, {2100_thou, 1000_thou}), {}, Board::routeCode(25_thou));
    putNetNetClass(findNetName("GND"), addNetClassItem("Power"));
    board.outline({0, 0, 3000_thou, 3000_thou});
    board.area(AreaType::KeepOut, board.top, {0, 0, 100_thou, 100_thou}, "CORNER");
    // Two nested groups, of which only the outer one is fixed. The text hangs in the inner group
    // and the figure in the outer one.
    const Handle inner = addGroup(false), outer = addGroup(true);
    addGroupMember(inner, ItemClass::Text, board.text(board.topSilk, {}, "Hello"));
    addGroupMember(outer, ItemClass::Group, inner);
    addGroupMember(outer, ItemClass::Figure, board.figure(board.bottomSilk, {0, 0, 50_thou, 50_thou}));
    // Must be taken now, while the source is current; after `copy` the same call describes the
    // target.
    const auto expected = appearance();
    const std::string pairName = getAssName(AssignmentKind::LayerPair, pair);

    expectAddingAll("TRANSFER_GET_ALT_LAYER");
    // Seven kinds of code have something to add, and each asks once because the Yes afterwards
    // covers the rest of its kind. The suffix picks the form of the dialog that comes for that
    // kind.
    for (const std::string_view values : {"", "", "", "_3", "", "_3", "_3"})
        expectAddingAll("TRANSFER_GET_ALT_ASS" + std::string{values});
    ASSERT_TRUE(copy());

    EXPECT_EQ(appearance(), expected);
    // One component, one via, one copper area, two routes, the outline, the keep-out and the
    // figure make 8.
    EXPECT_EQ(getTransferCount(), 8) << "all but the text";
    // A layer pair refers to a via code, so that reference has to be translated too; untranslated,
    // it could name the target's Tiny via.
    EXPECT_EQ(getAssVia(getAssLpc(findAssName(AssignmentKind::LayerPair, pairName)).viaCode).width, 40_thou);
    EXPECT_EQ(getNetClassItem(getNetNetClass(findNetName("GND"))), "Power");
    const Handle copied = findSymbolItem(ItemClass::Component, none, "R1");
    EXPECT_TRUE(isSymbolSelected(ItemClass::Component, copied));
    EXPECT_EQ(getPartName(getSymbolPartIndex(ItemClass::Component, copied)), "10K");
    EXPECT_TRUE(getExtraAttrib(ItemClass::Component, copied, findUdaName("Value"), value));
    EXPECT_EQ(findUdaName("Value"), getUdaArray(1));
    const Handle figureGroup = findGroup(ItemClass::Figure, nextFigureItem(none));
    EXPECT_TRUE(isGroupFixed(figureGroup));
    // Climbs from the text to the inner group and from there to the outer one, which must be the
    // very group that holds the figure.
    EXPECT_EQ(findGroup(ItemClass::Group, findGroup(ItemClass::Text, nextTextItem(none))), figureGroup);
}

TEST_F(Transfer, CopiesAFourLayerBoardIntoAFreshDesignWithoutAQuestion)
{
    putDesignTechnology({.maxPhysicalLayer = 4});
    buildReferenceBoard(12);
    // Appearance alone would miss a wrong connection between items that look right, so the circuit
    // is compared as well.
    const auto expected = std::pair{appearance(), circuit()};
    ASSERT_TRUE(copy(true, true));
    EXPECT_EQ(std::pair(appearance(), circuit()), expected);
}

TEST_F(Transfer, ANetWhosePiecesDoNotTouchStaysOneNet)
{
    const Board board;
    const Handle u1 = board.component("U1", {500_thou, 500_thou}, 4);
    const Handle net = getConNet(board.connect("GND", board.pin(u1, 0), board.pin(u1, 1)));
    // The second connection joins the same net but touches neither pin of the first. A transfer
    // that rebuilt nets from what touches would make two of them.
    addConToNet(net, board.pin(u1, 2), board.pin(u1, 3), board.track);
    ASSERT_TRUE(copy(true, true));
    EXPECT_EQ(getNetNumCons(findNetName("GND")), 2);
}

TEST_F(Transfer, ADetailKeepsItsWidthOutsideTheBoardClassAndBack)
{
    // The detail goes from the symbol to a component design and from there to a document symbol,
    // since each target becomes the next source.
    source = newDesign(DesignType::Symbol);
    Shape line{.code = addAssLwid("Bold", 17_thou), .points = rectangleOutline({0, 0, 9_thou, 9_thou})};
    ASSERT_TRUE(addSymDetailItem(line));
    for (const DesignType type : {DesignType::Component, DesignType::DocSymbol}) {
        target = newDesign(type);
        // Takes a number in the copper table, so a width code carried over as a bare number could
        // come out as 1 thou.
        addAssCop("Tiny", {1_thou});
        ASSERT_TRUE(copy(true, true) && getSymDetailItem(nextSymDetailItem(none), line));
        EXPECT_EQ(getAssShapeWidth(line.itemClass, line.code, line.layer), 17_thou);
        source = target;
    }
}

TEST_F(Transfer, ASelectedRouteBringsOnlyWhatItUses)
{
    const Board board;
    const Handle r1 = board.component("R1", {500_thou, 500_thou});
    const Handle track = board.route("CLK", board.bottom, {{0, 0}, {100_thou, 0}}, Board::routeCode(15_thou));
    // Shares the track's width and layer but ends on pins of R1, which is not selected, so it has
    // nothing to hold on to in the target.
    const Handle toPin = board.route("RST", board.bottom, board.pin(r1, 0), board.pin(r1, 1), {}, getConWidth(track));
    for (const Handle route : {track, toPin})
        setItemSelection(refTo(ItemClass::Route, route), true);
    // Read here because `copy` leaves the target current, where the old layer number may mean
    // another layer.
    const std::string layerName = getLayerName(board.bottom);

    ASSERT_TRUE(copy(false, true));
    EXPECT_EQ(countItems(ItemClass::Component), 0);
    ASSERT_EQ(countItems(ItemClass::Connection), 1) << "the other lacks its ends";
    const Handle copied = nextConItem(none);
    EXPECT_EQ(getLayerName(getConLayer(copied)), layerName);
    EXPECT_EQ(getAssRou(getConWidth(copied)).width, 15_thou);
    EXPECT_EQ(getNetName(getConNet(copied)), "CLK");
    // Just the one width in use arrives. The board's via codes stay behind, because the copied
    // track has no via.
    EXPECT_EQ(getAssNumberCodes(AssignmentKind::Route), 1);
    EXPECT_EQ(getAssNumberCodes(AssignmentKind::Via), 0);
}

TEST_F(Transfer, ALayerWhoseNewNumberIsThatOfItsSwapLayerStillSwaps)
{
    // If Front is layer n and Back n + 1 here, Notes takes n in the target and pushes Front to n +
    // 1. The stored swap number n + 1 then equals Front's own new number, and must still be read
    // as the old Back.
    const Layer front = addLayer("Front", LayerType::Documentation), back = addLayer("Back", LayerType::Documentation);
    putLayerSwapLayer(front, back);
    selectDesign(target);
    addLayer("Notes", LayerType::Documentation);

    ASSERT_TRUE(copy(true, true));
    ASSERT_EQ(findLayerName("Front"), back);
    EXPECT_EQ(getLayerName(getLayerSwapLayer(findLayerName("Front"))), "Back");
}

TEST_F(Transfer, ALayerPairWithoutItsViaCodeNamesNoneOfTheTargets)
{
    const Board board = twinBoards();
    const Code spare = addAssVia("Spare", {.width = 60_thou});
    Via via;
    ASSERT_TRUE(getViaItem(board.via({100_thou, 100_thou}).item, via));
    // The pair refers to a via code that the via itself does not use, so a copy of the selection
    // has no reason to bring Spare along.
    via.layerPair = addAssLpc("Inner", {1, 2, false, spare});
    ASSERT_TRUE(putViaItem(via));
    setItemSelection(refTo(ItemClass::Via, via.handle), true);
    selectDesign(target);
    ASSERT_EQ(addAssVia("Own", {.width = 70_thou}), spare) << "what the old number would name";

    ASSERT_TRUE(copy(false, true));
    // The reference is cleared. Kept as a number it would silently mean Own, with 70 thou, in the
    // target.
    EXPECT_EQ(getAssLpc(findAssName(AssignmentKind::LayerPair, "Inner")).viaCode, none);
    ASSERT_TRUE(getViaItem(nextViaItem(none), via));
    // The via's own code did travel, since the via uses it directly.
    EXPECT_EQ(getAssVia(via.viaCode).width, 40_thou);
}

TEST_F(Transfer, AsksWhereAnElectricalLayerGoes)
{
    putDesignTechnology({.maxPhysicalLayer = 3});
    // Added out of physical order on purpose: the questions follow the order in which the layers
    // were added, so Third comes first.
    addLayer("Third", LayerType::Electrical, 3);
    addLayer("First", LayerType::Electrical, 1);
    addLayer("Second", LayerType::Electrical, 2);
    selectDesign(target);
    addLayer("Top", LayerType::Electrical, 1);
    addLayer("Bottom", LayerType::Electrical, 2);

    setTransferTitleId(str::netNames);
    expectDialog("TRANSFER_GET_ALT_LAYER", [](DialogUser user) {
        EXPECT_EQ(getCaption(user.dialog), "Net Names - Layers");
        EXPECT_EQ(user.text(control::name), "Third");
        user.press(control::add);
    });
    // Third belongs on physical layer 3, which is more than the target has, so its maximum is
    // raised first.
    expectDialog("TRANSFER_INC_MAX_LAYER");
    // Declining keeps the questions coming one by one, so that First and Second can be answered
    // differently.
    expectDialog("TRANSFER_ASK_AUTO_ADD", pressing(control::no));
    expectDialog("TRANSFER_GET_ALT_LAYER", pressing(control::add));
    expectDialog("TRANSFER_CHG_PHYS_LAYER", [](DialogUser user) {
        // First wants physical layer 1, which Top holds. Of the numbers tried, 257 is out of
        // range, 2 belongs to Bottom and 4 is accepted; the dialog stays open after each refusal.
        for (const char* number : {"257", "2", "4"}) {
            user.type(control::newPhysical, number);
            user.ok();
        }
    });
    expectMessage(str::physicalOutOfRange);
    expectMessage(str::physicalTaken);
    expectDialog("TRANSFER_GET_ALT_LAYER", pressing(control::useExisting));
    expectDialog("TRANSFER_USE_EXISTING", [](DialogUser user) {
        user.choose(control::choices, "Bottom");
        user.ok();
    });
    ASSERT_TRUE(copy());
    EXPECT_EQ(getLayerPhysicalLayer(findLayerName("First")), 4);
    EXPECT_EQ(getMaxPhysicalLayer(), 4);
    // Second was mapped onto Bottom, so no layer of its name is made.
    EXPECT_EQ(findLayerName("Second"), none);
}

TEST_F(Transfer, CodesMatchByExactNameAndCancelIsQuiet)
{
    const Board board = twinBoards();
    // The source's Power and the target's POWER differ in case alone and in width, 50 against 30
    // thou, so treating them as one would change the track without a word.
    board.route("A", board.top, {{0, 0}, {100_thou, 0}}, addAssRou("Power", {50_thou, 50_thou}));
    selectDesign(target);
    const Code own = addAssRou("POWER", {30_thou, 30_thou});

    expectDialog("TRANSFER_GET_ALT_ASS", [](DialogUser user) {
        EXPECT_EQ(user.text(control::firstValue), dsuToUserUnitString(50_thou));
        user.cancel();
    });
    EXPECT_FALSE(copy());
    // The caller tells a cancellation from a failure by this error, and the target has received no
    // connection.
    EXPECT_EQ(getLastError(), transferCancelled);
    EXPECT_EQ(countItems(ItemClass::Connection), 0);

    expectDialog("TRANSFER_GET_ALT_ASS", pressing(control::useExisting));
    expectDialog("TRANSFER_USE_EXISTING", [](DialogUser user) {
        user.choose(control::choices, "POWER");
        user.ok();
    });
    ASSERT_TRUE(copy());
    // Choosing an existing code by hand is how a track may take on the target's width; its number
    // is used and nothing is added.
    EXPECT_EQ(getConWidth(nextConItem(none)), own);
}

TEST_F(Transfer, ResolvesWhatTheTargetAlreadyHas)
{
    const Board board = twinBoards();
    board.outline({0, 0, 3000_thou, 3000_thou});
    board.area(AreaType::KeepOut, board.top, {0, 0, 100_thou, 100_thou}, "AREA1");
    const Handle r1 = board.component("R1", {500_thou, 500_thou}, 3),
                 r2 = board.component("R2", {500_thou, 900_thou}, 3);
    for (int pin = 0; const char* net : {"A", "B", "C"})
        board.connect(net, board.pin(r1, pin), board.pin(r2, pin)), ++pin;
    // The target has the same tables and no items yet, so the first copy asks nothing. The second
    // one meets its own results.
    ASSERT_TRUE(copy());

    expectDialog("TRANSFER_RESOLVE_NETS", pressing(control::renameNet));
    expectDialog("TOLLAM_RENAME", [](DialogUser user) {
        // B is refused because the target has a net of that name, which brings the one message,
        // and NEW is then taken.
        for (const char* name : {"B", "NEW"}) {
            user.type(user.focus(), name);
            user.ok();
        }
    });
    expectMessage(_);
    // Net B is merged, and the Yes extends the merge to C without a further question.
    expectAddingAll("TRANSFER_RESOLVE_NETS", control::mergeNets);
    expectMessage(HasSubstr("board outline"));
    ASSERT_TRUE(copy());

    using Pins = std::set<std::string>;
    // The copies of R1 and R2 arrive as R3 and R4. Net A was renamed, so pin 1 gives two separate
    // sets, while pins 2 and 3 join all four components.
    EXPECT_THAT(circuit(),
                UnorderedElementsAre(Pins{"R1.1", "R2.1"}, Pins{"R3.1", "R4.1"}, Pins{"R1.2", "R2.2", "R3.2", "R4.2"},
                                     Pins{"R1.3", "R2.3", "R3.3", "R4.3"}));
    for (const char* name : {"A", "B", "C", "NEW"})
        EXPECT_NE(findNetName(name), none) << name;
    EXPECT_NE(findAreaItem("AREA2"), none);
    // Both pairs of components share one definition, as the copied one matched what was there.
    EXPECT_EQ(countItems(ItemClass::Symdef), 1);
}

TEST_F(Transfer, LoosePinsArriveWhateverTheTypeOfTheTarget)
{
    source = newDesign(DesignType::Component);
    const Board board;
    for (const int number : {1, 2}) {
        Pin pin = newRecord<Pin>(ItemClass::Pin);
        pin.padCode = board.pad;
        pin.position = {number * 100_thou, 0};
        pin.number = number;
        ASSERT_TRUE(addPinItem(pin));
    }
    board.figure(board.top, {0, 0, 300_thou, 100_thou});

    // Nothing is left out, so no summary comes.
    for (const DesignType type : {DesignType::Pcb, DesignType::DocSymbol, DesignType::Component}) {
        // Names the target's type in the output when a check in the loop fails.
        SCOPED_TRACE(static_cast<int>(type));
        target = newDesign(type);
        ASSERT_TRUE(copy(true, true));
        EXPECT_EQ(countItems(ItemClass::Pin), 2);
        EXPECT_EQ(countItems(ItemClass::Figure), 1);
        EXPECT_FALSE(checkPinNumbering());
    }
}

TEST_F(Transfer, ADefinitionIsSharedOnlyWhenItHasAsManyPins)
{
    const Board board = twinBoards();
    const Handle u1 =
        board.component("U1", board.definition("PAIR", {{{0, 0}}, {{200_thou, 0}}}), {500_thou, 500_thou});
    board.component("U2", board.definition("ODD", {{{0, 0}}}), {900_thou, 900_thou});
    board.routeAlong("ARC", board.top, board.pin(u1, 0), board.pin(u1, 1),
                     {pointAt<RoutePoint>({500_thou, 500_thou}, PointKind::HalfCw),
                      pointAt<RoutePoint>({600_thou, 500_thou}, PointKind::ArcCentre),
                      pointAt<RoutePoint>({700_thou, 500_thou}, PointKind::End)});
    selectDesign(target);
    // The target's PAIR has its second pin at 300 thou, not 200, and its ODD has two pins where
    // the source's has one. Only the number of pins decides, so PAIR is shared and ODD needs a new
    // name.
    for (const char* reference : {"PAIR", "ODD"})
        board.definition(reference, {{{0, 0}}, {{300_thou, 0}}});

    expectDialog("TRANSFER_GET_SYM_REFS", [](DialogUser user) {
        // The name as it stands is taken, so OK stays off until something different is typed.
        EXPECT_FALSE(user.enabled(okButton));
        user.type(control::newAlternate, "ONE");
        user.ok();
    });
    ASSERT_TRUE(copy());
    EXPECT_EQ(countItems(ItemClass::Symdef), 3);
    EXPECT_EQ(getSymdefNumPins(findSymdefItem("ODD", "ONE")), 1);
    Connection route;
    ASSERT_TRUE(getConItem(nextConItem(none), route));
    // The arc runs from 500 to 700 thou about a centre at 600, with a radius of 100. The shared
    // PAIR moves the second pin to 800, twice as far from the centre, so the route becomes a plain
    // line between two points.
    EXPECT_THAT(route.points, SizeIs(2)) << "the arc's end has moved off its circle";
}

TEST_F(Transfer, PastedPinsTakeFreeNumbersAndKeepTheirDetails)
{
    target = newDesign(DesignType::Component);
    source = newDesign(DesignType::Component);
    const Board board;
    unpackSymdef(board.inlineDefinition(2));
    // The detail is tied to pin 1 by number, so it has to follow when that pin is given another
    // number.
    Shape tab{.pin = 1, .closed = true, .code = board.copperLine, .points = rectangleOutline({0, 0, 9_thou, 9_thou})};
    ASSERT_TRUE(addSymDetailItem(tab));

    ASSERT_TRUE(copy(true, true));
    // Counted after the first copy, because the second must not bring another origin into a design
    // that has one.
    const int origins = countItems(ItemClass::Origin);
    ASSERT_TRUE(copy());
    EXPECT_EQ(countItems(ItemClass::Pin), 4);
    EXPECT_FALSE(checkPinNumbering());
    // The first copy uses pins 1 and 2, so the second turns them into 3 and 4, and the detail of
    // pin 1 now belongs to 3.
    EXPECT_EQ(getSymDetailPin(nextSymDetailItem(nextSymDetailItem(none))), 3);
    EXPECT_EQ(countItems(ItemClass::Origin), origins);
}

TEST_F(Transfer, ANewLibraryGetsSharedTablesOnceAndABatchRemembersItsAnswer)
{
    constexpr auto type = LibraryType::Component;
    const Board board;
    // No definition in the list uses this pad, so it must stay out of the library. The pads of TWO
    // and SMD make the count of 2 below.
    Board::padCode({.width = 11_thou});
    const SymdefTransferNode list[] = {{"TWO", "", board.inlineDefinition(2)},
                                       {"SMD", "", board.definition("X", {{{}, Board::padCode({.width = 33_thou})}})}};
    ASSERT_TRUE(createLibrary("new.lib", type) && openLibraryWrite("new.lib", type));
    ASSERT_TRUE(transferSymdefListToLibrary(type, list, true, {}));
    {
        const ScratchDesign tables{designTypeOf(type)};
        ASSERT_TRUE(readLibrary());
        EXPECT_EQ(getAssNumberCodes(AssignmentKind::Pad), 2);
        EXPECT_EQ(getAssNumberCodes(AssignmentKind::Text), 1);
    }

    selectDesign(target);
    // Within a batch the answer given for the first definition is remembered, so the second brings
    // no question although just one is queued.
    transferBeginBatch();
    expectAddingAll("TRANSFER_GET_ALT_LAYER");
    Handle symdef = none;
    for (const char* reference : {"TWO", "SMD"})
        ASSERT_TRUE(transferSymdefFromLibrary(type, reference, "", false, symdef));
    EXPECT_EQ(getDesignHandle(), target);
    Pin pin;
    // `symdef` is overwritten on each pass and now names SMD, the definition with the pad of 33
    // thou.
    ASSERT_TRUE(getSymdefPin(symdef, 0, pin));
    EXPECT_EQ(getAssPad(pin.padCode).width, 33_thou);

    EXPECT_FALSE(transferAssignsToLibrary(LibraryType::Symbol, false)) << "only developers have symbol libraries";
    EXPECT_EQ(getLastError(), DatabaseError::WrongDesignType);
}

TEST_F(Transfer, ANewLibraryAsksAboutALayerWhoseNameItHasForAnotherType)
{
    constexpr auto type = LibraryType::Component;
    const SymdefTransferNode first[] = {{"ONE", "", Board{}.inlineDefinition(2)}};
    ASSERT_TRUE(createLibrary("new.lib", type) && openLibraryWrite("new.lib", type));
    ASSERT_TRUE(transferSymdefListToLibrary(type, first, true, {}));

    selectDesign(target);
    const Board other;
    // The name is still the one that the library knows, but the type no longer fits. A match by
    // name alone would put the silk on a layer of another kind, so the user is asked.
    ASSERT_TRUE(putLayerType(other.topSilk, LayerType::Documentation));
    const SymdefTransferNode second[] = {{"TWO", "", other.inlineDefinition(2)}};
    expectDialog("TRANSFER_GET_ALT_LAYER", [](DialogUser user) {
        EXPECT_EQ(user.text(control::name), "Top Silk");
        user.cancel();
    });
    EXPECT_FALSE(transferSymdefListToLibrary(type, second, true, {}));
    EXPECT_EQ(getLastError(), transferCancelled);
}

TEST_F(Transfer, AForcedAnswerAddsWithoutAskingUntilItIsWithdrawn)
{
    constexpr auto type = LibraryType::Component;
    const SymdefTransferNode list[] = {{"TWO", "", Board{}.inlineDefinition(2)}};
    ASSERT_TRUE(createLibrary("new.lib", type) && openLibraryWrite("new.lib", type));
    ASSERT_TRUE(transferSymdefListToLibrary(type, list, true, {}));

    Handle symdef = none;
    selectDesign(target);
    transferBeginBatch();
    // The call returns the setting now in force, so withdrawing it gives false.
    EXPECT_TRUE(transferForceAutoAdd(true));
    ASSERT_TRUE(transferSymdefFromLibrary(type, "TWO", "", false, symdef));
    EXPECT_NE(nextLayerItem(none), none) << "the library's layers came unasked";
    EXPECT_FALSE(transferForceAutoAdd(false));
    transferEndBatch();

    // A design without layers is needed here: the previous target already has the library's
    // layers, and nothing would be left to ask about.
    selectDesign(newDesign(DesignType::Pcb));
    expectDialog("TRANSFER_GET_ALT_LAYER", [](DialogUser user) { user.cancel(); });
    EXPECT_FALSE(transferSymdefFromLibrary(type, "TWO", "", false, symdef));
    EXPECT_EQ(getLastError(), transferCancelled);
}

} // namespace
} // namespace torvane::test
