// The earlier product's files, opened, merged and added to a library as a user does it.
#include "support/dumps/samples.hpp"

#include "archive/trandel/ids.hpp"
#include "common/dyn/shelvo.hpp"
#include "common/errors/errors.hpp"
#include "libraries/shelvo/ids.hpp"
#include "libraries/transfer/ids.hpp"
#include "platform/palmor/palmor.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

namespace box = trandel::importing;

// Imports files through the menus and dialogs that a user would meet, then inspects the design or
// library that results. Answers to dialogs and messages are set up before the command that raises
// them, because the whole exchange takes place inside chooseCommand. The helpers open a file,
// accept the options dialog and collect the ends of routes. Later imports in a test can depend on
// earlier ones, through the files written and the options accepted.
struct EarlierFiles : ProgramTest {
    /// Answers the file dialog of File > Open; `expectRest` says what follows it.
    static void open(const std::string& path, Callback<void()> expectRest)
    {
        // Resets the status before each opening, so that what an earlier import in the same test
        // left in it plays no part.
        putDesignStatus({});
        expectFileDialog({path});
        // Has to run before chooseCommand, which would otherwise meet dialogs that nobody answers.
        expectRest();
        chooseCommand(ID_OPEN);
    }

    // The inner function copies `choose`, since the dialog appears only after expectOptions has
    // returned. By default nothing is changed and the options are accepted as they stand.
    static void expectOptions(std::function<void(DialogUser)> choose = [](DialogUser) {})
    {
        expectDialog("TRANDEL_IMPORT_QR4", [=](DialogUser user) {
            choose(user);
            user.ok();
        });
    }

    // Takes the first and last point of each routed connection and skips the unrouted ones. Being
    // a set, it holds a point once even where several routes meet.
    static std::set<std::pair<Length, Length>> routeEnds()
    {
        std::set<std::pair<Length, Length>> ends;
        for (Connection connection; const Handle item : each(nextConItem))
            if (getConItem(item, connection) && connection.routed)
                for (const RoutePoint& end : {connection.points.front(), connection.points.back()})
                    ends.emplace(end.x, end.y);
        return ends;
    }
};

// Opens the same dump with and without unused assignments. Layer "Elec 9" tells the two apart, and
// the checks after the loop see the second import, which leaves unused layers out.
TEST_F(EarlierFiles, ADumpOpensWithItsRoutesEndingOnTheirPads)
{
    for (const bool keepUnused : {true, false}) {
        open(writeSampleLayout(),
             [&] { expectOptions([=](DialogUser user) { user.check(box::keepUnused, keepUnused); }); });
        // The design takes the dump's name with the extension changed, from old.qdo to old.pcb.
        EXPECT_EQ(getDesignName(), pathOf("old.pcb"));
        EXPECT_EQ(findLayerName("Elec 9") != none, keepUnused);
    }
    for (const char* name : {"ABCDEF", "U2", "U3"}) {
        Pin pin;
        // An assertion, because without the pin its position would mean nothing in the next check.
        ASSERT_TRUE(getSymbolPin(ItemClass::Component, findSymbolItem(ItemClass::Component, none, name), 1, pin));
        EXPECT_THAT(routeEnds(), Contains(Pair(pin.position.x, pin.position.y))) << name;
    }
    EXPECT_EQ(circuit().size(), 2);
    EXPECT_EQ(countItems(ItemClass::Via), 2);
    EXPECT_NE(findNetName("CLOCK"), none);
    settle();
    savePicture(GUIgetActiveGraphicsWindow(), "earlier_layout");
}

