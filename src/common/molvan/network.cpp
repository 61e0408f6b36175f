// The status bar's network: prompts, menu help and the command line.
#include "common/help/help.hpp"
#include "common/molvan/bar.hpp"
#include "common/molvan/molvan.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::inline molvan {
namespace {

constexpr std::string_view lineEnd = "\r\n";

struct PromptState {
    std::optional<std::string> keptPrompt;
    bool typing = false;
} state;

bool keepPrompt(EventRecord&)
{
    state.keptPrompt = GUIgetToolTextStr(statusBar(), StatusItem::prompt);
    return true;
}

bool restorePrompt(EventRecord&)
{
    return state.keptPrompt && showInStatusItem(StatusItem::prompt, *state.keptPrompt);
}

bool explainMenuEntry(EventRecord& event)
{
    showMenuHelp(event.word, argumentOf<int>(event), statusBar(), StatusItem::prompt);
    return true;
}

bool showPrompt(EventRecord& event)
{
    const StringId prompt = argumentOf<int>(event);
    return showInStatusItem(StatusItem::prompt, prompt == 0 ? std::string_view{} : loadString(prompt));
}

bool showPromptText(EventRecord& event)
{
    return showInStatusItem(StatusItem::prompt, argumentOf<std::string>(event));
}

void showCommandLine(bool shown, std::string_view text)
{
    state.typing = shown;
    GUIsetToolText(statusBar(), StatusItem::commandLine, text);
    showToolField(statusBar(), StatusItem::prompt, !shown);
    showToolField(statusBar(), StatusItem::commandLine, shown);
}

bool isTypingFocused()
{
    return hasToolFieldFocus(statusBar(), StatusItem::commandLine);
}

bool startTyping(EventRecord& event)
{
    const auto character = static_cast<char>(argumentOf<int>(event));
    if (character == '\r' || isTypingFocused())
        return false;
    showCommandLine(true, {&character, 1});
    focusToolField(statusBar(), StatusItem::commandLine);
    return true;
}

void endTyping()
{
    if (!state.typing)
        return;
    showCommandLine(false, {});
    focusWindow(GUIgetMainWindow());
}

bool followCommandLine(EventRecord& event)
{
    if (event.word == FieldNotice::focusLost) {
        // Notices are queued, so this one may concern the line before.
        if (!isTypingFocused())
            endTyping();
        return true;
    }
    std::string line = GUIgetToolTextStr(statusBar(), StatusItem::commandLine);
    if (line.ends_with(lineEnd)) {
        line.resize(line.size() - lineEnd.size());
        // A second notice, met while the command runs, must not find a finished line again.
        GUIsetToolText(statusBar(), StatusItem::commandLine, line);
        const Finally finish{endTyping};
        sendEvent(EV_TYPED_COMMAND, line);
    }
    return true;
}

constexpr Row rows[] = {
    // from event                guard    action             to
    {0, EV_SAVE_PROMPT, nullptr, keepPrompt, stay},          {0, EV_RESTORE_PROMPT, nullptr, restorePrompt, stay},
    {0, EV_MENU_HIGHLIGHT, nullptr, explainMenuEntry, stay}, {0, EV_SHOW_PROMPT, nullptr, showPrompt, stay},
    {0, EV_SHOW_PROMPT_TEXT, nullptr, showPromptText, stay}, {0, EV_CHARACTER, nullptr, startTyping, stay},
    {0, EV_COMMAND_FIELD, nullptr, followCommandLine, stay},
};

} // namespace

void declareStatusNetwork(Network network)
{
    onEvent(network, rows);
}

} // namespace torvane::inline molvan
