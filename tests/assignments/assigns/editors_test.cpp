// The editors of codes, net classes and defaults.

#include "assignments.hpp"

#include "assignments/assigns/code_values.hpp"

namespace torvane::test {
namespace {

using Typing = std::vector<std::pair<ControlId, std::string>>;

// The fields are typed in list order, so a later entry sees what the dialog made of the earlier
// ones. An empty list types nothing, which suits the kinds that need no change before Add.
void typeAll(DialogUser user, const Typing& typing)
{
    for (const auto& [field, text] : typing)
        user.type(field, text);
}

// Each round builds one code in two steps. The first values are typed before Add, so they belong
// to the code named Mine; the second are typed after the rename, and OK has to store them in Ours.
// For the pad, drill 28 comes from the first step and width 77 from the second, and both must be
// in the result.
TEST_F(Assignments, EveryKindIsAddedChangedRenamedSavedAndDeleted)
{
    // The layer pair case types physical layers 2 and 3, which have to exist in the design.
    putDesignTechnology({.maxPhysicalLayer = 4});
    const struct {
        Kind kind;
        ControlId button;
        const char* dialog;
        Typing first;
        Typing second;
        // Holds both steps together with whatever the new code took over from the one selected at
        // Add. Angles are kept in tenths of a degree, so a typed crosshatch angle of 30 is
        // expected as 300.
        CodeValue expected;
    } cases[] = {
        {Kind::Pad,
         overview::pads,
         "ASSIGNS_PADASS_PCB",
         {{pad::drill, "28"}},
         {{editor::width, "77"}},
         PadCode{.width = 77_thou, .drill = 28_thou}},
        {Kind::Via,
         overview::vias,
         "ASSIGNS_PADASS_PCB",
         {{pad::drill, "16"}},
         {{editor::width, "33"}},
         PadCode{.width = 33_thou, .drill = 16_thou}},
        {Kind::Route,
         overview::routes,
         "ASSIGNS_ROUASS_PCB",
         {{editor::width, "30"}},
         {{route::neckWidth, "30"}},
         RouteCode{30_thou, 30_thou}},
        {Kind::Copper, overview::copper, "ASSIGNS_COPASS", {}, {{editor::width, "13"}}, CopperCode{13_thou}},
        {Kind::LineWidth, overview::lineWidths, "ASSIGNS_LWIDASS", {}, {{editor::width, "1000"}}, 1000_thou},
        {Kind::Text,
         overview::texts,
         "ASSIGNS_TEXASS",
         {{editor::width, "9"}, {lettering::lineWidth, "2"}},
         {{lettering::height, "4000"}},
         TextCode{9_thou, 4000_thou, 2_thou}},
        {Kind::Crosshatch,
         overview::crosshatches,
         "ASSIGNS_CHASS",
         {{hatch::angle1, "30"}},
         {{hatch::step1, "55"}},
         Crosshatch{false, 55_thou, 10_thou, 300}},
        {Kind::LayerPair,
         overview::layerPairs,
         "ASSIGNS_LPCASS",
         {},
         {{layerpair::first, "2"}, {layerpair::second, "3"}},
         LayerPair{2, 3}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.dialog);
        inEditor(test.button, test.dialog, [&](DialogUser user) {
            // The expected pad leaves its shape at the default, which is round, so the new code
            // has to start from a round one. The other kinds start from the code that their dialog
            // opens with.
            if (test.kind == Kind::Pad)
                user.choose(editor::codes, "Round 60/32");
            typeAll(user, test.first);
            // The name dialog opens while the button is being pressed, so its answer has to be
            // queued before the press.
            expectName("TOLLAM_GET_NEW_NAME", "Mine");
            user.press(editor::add);
            expectName("TOLLAM_RENAME", "Ours");
            user.press(editor::rename);
            typeAll(user, test.second);
            user.ok();
        });
        // Reading the design back from the file shows that the code was really saved. It is then
        // looked up by name again, and the deletion below works on the reopened design.
        saveAs(pathOf("a.pcb"));
        openFile(pathOf("a.pcb"));
        EXPECT_TRUE(getCode(test.kind, findAssName(test.kind, "Ours")) == test.expected);

        inEditor(test.button, test.dialog, [&](DialogUser user) {
            user.choose(editor::codes, "Ours");
            // Removal asks first and must name the code in quotes. Without the yes the code would
            // stay.
            expectMessage(HasSubstr("\"Ours\""), Answer::yes);
            user.press(editor::remove);
            user.cancel();
        });
        // Remove acts at once: leaving the dialog with Cancel does not bring the code back.
        EXPECT_EQ(findAssName(test.kind, "Ours"), none);
    }
}

// All cases share one design and run against it in turn. Each types a bad value, expects the
// message on OK and leaves by Cancel, so a value that slipped through would show in the modified
// flag at the end.
TEST_F(Assignments, ARefusedValueSelectsItsFieldAndChangesNothing)
{
    // With eight layers, the 5 typed below is a real layer and can be refused only for crossing,
    // not for being absent.
    putDesignTechnology({.maxPhysicalLayer = 8});
    // Pair A is 1-2 and pair B is 3-7. Typing 5 as the second layer of A gives 1-5, which starts
    // outside B and ends within it, so the two cross. Typing 1 gives 1-1, which is out of order
    // because the second layer must lie beyond the first.
    addAssLpc("A", {1, 2});
    addAssLpc("B", {3, 7});
    // A box pad has an orientation that can be mistyped. For a round pad that field is disabled.
    addAssPad("A", {.width = 60_thou, .shape = PadShape::Box, .firstLength = 20_thou});
    // Turns a string id into text, so that the message column can hold loaded strings and literal
    // range messages alike.
    const auto text = [](StringId id) { return loadString(id); };
    const struct {
        ControlId button;
        const char* dialog;
        Typing typing;
        // Values far out of range, such as 846000 and -1e25, must draw the ordinary range message
        // too.
        std::string message;
        // Cleared only for crossing pairs, where the conflict is between two codes rather than in
        // one field.
        bool selects = true;
    } cases[] = {
        {overview::pads, "ASSIGNS_PADASS_PCB", {{pad::innerSize, "60"}}, text(assigns::str::innerTooLarge)},
        {overview::pads, "ASSIGNS_PADASS_PCB", {{pad::orientation, "north"}}, text(assigns::str::badValue)},
        {overview::routes, "ASSIGNS_ROUASS_PCB", {{route::neckWidth, "8.1"}}, text(assigns::str::neckTooWide)},
        {overview::routes, "ASSIGNS_ROUASS_PCB", {{editor::width, "846000"}}, "Enter a value from 0.0 to 1000.0."},
        {overview::routes, "ASSIGNS_ROUASS_PCB", {{route::neckWidth, "-1e25"}}, "Enter a value from 0.0 to 1000.0."},
        {overview::texts, "ASSIGNS_TEXASS", {{lettering::lineWidth, "500.1"}}, "Enter a value from 0.0 to 500.0."},
        {overview::layerPairs, "ASSIGNS_LPCASS", {{layerpair::first, "0"}}, text(assigns::str::noSuchPhysicalLayer)},
        {overview::layerPairs, "ASSIGNS_LPCASS", {{layerpair::second, "1"}}, text(assigns::str::layersOutOfOrder)},
        {overview::layerPairs, "ASSIGNS_LPCASS", {{layerpair::second, "5"}}, text(assigns::str::pairsCross), false},
        {overview::font, "ASSIGNS_FONT", {{font::lineSpacing, "101"}}, text(assigns::str::badValue)},
    };
    // Adding the codes above may already have marked the design as modified. The status is reset
    // so that the last check sees only what the dialogs did.
    putDesignStatus({});
    for (const auto& test : cases)
        inEditor(test.button, test.dialog, [&](DialogUser user) {
            // The expected messages depend on the layers of A, so it is picked by name rather than
            // left to the order of the list.
            if (test.button == overview::layerPairs)
                user.choose(editor::codes, "A");
            typeAll(user, test.typing);
            expectMessage(test.message);
            user.ok();
            // The last field typed is the one at fault. Its whole text must be selected, so that
            // the next keystroke replaces it; for a case with selects cleared, the check passes
            // whatever is selected.
            const auto& [field, typed] = test.typing.back();
            EXPECT_TRUE(!test.selects || user.selectedText(field) == typed) << typed;
            // The refused OK left the dialog open, so it still has to be closed.
            user.cancel();
        });
    EXPECT_FALSE(getDesignStatus().modified);
}

TEST_F(Assignments, UsedDefaultAndPredefinedCodesStay)
{
    // The route puts Power to use, and that is what ticks the used box and disables Remove below.
    board.route("A", board.top, {{0, 0}, {100_thou, 0}}, findAssName(Kind::Route, "Power"));
    inEditor(overview::routes, "ASSIGNS_ROUASS_PCB", [](DialogUser user) {
        user.choose(editor::codes, "Power");
        EXPECT_TRUE(user.checked(editor::used));
        EXPECT_FALSE(user.enabled(editor::remove));
        user.choose(editor::codes, "Signal");
        // A default code is held back differently from a used one: Remove can be pressed, but it
        // answers with a message instead of the usual question.
        expectMessage(assigns::str::isDefault);
        user.press(editor::remove);
        user.cancel();
    });
    // No code is chosen here, so the checks apply to the line width that the dialog opens with. It
    // can be neither removed nor renamed.
    inEditor(overview::lineWidths, "ASSIGNS_LWIDASS", [](DialogUser user) {
        EXPECT_FALSE(user.enabled(editor::remove) || user.enabled(editor::rename));
        user.cancel();
    });
}

// Each case makes a spare code the default for one item class and then tries to delete it. The
// same pad dialog must refuse for pins yet agree for junctions and danglers, so the rule depends
// on the class and not on the kind of code.
TEST_F(Assignments, OnlyTheDefaultsOfPinsViasAndCopperShapesAndDetailsCannotBeDeleted)
{
    const struct {
        ControlId button;
        const char* dialog;
        Kind kind;
        ItemClass defaultFor;
        bool refused;
    } cases[] = {
        {overview::pads, "ASSIGNS_PADASS_PCB", Kind::Pad, ItemClass::Pin, true},
        {overview::pads, "ASSIGNS_PADASS_PCB", Kind::Pad, ItemClass::Junction, false},
        {overview::pads, "ASSIGNS_PADASS_PCB", Kind::Pad, ItemClass::Dangler, false},
        {overview::vias, "ASSIGNS_PADASS_PCB", Kind::Via, ItemClass::Via, true},
        {overview::copper, "ASSIGNS_COPASS", Kind::Copper, ItemClass::CopperShape, true},
        {overview::copper, "ASSIGNS_COPASS", Kind::Copper, ItemClass::SymbolDetail, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.defaultFor));
        // The class number keeps the names of the three pad cases apart.
        const std::string name = "Spare " + std::to_string(static_cast<int>(test.defaultFor));
        // Asking for the code after none gives the first of the kind, and the spare copies its
        // value.
        const Code code = addCode(test.kind, name, getCode(test.kind, nextAssCode(test.kind, none)));
        ASSERT_NE(code, none);
        ASSERT_TRUE(putDefaultCode(test.defaultFor, code));
        inEditor(test.button, test.dialog, [&](DialogUser user) {
            user.choose(editor::codes, name);
            // A refusal is a plain message, whereas an allowed deletion asks a question that
            // quotes the name. Expecting the wrong one would leave the dialog unanswered.
            if (test.refused)
                expectMessage(assigns::str::isDefault);
            else
                expectMessage(HasSubstr('"' + name + '"'), Answer::yes);
            user.press(editor::remove);
            user.cancel();
        });
        EXPECT_EQ(findAssName(test.kind, name) != none, test.refused);
        if (test.refused) {
            // The default goes back to the first code before the spare is deleted, so it does not
            // point at a code that is gone.
            ASSERT_TRUE(putDefaultCode(test.defaultFor, nextAssCode(test.kind, none)));
            ASSERT_TRUE(delAss(test.kind, code));
        }
    }
}

TEST_F(Assignments, APadForgetsWhatItsNewShapeLacksAndThePictureFollows)
{
    const Code oblong = findAssName(Kind::Pad, "Oblong 24x60");
    // The component stands in the middle of the view so that a change to its pad shows in the
    // picture.
    board.component("U1", board.definition("ONE", {{{}, oblong, PadSide::Top}}), getDisCurrentView().centre);
    // The component must already be drawn in the first picture. Otherwise its mere appearance
    // would make the two pictures differ.
    chooseCommand(ID_REFRESH);
    const Pixels before = pictureOf();

    inEditor(overview::pads, "ASSIGNS_PADASS_PCB", [](DialogUser user) {
        user.choose(editor::codes, "Oblong 24x60");
        // The angle is typed while the shape still has one. Changing to round must then drop both
        // this unsaved 45 and the lengths of the oblong.
        user.type(pad::orientation, "45");
        user.choose(pad::shape, getPadShapeName(PadShape::Round));
        EXPECT_FALSE(user.enabled(pad::orientation) || user.enabled(pad::leftLength));
        user.press(editor::apply);
        // Once Apply has stored the change there is nothing left to cancel, and the button says
        // so.
        EXPECT_EQ(user.text(cancelButton), "Close");
        user.cancel();
    });

    // Only the width of 24 and the mark for layer definitions remain; the other members are back
    // at their defaults. The layer definitions themselves outlive the change of shape.
    EXPECT_EQ(getAssPad(oblong), (PadCode{.width = 24_thou, .hasLayerDefinitions = true}));
    // No refresh command is given after the edit, so the editor itself has to bring the picture up
    // to date.
    EXPECT_NE(pictureOf(), before);
}

TEST_F(Assignments, ALayerDefinitionIsAddedChangedAndRemoved)
{
    const struct {
        ControlId button;
        const char* dialog;
        ControlId field;
        // Reads the design rather than the dialog, and is called again after each step to show
        // when a value is really stored.
        std::function<Length()> onBottom;
    } cases[] = {
        {overview::vias, "ASSIGNS_PADASS_PCB", editor::width,
         [&] { return getAssVia(findAssName(Kind::Via, "Via 40/20"), board.bottom).width; }},
        {overview::routes, "ASSIGNS_ROUASS_PCB", editor::width,
         [&] { return getAssRou(findAssName(Kind::Route, "Fine"), board.bottom).width; }},
        {overview::copper, "ASSIGNS_COPASS", editor::width,
         [&] { return getAssCop(findAssName(Kind::Copper, "Bold"), board.bottom).width; }},
    };
    for (const auto& test : cases)
        inEditor(test.button, test.dialog, [&](DialogUser user) {
            // Only the via is chosen by name. For routes and copper the dialog must open on Fine
            // and Bold, the codes that the table reads.
            if (test.button == overview::vias)
                user.choose(editor::codes, "Via 40/20");
            // With no definition for the bottom layer yet, this is the value that the code has on
            // all layers.
            const Length own = test.onBottom();
            EXPECT_FALSE(user.enabled(editor::addLayer)) << "nothing differs yet";
            user.type(test.field, "41");
            expectLayer("Bottom Copper");
            user.press(editor::addLayer);
            EXPECT_EQ(test.onBottom(), 41_thou);
            // The dialog has moved on to the new definition, so the 42 typed next goes to the
            // bottom layer and not to the code as a whole.
            EXPECT_TRUE(user.checked(editor::layerDefinition));

            user.type(test.field, "42");
            user.press(editor::apply);
            EXPECT_EQ(test.onBottom(), 42_thou);

            expectMessage(HasSubstr("Bottom Copper"), Answer::yes);
            user.press(editor::removeLayer);
            // With the definition gone, the bottom layer falls back to the value for all layers.
            EXPECT_EQ(test.onBottom(), own);
            user.cancel();
        });
}

TEST_F(Assignments, OnlySpacingRulesDifferByLayer)
{
    inEditor(overview::spacings, "ASSIGNS_SPCASS", [](DialogUser user) {
        EXPECT_THAT(user.rows(editor::codes), SizeIs(15));
        user.choose(editor::codes, getAssSpcName(SpacingCode::PadVia));
        user.type(spacing::value, "11");
        expectLayer("Top Copper");
        user.press(editor::addLayer);

        // MaxMitre is in the second list of rules, which this button brings up.
        user.press(spacing::others);
        user.choose(editor::codes, getAssSpcName(SpacingCode::MaxMitre));
        user.type(spacing::value, "75");
        // In the other editors a changed value enables this button. Here it stays disabled
        // although 75 was typed, because the rule holds for the whole design.
        EXPECT_FALSE(user.enabled(editor::addLayer));
        user.ok();
    });
    EXPECT_EQ(getAssSpc(SpacingCode::PadVia, board.top).spacing, 11_thou);
    // The bottom layer still has the general 8, so the 11 went to the top layer alone.
    EXPECT_EQ(getAssSpc(SpacingCode::PadVia, board.bottom).spacing, 8_thou);
    EXPECT_EQ(getAssSpc(SpacingCode::MaxMitre).spacing, 75_thou);
}

TEST_F(Assignments, ASpacingOfALayerWaitsForTheLayerToBeChosen)
{
    // The two rules have their definitions on different layers, so a layer carried over from one
    // rule to the other would be noticed.
    ASSERT_TRUE(putAssSpc(SpacingCode::PadPad, board.bottom, {.spacing = 9_thou}));
    ASSERT_TRUE(putAssSpc(SpacingCode::PadVia, board.top, {.spacing = 11_thou}));
    const Length ownPadVia = getAssSpc(SpacingCode::PadVia).spacing;
    inEditor(overview::spacings, "ASSIGNS_SPCASS", [](DialogUser user) {
        user.choose(editor::codes, getAssSpcName(SpacingCode::PadVia));
        user.press(editor::layerDefinition);
        EXPECT_EQ(getSelectedRow(user.dialog, editor::layers), none);
        EXPECT_EQ(user.text(spacing::value), "");
        user.type(spacing::value, "20");
        // Without a layer there is no place for the 20. Apply must not store it, and OK must not
        // close the dialog.
        user.press(editor::apply);
        user.ok();
        ASSERT_TRUE(user.isOpen());

        // Another code keeps the choice, and still no layer is taken for the user.
        user.choose(editor::codes, getAssSpcName(SpacingCode::PadPad));
        EXPECT_TRUE(user.checked(editor::layerDefinition));
        EXPECT_EQ(getSelectedRow(user.dialog, editor::layers), none);
        user.choose(editor::layers, "Bottom Copper");
        // Choosing the layer loads the 9 stored for it above, and from then on OK has a complete
        // choice and can close.
        EXPECT_EQ(user.text(spacing::value), "9.0");
        user.ok();
        EXPECT_FALSE(user.isOpen());
    });
    // Neither the layer's own value nor the general one may have picked up the 20.
    EXPECT_EQ(getAssSpc(SpacingCode::PadVia, board.top).spacing, 11_thou);
    EXPECT_EQ(getAssSpc(SpacingCode::PadVia).spacing, ownPadVia);
}

TEST_F(Assignments, ANewNetClassGetsSpacingsOfItsOwn)
{
    // Giving the net of a route the class Power puts that class to use, so it cannot be removed,
    // while Signal stays free to go.
    putNetNetClass(getConNet(board.route("A", board.top, {{0, 0}, {100_thou, 0}})), findNetClassItem("Power"));
    inEditor(overview::netClasses, "ASSIGNS_NET_CLASSES", [](DialogUser user) {
        user.choose(netclass::entries, "Power");
        EXPECT_FALSE(user.enabled(editor::remove));
        user.choose(netclass::entries, "Signal");
        expectMessage(HasSubstr("Signal"), Answer::yes);
        user.press(editor::remove);
        expectName("TOLLAM_GET_NEW_NAME", "High");
        user.press(editor::add);
        expectName("TOLLAM_RENAME", "Mains");
        user.press(editor::rename);
        EXPECT_THAT(user.rows(netclass::entries), UnorderedElementsAre("Mains", "Power"));
        user.ok();
    });
    // Looked up only now, because the class gets its final name in the dialog above.
    const Handle mains = findNetClassItem("Mains");
    inEditor(overview::netSpacings, "ASSIGNS_NETSPC", [&](DialogUser user) {
        // Adds the rule between Mains and Any. The second time the pair exists already: the
        // message comes, the class dialog stays open and has to be cancelled.
        const auto addRule = [&](bool exists) {
            expectDialog("ASSIGNS_ADD_NET_CLASS_SPACING", [exists](DialogUser classes) {
                classes.choose(netclass::firstClass, "Mains");
                classes.choose(netclass::secondClass, "Any");
                if (exists)
                    expectMessage(assigns::str::ruleExists);
                classes.ok();
                if (exists)
                    classes.cancel();
            });
            user.press(editor::add);
        };
        // The value in the field at the time of Add becomes the spacing of the new rule, here 120.
        user.type(spacing::value, "120");
        addRule(false);
        addRule(true);
        EXPECT_THAT(user.rows(netclass::entries), ElementsAre("(Mains) - (Any)"));
        user.type(spacing::value, "150");
        expectLayer("Top Copper");
        user.press(editor::addLayer);
        // None as the second class stands for Any. The 150 counts for the top layer only, and once
        // that definition is removed the lookup gives 120 again.
        EXPECT_EQ(getNetSpaceSpacing(mains, none, board.top), 150_thou);
        expectMessage(HasSubstr("Top Copper"), Answer::yes);
        user.press(editor::removeLayer);
        EXPECT_EQ(getNetSpaceSpacing(mains, none, board.top), 120_thou);
        expectMessage(HasSubstr("Mains"), Answer::yes);
        user.press(editor::remove);
        user.ok();
    });
    EXPECT_EQ(nextNetSpaceItem(none), none);
}

TEST_F(Assignments, DefaultsForShapesAndRoutesAreStored)
{
    expectDialog("ASSIGNS_DEFAULTS_PCB", [](DialogUser user) {
        expectDialog("ASSIGNS_DEFAULTS_SHAPES_PCB", [](DialogUser shape) {
            shape.press(shapes::cutout);
            // A cutout takes neither a code nor a keep-out, so the test switches to an area before
            // setting those.
            EXPECT_FALSE(shape.enabled(shapes::code) || shape.enabled(shapes::keepOut));
            shape.press(shapes::area);
            shape.choose(shapes::fill, "Lattice");
            shape.check(shapes::placement);
            shape.check(shapes::keepOut);
            // The two area types exclude each other. The first OK is refused with both ticked, and
            // the second passes once placement is cleared.
            expectMessage(assigns::str::placementAndKeepOut);
            shape.ok();
            shape.check(shapes::placement, false);
            shape.ok();
        });
        user.press(defaults::shapes);
        expectDialog("ASSIGNS_DEFAULTS_ROUTES", [](DialogUser route) {
            route.choose(routing::code, "Power");
            route.type(routing::teardropAngle, "90");
            // The limit itself is allowed: 90 is refused with a message naming 89.9, and 89.9 is
            // then accepted and stored as 899 tenths.
            expectMessage(HasSubstr("89.9"));
            route.ok();
            route.type(routing::teardropAngle, "89.9");
            route.ok();
        });
        user.press(defaults::routes);
        user.choose(defaults::textLayer, "Documentation");
        user.ok();
    });
    chooseCommand(ID_DEFAULTS);

    EXPECT_EQ(getDefaultShapeType(), ItemClass::AreaShape);
    EXPECT_EQ(getDefaultShapeFill(ItemClass::AreaShape), Fill::Hatched);
    // The mask leaves other area flags out of the comparison.
    EXPECT_EQ(getDefaultAreaType() & (AreaType::KeepOut | AreaType::Placement), AreaType::KeepOut);
    EXPECT_EQ(getAssRouName(getDefaultCode(ItemClass::Route)), "Power") << "the outer OK keeps the inner choice";
    EXPECT_EQ(getDefaultTeardropAngle(), 899);
    EXPECT_EQ(getLayerName(getDefaultLayer(ItemClass::Text)), "Documentation");
}

TEST_F(Assignments, OkLeavesEveryTypesDefaultsAsTheyWere)
{
    const std::pair<DesignType, std::string> types[] = {{DesignType::Pcb, "PCB"},
                                                        {DesignType::Schematic, "SCM"},
                                                        {DesignType::Component, "COM"},
                                                        {DesignType::Symbol, "SYM"},
                                                        {DesignType::DocSymbol, "DOC"}};
    for (const auto& [type, suffix] : types) {
        startNewDesign(type);
        // Keeps the untouched design for comparison, so it has to be written before any dialog
        // opens.
        writeDesign("before");
        expectDialog("ASSIGNS_DEFAULTS_" + suffix, [name = "ASSIGNS_DEFAULTS_SHAPES_" + suffix](DialogUser user) {
            expectDialog(name);
            user.press(defaults::shapes);
            user.ok();
        });
        chooseCommand(ID_DEFAULTS);
        expectDialog("ASSIGNS_MAIN_" + suffix);
        chooseCommand(ID_ASSIGNMENTS);
        // A function rather than a value, since it is read twice: on the design after OK and on
        // the saved one.
        const auto summary = [] {
            return std::tuple{getDefaultShapeType(),
                              getActualDefaultCode(getDefaultShapeType()),
                              getDefaultLayer(getDefaultShapeType()),
                              getActualDefaultCode(ItemClass::Text),
                              getDefaultLayer(ItemClass::Text),
                              getDefaultLayer(ItemClass::Origin),
                              getActualDefaultCode(ItemClass::Pin),
                              getDefaultPadSide(),
                              getDefaultPinNameOffset()};
        };
        // Must be taken before the saved design is read back, because that replaces the current
        // one.
        const auto after = summary();
        readDesign("before");
        EXPECT_EQ(after, summary()) << suffix;
    }
}

} // namespace
} // namespace torvane::test
