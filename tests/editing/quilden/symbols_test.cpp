// The dialogs of placed symbols, their pins and their labels.

#include "fixture.hpp"

#include "common/dyn/shelvo.hpp"
#include "common/dyn/transfer.hpp"
#include "support/partsupport/parts.hpp"

namespace torvane::test {
namespace {

// The tests act as the user of a dialog: query opens it for the given items, the first lambda
// types and presses, and an optional second one announces the messages or inner dialogs that
// follow. Afterwards the board's records are compared, mostly by position, by definition or by the
// sets of pins that circuit() reports as joined. The helpers prepare what a dialog needs
// beforehand, a definition in the library or named attributes on a symbol.
class Symbols : public TwoComponents {
protected:
    /// Puts a definition into the library, and not into the design.
    void shelve(const std::string& reference, const std::vector<PinPlan>& pins) const
    {
        // The transfer copies from the design, so the definition is first made there and deleted
        // once the library holds it under the given reference. A failed ASSERT leaves only this
        // helper, and the calling test runs on.
        const Handle symdef = board.definition("SHELVED", pins);
        const std::string path = dynGetLibPath(LibraryType::Component);
        ASSERT_TRUE(createLibrary(path, LibraryType::Component) && openLibraryWrite(path, LibraryType::Component));
        ASSERT_TRUE(dynTransferSymdefToLibrary(LibraryType::Component, reference, "", true, symdef));
        ASSERT_TRUE(closeLibrary() && delSymdefItem(symdef));
    }

    void addAttribute(Handle symbol, const std::string& name, const std::string& words, DsPoint position) const
    {
        // An attribute name has to be registered before a symbol can use it. Searching for the
        // empty name yields a free slot, and a name that a former call registered is used again.
        if (findUdaName(name) == ItemClass::None)
            putUdaName(findUdaName(""), name);
        Text text;
        text.code = board.lettering;
        text.layer = board.topSilk;
        text.text = words;
        text.position = position;
        ASSERT_TRUE(addExtraAttrib(ItemClass::Component, symbol, findUdaName(name), text));
    }

