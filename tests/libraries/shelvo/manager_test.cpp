// The library manager, used from the main program's menu.
#include "libraries/shelvo/shelvo.hpp"

#include "common/dyn/pcbqpx.hpp"
#include "common/dyn/shelvo.hpp"
#include "common/dyn/trandel.hpp"
#include "common/settings/settings.hpp"
#include "libraries/shelvo/ids.hpp"
#include "libraries/transfer/ids.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/hovrel/commands.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

using namespace shelvo;
using Script = std::function<void(DialogUser)>;

constexpr auto components = LibraryType::Component;

// Queue this before the press that opens the naming dialog. With no alternate given, the field
// keeps what the dialog put there, so a test that depends on a particular alternate must pass one.
void expectNames(std::string reference, std::optional<std::string> alternate = {})
{
    // Captured by value, because the script runs after this function has returned and its
    // arguments are gone.
    expectDialog("LIBRARY_MANAGER_NAMING", [=](DialogUser user) {
        user.type(naming::reference, reference);
        if (alternate)
            user.type(naming::alternate, *alternate);
        user.ok();
    });
}

// Stands for one showing of the question. An answer that covers the rest of the clashes is
// therefore queued once, however many definitions clash.
void expectOverwrite(ControlId answer)
{
    expectDialog("LIBRARY_MANAGER_OVERWRITE", [=](DialogUser user) { user.press(answer); });
}

/// The pads and the outline of the definition that the current design's loose items make.
std::string drawing()
{
    // Sizes and layers go in by width and by name, not by number, so that a design still gives the
    // same text after a trip through the library has renumbered its tables. The order of the items
    // does count.
    std::string text;
    for (Pin pin; const Handle item : each(nextPinItem))
        getPinItem(item, pin),
            text += PrintToString(std::tuple{pin.number, pin.position, getAssPad(pin.padCode).width});
    // Only the bounds of an outline are taken, so two outlines of different shape within the same
    // rectangle give the same text.
    for (Shape line; const Handle item : each(nextSymOutlineItem))
        getSymOutlineItem(item, line), text += getLayerName(line.layer) + PrintToString(line.bounds);
    return text;
}

class Manager : public ProgramTest {
protected:
    /// The library starts with the tables of `Board` and three definitions.
    Manager() { writeLibraryFile(path, {{"DIP", "", 2}, {"DIP", "WIDE", 3}, {"SIP", "", 4}}); }

    // The pin count doubles as a fingerprint: tests give clashing definitions different counts, so
    // `pinsOf` can tell which of them ended up in the file.
    struct Plan {
        std::string reference, alternate;
        int pins;
    };

    // Starts the file from nothing, which lets a test call it on `path` to swap the library for an
    // empty one. It returns void because the ASSERT macros need that; a failed one leaves this
    // function only, and the caller goes on.
    static void writeLibraryFile(const std::string& file, const std::vector<Plan>& plans)
    {
        // Must come before the board, which fills the tables of whichever design is current. The
        // scratch design takes them, and the user's design stays as it was.
        const ScratchDesign tables{DesignType::ComponentLibrary};
        const Board board;
        ASSERT_TRUE(createLibrary(file, components) && openLibraryWrite(file, components));
        for (const Plan& plan : plans)
            writeSymdefToLibrary(board.inlineDefinition(plan.pins), plan.reference, plan.alternate);
        // `writeLibrary` stores the tables of the current design, here those of the board, so it
        // has to run while the scratch design is still current.
        ASSERT_TRUE(writeLibrary() && closeLibrary());
    }

    /// 0 for a definition that the library's file lacks.
    int pinsOf(std::string_view reference, std::string_view alternate = "") const
    {
        // Receives the definition that is read, so that a check made in the middle of a manager
        // script adds nothing to the design under test. The count comes from the file and not from
        // the manager's list, which is why the tests look at both.
        const ScratchDesign holder{DesignType::Component};
        EXPECT_TRUE(openLibraryRead(path, components));
        const int pins = getSymdefNumPins(readSymdefFromLibrary(reference, alternate));
        closeLibrary();
        return pins;
    }

