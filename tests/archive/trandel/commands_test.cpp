// File > Export, File > Import and opening an archive, as a user does them.

#include "archive/trandel/ids.hpp"
#include "common/dyn/trandel.hpp"
#include "common/errors/errors.hpp"
#include "display/vistrel/vistrel.hpp"
#include "platform/drevak/drevak.hpp"
#include "shell/filbo/ids.hpp"
#include "support/board/complete_design.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

namespace box = trandel::exporting;
namespace str = trandel::str;

struct Exchange : ProgramTest {
    // Exports the current design by the menu command and returns the text. The expected dialogs
    // are queued before the command is chosen, in the order in which they will appear, since the
    // command does not return until they are answered. The argument changes the options before OK;
    // by default they stay as the dialog offers them.
    static std::string exported(std::function<void(DialogUser)> choose = [](DialogUser) {})
    {
        expectFileDialog({pathOf("out.qpx")});
        expectDialog("TRANDEL_EXPORT_PCB", [=](DialogUser user) {
            choose(user);
            user.ok();
        });
        chooseCommand(ID_EXPORT);
        return readText("out.qpx");
    }

    // Prepares the answers for an import of the file that exported wrote. Yes replaces the design
    // and no merges into it. Further questions, such as saving a changed design, have to be queued
    // after this call.
    static void answerImport(Answer replace)
    {
        expectFileDialog({pathOf("out.qpx")});
        expectMessage(str::replaceQuestion, replace);
    }

    // Pin indexes count from 0, so SIG joins the second pin of R1 to the first pin of R2.
    static void buildPair(const Board& board)
    {
        const Handle r1 = board.component("R1", {1000_thou, 1000_thou});
        const Handle r2 = board.component("R2", {2000_thou, 1000_thou});
        board.connect("SIG", Board::pin(r1, 1), Board::pin(r2, 0));
    }
};

TEST_F(Exchange, EachBoxLeavesItsItemsOut)
{
    closeDesign();
    buildCompleteDesign();
    // Each box is paired with a text that disappears when it is switched off. The signs must not
    // be written on behalf of another box, hence COP1 for copper: COP0 is written with the nets
    // too.
    const std::pair<ControlId, const char*> cases[] = {{box::symdefs, "(PAD 1 "},
                                                       {box::parts, "(PINNAME "},
                                                       {box::components, "(PADEXCEPTION "},
                                                       {box::testPoints, "\"Test point\""},
                                                       {box::nets, "(CONN "},
                                                       {box::routes, "(ROUTE "},
                                                       {box::copper, "(COPPER COP1 "},
                                                       {box::display, "(DISPLAY"},
                                                       {box::board, "(BOARD "},
                                                       {box::areas, "(AREA "},
                                                       {box::figures, "(FIGURE FIG1 "},
                                                       {box::texts, "lines"},
                                                       {box::docSymbols, "(DOCSYMBOL "},
                                                       {box::errorMarkers, "(ERRORMARK "}};
    for (const auto& [off, missing] : cases) {
        const std::string text = exported([off](DialogUser user) { user.check(off, false); });
        for (const auto& [other, sign] : cases) {
            // Switching off nets takes the routes along, but not the other way round. All other
            // signs must still be there, which also shows that the dialog starts with every box on
            // again for the next export.
            const bool gone = other == off || (off == box::nets && other == box::routes);
            EXPECT_EQ(text.find(sign) == text.npos, gone) << sign << " without " << missing;
        }
    }
}

TEST_F(Exchange, RoutesNeedNetsAndEverythingGivesAFullArchive)
{
    const std::string text = exported([](DialogUser user) {
        // The button has nothing to do while no item is left out. Unticking nets then unticks
        // routes, and ticking routes brings nets back, before the button restores the full
        // archive.
        EXPECT_FALSE(user.enabled(box::everything));
        user.check(box::nets, false);
        EXPECT_FALSE(user.checked(box::routes));
        user.check(box::routes);
        EXPECT_TRUE(user.checked(box::nets));
        user.press(box::usedDefinitions);
        user.press(box::everything);
    });
    EXPECT_THAT(text, AllOf(HasSubstr("(DEFAULTS"), Not(HasSubstr("(PARTIAL"))));
}

