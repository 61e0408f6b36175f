// The properties dialogs, reached through the Properties command.

#include "editing/quilden/ids.hpp"
#include "platform/cliven/cliven.hpp"
#include "support/board/complete_design.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

namespace id = quilden::id;
namespace str = quilden::str;
using enum ItemClass;

// Positions are offset so that at(0, 0) is 4000 by 3000 thou in the design. Coordinates typed into
// a dialog are absolute: "4100" means x = 100 here, and "3100" means y = 100.
constexpr DsPoint at(int x, int y)
{
    return {(4000 + x) * unitsPerThou, (3000 + y) * unitsPerThou};
}

// Segments count from zero, so 1 is the second piece of a route.
ItemRef segmentOf(Handle route, int segment)
{
    return {.itemClass = Route, .handle = route, .sub3 = segment};
}

// The helpers select items, open their dialog through the command and run a script in it. A script
// passed to query() must press OK or Cancel itself, while retype() and rechoose() press OK after
// changing one field.
struct Properties : BoardTest {
    static void query(const std::vector<ItemRef>& selection, std::string_view dialog,
                      std::function<void(DialogUser)> script)
    {
        // Anything still selected from an earlier step would join the query and could change which
        // dialog opens or what its fields show.
        deselectAll();
        for (const ItemRef& ref : selection)
            setItemSelection(ref, false);
        sendEvent(EV_SELECTION_CHANGED);
        // The dialog must be expected before the command is chosen, because it opens and is worked
        // while the command runs.
        expectDialog(dialog, std::move(script));
        chooseCommand(ID_QUERY);
    }

    static void retype(const std::vector<ItemRef>& selection, std::string_view dialog, ControlId field,
                       const std::string& text)
    {
        query(selection, dialog, [&](DialogUser user) {
            user.type(field, text);
            user.ok();
        });
    }

    static void rechoose(const std::vector<ItemRef>& selection, std::string_view dialog, ControlId combo,
                         const std::string& row)
    {
        query(selection, dialog, [&](DialogUser user) {
            user.choose(combo, row);
            user.ok();
        });
    }

    // When the item can't be read, the test is marked as failed but goes on with a default record.
    template <class Record>
    static Record read(ItemClass itemClass, Handle item)
    {
        Record record;
        EXPECT_TRUE(getItem(itemClass, item, record));
        return record;
    }

    static ItemRef named(std::string_view name) { return refTo(Component, findSymbolItem(Component, none, name)); }
    // Goes through the component's current definition, so the result changes when a new part
    // brings another footprint.
    static std::string referenceOf(std::string_view name)
    {
        return getSymdefReferenceName(getSymbolSymdefIndex(Component, named(name).handle));
    }
};

TEST_F(Properties, OkOnAnyItemOfAFullDesignChangesNothing)
{
    closeDesign();
    buildCompleteDesign();
    GUIsetAppDataHandle(GUIgetActiveGraphicsWindow(), getDesignHandle());
    // Each pass asks for the first group again, since the previous one has just been deleted. The
    // loop ends when there is nothing left to delete.
    while (delGroupItem(nextGroupItem(none))) {
    }
    // Takes a snapshot of the stored records in a fixed order, so comparing two of them reveals
    // added, removed and altered items alike. Deselecting first means both snapshots are taken
    // with nothing selected.
    const auto everything = [] {
        std::vector<SegmentBuffer> records;
        deselectAll();
        for (const ItemClass itemClass :
             {Component, TestPoint, DocSymbol, Connection, Via, Copper, Area, Figure, ItemClass::Board, Text})
            for (const Handle item : each(nextItem, itemClass))
                getDsItem(refTo(itemClass, item), records.emplace_back());
        return records;
    };
    const auto before = everything();
    const std::pair<ItemClass, const char*> dialogs[] = {
        {Component, "QUILDEN_SYMBOL"}, {TestPoint, "QUILDEN_SYMBOL"}, {DocSymbol, "QUILDEN_SYMBOL"},
        {Connection, "QUILDEN_CON"},   {Via, "QUILDEN_VIA"},          {Copper, "QUILDEN_SHAPE"},
        {Area, "QUILDEN_SHAPE"},       {Figure, "QUILDEN_SHAPE"},     {ItemClass::Board, "QUILDEN_SHAPE"},
        {Text, "QUILDEN_ATTRIBUTE"},   {ErrorMarker, "QUILDEN_ERROR"}};
    for (const auto& [itemClass, dialog] : dialogs) {
        std::vector<ItemRef> all;
        // Every item is queried alone while the list of its class is being gathered, because
        // emplace_back returns the reference it has just added.
        for (const Handle item : each(nextItem, itemClass))
            query({all.emplace_back(refTo(itemClass, item))}, dialog, &DialogUser::ok);
        // With the whole class selected, fields may hold differing values, and OK must not spread
        // one item's value to the rest.
        query(all, dialog, &DialogUser::ok);
        EXPECT_TRUE(everything() == before) << getItemClassName(itemClass);
    }
}

