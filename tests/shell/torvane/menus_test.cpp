// Every entry of every menu, in each type of design: chosen and then cancelled wherever it asks, it must answer in some
// way that the user can see, and leave the design sound.

#include "common/molvan/molvan.hpp"
#include "display/vistrel/vistrel.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/gui/dialog_puppet.hpp"
#include "platform/gui/puppet.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

/// What the user could have seen of a command.
struct Sight {
    std::vector<std::string> statusBar;
    std::string help;
    DesignType type = DesignType::NoDesign;
    std::string design;
    bool modified = false;
    std::vector<bool> ticks;
    std::vector<bool> toolsDown;
    std::vector<bool> entriesEnabled;
    Pixels picture;
    /// An empty design looks the same wherever the view goes, but its scroll bars move.
    DsPoint viewCentre;
    int viewScale = 0;

    bool operator==(const Sight&) const = default;
};

Sight look(const std::vector<EventId>& commands)
{
    Sight sight{.statusBar = {statusText(StatusItem::prompt), statusText(StatusItem::namedFields)},
                .help = helpPageShown(),
                .type = getDesignType(),
                .design = getDesignName(),
                .modified = getDesignStatus().modified,
                .picture = pictureOf(),
                .viewCentre = getDisCurrentView().centre,
                .viewScale = getDisCurrentView().scaleMul};
    for (const EventId command : commands) {
        sight.ticks.push_back(isCommandChecked(command));
        sight.toolsDown.push_back(isToolDown(command));
        sight.entriesEnabled.push_back(isCommandEnabled(command));
    }
    return sight;
}

/// A point in the window, but some pixels away from its middle, so that centring on it moves the view.
DsPoint offCentre()
{
    constexpr int pixels = 20;
    const Window window = GUIgetActiveGraphicsWindow();
    const DsPoint middle = getDisCurrentView().centre;
    DsPoint point = middle;
    for (Length step = 10'000_thou; step > 0; step /= 2) {
        point = {middle.x + step, middle.y + step};
        if (vistrel::isPointOnScreen(point) &&
            vistrel::dsuToClient(window, point).x - vistrel::dsuToClient(window, middle).x < 10 * pixels)
            break;
    }
    return point;
}

/// Cancels whatever a command asks, and counts what it asked and notes the messages it showed.
struct CancellingUser {
    int asked = 0;
    std::vector<std::string> shown;
    const ValueScope<decltype(puppet::hooks().dialogShown)> dialogs{
        puppet::hooks().dialogShown, [this](Dialog dialog, const std::string&) {
            ++asked;
            return [dialog] {
                if (!puppet::clickButton(dialog, cancelButton))
                    puppet::closeWindow(dialog);
            };
        }};
    const ValueScope<decltype(puppet::hooks().answerMessage)> messages{
        puppet::hooks().answerMessage, [this](std::string_view text, const std::vector<Answer>& offered) {
            ++asked;
            shown.emplace_back(text);
            for (const Answer refusal : {Answer::cancel, Answer::no})
                if (std::ranges::find(offered, refusal) != offered.end())
                    return refusal;
            return offered.front();
        }};
    const ValueScope<decltype(puppet::hooks().chooseFiles)> files{
        puppet::hooks().chooseFiles, [this](const FileRequest&) -> std::optional<FileChoice> {
            ++asked;
            return std::nullopt;
        }};
};

class EveryMenuEntry : public ProgramTest, public WithParamInterface<DesignType> {};

TEST_P(EveryMenuEntry, AnswersAndLeavesTheDesignSound)
{
    // Exit leaves the program. The others show nothing here: a fresh paint of the same picture, Save and Reload of an
    // unchanged design, the recent file that is open, a picture put on the clipboard, the clipboard already chosen.
    const EventId unseen[] = {ID_EXIT, ID_REFRESH, ID_SAVE, ID_RELOAD, ID_RECENT_1, ID_GRAB_WINDOW, ID_CLIP_TO_MEMORY};
    if (GetParam() == DesignType::Pcb)
        openFile(getProgramPath() + "samples/sample.pcb");
    else
        startNewDesign(GetParam());

    const std::vector<EventId> commands = puppet::menuCommands();
    int tried = 0;
    for (const EventId command : commands) {
        if (!isCommandEnabled(command) || isToolDown(command) || std::ranges::find(unseen, command) != std::end(unseen))
            continue;
        movePointer(offCentre());
        const std::string entry = puppet::menuEntry(command)->text;
        const Sight before = look(commands);
        CancellingUser user;
        chooseCommand(command);
        const bool answered = user.asked > 0 || look(commands) != before;
        pressKey("Esc");
        settle();
        EXPECT_TRUE(answered) << entry << " did nothing that shows";
        // A command whose code or dialog cannot be found answers too, but with a message that it is missing.
        EXPECT_THAT(user.shown, Each(Not(Truly(tellsOfAMissingPart)))) << entry;
        EXPECT_EQ(checkInvariants(), "") << "after " << entry;
        ASSERT_FALSE(hasProgramEnded()) << entry;
        ASSERT_EQ(getDesignType(), GetParam()) << entry << " left the design although it was cancelled";
        ++tried;
    }
    EXPECT_GT(tried, 30);
}

INSTANTIATE_TEST_SUITE_P(Types, EveryMenuEntry,
                         Values(DesignType::Pcb, DesignType::Component, DesignType::DocSymbol, DesignType::Schematic,
                                DesignType::Symbol));

} // namespace
} // namespace torvane::test