// Follows a map from its making to its use, with an editor that cannot start and a missing file on
// the way, and then opens the dump with a map that is not valid.
TEST_F(EarlierFiles, AMapIsGeneratedEditedAndAppliedAndABadOneImportsNothing)
{
    putTorvaneProfileStringWithSection("System", "Editor", "true");
    open(writeSampleLayout(), [] {
        expectOptions([](DialogUser user) {
            expectFileDialog({pathOf("mine.pmp")});
            user.press(box::generateMap);
            // "Elec 16" has the 7 characters that are replaced. If the generated map lacked it,
            // find would give npos and replace would throw, so the test cannot go on with an
            // unchanged map.
            std::string map = readText("mine.pmp");
            writeText("mine.pmp", map.replace(map.find("Elec 16"), 7, "Solder"));

            putTorvaneProfileStringWithSection("System", "Editor", pathOf("missing-editor"));
            expectFileDialog({pathOf("mine.pmp")});
            expectMessage(HasSubstr("No text editor could be started"));
            user.press(box::editMap);

            // A missing map is refused with a message, and the dialog stays open with the focus on
            // the field to correct. Browsing then supplies the real file, and expectOptions
            // presses OK once this function returns.
            user.type(box::mapFile, pathOf("missing.pmp"));
            user.check(box::useMap);
            expectMessage(getErrorString(SystemError::fileNotFound) + "\nFile: " + pathOf("missing.pmp"));
            user.ok();
            EXPECT_EQ(user.focus(), box::mapFile);
            expectFileDialog({pathOf("mine.pmp")});
            user.press(box::browseMap);
        });
    });
    // The name exists only in the edited map, so finding it proves that the edit was applied.
    EXPECT_NE(findLayerName("Solder"), none);

    writeText("mine.pmp", "(TORVANE7PCBMAP)");
    // No map is chosen this time. The one accepted in the first import is still in force, and its
    // file now holds an unusable map, hence the error list.
    open(pathOf("old.qdo"), [] {
        expectOptions();
        expectDialog("ERROR_LIST");
    });
    EXPECT_EQ(countItems(ItemClass::Component), 0);
}

TEST_F(EarlierFiles, ADamagedDumpIsReportedAndACancelIsNot)
{
    const std::string bytes = readText(writeSampleLayout());
    // No options dialog is expected here: a dump cut to 2000 bytes is reported before any options
    // are asked for.
    open(writeText("cut.qdo", bytes.substr(0, 2000)), [] { expectMessage(HasSubstr("The file is damaged")); });
    // The dump is opened whole this time, and cancelling its options must end the import without a
    // message.
    open(pathOf("old.qdo"), [] { expectDialog("TRANDEL_IMPORT_QR4", [](DialogUser user) { user.cancel(); }); });
    EXPECT_EQ(countItems(ItemClass::Component), 0);
}

// An OK that is refused must not store the options, and neither may the cancel after it. The
// second opening therefore shows the dialog with no map file and both boxes clear.
TEST_F(EarlierFiles, OptionsRefusedAndThenCancelledAreNotKept)
{
    const std::string dump = writeSampleLayout();
    open(dump, [] {
        expectDialog("TRANDEL_IMPORT_QR4", [](DialogUser user) {
            user.type(box::mapFile, pathOf("missing.pmp"));
            user.check(box::useMap);
            user.check(box::keepUnused);
            expectMessage(getErrorString(SystemError::fileNotFound) + "\nFile: " + pathOf("missing.pmp"));
            user.ok();
            user.cancel();
        });
    });
    open(dump, [] {
        expectDialog("TRANDEL_IMPORT_QR4", [](DialogUser user) {
            EXPECT_EQ(user.text(box::mapFile), "");
            EXPECT_FALSE(user.checked(box::useMap));
            EXPECT_FALSE(user.checked(box::keepUnused));
            user.cancel();
        });
    });
}