TEST_F(Properties, FieldsThatDifferShowTheMarkerAndKeepTheirValues)
{
    const Handle a = board.text(board.topSilk, at(0, 0), "One"), b = board.text(board.topSilk, at(500, 300), "Two");
    query({refTo(Text, a), refTo(Text, b)}, "QUILDEN_ATTRIBUTE", [](DialogUser user) {
        // The x values differ, 4000 against 4500, so the field shows the marker. It is left
        // untouched, and both texts must keep their own x.
        EXPECT_EQ(user.text(id::x), loadString(str::marker));
        // Leading zeros do not matter: this reads as 3100, which is y = 100 in the terms of at(),
        // and it applies to both texts.
        user.type(id::y, "0000000003100");
        user.spin(id::angleArrows, 1);
        user.ok();
    });
    // The item classes are in scope by name, so plain Text means the class and the record type has
    // to be qualified.
    const auto second = read<stromel::Text>(Text, b);
    EXPECT_EQ(read<stromel::Text>(Text, a).position, at(0, 100));
    EXPECT_EQ(std::tie(second.position, second.text, second.angle), std::tuple(at(500, 100), "Two", 900));
}

TEST_F(Properties, ABadValueIsRefusedAndChangesNothing)
{
    const Handle u1 = board.component("U1", at(0, 0));
    const Handle route = board.route("A", board.top, {at(0, 300), at(300, 300)});
    board.route("B", board.top, {at(0, 500), at(300, 500)});
    const Handle area = board.area(AreaType::Routing, board.top, {0, 0, 100_thou, 100_thou}, "North");
    // Each row is one bad entry: the item, its dialog, the field, what is typed and the message OK
    // must bring. Net B exists only so that renaming A to B meets a name already in use.
    const struct {
        ItemRef item;
        const char* dialog;
        ControlId field;
        std::string text;
        StringId message;
    } cases[] = {
        {refTo(Component, u1), "QUILDEN_SYMBOL", id::angle, "steep", str::badAngle},
        {refTo(Component, u1), "QUILDEN_SYMBOL", id::x, "-5", str::badX},
        {refTo(Route, route), "QUILDEN_CON", id::name, "B", str::badNetName},
        {refTo(Route, route), "QUILDEN_CON", id::name, "$7", str::badNetName},
        {refTo(Route, route), "QUILDEN_CON", id::name, std::string(49, 'N'), str::badNetName},
        {refTo(Area, area), "QUILDEN_SHAPE", id::name, std::string(51, 'N'), str::badAreaName},
    };
    // Building the board has already marked the design as modified. Clearing the status lets the
    // final check show that the refused entries did not set it again.
    putDesignStatus({});
    for (const auto& test : cases)
        query({test.item}, test.dialog, [&](DialogUser user) {
            user.type(test.field, test.text);
            // OK raises the message, so it has to be expected before the press. Afterwards the
            // dialog is still open with the focus on the bad field, and the script must cancel it.
            expectMessage(test.message);
            user.ok();
            EXPECT_EQ(user.focus(), test.field);
            user.cancel();
        });
    EXPECT_FALSE(getDesignStatus().modified);
}

