// New, Open, Reload, Save, the recent files, the backup and the ways of leaving a design.

#include "automation/qunf/qunf.hpp"
#include "common/dyn/trandel.hpp"
#include "common/errors/errors.hpp"
#include "common/settings/preferences.hpp"
#include "common/settings/settings.hpp"
#include "editing/fendal/ids.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/puppet.hpp"
#include "platform/palmor/palmor.hpp"
#include "shell/filbo/filbo.hpp"
#include "shell/filbo/ids.hpp"
#include "support/program/program.hpp"

#include <filesystem>

namespace torvane::test {
namespace {

// Fixture for the commands that replace or write the open design. Its helpers queue the answers to
// dialogs first and choose the command afterwards, since the dialogs open while the command runs.
struct DesignFiles : ProgramTest {
    // Gives the design a new title through the Title command. The tests use it for two things: it
    // leaves the design modified, and the title later tells which design is open.
    static void retitle(const std::string& words)
    {
        expectDialog("FILBO_SET_TITLE", [words](DialogUser user) {
            user.type(filbo::title::words, words);
            user.ok();
        });
        chooseCommand(ID_TITLE);
    }

    // Makes one rename and closes the work file, which leaves the rename pending with the open
    // design.
    static void renameComponent()
    {
        ASSERT_TRUE(qunf::createQunWorkFile() && qunf::qunRenameComp("R1", "R2") && qunf::closeQunWorkFile());
    }

    /// Puts a test point from the library on the pointer.
    static void holdTestPoint()
    {
        // The search dialog opens from within the first one, so its answers are queued inside the
        // handler, before the search button is pressed.
        expectDialog("ADD_TESTPOINT_DIALOG", [](DialogUser user) {
            expectDialog("ADD_SYM_SEARCH_DIALOG", [](DialogUser options) {
                options.press(fendal::control::byPart);
                options.ok();
            });
            user.press(fendal::control::search);
            user.ok();
        });
        chooseCommand(ID_ADD_TEST_POINT);
        // The test point now hangs at spot but is not part of the board until a click places it.
        movePointer(spot);
    }

    static bool modified() { return getDesignStatus().modified; }
    static std::string caption() { return getCaption(GUIgetMainWindow()); }