    /// The script says what it expects just before it presses each button.
    static void manage(const Script& script, EventId command = ID_COMPONENT_LIBRARY)
    {
        // Capturing by reference is enough, since the dialog opens and closes within
        // `chooseCommand` below. A successful load closes the manager by itself, hence the test
        // for an open dialog before the cancel.
        expectDialog("LIBRARY_MANAGER_DIALOG", [&](DialogUser user) {
            script(user);
            if (user.isOpen())
                user.cancel();
        });
        chooseCommand(command);
        // The manager works with other designs while it is open. Whatever the script did, the
        // active window must end up showing the design that is current.
        EXPECT_EQ(GUIgetAppDataHandle(GUIgetActiveGraphicsWindow()), getDesignHandle());
    }

    // Leaves the definition's pins and outline as loose items of a new component design, the form
    // that `drawing` reads and that the manager saves from.
    static void drawComponent(int pins)
    {
        startNewDesign(DesignType::Component);
        resetDesign();
        ASSERT_TRUE(unpackSymdef(Board{}.inlineDefinition(pins)));
    }

    // Declared last but initialised before the constructor's body runs, so the body can already
    // write the library there.
    const std::string path = dynGetLibPath(components);
};

TEST_F(Manager, OffersToCreateTheLibraryThenSavesAComponentAndLoadsItBack)
{
    EXPECT_EQ(path, getLibraryDirectory() + "pcb.lib");
    EXPECT_EQ(dynGetLibPath(LibraryType::Parts), "");
    // The constructor has already written a library; without this the manager would open at once
    // and ask nothing.
    deleteFile(path);
    drawComponent(5);
    const std::string drawn = drawing();
    // A refusal ends the command before the manager's dialog appears, so the command is chosen
    // directly here and not through `manage`, which expects that dialog.
    expectMessage(str::createQuestion, Answer::no);
    chooseCommand(ID_COMPONENT_LIBRARY);
    EXPECT_FALSE(isFilePresent(path));

    expectMessage(str::createQuestion, Answer::yes);
    manage([](DialogUser user) {
        expectNames("HEADER", "5");
        // A library just created has empty tables, so the save asks once about layers and three
        // times about codes. The Yes that follows each addition covers the rest of its kind, which
        // keeps the list this short.
        for (const char* question : {"LAYER", "ASS", "ASS_3", "ASS_3"}) {
            expectDialog("TRANSFER_GET_ALT_" + std::string{question},
                         [](DialogUser asked) { asked.press(transfer::control::add); });
            expectDialog("TRANSFER_ASK_AUTO_ADD", [](DialogUser asked) { asked.press(transfer::control::yes); });
        }
        user.press(manager::saveComponent);
        EXPECT_THAT(user.rows(manager::entries), ElementsAre("HEADER (5)"));
    });
    // Saving under a name also gives that name to the design on screen.
    EXPECT_EQ(getSymRefName(), "HEADER");

    // Once from a component design, and once from a board.
    for (const DesignType from : {DesignType::Component, DesignType::Pcb}) {
        startNewDesign(from);
        // An unusual step marks the design, so that the last check of the loop can tell whether
        // the load kept its grid or replaced it.
        putDesignGrid(GridId::Working, {.xStep = 13_thou, .yStep = 13_thou});
        // A default status has no modified mark, so the load does not meet unsaved changes.
        putDesignStatus({});
        manage([](DialogUser user) {
            user.choose(manager::entries, "HEADER (5)");
            user.press(manager::load);
            EXPECT_FALSE(user.isOpen());
        });
        EXPECT_EQ(getDesignType(), DesignType::Component);
        EXPECT_EQ(drawing(), drawn);
        EXPECT_EQ(getSymAltName(), "5");
        EXPECT_FALSE(getDesignStatus().modified);
        // The design has no file to be read back from.
        EXPECT_FALSE(isCommandEnabled(ID_RELOAD));
        // Compares two truths: from a component design the grid of 13 thou must survive (true and
        // true), and from a board it must be gone (false and false).
        EXPECT_EQ(getDesignGrid(GridId::Working).xStep == 13_thou, from == DesignType::Component);
    }
}