// Opens one file of records as a new design, then merges a second that refers to components and
// pins of the first by name.
TEST_F(EarlierFiles, InitialDataOpensAndMoreIsMergedByName)
{
    open(writeText("new.qdi", R"(KELD INITIAL DATA
TITLE "A # test" # a comment
PADCODE 1 1 60 32
OUTLINECODE 0 5
SYMBOL 4 100 100
OUTLINE 0 50 50 350 50 350 150
PAD 100 100 1
PAD 300 100 1
END
PART RES A B
COMPONENT R1 4 RES 1000 1000 0
COMPONENT R2 4 - 2000 1000 1 MIRROR FIX
BOARD 0 0 3000 0 3000 3000
COPPER 0 16 FILLED 100 100 200 100 200 200
TEXT 0 17 500 500 0 "Two words"
NET SIG
CONNECT R1 2 R2 2 0
ROUTE 1 1500 1000 16
)"),
         [] { expectOptions(); });
    // A # inside quotes belongs to the text, while the one after them begins a comment.
    EXPECT_EQ(getDesignTitle(), "A # test");
    // Pad 2 lies at (300, 100) in a symbol whose origin is (100, 100), an offset of (200, 0). R2
    // stands at (2000, 1000), turned and mirrored, which brings the offset to (0, -200) and the
    // pin to (2000, 800).
    EXPECT_THAT(routeEnds(), Contains(Pair(2000_thou, 800_thou)));
    // The route starts on layer 1 and goes on to layer 16 at (1500, 1000), which takes one via.
    EXPECT_EQ(countItems(ItemClass::Via), 1);

    expectFileDialog({writeText("more.qdi", R"(KELD INITIAL DATA
TEXTCODE 3 12 80
TEXT 3 17 500 900 0 "New"
COMPONENT R3 4 - 1000 2000 0
NET GND
CONNECT R1 1 R2 1 0
CONNECT R3 1 R3 2 0
CONNECT R2 1 R3 1 0
)")});
    // Answering no to replacing is what makes this a merge, so R1 and R2 remain for the new
    // connections.
    expectMessage(trandel::str::replaceQuestion, Answer::no);
    expectOptions();
    chooseCommand(ID_IMPORT);
    EXPECT_EQ(countItems(ItemClass::Component), 3) << "and the new text code is added without a question";
    // SIG keeps its two pins. The three connections of GND join four: pin 1 of R1 and R2, and both
    // pins of R3.
    EXPECT_THAT(circuit(), UnorderedElementsAre(SizeIs(2), SizeIs(4)));
}

// Adds a library dump and a text library in one go, so the questions for the second file follow
// those for the first.
TEST_F(EarlierFiles, LibrariesAreAddedThroughTheLibraryManager)
{
    const std::string library = writeText("lib.qdo", sampleLibraryBytes());
    const std::string text = writeText("lib.qdi", "KELD INITIAL LIBRARY\nSYMBOL 12 0 0\nPAD 0 0 1\nEND\n");
    {
        // The scratch design is needed only while the empty library is created, and the braces end
        // it before the manager opens.
        const ScratchDesign tables{DesignType::ComponentLibrary};
        ASSERT_TRUE(createLibrary(dynGetLibPath(LibraryType::Component), LibraryType::Component));
    }
    expectDialog("LIBRARY_MANAGER_DIALOG", [&, layout = writeSampleLayout()](DialogUser manager) {
        expectFileDialog({library, text});
        expectDialog("TRANDEL_IMPORT_QR4_LIB", [&](DialogUser user) {
            // A library has no layout assignments to offer, so naming it here is refused. The
            // dialog remains open, and the layout chosen next is accepted.
            user.type(box::assignmentsFile, library);
            expectMessage(trandel::str::notEarlierLayout);
            user.ok();
            expectFileDialog({layout});
            user.press(box::browseAssignments);
            user.ok();
        });
        // The library takes what the symbols need, but not the rest of each file's layers and codes.
        const auto decline = [](DialogUser asked) { asked.cancel(); };
        expectDialog("TRANSFER_GET_ALT_LAYER", [](DialogUser asked) { asked.press(transfer::control::add); });
        expectDialog("TRANSFER_ASK_AUTO_ADD", [](DialogUser asked) { asked.press(transfer::control::yes); });
        expectDialog("TRANSFER_GET_ALT_LAYER", decline);
        // This second options dialog belongs to the second file and is accepted unchanged.
        expectDialog("TRANDEL_IMPORT_QR4_LIB");
        expectDialog("TRANSFER_GET_ALT_LAYER", decline);
        manager.press(shelvo::manager::addFiles);
        // L12 comes from the text file, whose symbol 12 has no name of its own and is listed by
        // its number.
        EXPECT_THAT(manager.rows(shelvo::manager::entries), UnorderedElementsAre("L7", "L9", "L12"));
        manager.cancel();
    });
    chooseCommand(ID_COMPONENT_LIBRARY);
}

} // namespace
} // namespace torvane::test