TEST_F(Exchange, AFullDiscIsReported)
{
    expectFileDialog({pathOf("out.qpx")});
    // The disc must fill up after the dialog has opened and stay full while the command writes, so
    // it is created inside the callback but owned by the test.
    std::optional<FullDisc> disc;
    expectDialog("TRANDEL_EXPORT_PCB", [&](DialogUser user) {
        disc.emplace();
        user.ok();
    });
    expectMessage(getErrorString(SystemError::discFull) + "\nFile: " + pathOf("out.qpx"));
    chooseCommand(ID_EXPORT);
}

TEST_F(Exchange, AnArchiveOpensUnderTheNameOfADesignAndABrokenOneLeavesTheDesignAsItWas)
{
    buildPair(Board{});
    const auto pins = circuit();
    const std::string text = exported();
    startNewDesign(DesignType::Pcb);
    openFile(pathOf("out.qpx"));
    EXPECT_EQ(circuit(), pins);
    EXPECT_EQ(getDesignName(), pathOf("out.pcb"));

    // Replacing the changed design, unsaved, by an archive that is cut short.
    putDesignStatus({.modified = true});
    const std::string caption = getCaption(GUIgetMainWindow());
    writeText("out.qpx", text.substr(0, text.size() / 2));
    answerImport(Answer::yes);
    expectMessage(formatString(filbo::str::saveQuestion, pathOf("out.pcb")), Answer::no);
    expectDialog("ERROR_LIST");
    chooseCommand(ID_IMPORT);
    EXPECT_EQ(circuit(), pins);
    EXPECT_EQ(getDesignName(), pathOf("out.pcb"));
    EXPECT_TRUE(getDesignStatus().modified);
    EXPECT_EQ(getCaption(GUIgetMainWindow()), caption);
    EXPECT_EQ(checkInvariants(), "");
}

/// Every point of the figures and every pin, in the database's order.
std::vector<DsPoint> placedPoints()
{
    std::vector<DsPoint> points;
    for (const Handle figure : each(nextItem, ItemClass::Figure)) {
        Shape shape;
        EXPECT_TRUE(getItem(ItemClass::Figure, figure, shape));
        for (const SbPoint& point : shape.points)
            points.push_back(positionOf(point));
    }
    for (const Handle symbol : each(nextItem, ItemClass::Component)) {
        Pin pin;
        // The loop ends when getSymbolPin finds no pin at the index, so a symbol without pins adds
        // nothing.
        for (int index = 0; getSymbolPin(ItemClass::Component, symbol, index, pin); ++index)
            points.push_back(getPositionOfNode(Board::pin(symbol, index)));
    }
    return points;
}

// The first click sets the centre and the second a point on the circle. The default shape type is
// set beforehand so that the circle becomes a figure, which placedPoints looks at, and the pointer
// tool is restored at the end.
void drawCircle(DsPoint centre, DsPoint edge)
{
    putDefaultShapeType(ItemClass::Figure);
    chooseCommand(ID_ADD_CIRCLE);
    click(centre);
    click(edge);
    chooseCommand(ID_POINTER);
}