TEST_F(Manager, AFailedLoadLeavesTheUsersDesign)
{
    Board{}.component("R1", {});
    putDesignStatus({});
    manage([&](DialogUser user) {
        user.choose(manager::entries, "SIP");
        // The list was filled when the manager opened and still shows SIP, but the file no longer
        // holds it. The load therefore fails after the button was pressed, which is the moment
        // when the user's design is at risk.
        writeLibraryFile(path, {});
        expectMessage(_);
        user.press(manager::load);
        EXPECT_TRUE(user.isOpen());
    });
    // The board with R1 is still the current design; a load that cleared it before reading the
    // definition would leave 0.
    EXPECT_EQ(countItems(ItemClass::Component), 1);
}

TEST_F(Manager, ALoadWhoseColoursCannotBeCarriedOverIsReportedAndGoesOn)
{
    drawComponent(5);
    putDesignStatus({});
    ASSERT_TRUE(dynOutputQPXcolourFile("colours.qpx"));
    // Measures what the load will write. If the file is 1000 bytes here, five lost digits make it
    // 995 at the least, and room for 994 is still too little.
    const std::size_t colours = readText(pathOf("colours.qpx")).size();
    manage([&](DialogUser user) {
        user.choose(manager::entries, "SIP");
        expectMessage(HasSubstr("full"));
        // The load writes the colours again with a time stamp of its own, whose month, day, hour, minute and second
        // may each have lost a digit since.
        const FullDisc full{colours - 6};
        user.press(manager::load);
        EXPECT_FALSE(user.isOpen());
    });
    // The colours are lost but the definition is not: SIP has its 4 pins, where the drawn
    // component had 5.
    EXPECT_EQ(countItems(ItemClass::Pin), 4);
    EXPECT_EQ(getSymRefName(), "SIP");
}

TEST_F(Manager, RenamesAndDeletesOneAlternateOrAll)
{
    manage([](DialogUser user) {
        user.choose(manager::entries, "DIP (WIDE)");
        expectNames("DIP", "BROAD");
        user.press(manager::rename);
        // From here on a row stands for a reference with its alternates. The selected DIP covers
        // two definitions, so there is no single one to load.
        user.check(manager::showAlternates, false);
        EXPECT_THAT(user.rows(manager::entries), ElementsAre("DIP", "SIP"));
        EXPECT_FALSE(user.enabled(manager::load));
        expectNames("SIP");
        // The refusal ends this rename, so the next try needs a fresh press and a fresh naming
        // dialog.
        expectMessage(str::nameInUse);
        user.press(manager::rename);
        expectNames("DIL");
        user.press(manager::rename);
    });
    // Renaming the row moved both alternates, each with its own pins: 2 for the plain one and 3
    // for the one renamed to BROAD before.
    EXPECT_EQ(pinsOf("DIL"), 2);
    EXPECT_EQ(pinsOf("DIL", "BROAD"), 3);
    EXPECT_EQ(pinsOf("DIP"), 0);

    manage([](DialogUser user) {
        expectMessage(str::deleteQuestion, Answer::yes);
        user.press(manager::remove); // The selection was remembered.
        // Alternates are shown again before the check, since a leftover DIL (BROAD) should appear
        // under its own name. Both the selection and the hidden alternates were carried over from
        // the previous manager.
        user.check(manager::showAlternates);
        EXPECT_THAT(user.rows(manager::entries), ElementsAre("SIP"));
    });
}

