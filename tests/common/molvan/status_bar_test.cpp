// The status bar, with the typed commands and the help that it leads to.
#include "common/commands/commands.hpp"
#include "common/help/help.hpp"
#include "common/help/tables.hpp"
#include "common/molvan/molvan.hpp"
#include "platform/catalogue/templates.hpp"
#include "platform/gui/puppet.hpp"
#include "support/user/user.hpp"

namespace torvane::test {
namespace {

// The hooks capture nothing, so they record what they receive in this shared list.
std::vector<std::pair<EventId, std::string>> commandsSent;

struct StatusBar : WindowTest {
    StatusBar()
    {
        EXPECT_TRUE(initHelp() && createStatusBar());
        // A typed line arrives as one event, which processCommand turns into a command event. The
        // hooks below catch that second event, so both are needed for a line to end up in the
        // list.
        hookEvent(EV_TYPED_COMMAND, Window::any, processCommand);
        // Relies on the command identifiers from EV_CMD_FIX to EV_CMD_WIDTH being consecutive. A
        // command outside that range would go unrecorded.
        for (EventId id = EV_CMD_FIX; id <= EV_CMD_WIDTH; ++id)
            hookEvent(id, Window::any, [](EventRecord& event) {
                commandsSent.emplace_back(event.id, argumentOf<std::string>(event));
                return false;
            });
    }
};

TEST_F(StatusBar, ALineTypedInTheWindowBecomesItsCommand)
{
    // A line that does not fit a command in full becomes a selection of the whole text. "G 10"
    // sets the grid, but "GRID" and "R12" are taken as names to select, and "zero 5" is selected
    // because zero takes no argument. Command words match in either case, surplus blanks are
    // dropped, and the argument keeps its case, as "Ic1" shows. A lone space is a command of its
    // own.
    const struct {
        const char* line;
        EventId event;
        const char* argument;
    } cases[] = {
        {"G 10", EV_CMD_GRID, "10"},       {"GRID", EV_CMD_SELECT, "GRID"},
        {"zero", EV_CMD_ZERO, ""},         {"zero 5", EV_CMD_SELECT, "zero 5"},
        {"FINDX", EV_CMD_SELECT, "FINDX"}, {" f  Ic1", EV_CMD_FIND, "Ic1"},
        {"vi", EV_CMD_VIEW, ""},           {"via", EV_CMD_VIA, ""},
        {"R", EV_CMD_ROTATE, ""},          {"R12", EV_CMD_SELECT, "R12"},
        {" ", EV_CMD_ANGLE, ""},
    };
    for (const auto& [line, event, argument] : cases) {
        // Emptied for each case, so that the check below also catches a line that sends two
        // commands.
        commandsSent.clear();
        typeLine(line);
        EXPECT_THAT(commandsSent, ElementsAre(Pair(event, argument))) << line;
        EXPECT_EQ(statusText(StatusItem::commandLine), "");
    }
}

TEST_F(StatusBar, EscapeDropsAHalfTypedLine)
{
    pressKey("G");
    // Compared without regard to case, since the test does not settle which case the key press
    // gives.
    EXPECT_THAT(statusText(StatusItem::commandLine), StrCaseEq("G"));
    pressKey("Esc");
    EXPECT_EQ(statusText(StatusItem::commandLine), "");
    EXPECT_THAT(commandsSent, IsEmpty());
}

TEST_F(StatusBar, HelpShowsACommandsPageUntilTheProgramCloses)
{
    // This form opens no page and is not taken for a selection either, as the empty command list
    // below confirms. The question mark is what opens the page.
    typeLine("help grid");
    EXPECT_EQ(helpPageShown(), "");
    typeLine("? GRID");
    EXPECT_THAT(helpPageShown(), EndsWith("torvane/13004.html"));
    EXPECT_THAT(commandsSent, IsEmpty());
    sendEvent(EV_APP_CLOSING);
    EXPECT_EQ(helpPageShown(), "");
}

TEST_F(StatusBar, TheHelpIndexDecidesWhichContextsHavePages)
{
    // The entry is stored under the name passed to loadHelpIndex followed by "helpIndex", so
    // "TEST" finds it and "NONE" does not.
    templates::data(DataType::helpIndex, "TESThelpIndex", packHelpIndex({{13001, 13004, "torvane"}}, "torvane"));
    EXPECT_FALSE(loadHelpIndex("NONE"));
    ASSERT_TRUE(loadHelpIndex("TEST"));
    const HelpScope outer{13004};
    {
        // The inner scope hides the outer one until it is destroyed. Context 13005 has no entry in
        // the index, so help falls back to the index page; once the block ends, 13004 is in force
        // again and has its own page.
        const HelpScope inner{13005};
        showHelpInContext();
        EXPECT_THAT(helpPageShown(), EndsWith("index.html"));
    }
    showHelpInContext();
    EXPECT_THAT(helpPageShown(), EndsWith("13004.html"));
}

TEST_F(StatusBar, MenuHelpStandsInForThePromptUntilTheMenuCloses)
{
    constexpr StringId saveHelp = 65002;
    templates::strings({{saveHelp, "Saves the design"}});
    templates::data(DataType::menuHelp, "TESTMENUHELP", packMenuHelp({{ID_SAVE, saveHelp}}));
    ASSERT_TRUE(loadMenuHelp("TESTMENUHELP"));
    // Delivers a menu highlight as the main window would receive it, and returns what the prompt
    // then shows.
    const auto highlight = [](EventId command, int flags) {
        EventRecord event{.id = EV_MENU_HIGHLIGHT, .argument = command, .window = GUIgetMainWindow(), .word = flags};
        deliverEvent(event);
        return statusText(StatusItem::prompt);
    };
    sendEvent(EV_SHOW_PROMPT_TEXT, "Pick a pin");
    EXPECT_EQ(highlight(ID_SAVE, 0), "Saves the design");
    // A command without help text blanks the prompt to a single space, not to an empty string.
    EXPECT_EQ(highlight(ID_OPEN, 0), " ");
    // The prompt set before the menu opened was kept all along, and closing the menu brings it
    // back.
    EXPECT_EQ(highlight(0, menuClosed), "Pick a pin");
    sendEvent(EV_SHOW_PROMPT, 0);
    EXPECT_EQ(statusText(StatusItem::prompt), " ");
}

TEST_F(StatusBar, NamedFieldsKeepTheirOrderLimitAndLock)
{
    sbSetText(StatusField::viaCode, "via");
    // Names match in either case, and a field keeps its place in the bar whatever the order in
    // which the texts are set: grid comes before via although it was set later.
    sbSetText("GRID", "grid");
    sbInsertField("New", "new", StatusField::neckState);
    // With no field called "absent" to go in front of, the new one goes to the front of the bar.
    sbInsertField("First", "first", "absent");
    EXPECT_EQ(statusText(StatusItem::namedFields), "first||grid||new||via");

    // While locked, changes are stored but not displayed. The bar shows its old texts until
    // sbUnlock brings all of them out together.
    sbLock();
    sbDelField("new");
    sbSetText("First");
    // Fields 12 to 18 have no text and merely use up places. 19 still gets one and shows after the
    // unlock, while 20 is past the limit and is dropped.
    for (int number = 12; number <= 20; ++number)
        sbAddField(std::to_string(number), number >= 19 ? std::to_string(number) : "");
    EXPECT_EQ(statusText(StatusItem::namedFields), "first||grid||new||via");
    sbUnlock();
    EXPECT_EQ(statusText(StatusItem::namedFields), "grid||via||19");
}

/// Fills every named field, and gives their texts.
std::vector<std::string> fillNamedFields()
{
    // Listed in the order in which the bar shows them, because the tests compare the returned
    // texts element by element.
    const std::pair<std::string_view, std::string> fields[] = {
        {StatusField::grid, "Grid: 25.0"},      {StatusField::layer, "Layer: Top Copper"},
        {StatusField::width, "Width: Power"},   {StatusField::startNode, "U4 14"},
        {StatusField::endNode, "J2 1"},         {StatusField::netName, "Net: VCC"},
        {StatusField::neckState, "Full width"}, {StatusField::viaCode, "Via: Via 40/20"},
    };
    std::vector<std::string> texts;
    for (const auto& [name, text] : fields) {
        sbSetText(name, text);
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> shown(int item)
{
    return puppet::shownToolText(puppet::statusBar(), item);
}

TEST_F(StatusBar, ItsTextsShowOnOneLineWholeWhereThereIsRoomAndShortenedWhereNot)
{
    const std::vector<std::string> texts = fillNamedFields();
    const std::string prompt = "Click to add a corner, double-click to finish, Esc to cancel";
    sendEvent(EV_SHOW_PROMPT_TEXT, prompt.c_str());
    drawAbsCoordString("4075.0  2375.0");
    drawUnitsString("thou");

    // The prompt needs about a third of this width and the named fields about a half.
    resizeGraphicsWindow({1260, 700});
    settle();
    EXPECT_THAT(shown(StatusItem::prompt), ElementsAre(prompt));
    EXPECT_THAT(shown(StatusItem::namedFields), ElementsAreArray(texts));

    resizeGraphicsWindow({600, 500});
    settle();
    const std::vector<std::string> narrow = shown(StatusItem::namedFields);
    // Has to stop the test on an empty list: back() would be undefined there, and size() - 1 would
    // wrap round.
    ASSERT_THAT(narrow, SizeIs(AllOf(Gt(0U), Lt(texts.size()))));
    for (std::size_t part = 0; part + 1 < narrow.size(); ++part)
        EXPECT_EQ(narrow[part], texts[part]);
    // The last field that fits may be whole or cut short, depending on the font's widths.
    EXPECT_THAT(narrow.back(), AnyOf(texts[narrow.size() - 1], EndsWith("…")));
    EXPECT_THAT(shown(StatusItem::prompt), ElementsAre(EndsWith("…")));
}

TEST_F(StatusBar, ALongPromptGivesWayToTheFieldsBesideIt)
{
    const std::vector<std::string> texts = fillNamedFields();
    std::string prompt;
    // Four sentences of 79 characters make a prompt of 316.
    for (int sentence = 0; sentence < 4; ++sentence)
        prompt += "Click where the next corner goes, or double-click to finish the outline there. ";
    sendEvent(EV_SHOW_PROMPT_TEXT, prompt.c_str());
    drawAbsCoordString("4075.0  2375.0");
    drawUnitsString("thou");

    // The prompt alone is wider than the window; the other fields need about two thirds of it.
    resizeGraphicsWindow({1260, 700});
    settle();
    savePicture(puppet::statusBar(), "status_bar_long_prompt");
    // The fields stay whole, so the prompt alone bears the shortening.
    EXPECT_THAT(shown(StatusItem::namedFields), ElementsAreArray(texts));
    EXPECT_THAT(shown(StatusItem::absolute), ElementsAre("4075.0  2375.0"));
    EXPECT_THAT(shown(StatusItem::units), ElementsAre("thou"));
    EXPECT_THAT(shown(StatusItem::prompt), ElementsAre(AllOf(StartsWith("Click"), EndsWith("…"))));
}

} // namespace
} // namespace torvane::test