TEST_F(Exchange, ItemsBeyondTheDesignAreaComeBackWhole)
{
    // Opens the whole range for drawing and zooms out so that the corner can be clicked. The
    // integer division rounds down to a grid point, so that snapping does not move the click: with
    // a step of 50, a limit of 1020 would give 1000.
    const auto fullRange = [] {
        EXPECT_TRUE(putDesignArea(designRange));
        vistrel::zoomToFit();
        const Length step = getDesignGrid(GridId::Working).xStep;
        return maxCoordinate / step * step;
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a circle below an ordinary area",
         [] {
             putDesignGrid(GridId::Working, {.xStep = 50_thou, .yStep = 50_thou});
             // The radius is 800 - 500 = 300 thou, so the lowest point is at 200 - 300 = -100
             // thou, below the area.
             drawCircle({500_thou, 200_thou}, {800_thou, 200_thou});
             EXPECT_THAT(placedPoints(), Contains(DsPoint{500_thou, -100_thou}));
         }},
        {"the widest circle, from the corner of the widest area",
         [&] {
             const Length corner = fullRange();
             // The circle passes through the origin, so its radius is about 1.41 times the
             // corner's coordinate and its top lies at about 2.41 times it, well past
             // maxCoordinate.
             drawCircle({corner, corner}, {0, 0});
             EXPECT_THAT(placedPoints(), Contains(Field(&DsPoint::y, Gt(maxCoordinate))));
         }},
        {"a component at that corner, its pins reaching past it and routed", [&] {
             const Length corner = fullRange();
             const Board board;
             // The second pin is 400 thou from the first in both directions, so at the corner it
             // lands beyond the limit. The route's bend lies beyond it too.
             const Handle definition = board.definition("PAIR", {{{0, 0}}, {{400_thou, 400_thou}}});
             const Handle part = board.component("U1", definition, {corner, corner});
             board.route("A", board.top, Board::pin(part, 0), Board::pin(part, 1), {{corner + 400_thou, corner}});
             EXPECT_THAT(placedPoints(), Contains(DsPoint{corner + 400_thou, corner + 400_thou}));
         }}};
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        startNewDesign(DesignType::Pcb);
        make();
        const auto made = placedPoints();
        const auto pins = circuit();
        // The returned text is not needed; the call is made for the file, which is opened into a
        // fresh design below.
        exported();
        startNewDesign(DesignType::Pcb);
        openFile(pathOf("out.qpx"));
        EXPECT_EQ(placedPoints(), made);
        EXPECT_EQ(circuit(), pins);
        EXPECT_EQ(checkInvariants(), "");
    }
}

TEST_F(Exchange, OnlyFilesOfTheDesignsOwnTypeAreImported)
{
    // These texts are cut off early, so the type is judged from the beginning of the file. The
    // first is in small letters and spread over lines, yet is recognised as a component. No
    // question about replacing is expected, as the refusal comes first.
    const std::pair<const char*, StringId> cases[] = {
        {"(torvanepcb\n(header (format component 2", str::otherDesignType},
        {"(TORVANEPCB (HEADER (FORMAT PARTS 2", str::unknownFile},
        {"Dear Sir", str::unknownFile}};
    for (const auto& [content, message] : cases) {
        expectFileDialog({writeText("in.qpx", content)});
        expectMessage(message);
        chooseCommand(ID_IMPORT);
    }
}

TEST_F(Exchange, AComponentIsExportedWithoutOptionsOnceItsPinsAreInOrder)
{
    startNewDesign(DesignType::Component);
    auto pin = newRecord<Pin>(ItemClass::Pin);
    pin.padCode = Board::padCode({.width = 60_thou});
    pin.position = {500_thou, 500_thou};
    // A single pin numbered 2 leaves a gap at 1, and the export is refused after the file has been
    // chosen. Adding number 1 afterwards closes the gap, so the order of adding does not matter.
    pin.number = 2;
    ASSERT_TRUE(addPinItem(pin));
    expectFileDialog({pathOf("out.qpx")});
    expectMessage(getErrorString(DatabaseError::BadPinNumbering));
    chooseCommand(ID_EXPORT);

    pin.number = 1;
    ASSERT_TRUE(addPinItem(pin));
    // Clearing the changed state keeps the import from asking about saving, which no answer is
    // queued for.
    putDesignStatus({});
    expectFileDialog({pathOf("out.qpx")});
    chooseCommand(ID_EXPORT);
    answerImport(Answer::yes);
    chooseCommand(ID_IMPORT);
    EXPECT_EQ(countItems(ItemClass::Pin), 2);
}

TEST_F(Exchange, MergingAddsItemsAndConnectsStubsByName)
{
    const Board board;
    buildPair(board);
    board.text(board.topSilk, {100_thou, 100_thou}, "Hello");
    const auto pins = circuit();
    // Without components and definitions the nets end on stubs, which the merge has to match by
    // name with the components already in the design.
    exported([](DialogUser user) {
        user.check(box::components, false);
        user.check(box::symdefs, false);
    });
    delNetItem(findNetName("SIG"));

    const Handle r2 = findSymbolItem(ItemClass::Component, none, "R2");
    // With R2 renamed, its stub finds no partner and the merge fails. The archived text must not
    // stay behind, so the count remains 1; once the name is restored, the merge adds a second copy
    // of it.
    putSymbolNameText(ItemClass::Component, r2, "R9");
    answerImport(Answer::no);
    expectDialog("ERROR_LIST");
    chooseCommand(ID_IMPORT);
    EXPECT_EQ(countItems(ItemClass::Text), 1) << "a merge that fails is undone";

    putSymbolNameText(ItemClass::Component, r2, "R2");
    answerImport(Answer::no);
    chooseCommand(ID_IMPORT);
    EXPECT_EQ(circuit(), pins);
    EXPECT_EQ(countItems(ItemClass::Component), 2);
    EXPECT_EQ(countItems(ItemClass::Text), 2);
}