TEST_F(Manager, AFullDiscLosesNothingAndIsReported)
{
    const std::string before = readText(path);
    writeLibraryFile("more.lib", {{"NEW", "", 2}});
    drawComponent(5);
    manage([&](DialogUser user) {
        // Taken before the first failure. Every later comparison uses these rows and `before`, so
        // damage done by one button would also show up at the next.
        const auto rows = user.rows(manager::entries);
        user.choose(manager::entries, "SIP");
        // Queues the report of the full disc last, so a caller must queue the questions that come
        // before it, such as a confirmation or a name, ahead of the call.
        const auto fails = [&](ControlId button) {
            expectMessage(HasSubstr("full"));
            // The disc is full only while this object lives. It must outlast the press, and it
            // goes at the end of each call, so that the next button starts with room.
            const FullDisc full{100};
            user.press(button);
            EXPECT_EQ(readText(path), before) << button;
            EXPECT_EQ(user.rows(manager::entries), rows) << button;
        };
        expectNames("OTHER");
        fails(manager::rename);
        expectMessage(str::deleteQuestion, Answer::yes);
        fails(manager::remove);
        expectMessage(HasSubstr("compress"), Answer::yes);
        fails(manager::compress);
        // NEW is not among the library's references, so no overwrite question comes in between.
        // The same holds for the addition of more.lib below.
        expectNames("NEW");
        fails(manager::saveComponent);
        expectFileDialog({pathOf("more.lib")});
        fails(manager::addFiles);
    });
}

TEST_F(Manager, CompressesAndConvertsKeepingABackup)
{
    constexpr std::size_t versionOffset = 12;
    const std::string current = readText(path), backup = setFileNameExtension(path, "bak");
    std::string older = current;
    // Changing this one byte is enough for the manager to take the library for an older format.
    older[versionOffset] = 0;
    replaceFile(path, older);

    // Both messages come while the manager is opening, so they are queued before it. By the time
    // the script runs, the converted library is in place and the backup holds the old bytes.
    expectMessage(HasSubstr("older format"), Answer::yes);
    expectMessage(HasSubstr(backup));
    manage([&](DialogUser user) {
        EXPECT_EQ(readText(backup), older);
        expectMessage(HasSubstr("compress"), Answer::yes);
        expectMessage(HasSubstr(backup));
        user.press(manager::compress);
    });
    // Compressing made a second backup over the first. That it equals `current` also proves that
    // the conversion gave back exactly the bytes that the library had before its version was
    // changed.
    EXPECT_EQ(readText(backup), current);
    EXPECT_EQ(pinsOf("SIP"), 4);

    // Half a library is refused before the manager opens, so no dialog is expected. The backup
    // must not be replaced by the damaged file, or the last good copy would be lost.
    replaceFile(path, current.substr(0, current.size() / 2));
    expectMessage(AllOf(HasSubstr(path), HasSubstr("damaged")));
    chooseCommand(ID_COMPONENT_LIBRARY);
    EXPECT_EQ(readText(backup), current);
}