    const std::string a = pathOf("a.pcb");
    static constexpr DsPoint spot{2000 * unitsPerThou, 2000 * unitsPerThou};
};

// The type, the title, the caption and the window's design handle must all change back from the
// component to the board.
TEST_F(DesignFiles, ASavedDesignComesBackFromTheRecentFiles)
{
    EXPECT_EQ(caption(), "Torvane  - Untitled");
    retitle("Amplifier");
    // The design has no name yet, so Save asks for one.
    expectFileDialog({a});
    chooseCommand(ID_SAVE);
    EXPECT_FALSE(modified());

    startNewDesign(DesignType::Component);
    EXPECT_EQ(caption(), "Torvane  - Untitled - Untitled");
    chooseCommand(ID_RECENT_1);

    EXPECT_EQ(getDesignType(), DesignType::Pcb);
    EXPECT_EQ(getDesignTitle(), "Amplifier");
    EXPECT_EQ(caption(), "Torvane  - " + a);
    // The window holds the handle of the design it shows. A stale one here would leave it on the
    // component that was replaced.
    EXPECT_EQ(GUIgetAppDataHandle(GUIgetActiveGraphicsWindow()), getDesignHandle());
}

// After 1 to 6 the list reads 6, 5, 4, 3, 2, as the sixth file pushes out the first. Saving 3
// again moves it to the front and adds no second entry, which gives 36542.
TEST_F(DesignFiles, KeepsFiveRecentFilesWithoutRepeats)
{
    for (const char* name : {"1", "2", "3", "4", "5", "6", "3"})
        saveAs(pathOf(name) + ".pcb");
    std::string order;
    // Reads keys until one is missing, so a sixth entry would show up as a sixth digit.
    for (int n = 1; hasTorvaneProfileKey(tsprintfNT("FileList%d", n)); ++n)
        order += decomposeFileName(getTorvaneProfileString(tsprintfNT("FileList%d", n))).base;
    EXPECT_EQ(order, "36542");
}

// The title is changed after the save, so the file and the design differ. Each way out must name
// the file in its question, and cancelling must keep the design.
TEST_F(DesignFiles, NoWayOfLeavingLosesChangesUnasked)
{
    saveAs(a);
    retitle("Precious");
    for (const EventId command : {ID_NEW, ID_OPEN, ID_RECENT_1, ID_EXIT}) {
        expectMessage(HasSubstr(a), Answer::cancel);
        chooseCommand(command);
    }
    expectMessage(HasSubstr(a), Answer::cancel);
    closeFrame();
    // Reload has a question of its own, and No is the answer that keeps the changes.
    expectMessage(filbo::str::reloadQuestion, Answer::no);
    chooseCommand(ID_RELOAD);
    EXPECT_EQ(getDesignTitle(), "Precious");

    expectMessage(filbo::str::reloadQuestion, Answer::yes);
    chooseCommand(ID_RELOAD);
    // The file was saved before the title was given, so after a Yes the title is empty again.
    EXPECT_EQ(getDesignTitle(), "");
    EXPECT_FALSE(modified());
}

// The name behind the recent entry has to be settled before the save. When the command is chosen
// the first entry is a.pcb, but saving "Second" on the way puts b.pcb at the head of the list.
TEST_F(DesignFiles, SavingOnTheWayToARecentFileStillOpensThatFile)
{
    retitle("First");
    saveAs(a);
    startNewDesign(DesignType::Pcb);
    retitle("Second");
    expectMessage(HasSubstr("Untitled"), Answer::yes);
    expectFileDialog({pathOf("b.pcb")});
    chooseCommand(ID_RECENT_1);
    EXPECT_EQ(getDesignTitle(), "First");
}

// Whatever ends the running tool must happen before the old design is emptied, so that the tool
// can still reach its items.
TEST_F(DesignFiles, TheRunningToolEndsWhileItsDesignIsStillThere)
{
    static std::optional<std::string> titleAtEnd;
    // Keeps the title seen at the first event only: value_or() returns the one already noted. The
    // routine has no captures, which is why titleAtEnd is static.
    const EventRoutine noteTitle = [](EventRecord&) {
        titleAtEnd = titleAtEnd.value_or(getDesignTitle());
        return false;
    };
    const auto reload = [] {
        expectMessage(filbo::str::reloadQuestion, Answer::yes);
        chooseCommand(ID_RELOAD);
    };
    const auto newComponent = [] { startNewDesign(DesignType::Component); };
    // The plus signs turn the two lambdas into plain function pointers, so that they have one type
    // and fit in the same list.
    for (void (*replace)() : {+reload, +newComponent}) {
        retitle("Old");
        titleAtEnd.reset();
        // Hooked after the title has been changed, so that a tool that ends in that step is not
        // noted.
        hookEvent(EV_TOOL_FINISHED, Window::any, noteTitle);
        replace();
        unhookEvent(EV_TOOL_FINISHED, Window::any, noteTitle);
        EXPECT_EQ(titleAtEnd, "Old");
    }
}

// An item still held when another design is opened must go with the design it came from.
TEST_F(DesignFiles, AnItemOnThePointerGoesWithItsOwnDesign)
{
    holdTestPoint();
    click(spot);
    // Choosing the pointer drops the test point that is still held after the click, so just the
    // placed one is saved.
    chooseCommand(ID_POINTER);
    ASSERT_EQ(countItems(ItemClass::TestPoint), 1);
    saveAs(a);
    const Handle kept = nextItem(ItemClass::TestPoint, none);

    // The next design gives its new test point and the definition it brings the same handles as those of the file.
    startNewDesign(DesignType::Pcb);
    holdTestPoint();
    openFile(a);
    // As the handles are equal, removing the held item too late would delete the test point that
    // came from the file, or its definition.
    EXPECT_EQ(countItems(ItemClass::TestPoint), 1);
    EXPECT_EQ(nextItem(ItemClass::TestPoint, none), kept);
    EXPECT_NE(nextSymdefItem(none), none);
    EXPECT_TRUE(isToolDown(ID_POINTER));
}

// The event is sent directly, once with the type that is already open and once with another. The
// tool must end exactly once in both cases.
TEST_F(DesignFiles, AnEmptyDesignOfAnyTypeEndsTheTool)
{
    static int finished = 0;
    const EventRoutine count = [](EventRecord&) {
        ++finished;
        return false;
    };
    retitle("Old");
    hookEvent(EV_TOOL_FINISHED, Window::any, count);
    EXPECT_EQ(sendEvent(EV_CREATE_EMPTY_DESIGN, static_cast<int>(DesignType::Pcb)), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(getDesignTitle(), "");
    EXPECT_EQ(sendEvent(EV_CREATE_EMPTY_DESIGN, static_cast<int>(DesignType::Component)), 1);
    EXPECT_EQ(finished, 2);
    unhookEvent(EV_TOOL_FINISHED, Window::any, count);
}

// The same check for a design that is emptied to receive a file. The type is taken from the file,
// so an open component becomes a board.
TEST_F(DesignFiles, AnEmptyDesignForAFileEndsTheToolWhateverTheType)
{
    static int finished = 0;
    const EventRoutine count = [](EventRecord&) {
        ++finished;
        return false;
    };
    saveAs(a);
    retitle("Old");
    hookEvent(EV_TOOL_FINISHED, Window::any, count);
    EXPECT_EQ(sendEvent(EV_PREPARE_FOR_FILE, a), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(getDesignTitle(), "");

    startNewDesign(DesignType::Component);
    // Starting the component may itself have ended a tool, so the count begins again here.
    finished = 0;
    EXPECT_EQ(sendEvent(EV_PREPARE_FOR_FILE, a), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(getDesignType(), DesignType::Pcb);
    unhookEvent(EV_TOOL_FINISHED, Window::any, count);
    // No file is read after the event above, so the test itself sends the one that tells that a
    // design is loaded.
    sendEvent(EV_DESIGN_LOADED);
}

// A failed choice in the New dialog must leave the type, title, caption and menus as they were.
TEST_F(DesignFiles, NewKeepsTheDesignWhenTheChosenTypeCannotBeMade)
{
    beDeveloper();
    retitle("Old");
    // An empty status clears the modified mark that the title set, so New does not first ask about
    // saving.
    putDesignStatus({});
    const std::vector<EventId> menu = puppet::menuCommands();
    expectDialog("FILBO_NEW_DESIGN", [](DialogUser user) {
        // Schematics may be made only in developer mode, which ends while the dialog is open.
        putTorvaneProfileIntWithSection("System", "Developer", 0);
        // Queued before the button is pressed, since the message appears during the press. The
        // dialog stays open after it and has to be cancelled.
        expectMessage(getErrorString(DatabaseError::WrongDesignType));
        user.press(filbo::newdesign::schematic);
        user.cancel();
    });
    chooseCommand(ID_NEW);
    EXPECT_EQ(getDesignType(), DesignType::Pcb);
    EXPECT_EQ(getDesignTitle(), "Old");
    EXPECT_EQ(caption(), "Torvane  - Untitled");
    EXPECT_EQ(puppet::menuCommands(), menu);
}

// Points the preferences at an empty folder, so there is no defaults file to start a board from.
TEST_F(DesignFiles, NewWithoutDefaultsSaysThatNoneWasFound)
{
    const std::string folder = pathOf("no defaults/");
    std::filesystem::create_directories(folder);
    settings::detail::putPreferences({.defaultsFolder = folder});
    retitle("Old");
    putDesignStatus({});
    expectDialog("FILBO_NEW_DESIGN", [&](DialogUser user) {
        // The message names the pattern that was searched for, here the folder followed by *.pcb,
        // as there is no single file to name.
        expectMessage(getErrorString(SystemError::fileNotFound) + "\nFile: " + folder + "*.pcb");
        user.press(filbo::newdesign::board);
        user.cancel();
    });
    chooseCommand(ID_NEW);
    EXPECT_EQ(getDesignTitle(), "Old");
}

// Tries a folder without write permission and, where one can be mounted, a read-only disc. Each
// has its own error code, and the design must stay without a name.
TEST_F(DesignFiles, ASaveThatTheFolderRefusesSaysWhyAndNamesTheFile)
{
    const ReadOnlyFolder disc{"disc"};
    const std::string locked = pathOf("locked");
    std::filesystem::create_directory(locked);
    // Takes the write permission away from owner, group and others and leaves the rest, so the
    // folder can still be entered.
    std::filesystem::permissions(locked,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    std::vector<std::pair<std::string, ErrorCode>> cases = {{locked, SystemError::accessDenied}};
    // The path is empty if the disc could not be mounted, and the case is then left out.
    if (!disc.path.empty())
        cases.emplace_back(disc.path, SystemError::writeProtected);
    // Root may write whatever the permission bits say, so the saves run without those rights. This
    // comes after the folder has been prepared.
    const WithoutRootRights ordinary;
    for (const auto& [folder, code] : cases) {
        const std::string board = folder + "/board.pcb";
        expectFileDialog({board});
        expectMessage(getErrorString(code) + "\nFile: " + board);
        chooseCommand(ID_SAVE_AS);
        EXPECT_EQ(getDesignName(), "");
    }
    // Skipping only at the end means that the first case has been checked by then and can still
    // fail the test.
    if (disc.path.empty())
        GTEST_SKIP() << "No file system can be mounted here, so only the folder without permission was tried";
}

// The old design can't be kept here, so what remains must be a usable new one and not half of the
// file.
TEST_F(DesignFiles, ADamagedFileLeavesAnUntitledDefaultsDesign)
{
    // Reload too: the damage shows only part way through the file, once the design has been emptied.
    for (const EventId command : {ID_RECENT_1, ID_RELOAD}) {
        retitle("Saved");
        saveAs(a);
        std::string bytes = readText(a);
        // Flips one bit in the middle of the file and leaves its start and length alone. The
        // design has just been saved, so neither command asks about changes first.
        bytes[bytes.size() / 2] ^= 1;
        writeText("a.pcb", bytes);

        expectMessage(HasSubstr(a));
        chooseCommand(command);

        EXPECT_EQ(caption(), "Torvane  - Untitled") << command;
        EXPECT_EQ(getDesignTitle(), "") << command;
        // A layer of this name shows that the defaults were loaded and that the design is not
        // merely empty.
        EXPECT_NE(findLayerName("Top Copper"), none) << command;
    }
}

// If the file can't even be opened, Reload must find out before it touches the open design.
TEST_F(DesignFiles, AReloadWhoseFileCannotBeReadKeepsTheDesign)
{
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        // Makes the file unreadable in one of three ways. Each case has a folder of its own, named
        // after it, because the second removes the whole folder.
        void (*lose)(const std::string& path);
        ErrorCode code;
    } cases[] = {
        {"removed", [](const std::string& path) { fs::remove(path); }, SystemError::fileNotFound},
        {"folder removed", [](const std::string& path) { fs::remove_all(fs::path{path}.parent_path()); },
         SystemError::pathNotFound},
        {"unreadable", [](const std::string& path) { fs::permissions(path, fs::perms::none); },
         SystemError::accessDenied},
    };
    for (const auto& test : cases) {
        startNewDesign(DesignType::Pcb);
        const std::string path = pathOf(std::string{test.name} + "/board.pcb");
        fs::create_directories(fs::path{path}.parent_path());
        const Board board;
        board.component("R1", {1000 * unitsPerThou, 1000 * unitsPerThou});
        saveAs(path);
        // R2 is added after the save, so the file holds one component and the design two. A count
        // of 2 at the end shows that nothing was read back or emptied.
        board.component("R2", {2000 * unitsPerThou, 1000 * unitsPerThou});
        retitle("Unsaved");
        const DesignHandle design = getDesignHandle();
        test.lose(path);

        expectMessage(filbo::str::reloadQuestion, Answer::yes);
        expectMessage(path + " cannot be opened.\n" + getErrorString(test.code));
        {
            // Without this, root could read the file despite its permissions. The inner block
            // limits it to the reload.
            const WithoutRootRights ordinary;
            chooseCommand(ID_RELOAD);
        }

        EXPECT_EQ(countItems(ItemClass::Component), 2) << test.name;
        EXPECT_EQ(getDesignTitle(), "Unsaved") << test.name;
        EXPECT_EQ(getDesignName(), path) << test.name;
        EXPECT_EQ(caption(), "Torvane  - " + path) << test.name;
        EXPECT_TRUE(modified()) << test.name;
        // The same handle means that the design itself was kept and not rebuilt with equal
        // content.
        EXPECT_EQ(getDesignHandle(), design) << test.name;
        EXPECT_EQ(GUIgetAppDataHandle(GUIgetActiveGraphicsWindow()), design) << test.name;
    }
}

// Here the file opens well but holds a design of another type. Reload must refuse it before the
// open design is emptied, as it can't be brought back afterwards.
TEST_F(DesignFiles, AReloadWhoseFileNowHoldsAnotherTypeOfDesignKeepsTheDesign)
{
    const struct {
        DesignType type;
        const char* other; ///< Of the program folder, copied over the design's file.
    } cases[] = {
        {DesignType::Pcb, "defaults/defaults.scm"},       {DesignType::Pcb, "defaults/defaults.cmp"},
        {DesignType::Pcb, "defaults/defaults.dsy"},       {DesignType::Pcb, "library/pcb.lib"},
        {DesignType::Component, "defaults/defaults.pcb"},
    };
    for (const auto& test : cases) {
        startNewDesign(test.type);
        const std::string path = pathOf("design." + filbo::getDesignExtension(test.type));
        saveAs(path);
        // A change since the save, which only the design in memory still holds.
        ItemClass changed = ItemClass::Component;
        // A board gets a component, and a component design gets a pin. The saved file had neither,
        // so a count of 1 at the end can only come from the design in memory.
        if (test.type == DesignType::Pcb) {
            Board{}.component("R1", {1000 * unitsPerThou, 1000 * unitsPerThou});
        } else {
            changed = ItemClass::Pin;
            auto pin = newRecord<Pin>(ItemClass::Pin);
            pin.number = 1;
            pin.padCode = getDefaultCode(ItemClass::Pin);
            ASSERT_TRUE(addPinItem(pin));
        }
        retitle("Unsaved");
        const DesignHandle design = getDesignHandle();
        // Caption and menus depend on the type, so they are noted before the file is swapped and
        // must not change with it.
        const std::string shownCaption = caption();
        const std::vector<EventId> menu = puppet::menuCommands();
        std::filesystem::copy_file(getProgramPath() + test.other, path,
                                   std::filesystem::copy_options::overwrite_existing);

        expectMessage(filbo::str::reloadQuestion, Answer::yes);
        expectMessage(getErrorString(DatabaseError::WrongDesignType));
        chooseCommand(ID_RELOAD);

        EXPECT_EQ(getDesignType(), test.type) << test.other;
        EXPECT_EQ(countItems(changed), 1) << test.other;
        EXPECT_EQ(getDesignTitle(), "Unsaved") << test.other;
        EXPECT_EQ(getDesignName(), path) << test.other;
        EXPECT_EQ(caption(), shownCaption) << test.other;
        EXPECT_TRUE(modified()) << test.other;
        EXPECT_EQ(getDesignHandle(), design) << test.other;
        EXPECT_EQ(GUIgetAppDataHandle(GUIgetActiveGraphicsWindow()), design) << test.other;
        EXPECT_EQ(puppet::menuCommands(), menu) << test.other;
    }
}

// The file changes between the moment its type is looked at and the moment it is read. Whatever
// happens, the window must end with a board under the board's menus.
TEST_F(DesignFiles, AFileOfAnotherTypeIsNeverReadUnderTheBoardsMenus)
{
    const std::string component = getProgramPath() + "defaults/defaults.cmp";
    const auto overwrite = [](const std::string& from, const std::string& to) {
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    };
    // Runs once, while the design is emptied for a file that has already been told a board.
    static std::function<void()> onEmptying;
    // std::exchange empties the function before it is called, so a second end of a tool does not
    // run it again. While it is empty the hook does nothing, which covers the new design at the
    // start of each case.
    const EventRoutine emptying = [](EventRecord&) {
        if (onEmptying)
            std::exchange(onEmptying, nullptr)();
        return false;
    };
    const struct {
        const char* name;
        std::function<void()> run;
        const char* title; ///< Of the board that the window shows at the end.
    } cases[] = {
        {"a recent file that the save on the way turns back into a board",
         [&] {
             // The file holds a component when the command is chosen, but the Yes saves the open
             // board over it. It must therefore be judged after the save, and it then opens with
             // the title just given.
             saveAs(a);
             retitle("Saved on the way");
             overwrite(component, a);
             expectMessage(HasSubstr(a), Answer::yes);
             chooseCommand(ID_RECENT_1);
         },
         "Saved on the way"},
        {"a file that turns into another type while it is opened",
         [&] {
             saveAs(a);
             // The swap happens when the tool ends, after the file has been accepted as a board.
             // The type found during reading is what counts, and an untitled board is left.
             onEmptying = [&] { overwrite(component, a); };
             expectFileDialog({a});
             expectMessage(a + " cannot be opened.\n" + getErrorString(DatabaseError::WrongDesignType));
             chooseCommand(ID_OPEN);
         },
         ""},
        {"a file that is gone by the time it is read",
         [&] {
             saveAs(a);
             onEmptying = [&] { std::filesystem::remove(a); };
             expectFileDialog({a});
             expectMessage(a + " cannot be opened.\n" + getErrorString(SystemError::fileNotFound));
             chooseCommand(ID_OPEN);
         },
         ""},
        {"defaults of another type under the board's extension",
         [&] {
             const std::string folder = pathOf("own defaults/");
             std::filesystem::create_directories(folder);
             // The name says board and the content is a component, so the extension alone must not
             // decide. This case is the last one, as it leaves the preferences pointing at this
             // folder.
             overwrite(component, folder + "defaults.pcb");
             settings::detail::putPreferences({.defaultsFolder = folder});
             putDesignStatus({});
             expectDialog("FILBO_NEW_DESIGN", [](DialogUser user) {
                 expectMessage(HasSubstr(getErrorString(DatabaseError::WrongDesignType)));
                 user.press(filbo::newdesign::board);
                 user.cancel();
             });
             chooseCommand(ID_NEW);
         },
         ""},
    };
    saveAs(a);
    const std::vector<EventId> boardMenu = puppet::menuCommands();
    hookEvent(EV_TOOL_FINISHED, Window::any, emptying);
    for (const auto& test : cases) {
        startNewDesign(DesignType::Pcb);
        // The steps of a case check their own messages. The checks below are common to all, with
        // the title telling which board is left.
        test.run();
        EXPECT_EQ(getDesignType(), DesignType::Pcb) << test.name;
        EXPECT_EQ(puppet::menuCommands(), boardMenu) << test.name;
        EXPECT_EQ(getDesignTitle(), test.title) << test.name;
        EXPECT_EQ(GUIgetAppDataHandle(GUIgetActiveGraphicsWindow()), getDesignHandle()) << test.name;
    }
    unhookEvent(EV_TOOL_FINISHED, Window::any, emptying);
}

// A file that is no design at all is refused before the open one is emptied. The wording of the
// message does not matter here, so any is accepted.
TEST_F(DesignFiles, AForeignFileLeavesTheOpenDesign)
{
    retitle("Kept");
    expectFileDialog({writeText("letter.pcb", "Dear board maker,")});
    expectMessage(_);
    // Clears the modified mark, as Open would otherwise first ask about the new title.
    putDesignStatus({});
    chooseCommand(ID_OPEN);
    EXPECT_EQ(getDesignTitle(), "Kept");
}

// Neither Save nor Save As may harm the file on disc when the write fails. The design keeps its
// name and stays modified, so the user can try again elsewhere.
TEST_F(DesignFiles, AFailedSaveLeavesTheOldFileAndTheMark)
{
    saveAs(a);
    const std::string old = readText(a);
    retitle("Changed");
    const FullDisc full{100};
    expectMessage(getErrorString(SystemError::discFull) + "\nFile: " + a);
    chooseCommand(ID_SAVE);

    expectFileDialog({pathOf("b.pcb")});
    expectMessage(getErrorString(SystemError::discFull) + "\nFile: " + pathOf("b.pcb"));
    chooseCommand(ID_SAVE_AS);

    EXPECT_EQ(readText(a), old);
    // The failed Save As must not have moved the design to b.pcb.
    EXPECT_EQ(getDesignName(), a);
    EXPECT_TRUE(modified());
}

// A backup or a copy is not a save: the changes are still missing from the design's own file.
TEST_F(DesignFiles, BackupsAndCopiesLeaveTheDesignModified)
{
    saveAs(a);
    offerSecurityDump();
    // Nothing has changed since the save, so no backup is written.
    EXPECT_FALSE(isFilePresent("!a.pcb"));

    retitle("Edited");
    offerSecurityDump();
    EXPECT_EQ(typeOfDesignFile("!a.pcb"), DesignType::Pcb);
    // The backup has its own mark. This one is cleared while the modified mark stays set, as the
    // last check of the test shows.
    EXPECT_FALSE(getDesignStatus().changedSinceBackup);

    expectFileDialog({pathOf("copy.pcb")});
    EXPECT_TRUE(filbo::saveNewDesignAs());
    EXPECT_EQ(getDesignName(), a);
    EXPECT_TRUE(modified());
}

// Renames that are pending when a design is left go with it, so saving the next design must not
// write them beside its file.
TEST_F(DesignFiles, PendingRenamesStayWithTheirDesign)
{
    renameComponent();
    startNewDesign(DesignType::Pcb);
    saveAs(a);
    EXPECT_FALSE(isFilePresent("a.qun"));

    renameComponent();
    // A directory with the name of the file for the renames stands in the way, so they can't be
    // written and the save has to say so.
    makeDirectory("a.qun");
    expectMessage(HasSubstr("back-annotation"));
    chooseCommand(ID_SAVE);
}

// The only pin has number 2 and there is no pin 1, so the numbering is refused after the file has
// been chosen and before anything is written.
TEST_F(DesignFiles, AComponentWithBadPinNumbersIsNotSaved)
{
    startNewDesign(DesignType::Component);
    auto pin = newRecord<Pin>(ItemClass::Pin);
    pin.number = 2;
    pin.padCode = getDefaultCode(ItemClass::Pin);
    ASSERT_TRUE(addPinItem(pin));

    expectFileDialog({pathOf("a.cmp")});
    expectMessage(HasSubstr("number"));
    chooseCommand(ID_SAVE);
    EXPECT_FALSE(isFilePresent("a.cmp"));
}

/// A design titled "Archived" opened from an archive as sample.pcb, beside a board of that name when one is asked for.
struct ImportedDesign : DesignFiles {
    // Writes the archive first, then if asked a different board under the name that the archive's
    // design will get, and last opens the archive. The final title leaves the design modified.
    void import(bool boardThere)
    {
        retitle("Archived");
        ASSERT_TRUE(dynWriteCurrentDesignArchive(archive, false));
        if (boardThere) {
            retitle("Unrelated");
            ASSERT_TRUE(writeDesign(board));
            // The bytes of that other board, against which the tests check that it was not
            // overwritten.
            unrelated = readText(board);
        }
        openFile(archive);
        ASSERT_EQ(getDesignName(), board);
        ASSERT_EQ(getDesignTitle(), "Archived");
        retitle("Imported");
    }

    const std::string archive = pathOf("sample.qpx");
    // The design opened from sample.qpx is named after the archive but with the board's extension,
    // so this is where a plain Save would go.
    const std::string board = pathOf("sample.pcb");
    std::string unrelated;
};

// The design has a name it was never saved under, and a different board lies there. The first save
// must ask for a file, and cancelling must leave both that board and the design alone.
TEST_F(ImportedDesign, FirstSaveAsksBeforeReplacingTheBoardOfItsName)
{
    // Save itself, and Yes to the question that leaving a changed design asks.
    const std::function<void(const std::vector<std::string>&)> saves[] = {
        [](const std::vector<std::string>& answer) {
            expectFileDialog(answer);
            chooseCommand(ID_SAVE);
        },
        [](const std::vector<std::string>& answer) {
            expectMessage(HasSubstr("sample.pcb"), Answer::yes);
            expectFileDialog(answer);
            // Once the save has succeeded, Open goes on to its own file dialog, which is cancelled
            // here. If the save was cancelled, Open stops and no second dialog may be expected.
            if (!answer.empty())
                expectFileDialog({});
            chooseCommand(ID_OPEN);
        },
    };
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        import(true);
        // A copy goes elsewhere, and leaves the design as unsaved to its name as it was.
        expectFileDialog({pathOf("copy.pcb")});
        EXPECT_TRUE(filbo::saveNewDesignAs());
        saves[way]({});
        EXPECT_EQ(readText(board), unrelated);
        EXPECT_EQ(getDesignName(), board);
        EXPECT_TRUE(modified());

        // Numbered by the way of saving, so the second round does not find the file of the first.
        const std::string other = pathOf("other" + std::to_string(way) + ".pcb");
        saves[way]({other});
        EXPECT_EQ(readText(board), unrelated);
        EXPECT_EQ(getDesignName(), other);
        EXPECT_FALSE(modified());

        // Saved once, the design is its file's, and Save writes there unasked.
        const std::string first = readText(other);
        retitle("Imported and changed");
        // No dialog is queued: the design now belongs to the other file. The new title makes the
        // bytes differ, which shows that the file was really written.
        chooseCommand(ID_SAVE);
        EXPECT_NE(readText(other), first);
        EXPECT_EQ(readText(board), unrelated);
    }
}

// With nothing to overwrite, the first Save may use the design's name straight away.
TEST_F(ImportedDesign, WithNoBoardOfItsNameSaveWritesThereUnasked)
{
    import(false);
    chooseCommand(ID_SAVE);
    EXPECT_FALSE(modified());
    const std::string saved = readText(board);
    // The design came from an archive, but what is written is a board file.
    EXPECT_EQ(typeOfDesignFile(board), DesignType::Pcb);

    retitle("Changed again");
    chooseCommand(ID_SAVE);
    EXPECT_NE(readText(board), saved);
    EXPECT_EQ(getDesignName(), board);
}

// Reload has to read the file the design belongs to. For a design from an archive, the file of
// that name may hold something else, so the command stays disabled until the design has been saved
// there.
TEST_F(ImportedDesign, ReloadIsOfferedOnlyForADesignReadFromItsFileOrWrittenThere)
{
    import(true);
    const std::string other = pathOf("other.pcb");
    const auto reopen = [this] { openFile(archive); };
    // Each road in turn, from the state that the one before it left.
    const std::pair<std::function<void()>, bool> roads[] = {
        {[this] {
             // A copy does not bind the design to a file, so Reload stays unavailable.
             expectFileDialog({pathOf("copy.pcb")});
             EXPECT_TRUE(filbo::saveNewDesignAs());
         },
         false},
        {[&] {
             // As another board has the design's name, Save asks, and the design now belongs to
             // the chosen file.
             expectFileDialog({other});
             chooseCommand(ID_SAVE);
         },
         true},
        {reopen, false},
        {[] {
             // Clears the modified mark first, so the recent file opens without a question about
             // saving.
             putDesignStatus({});
             chooseCommand(ID_RECENT_1);
         },
         true},
        {reopen, false},
        {[] { startNewDesign(DesignType::Pcb); }, true},
        {reopen, false},
        // A damaged file leaves the untitled defaults design.
        {[&] {
             std::string bytes = readText(other);
             bytes[bytes.size() / 2] ^= 1;
             writeText("damaged.pcb", bytes);
             putDesignStatus({});
             expectFileDialog({pathOf("damaged.pcb")});
             expectMessage(HasSubstr("damaged.pcb"));
             chooseCommand(ID_OPEN);
             EXPECT_EQ(getDesignName(), "");
         },
         true},
    };
    // The order of the rows matters, as each road starts from where the last one ended. The row
    // number goes into the trace and tells which road failed.
    for (int row = 0; const auto& [road, offered] : roads) {
        SCOPED_TRACE(row++);
        road();
        EXPECT_EQ(isCommandEnabled(ID_RELOAD), offered);
    }
}

// Adds a sheet through two nested dialogs, first with a name that is taken and then with a free
// one.
TEST_F(DesignFiles, SheetsAreAddedByNameAndChosen)
{
    startNewDesign(DesignType::Schematic);
    expectDialog("SELECT_SCM_SHEET", [](DialogUser user) {
        expectDialog("FILBO_NEW_SHEET", [](DialogUser namer) {
            // There is no name yet, so the dialog can't be accepted.
            EXPECT_FALSE(namer.enabled(okButton));
            namer.type(filbo::sheets::newName, "Sheet 1");
            // The new schematic already has a "Sheet 1". The message leaves the naming dialog
            // open, so another name can be typed into it.
            expectMessage(filbo::str::sheetExists);
            namer.ok();
            namer.type(filbo::sheets::newName, "Power");
            namer.ok();
        });
        // Choosing the entry for a new sheet in the list is what opens the naming dialog, so that
        // dialog's answers are queued above this line.
        user.choose(filbo::sheets::names, loadString(filbo::str::newSheetEntry));
        user.ok();
    });
    chooseCommand(ID_SHEET);
    EXPECT_EQ(getLayerName(getCurrentSheet()), "Power");
}

} // namespace
} // namespace torvane::test
