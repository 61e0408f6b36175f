// Starting the program, and the face that it wears for each type of design.

#include "common/errors/errors.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/palmor/palmor.hpp"
#include "shell/filbo/ids.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

using Start = UnstartedProgramTest;

// A failed ASSERT_TRUE leaves only this helper, not the test that called it, so the test then goes
// on without the file.
void copyDefaults(const std::string& extension, const std::string& name)
{
    ASSERT_TRUE(copyFile(getProgramPath() + "defaults/defaults." + extension, pathOf(name)));
}

TEST_F(Start, OpensTheNamedDesignAndAddsItsExtension)
{
    // The name holds a space and is given to start without its extension, so the path expected
    // below shows that both were dealt with.
    copyDefaults("pcb", "my board.pcb");
    start({"-enableDev", "my board"});
    EXPECT_EQ(getDesignName(), pathOf("my board.pcb"));
    EXPECT_TRUE(isCommandEnabled(ID_RECENT_1));
}

TEST_F(Start, ReportsAMissingFileAndStartsOnANewBoard)
{
    // Set up before start, since the message appears while the program is starting.
    expectMessage(HasSubstr("absent.pcb"));
    start({"absent.pcb"});
    EXPECT_EQ(getDesignType(), DesignType::Pcb);
    EXPECT_NE(GUIgetActiveGraphicsWindow(), Window::none);
}

TEST_F(Start, RefusesASchematicWithoutTheDeveloperMode)
{
    copyDefaults("scm", "a.scm");
    // Any text will do here; the design type below shows that the schematic was not opened.
    expectMessage(_);
    start({"a.scm"});
    EXPECT_EQ(getDesignType(), DesignType::Pcb);

    // The check runs while the dialog is up, so it must be registered before ID_NEW is chosen. It
    // fails if either of the two types is enabled.
    expectDialog("FILBO_NEW_DESIGN", [](DialogUser user) {
        EXPECT_FALSE(user.enabled(filbo::newdesign::schematic) || user.enabled(filbo::newdesign::symbol));
        user.cancel();
    });
    chooseCommand(ID_NEW);
}

TEST_F(Start, MenusFollowTheTypeOfDesign)
{
    start();
    // Apart from ID_LAYERS, each absent command is the present one of another row, so a command
    // that had vanished from every menu would not pass unnoticed.
    const struct {
        DesignType type;
        EventId present;
        EventId absent;
    } cases[] = {{DesignType::Schematic, ID_SHEET, ID_RULE_CHECK},
                 {DesignType::Component, ID_ADD_PIN, ID_SHEET},
                 {DesignType::Symbol, ID_SYMBOL_LIBRARY, ID_LAYERS},
                 {DesignType::DocSymbol, ID_ADD_ORIGIN, ID_ADD_PIN},
                 {DesignType::Pcb, ID_RULE_CHECK, ID_ADD_ORIGIN}};
    for (const auto& [type, present, absent] : cases) {
        // The program keeps running from row to row, so each menu must also replace the one before
        // it.
        startNewDesign(type);
        EXPECT_EQ(getDesignType(), type);
        EXPECT_TRUE(isCommandInMenu(present)) << present;
        EXPECT_FALSE(isCommandInMenu(absent)) << absent;
        EXPECT_TRUE(isToolDown(ID_POINTER));
        EXPECT_EQ(checkInvariants(), "");
    }
}

TEST_F(Start, TheClipboardTargetStaysTickedInAnotherTypesMenu)
{
    start();
    EXPECT_TRUE(isCommandChecked(ID_CLIP_TO_MEMORY));
    // Chosen before the new design, so that the tick has to survive the change of menu.
    chooseCommand(ID_CLIP_TO_FILE);
    startNewDesign(DesignType::Component);
    EXPECT_TRUE(isCommandChecked(ID_CLIP_TO_FILE));
    EXPECT_FALSE(isCommandChecked(ID_CLIP_TO_MEMORY));
    // Puts back the target that was ticked at the start.
    chooseCommand(ID_CLIP_TO_MEMORY);
}

TEST_F(Start, TheHelpMenuShowsItsPages)
{
    start();
    const std::pair<EventId, const char*> pages[] = {
        {ID_HELP_CONTENTS, "/index.html"}, {ID_HELP_TOOLS, "/1.html"},     {ID_HELP_MENUS, "/501.html"},
        {ID_HELP_KEYS, "/8001.html"},      {ID_HELP_TYPED, "/13001.html"}, {ID_HELP_GLOSSARY, "/11001.html"}};
    // Only the end of the address is compared, so the folder that holds the pages does not matter.
    for (const auto& [command, page] : pages) {
        chooseCommand(command);
        EXPECT_THAT(helpPageShown(), EndsWith(page));
    }
    expectDialog("About_Torvane");
    chooseCommand(ID_ABOUT);
}

} // namespace
} // namespace torvane::test
