// The keywords of the typed commands and how a line is matched against them.
#include "common/commands/commands.hpp"

#include "common/help/help.hpp"
#include "platform/mollet/mollet.hpp"

#include <algorithm>

namespace torvane::inline commands {
namespace {

enum class Argument { refused, optional, needed };

struct Keyword {
    std::string_view name;
    EventId event;
    HelpContext helpPage;
    Argument argument;
};

// The order decides what an abbreviation means: F is FIND, and V and VI are VIEW.
constexpr Keyword keywords[] = {
    {"ANGLE", EV_CMD_ANGLE, 13018, Argument::optional},
    {"CONNECTION", EV_CMD_CONNECTION, 13002, Argument::refused},
    {"DESELECT", EV_CMD_DESELECT, 13017, Argument::refused},
    {"FIND", EV_CMD_FIND, 13016, Argument::needed},
    {"FIX", EV_CMD_FIX, 13003, Argument::optional},
    {"GRID", EV_CMD_GRID, 13004, Argument::needed},
    {"LAYER", EV_CMD_LAYER, 13005, Argument::optional},
    {"HELP", EV_CMD_HELP, 13001, Argument::optional},
    {"MIRROR", EV_CMD_MIRROR, 13006, Argument::refused},
    {"NECK", EV_CMD_NECK, 13007, Argument::refused},
    {"OPTIMISE", EV_CMD_OPTIMISE, 13014, Argument::refused},
    {"PADS", EV_CMD_PADS, 13008, Argument::refused},
    {"ROTATE", EV_CMD_ROTATE, 13015, Argument::optional},
    {"SELECT", EV_CMD_SELECT, 13009, Argument::needed},
    {"UNFIX", EV_CMD_UNFIX, 13010, Argument::optional},
    {"VIEW", EV_CMD_VIEW, 13013, Argument::optional},
    {"VIA", EV_CMD_VIA, 13011, Argument::optional},
    {"WIDTH", EV_CMD_WIDTH, 13019, Argument::optional},
    {"ZERO", EV_CMD_ZERO, 13012, Argument::refused},
    {"?", EV_CMD_HELP, 13001, Argument::optional},
};

constexpr std::string_view blanks = " \t";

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
    const auto typed = argumentOf<std::string>(event);
    const std::string_view line = trimBlanks(typed, TextEnds::start, blanks);
    const std::string_view word = line.substr(0, line.find_first_of(blanks));
    const std::string_view rest = trimBlanks(line.substr(word.size()), TextEnds::start, blanks);

    const Keyword* keyword = findKeyword(toUpper(word));
    if (!keyword || keyword->argument == (rest.empty() ? Argument::needed : Argument::refused)) {
        sendEvent(EV_CMD_SELECT, std::string{line});
        return true;
    }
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
