// The keywords of the typed commands and how a line is matched against them.
#include "common/commands/commands.hpp"
#include "common/commands/ids.hpp"

#include "common/help/help.hpp"
#include "platform/mollet/mollet.hpp"

#include <algorithm>

namespace torvane::inline commands {
namespace {

// Whether a keyword takes the rest of the line. A line that does not fit is not reported as an
// error but treated as something to select.
enum class Argument { refused, optional, needed };

struct Keyword {
    // In capitals, since the typed word is raised to capitals before a comparison that heeds case.
    std::string_view name;
    EventId event;
    HelpContext helpPage;
    Argument argument;
};

// The order decides what an abbreviation means: F is FIND, and V and VI are VIEW.
constexpr Keyword keywords[] = {
    {"ANGLE", EV_CMD_ANGLE, HelpTopic::angle, Argument::optional},
    {"CONNECTION", EV_CMD_CONNECTION, HelpTopic::connection, Argument::refused},
    {"DESELECT", EV_CMD_DESELECT, HelpTopic::deselect, Argument::refused},
    {"FIND", EV_CMD_FIND, HelpTopic::find, Argument::needed},
    {"FIX", EV_CMD_FIX, HelpTopic::fix, Argument::optional},
    {"GRID", EV_CMD_GRID, HelpTopic::grid, Argument::needed},
    {"LAYER", EV_CMD_LAYER, HelpTopic::layer, Argument::optional},
    {"HELP", EV_CMD_HELP, HelpTopic::typedCommands, Argument::optional},
    {"MIRROR", EV_CMD_MIRROR, HelpTopic::mirror, Argument::refused},
    {"NECK", EV_CMD_NECK, HelpTopic::neck, Argument::refused},
    {"OPTIMISE", EV_CMD_OPTIMISE, HelpTopic::optimise, Argument::refused},
    {"PADS", EV_CMD_PADS, HelpTopic::pads, Argument::refused},
    {"ROTATE", EV_CMD_ROTATE, HelpTopic::rotate, Argument::optional},
    {"SELECT", EV_CMD_SELECT, HelpTopic::select, Argument::needed},
    {"UNFIX", EV_CMD_UNFIX, HelpTopic::unfix, Argument::optional},
    {"VIEW", EV_CMD_VIEW, HelpTopic::view, Argument::optional},
    {"VIA", EV_CMD_VIA, HelpTopic::via, Argument::optional},
    {"WIDTH", EV_CMD_WIDTH, HelpTopic::width, Argument::optional},
    {"ZERO", EV_CMD_ZERO, HelpTopic::zero, Argument::refused},
    {"?", EV_CMD_HELP, HelpTopic::typedCommands, Argument::optional},
};

constexpr std::string_view blanks = " \t";

// The typed text must be the beginning of a name, not the other way round: ANG finds ANGLE, but
// ANGLES finds nothing. The first match in the table wins, so FIX must be typed in full, as FI
// already means FIND.
const Keyword* findKeyword(std::string_view abbreviation)
{
    for (const Keyword& keyword : keywords)
        if (keyword.name.starts_with(abbreviation))
            return &keyword;
    return nullptr;
}

} // namespace

bool processCommand(EventRecord& event)
{
    // An object of its own that must outlive the views below, since they point into its
    // characters.
    const auto typed = argumentOf<std::string>(event);
    const std::string_view line = trimBlanks(typed, TextEnds::start, blanks);
    // Without a blank the search gives npos, so the word is the whole line and the rest is empty.
    const std::string_view word = line.substr(0, line.find_first_of(blanks));
    const std::string_view rest = trimBlanks(line.substr(word.size()), TextEnds::start, blanks);

    const Keyword* keyword = findKeyword(toUpper(word));
    // GRID alone lacks its needed argument and MIRROR 5 has one that is refused, so both go whole
    // to the selection, as does R12, which begins no keyword.
    if (!keyword || keyword->argument == (rest.empty() ? Argument::needed : Argument::refused)) {
        sendEvent(EV_CMD_SELECT, std::string{line});
        return true;
    }
    // HELP and ? share this event, which is answered below instead of being sent.
    if (keyword->event != EV_CMD_HELP) {
        sendEvent(keyword->event, std::string{rest});
        return false;
    }
    const Keyword* topic = rest.empty() ? keyword : findKeyword(rest);
    if (topic)
        showHelpTopic(topic->helpPage);
    return topic == nullptr;
}

} // namespace torvane::inline commands