TEST_F(Manager, AddsFilesAndAsksAfreshBeforeEachSaveOverwrites)
{
    // Counts of 6, 7 and 8 differ from the library's 2, 3 and 4 and from the drawn component's 5,
    // so each check below shows whose definition won.
    writeLibraryFile("more.lib", {{"DIP", "", 6}, {"NEW", "", 7}, {"SIP", "", 8}});
    // Two designs without definitions stand first in the list of files; they must add nothing, ask
    // nothing and not keep more.lib from being read.
    for (const auto& [type, file] : {std::pair{DesignType::Schematic, "sheet.scm"}, {DesignType::Pcb, "bare.pcb"}}) {
        const ScratchDesign design{type};
        ASSERT_TRUE(writeDesign(file));
    }
    drawComponent(5);
    manage([&](DialogUser user) {
        expectFileDialog({pathOf("sheet.scm"), pathOf("bare.pcb"), pathOf("more.lib")});
        // One answer serves both clashes, DIP and SIP, while NEW clashes with nothing and comes
        // in.
        expectOverwrite(overwrite::noToAll);
        user.press(manager::addFiles);
        EXPECT_THAT(user.rows(manager::entries), ElementsAre("DIP", "DIP (WIDE)", "NEW", "SIP"));
        EXPECT_EQ(pinsOf("SIP"), 4);

        expectFileDialog({pathOf("more.lib")});
        // The earlier "no to all" has lapsed, so the question returns. Cancel skips DIP alone and
        // the walk goes on; the next clash is answered for the rest, which turns SIP from 4 pins
        // into 8.
        expectOverwrite(cancelButton);
        expectOverwrite(overwrite::yesToAll);
        user.press(manager::addFiles);
        EXPECT_EQ(pinsOf("DIP"), 2);
        EXPECT_EQ(pinsOf("SIP"), 8);

        expectNames("SIP");
        // The "yes to all" of the addition does not reach a save: SIP is asked about once more
        // before its 8 pins become 5.
        expectOverwrite(okButton);
        user.press(manager::saveComponent);
        EXPECT_EQ(pinsOf("SIP"), 5);

        // Takes a number out of the middle, so the remaining pins no longer count up without a
        // gap. The save is refused, and GAP never reaches the file.
        delPinItem(findPinNumber(2));
        expectNames("GAP");
        expectMessage(HasSubstr("pin"));
        user.press(manager::saveComponent);
        EXPECT_EQ(pinsOf("GAP"), 0);
    });
}

TEST_F(Manager, CancellingAnAdditionIsQuietAndAFailedOneIsReported)
{
    writeLibraryFile("more.lib", {{"ONE", "", 1}, {"TWO", "", 2}});
    const std::string before = readText(path);
    manage([&](DialogUser user) {
        expectFileDialog({pathOf("more.lib")});
        // No message is queued after this: the user stopped the addition and needs no report of
        // it.
        expectDialog("SHELVO_PROGRESS_DIALOG", [](DialogUser waiting) { waiting.cancel(); });
        user.press(manager::addFiles);

        // The library has no room for this attribute name, which the definitions need. The file's tables are still
        // carried over, so its layer is offered, but the name fails them too.
        const auto nameAttributes = [](const std::string& file, const std::string& stem, int count) {
            const ScratchDesign tables{DesignType::ComponentLibrary};
            ASSERT_TRUE(openLibraryWrite(file, components) && readLibrary());
            // Names the slots Own0, Own1 and so on. With a count of `maxAttributeNames` no slot is
            // left for a name from another file.
            for (int slot = 0; slot < count; ++slot)
                putUdaName(getUdaArray(slot), stem + std::to_string(slot));
            putLayerName(addLayerItem(LayerType::Documentation), stem);
            ASSERT_TRUE(writeLibrary() && closeLibrary());
        };
        // Checks the cancelled addition, so it has to stay ahead of the calls below that alter the
        // library on purpose.
        EXPECT_EQ(readText(path), before);
        nameAttributes(path, "Own", maxAttributeNames);
        nameAttributes("more.lib", "Other", 1);
        expectFileDialog({pathOf("more.lib")});
        expectDialog("TRANSFER_GET_ALT_LAYER", [](DialogUser asked) { asked.press(transfer::control::add); });
        expectDialog("TRANSFER_ASK_AUTO_ADD", [](DialogUser asked) { asked.press(transfer::control::yes); });
        expectMessage(HasSubstr("no room"));
        user.press(manager::addFiles);
        EXPECT_THAT(user.rows(manager::entries), SizeIs(3));
    });
}