TEST_F(Properties, RenamesReachTheBackAnnotationFileAndRoutesFollowTheirPins)
{
    const Handle u1 = board.component("U1", at(0, 0)), u2 = board.component("U2", at(600, 400));
    // The route runs from U2 to U1, so its last point is the one at pin 1 of U1, the component
    // about to be moved.
    const Handle route = board.route("A", board.top, Board::pin(u2, 0), Board::pin(u1, 1), {at(600, 0)});
    query({refTo(Component, u1)}, "QUILDEN_SYMBOL", [](DialogUser user) {
        user.type(id::symbolName, "IC1");
        user.type(id::x, "4100");
        user.type(id::angle, "90");
        // With this check off, the edit is confined to U1.
        user.check(id::allLikeThis, false);
        user.ok();
    });
    retype({refTo(Route, route)}, "QUILDEN_CON", id::name, "CLOCK");
    // Saving the design also writes the back annotation file next to it, and the last check reads
    // that file.
    saveAs(pathOf("a.pcb"));

    // U1 now stands at(100, 0), as only x was typed. The quarter turn puts pin 1 at 100 above that
    // origin, so the route must end at(100, 100).
    EXPECT_EQ(positionOf(read<stromel::Connection>(Route, route).points.back()), at(100, 100));
    EXPECT_THAT(readText("a.qun"), AllOf(HasSubstr("U1         IC1"), HasSubstr("\"A\" \"CLOCK\"")));
}

TEST_F(Properties, ALayerChangeSplitsARouteAndChangingBackJoinsIt)
{
    const Handle u1 = board.component("U1", at(0, 0), 1), u2 = board.component("U2", at(600, 400), 1);
    // The two corners make three segments: along to x = 300, up to y = 400, then along to U2.
    const Handle route = board.route("A", board.top, Board::pin(u1, 0), Board::pin(u2, 0), {at(300, 0), at(300, 400)});
    const auto wiring = circuit();

    // Only the upright middle segment changes layer. The route is cut at both of its corners,
    // which gives two vias and three connections.
    rechoose({segmentOf(route, 1)}, "QUILDEN_CON", id::layer, "Bottom Copper");
    EXPECT_EQ(countItems(Via), 2);
    ASSERT_EQ(countItems(Connection), 3);

    Handle middle = none;
    // Keeps the piece found on the bottom layer and passes over the others. Searching by layer
    // avoids relying on which piece kept the original handle.
    for (const Handle piece : each(nextConItem))
        middle = getConLayer(piece) == board.bottom ? piece : middle;
    rechoose({refTo(Route, middle)}, "QUILDEN_CON", id::layer, "Top Copper");
    EXPECT_EQ(countItems(Via), 0);
    EXPECT_EQ(countItems(Connection), 1);
    // The wiring must match the snapshot taken before the split, so neither step may lose or alter
    // a connection between pins.
    EXPECT_EQ(circuit(), wiring);
}

TEST_F(Properties, AnArcThatEndsOnASurfacePadKeepsItsLayer)
{
    // This pad exists on the top side alone, so whatever ends on it cannot move to the bottom
    // layer.
    const Handle pad = board.component(
        "U1", board.definition("SM", {{{}, Board::padCode({.width = 40_thou}), PadSide::Top}}), at(400, 100));
    const NodeRef from = Board::pin(board.component("U2", at(0, 0), 1), 0);
    // The track runs straight to (300,0), then turns anticlockwise to (400,100) around the centre
    // (300,100), a radius of 100. The centre is stored between the arc's two ends but is not
    // itself on the track.
    const Handle route = board.routeAlong(
        "A", board.top, from, Board::pin(pad, 0),
        {pointAt<RoutePoint>(at(0, 0)), pointAt<RoutePoint>(at(300, 0), PointKind::ArcAcw),
         pointAt<RoutePoint>(at(300, 100), PointKind::ArcCentre), pointAt<RoutePoint>(at(400, 100), PointKind::End)});

    rechoose({refTo(Route, route)}, "QUILDEN_CON", id::layer, "Bottom Copper");

    // Only the straight part can change layer, so a single via appears where the arc begins, and
    // the arc stays on top with the pad.
    ASSERT_EQ(countItems(Via), 1);
    EXPECT_EQ(read<stromel::Via>(Via, nextViaItem(none)).position, at(300, 0));
    EXPECT_EQ(getConLayer(nextItemConnection(Board::pin(pad, 0), none)), board.top);
}