    static Text attribute(Handle symbol, const std::string& name)
    {
        // ASSERT needs a void function, so a missing attribute is reported here and the text is
        // still returned.
        Text text;
        EXPECT_TRUE(getExtraAttrib(ItemClass::Component, symbol, findUdaName(name), text));
        return text;
    }
};

TEST_F(Symbols, MovingAndTurningTakesRoutesAndAttributesAlongAndARenameIsRecorded)
{
    // The route ends at R1 with a quarter circle of radius 500 around (1600, 2000). Moving the end
    // of that arc would spoil it, so the old end stays as a corner and a straight segment to the
    // pin's new place is added.
    const Handle track =
        board.routeAlong("", board.top, to, from,
                         {pointAt<RoutePoint>(at(3000, 2500)), pointAt<RoutePoint>(at(2100, 2000), PointKind::ArcCw),
                          pointAt<RoutePoint>(at(1600, 2000), PointKind::ArcCentre),
                          pointAt<RoutePoint>(at(1600, 1500), PointKind::End)});
    addAttribute(r1, "Value", "10k", at(1700, 1500));
    EXPECT_TRUE(query({whole(r1)}, "QUILDEN_SYMBOL", [](DialogUser user) {
        user.type(id::x, typed(1300));
        user.type(id::angle, "90");
        user.type(id::symbolName, "r7");
    }));
    EXPECT_THAT(pointsOf(route(track)),
                ElementsAre(at(3000, 2500), at(2100, 2000), at(1600, 2000), at(1600, 1500), at(1300, 1600)));
    // The attribute lay 200 to the right of R1. A quarter turn makes that 200 upwards in y, and
    // from the new position (1300, 1500) this gives (1300, 1700).
    EXPECT_EQ(attribute(r1, "Value").position, at(1300, 1700));
    EXPECT_THAT(backAnnotation(), ContainsRegex("R1.*R7"));
    expectCleanPicture();
}

TEST_F(Symbols, AllLikeThisLeavesTheOthersTheirNamesPlacesAndSides)
{
    const Handle flipped = board.component("R3", component(r1).symdef, at(2000, 3000), {.mirrored = true});
    const Handle unlike = board.component("U1", at(2000, 2000), 4);
    query({whole(r2)}, "QUILDEN_SYMBOL", [](DialogUser user) {
        // Of the values typed for R2, the angle goes to the others with its definition, while name
        // and position stay with R2. U1 has another definition and is not turned.
        user.check(id::allLikeThis);
        user.type(id::symbolName, "R9");
        user.type(id::x, typed(1200));
        user.type(id::angle, "180");
    });
    EXPECT_EQ(component(r2).name->text, "R9");
    EXPECT_EQ(component(r1).name->text, "R1");
    EXPECT_EQ(component(r1).position, at(1500, 1500));
    EXPECT_EQ(component(r1).angle, halfTurn);
    EXPECT_TRUE(component(flipped).mirrored);
    EXPECT_EQ(component(unlike).angle, 0);
}

TEST_F(Symbols, AnotherPartBringsItsDefinitionAndKeepsTheNets)
{
    // WIDE exists in the library alone, so choosing the part has to fetch it. Its second pin is
    // 300 from the origin, which puts the start of the track at 1500 + 300 = 1800.
    shelve("WIDE", {{at(0, 0)}, {at(300, 0)}});
    installParts({{"BIG", "WIDE\n"}});
    const Handle track = board.route("CLK", board.top, from, to);
    const auto wired = circuit();
    EXPECT_TRUE(query({whole(r1)}, "QUILDEN_SYMBOL", [](DialogUser user) {
        user.type(id::part, "big");
        EXPECT_FALSE(user.enabled(id::reference));
    }));
    EXPECT_EQ(getPartName(component(r1).part), "BIG");
    EXPECT_EQ(pointsOf(route(track)).front(), at(1800, 1500));
    EXPECT_EQ(circuit(), wired);
    expectCleanPicture();

    const std::string narrow = getSymdefReferenceName(component(r2).symdef);
    // BIG is still assigned and calls for WIDE, so another definition is refused until the part is
    // cleared, as the next dialog does. With its last user gone, BIG leaves the part table.
    EXPECT_FALSE(query(
        {whole(r1)}, "QUILDEN_SYMBOL", [&](DialogUser user) { user.type(id::reference, narrow); },
        [] { expectMessage(str::partMismatch); }));
    query({whole(r1)}, "QUILDEN_SYMBOL", [&](DialogUser user) {
        user.type(id::part, "");
        user.type(id::reference, narrow);
    });
    EXPECT_EQ(component(r1).symdef, component(r2).symdef);
    EXPECT_EQ(findPartIndex("BIG"), none);
    EXPECT_EQ(circuit(), wired);
}

TEST_F(Symbols, UpdatingFromTheLibraryAdjustsThePinsOfEverySymbol)
{
    const Handle u1 = board.component("U1", at(2000, 2000), 3), u2 = board.component("U2", at(2000, 3000), 3);
    const Handle old = component(u1).symdef;
    // The library version has the old name but two pins instead of three, so whatever is wired to
    // the third pin of U1 or U2 loses its node.
    shelve(getSymdefReferenceName(old), {{at(0, 0)}, {at(0, 150)}});
    const Handle track = board.route("", board.top, Board::pin(u2, 1), Board::pin(r2, 1));
    board.route("", board.top, from, Board::pin(u2, 2));
    board.route("", board.top, Board::pin(u2, 2), to);
    board.connect("", Board::pin(u1, 2), Board::pin(r1, 0));
    const auto update = [](DialogUser user) {
        user.check(id::updateFromLibrary);
        user.type(id::symbolName, "U5");
    };

    // Cancelling at the question must not leave a freshly loaded second definition of the same
    // name behind.
    EXPECT_FALSE(query({whole(u1)}, "QUILDEN_SYMBOL", update, [] { expectMessage(str::fewerPins, Answer::cancel); }));
    EXPECT_EQ(findSymdefItem(getSymdefReferenceName(old), "", old), none);

    EXPECT_TRUE(query({whole(u1)}, "QUILDEN_SYMBOL", update, [] {
        expectMessage(str::fewerPins);
        expectMessage(str::keepRoutes, Answer::yes);
    }));
    EXPECT_EQ(component(u1).symdef, component(u2).symdef);
    EXPECT_EQ(getSymdefNumPins(old), 0);
    EXPECT_EQ(pointsOf(route(track)).front(), at(2000, 3150));
    // Keeping the routes joins R1.2 to R2.1 directly, since the pin of U2 between them is gone.
    // The connection from U1's lost pin had nothing else to hold on to and disappears.
    EXPECT_EQ(circuit(), (std::set<std::set<std::string>>{{"R1.2", "R2.1"}, {"R2.2", "U2.2"}}));
}

TEST_F(Symbols, APinOfAMirroredComponentTakesTheSideAndAngleThatWereAskedFor)
{
    const Handle chip = board.component("C2", component(surfaceComponent("C1", at(1500, 2500))).symdef, at(2200, 2000),
                                        {.angle = quarterTurn, .mirrored = true});
    const NodeRef land = Board::pin(chip, 0);
    board.route("", board.bottom, land, to, {at(2200, 2500)});
    // A fixed symbol keeps its pins as they are, so the same dialog changes C2 but not R1.
    setSymbolFixed(ItemClass::Component, r1, true);
    const auto wired = circuit();
    query({piece(whole(chip), ItemClass::Pin, 0), piece(whole(r1), ItemClass::Pin, 0)}, "QUILDEN_PIN",
          [](DialogUser user) {
              user.choose(id::side, getPinSideName(PadSide::Top));
              user.type(id::angle, "30");
          });
    EXPECT_EQ(component(chip).pins[0].side, PadSide::Top);
    // Angles are in tenths of a degree. The 30 typed is stored as 300 although C2 is itself turned
    // and mirrored, and the route moves from the bottom to the top with its pin.
    EXPECT_EQ(component(chip).pins[0].angle, 300);
    EXPECT_EQ(component(r1).pins[0].side, PadSide::Through);
    EXPECT_EQ(getConLayer(nextItemConnection(land, none)), board.top);
    EXPECT_EQ(circuit(), wired);
}

TEST_F(Symbols, APinsLabelIsANameOrANumberOfAPin)
{
    // The message 0 stands for a label that is accepted without any message.
    const std::pair<std::string, StringId> cases[] = {
        {"A-1", str::badPinName}, {"0", str::badPinNumber}, {"3", str::badPinNumber}, {"A1", 0}};
    for (const auto& [text, message] : cases)
        query(
            {piece(whole(r1), ItemClass::PinNumber, 1)}, "QUILDEN_NAME",
            [&](DialogUser user) { user.type(id::text, text); }, [&] { message ? expectMessage(message) : void(); });
    EXPECT_EQ(getSymbolPinName(ItemClass::Component, r1, 1), "A1");
}

TEST_F(Symbols, WhatIsTypedOnlyChangesAttributesOfTheNameShown)
{
    addAttribute(r1, "Value", "10k", at(1500, 1700));
    addAttribute(r2, "Value", "22k", at(3000, 2700));
    addAttribute(r1, "Maker", "Ash", at(1500, 1800));
    addAttribute(r2, "Maker", "Elm", at(3000, 2800));
    const auto editAttributes = [](DialogUser user) {
        user.choose(id::attributeName, "Maker");
        user.type(id::x, typed(1100));
        user.press(id::fixed);
        user.choose(id::attributeName, "Value");
        // The two symbols hold 10k and 22k, so the field shows the marker instead of a value.
        EXPECT_EQ(user.text(id::text), marker);
        user.type(id::text, "47k");
        user.ok();
    };
    query(
        {whole(r1), whole(r2)}, "QUILDEN_SYMBOL", [](DialogUser user) { user.press(id::attributes); },
        [&] { expectDialog("QUILDEN_ATTRIBUTE", editAttributes); });
    const Text value = attribute(r2, "Value"), maker = attribute(r2, "Maker");
    EXPECT_EQ(std::tuple(value.text, value.position, value.fixed), std::tuple("47k", at(3000, 2700), false));
    // The x typed while Maker was shown is gone after the switch to Value and moves neither
    // attribute. The pressed box does reach Maker, and Value stays unfixed.
    EXPECT_EQ(std::tuple(maker.text, maker.position, maker.fixed), std::tuple("Elm", at(3000, 2800), true));
    expectCleanPicture();
}

TEST_F(Symbols, AnOutlineOfAPlacedSymbolIsOnlyShown)
{
    const auto look = [](DialogUser user) {
        EXPECT_FALSE(isControlShown(user.dialog, id::code));
        EXPECT_EQ(user.text(id::codeText), getAssLwidName(Board::lineWidthCode(10_thou)));
        user.ok();
    };
    ready();
    query(
        {piece(whole(r1), ItemClass::SymbolOutline, component(r1).outlines[0].handle)}, "QUILDEN_SYMBOL",
        [](DialogUser user) { user.press(id::subItem); }, [&] { expectDialog("QUILDEN_SHAPE", look); });
    // Even closing the inner dialog with OK must not mark the design as changed.
    EXPECT_FALSE(getDesignStatus().modified);
}

TEST_F(Symbols, TheQueryToolShowsWhatIsClickedAndLeavesNothingSelected)
{
    ready();
    chooseCommand(ID_QUERY);
    // The dialog runs inside the click, so what to do in it has to be announced first.
    expectDialog("QUILDEN_SYMBOL", [](DialogUser user) {
        user.press(id::mirrored);
        user.ok();
    });
    click(at(1550, 1460));
    EXPECT_TRUE(component(r1).mirrored);
    EXPECT_FALSE(isAnythingSelected());
    expectCleanPicture();

    // The tool is still active after the first dialog, and a click on a pin opens the dialog of
    // the pin, not of its symbol.
    expectDialog("QUILDEN_PIN");
    click(at(3000, 2500));
}

} // namespace
} // namespace torvane::test