TEST_F(Manager, AnAdditionStoppedPartWayStillBringsTheFilesLayers)
{
    writeLibraryFile("more.lib", {{"ONE", "", 1}, {"TWO", "", 2}});
    {
        // A layer that no definition uses.
        const ScratchDesign tables{DesignType::ComponentLibrary};
        ASSERT_TRUE(openLibraryWrite("more.lib", components) && readLibrary());
        putLayerName(addLayerItem(LayerType::Documentation), "Notes");
        ASSERT_TRUE(writeLibrary() && closeLibrary());
    }
    manage([&](DialogUser user) {
        expectFileDialog({pathOf("more.lib")});
        // Stops the addition before a definition is written, as the unchanged rows show. The
        // question about the layer still follows, because the file's tables are carried over
        // separately from its definitions.
        expectDialog("SHELVO_PROGRESS_DIALOG", [](DialogUser waiting) { waiting.cancel(); });
        expectDialog("TRANSFER_GET_ALT_LAYER", [](DialogUser asked) { asked.press(transfer::control::add); });
        expectDialog("TRANSFER_ASK_AUTO_ADD", [](DialogUser asked) { asked.press(transfer::control::yes); });
        user.press(manager::addFiles);
        EXPECT_THAT(user.rows(manager::entries), ElementsAre("DIP", "DIP (WIDE)", "SIP"));
    });
    const ScratchDesign tables{DesignType::ComponentLibrary};
    // `readLibrary` brings the library's tables into the current design, here a scratch one, where
    // the layer can be looked up by name.
    ASSERT_TRUE(openLibraryRead(path, components) && readLibrary() && closeLibrary());
    EXPECT_NE(findLayerName("Notes"), none);
}

TEST_F(Manager, ANamingCancelledPartWayKeepsTheDefinitionsBeforeItButNotTheFilesLayers)
{
    {
        const ScratchDesign design{DesignType::Pcb};
        const Board board;
        // The empty reference sits between the two others, so the naming dialog comes up with one
        // definition already dealt with and one still waiting.
        for (const char* reference : {"AAA", "", "ZZZ"})
            board.definition(reference, {{}});
        putLayerName(addLayerItem(LayerType::Documentation), "Notes");
        ASSERT_TRUE(writeDesign("three.pcb"));
    }
    manage([&](DialogUser user) {
        expectFileDialog({pathOf("three.pcb")});
        // The definition without a name stops the walk: the one before it is written, the one after it is not.
        expectDialog("LIBRARY_MANAGER_NAMING", [](DialogUser naming) { naming.cancel(); });
        // The progress dialog appears but is left alone; it is the cancelled naming that ends the
        // addition.
        expectDialog("SHELVO_PROGRESS_DIALOG", [](DialogUser) {});
        user.press(manager::addFiles);
        EXPECT_THAT(user.rows(manager::entries), ElementsAre("AAA", "DIP", "DIP (WIDE)", "SIP"));
    });
    EXPECT_EQ(pinsOf("AAA"), 1);
    const ScratchDesign tables{DesignType::ComponentLibrary};
    ASSERT_TRUE(openLibraryRead(path, components) && readLibrary() && closeLibrary());
    EXPECT_EQ(findLayerName("Notes"), none);
}

TEST_F(Manager, ACopyCanBeAddedBackWithItsSizes)
{
    {
        // With a gap among the library's pad codes, the copy numbers them differently.
        const ScratchDesign tables{DesignType::ComponentLibrary};
        ASSERT_TRUE(openLibraryWrite(path, components) && readLibrary());
        const Board board;
        // The order matters: `gap` is made first and then deleted, so the hole lies before
        // `large`, and a renumbering without holes gives `large` another number.
        const Code gap = Board::padCode({.width = 1_thou}), large = Board::padCode({.width = 99_thou});
        delAssPad(gap);
        writeSymdefToLibrary(board.definition("TAB", {{{}, large}}), "TAB", "");
        ASSERT_TRUE(writeLibrary() && closeLibrary());
    }
    putDesignStatus({});
    manage([&](DialogUser user) {
        user.press(manager::selectAll);
        expectFileDialog({pathOf("copy.qpx")});
        user.press(manager::copy);
        // The definitions go but the library's tables stay, so adding the copy back finds its
        // layers and codes by name and asks nothing.
        expectMessage(str::deleteQuestion, Answer::yes);
        user.press(manager::remove);
        expectFileDialog({pathOf("copy.qpx")});
        user.press(manager::addFiles);
        EXPECT_THAT(user.rows(manager::entries), ElementsAre("DIP", "DIP (WIDE)", "SIP", "TAB"));
        user.choose(manager::entries, "TAB");
        user.press(manager::load);
    });
    Pin pin;
    ASSERT_TRUE(getPinItem(nextPinItem(none), pin));
    // Had the copy's pad number been used as it stood, it would name another pad, or none, and the
    // width would differ.
    EXPECT_EQ(getAssPad(pin.padCode).width, 99_thou);
}