TEST_F(Properties, ANewPartOrFootprintKeepsTheNetsAndOnlyOneComponentIsRenamed)
{
    openFile(getProgramPath() + "samples/sample.pcb");
    const auto wiring = circuit();
    // The new part brings its own footprint, so R5 changes to CHIP0603. R6 keeps CHIP0805 because
    // the change covers the selected component alone.
    retype({named("R5")}, "QUILDEN_SYMBOL", id::part, "R0603-1K");
    EXPECT_EQ(referenceOf("R5"), "CHIP0603");
    EXPECT_EQ(referenceOf("R6"), "CHIP0805");
    EXPECT_EQ(circuit(), wiring);

    // This footprint does not go with R6's part, so OK is refused and the dialog must be
    // cancelled.
    query({named("R6")}, "QUILDEN_SYMBOL", [](DialogUser user) {
        user.type(id::reference, "CHIP1206");
        expectMessage(str::partMismatch);
        user.ok();
        user.cancel();
    });
    // The part goes to all components like R6, R12 among them, whereas the new name can belong to
    // only one and goes to R6.
    query({named("R6")}, "QUILDEN_SYMBOL", [](DialogUser user) {
        user.check(id::allLikeThis);
        user.type(id::symbolName, "R66");
        user.type(id::part, "R0603-10K");
        user.ok();
    });
    EXPECT_EQ(referenceOf("R66"), "CHIP0603");
    EXPECT_EQ(referenceOf("R12"), "CHIP0603");
    // Only the number of entries is compared this time, because R6 has been renamed since the
    // snapshot.
    EXPECT_EQ(circuit().size(), wiring.size());
}

TEST_F(Properties, FixingANameLeavesFreeTextsAlone)
{
    const Handle text = board.text(board.topSilk, at(0, 0), "Free");
    // The reference points at the name label of U1 and not at the component, so it is the label
    // that gets fixed.
    const ItemRef name{true, Component, board.component("U1", at(500, 0)), SymbolName, 0};
    query({name}, "QUILDEN_NAME", [](DialogUser user) {
        user.check(id::fixed);
        user.ok();
    });
    EXPECT_TRUE(isDsItemFixed(name));
    EXPECT_FALSE(isTextFixed(text));
}

TEST_F(Properties, AnAttributesChangeStaysWithItsName)
{
    const ItemClass value = findUdaName("Value"), note = findUdaName("Note");
    std::vector<ItemRef> owners;
    for (const int x : {0, 500}) {
        owners.push_back(refTo(Component, board.component(tsprintfNT("U%d", x), at(x, 0))));
        for (const ItemClass nameId : {value, note}) {
            // The text is placed on the board merely to obtain a filled-in record, which is then
            // added to the component as an attribute. The strings follow the pattern "Note 500",
            // so each one tells its name and owner.
            auto attribute = read<stromel::Text>(
                Text, board.text(board.topSilk, at(x, 200), tsprintfNT("%s %d", getUdaName(nameId), x)));
            addExtraAttrib(Component, owners.back().handle, nameId, attribute);
        }
    }
    query(owners, "QUILDEN_SYMBOL", [](DialogUser user) {
        // The second dialog opens inside the first, during the press of the attributes button, so
        // it must be expected before that press.
        expectDialog("QUILDEN_ATTRIBUTE", [](DialogUser attributes) {
            attributes.choose(id::attributeName, "Value");
            attributes.type(id::text, "10K");
            attributes.ok();
        });
        user.press(id::attributes);
        user.ok();
    });
    stromel::Text attribute;
    // The second component is checked to show that the new value reached every owner, while its
    // note still reads "Note 500" and was not overwritten.
    EXPECT_TRUE(getExtraAttrib(Component, owners[1].handle, value, attribute) && attribute.text == "10K");
    EXPECT_TRUE(getExtraAttrib(Component, owners[1].handle, note, attribute) && attribute.text == "Note 500");
}