TEST_F(Exchange, AComponentMergedBeyondTheDesignAreaIsWiredToAStub)
{
    const Board board;
    const Handle r1 = board.component("R1", {1000_thou, 1000_thou});
    const Handle r2 = board.component("R2", {-500_thou, -200_thou});
    const Handle tp =
        board.component("TP1", board.inlineDefinition(1), {2000_thou, 1000_thou}, {.kind = ItemClass::TestPoint});
    board.connect("SIG", Board::pin(r1, 1), Board::pin(r2, 0));
    board.connect("SIG", Board::pin(r2, 1), Board::pin(tp, 0));
    const auto pins = circuit();
    // R1 and R2 are in the archive, but TP1 is a stub. Both components are deleted before the
    // merge while the test point stays, so SIG has to join new items to an old one.
    exported([](DialogUser user) { user.check(box::testPoints, false); });
    delNetItem(findNetName("SIG"));
    ASSERT_TRUE(delSymbolItem(ItemClass::Component, r1) && delSymbolItem(ItemClass::Component, r2));

    answerImport(Answer::no);
    chooseCommand(ID_IMPORT);
    EXPECT_EQ(circuit(), pins);
    // The merge must keep R2 at its negative position and not shift it into the design area.
    EXPECT_EQ(getItemOrigin(refTo(ItemClass::Component, findSymbolItem(ItemClass::Component, none, "R2"))),
              (DsPoint{-500_thou, -200_thou}));
}

TEST_F(Exchange, OnlyBoardsComponentsAndDocumentationSymbolsAreArchivedWithoutQuestions)
{
    const std::pair<DesignType, bool> cases[] = {{DesignType::Pcb, true},
                                                 {DesignType::Component, true},
                                                 {DesignType::DocSymbol, true},
                                                 {DesignType::ComponentLibrary, false},
                                                 {DesignType::DocSymbolLibrary, false}};
    for (const auto& [type, archived] : cases) {
        const ScratchDesign design{type};
        const std::string path = pathOf("out.qpx");
        // The file of the round before is removed first, or the check below would find it for a
        // type that writes none.
        deleteFile(path);
        EXPECT_EQ(dynWriteCurrentDesignArchive(path, true), archived) << static_cast<int>(type);
        EXPECT_EQ(isFilePresent(path), archived) << static_cast<int>(type);
    }
}

TEST_F(Exchange, TheDisplayIsRefreshedAfterAnImportUnlessAFailureWasReported)
{
    // It is static because the hook's callback captures nothing, and imports sets it back to 0
    // before each command.
    static int refreshes = 0;
    hookEvent(EV_DESIGN_IMPORTED, Window::any, [](EventRecord&) {
        ++refreshes;
        return false;
    });
    const auto imports = [](Callback<void()> expectRest) {
        refreshes = 0;
        expectRest();
        chooseCommand(ID_IMPORT);
        // Pending events are handled before the count is returned, so a refresh that is merely
        // queued by the command is counted too.
        settle();
        return refreshes;
    };
    // An empty list of paths stands for a cancelled file dialog, and that still counts as one
    // refresh. The refused file after it has already been reported by a message, so none follows.
    EXPECT_EQ(imports([] { expectFileDialog({}); }), 1) << "a cancel";
    EXPECT_EQ(imports([] {
                  expectFileDialog({writeText("in.qpx", "(TORVANEPCB (HEADER (FORMAT COMPONENT 2")});
                  expectMessage(str::otherDesignType);
              }),
              0);
    buildPair(Board{});
    exported();
    putDesignStatus({});
    EXPECT_EQ(imports([] { answerImport(Answer::yes); }), 1);
}

} // namespace
} // namespace torvane::test