TEST_F(Manager, ACopyLeavesAnImportedDesignAskingBeforeItReplacesTheBoardOfItsName)
{
    // The archive's design is named sample.pcb, and a board of that name is already there.
    ASSERT_TRUE(dynWriteCurrentDesignArchive(pathOf("sample.qpx"), false));
    // R1 makes this board differ from the archived design, so that an overwrite would be noticed.
    Board{}.component("R1", {});
    ASSERT_TRUE(writeDesign(pathOf("sample.pcb")));
    const std::string unrelated = readText(pathOf("sample.pcb"));
    openFile(pathOf("sample.qpx"));
    manage([&](DialogUser user) {
        user.press(manager::selectAll);
        expectFileDialog({pathOf("copy.qpx")});
        user.press(manager::copy);
    });
    // The import has no file of its own yet. Making a copy in the manager must not make the
    // program think otherwise, or a plain save would go straight over the other board.
    EXPECT_FALSE(isCommandEnabled(ID_RELOAD));
    // No file is picked, which gives up the save; that the dialog comes at all is the point.
    expectFileDialog({});
    chooseCommand(ID_SAVE);
    // Compared as a truth and not with EXPECT_EQ, which would print both files in full on a
    // failure.
    EXPECT_TRUE(readText(pathOf("sample.pcb")) == unrelated);
    EXPECT_EQ(getDesignName(), pathOf("sample.pcb"));
}

TEST_F(Manager, ReportsTheSelectedEntries)
{
    manage([](DialogUser user) {
        user.check(manager::showAlternates, false);
        user.choose(manager::entries, "DIP");
        expectDialog("REPORTS_REPORT");
        user.press(manager::report);
    });
    // The 3 counts both DIP definitions and SIP, while the selection counts rows, and with
    // alternates hidden DIP is one row.
    EXPECT_THAT(readText(pathOf("PCBLIB.REP")),
                HasSubstr("Definitions in library:       3\n"
                          "Entries selected:             1                   (alternates not shown)\n\n" +
                          std::string(80, '-') + "\n\nDIP\n"));
}

TEST_F(Manager, TheListOfPartsLibrariesLeadsToTheirReports)
{
    replaceFile(getLibraryDirectory() + "PARTLIBS.LST", "OWN\n");
    // The list names the library without its extension; this is the file that the entry OWN leads
    // to.
    replaceFile(getLibraryDirectory() + "OWN.LIB", "#   FORMAT 30\n.R-1K\nSIP\n.END\n");
    manage(
        [](DialogUser user) {
            savePicture(user.dialog, "parts_manager");
            EXPECT_THAT(user.rows(manager::entries), ElementsAre("OWN"));
            EXPECT_FALSE(isControlShown(user.dialog, manager::addFiles));
            // The three buttons write one report each, checked by name once the manager has
            // closed. Only the conversion has a second dialog, about the format.
            for (const ControlId button : {manager::createIndex, manager::listIndex, manager::convertParts}) {
                expectDialog("REPORTS_REPORT");
                if (button == manager::convertParts)
                    expectDialog("PARTS_CONVERT_FORMAT");
                user.press(button);
            }
        },
        ID_PARTS_LIBRARY);
    for (const char* report : {"BRENNIC.REP", "PARTSLIB.REP", "PARTSCVT.REP"})
        EXPECT_THAT(readText(pathOf(report)), HasSubstr("End of Report"));
}

} // namespace
} // namespace torvane::test