TEST_F(Properties, ViasAreOfferedOnlyPairsThatReachAllTheirRoutes)
{
    putDesignTechnology({.maxPhysicalLayer = 4});
    putLayerPhysicalLayer(board.bottom, 4);
    putLayerPhysicalLayer(board.bottomSilk, 4);
    // A new board helper is needed because the layer count has just changed, and its copper layers
    // are used below. The type is qualified since plain Board also names an item class.
    const test::Board deep;
    addAssLpc("Upper", {1, 2});
    addAssLpc("Most", {1, 3, false, findAssName(AssignmentKind::Via, "Via 28/12")});
    std::vector<ItemRef> vias;
    // The first via joins the top to copperLayers[2], the third copper layer, and the second joins
    // it to copperLayers[1]. Upper spans layers 1 to 2 and would suit only the second via, so with
    // both selected it must not be offered, while Most reaches layer 3.
    for (const int lower : {2, 1}) {
        const NodeRef via = deep.via(at(0, lower * 200));
        for (const stromel::Layer layer : {deep.top, deep.copperLayers[lower]})
            deep.route("", layer, via, Board::junction(at(300, lower * 200), layer));
        vias.push_back(refTo(Via, via.item));
    }
    query(vias, "QUILDEN_VIA", [](DialogUser user) {
        EXPECT_THAT(user.rows(id::layerPair), AllOf(Contains("Most"), Not(Contains("Upper"))));
        user.choose(id::layerPair, "Most");
        // Choosing the pair also fills in the via code that was given when the pair was added.
        EXPECT_EQ(user.text(id::code), "Via 28/12");
        user.ok();
    });
    EXPECT_EQ(getAssLpcName(read<stromel::Via>(Via, vias[1].handle).layerPair), "Most");
}

TEST_F(Properties, ShapesPinsAndGroupsChange)
{
    const Handle copper = board.copper(board.top, {0, 0, 300_thou, 300_thou});
    // The row named "Lattice" stands for the hatched fill.
    rechoose({refTo(Copper, copper)}, "QUILDEN_SHAPE", id::fill, "Lattice");
    EXPECT_EQ(read<Shape>(Copper, copper).fill, Fill::Hatched);

    const Handle u1 = board.component("U1", at(0, 0));
    // The pin is chosen by its index from zero, which is why the result is read from pins[1].
    rechoose({{true, Component, u1, Pin, 1}}, "QUILDEN_PIN", id::code, "Square 70/40");
    EXPECT_EQ(getAssPadName(read<Symbol>(Component, u1).pins[1].padCode), "Square 70/40");

    const Handle group = addGroup(false);
    addGroupMember(group, Component, u1);
    addGroupMember(group, Copper, copper);
    query({refTo(Group, group)}, "QUILDEN_GROUP", [](DialogUser user) {
        user.check(id::fixed);
        user.ok();
    });
    EXPECT_TRUE(isGroupFixed(group));
}

TEST_F(Properties, TheToolOpensWhatIsClicked)
{
    board.component("U1", at(0, 0));
    // Nothing is selected, so the command starts a tool instead of opening a dialog. The dialog is
    // expected only afterwards, for the click.
    chooseCommand(ID_QUERY);
    expectDialog("QUILDEN_SYMBOL", [](DialogUser user) {
        EXPECT_EQ(user.text(id::symbolName), "U1");
        user.cancel();
    });
    click(at(50, 40));
    // The click opens the component's dialog without leaving the component selected.
    EXPECT_FALSE(isAnythingSelected());
}

} // namespace
} // namespace torvane::test
