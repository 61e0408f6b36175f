// Sorts the design's components by part, and asks about those that have none.
#include "counting.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/utility/utility.hpp"
#include "database/stromel/stromel.hpp"
#include "ids.hpp"
#include "platform/gui/gui.hpp"
#include "quendo.hpp"

#include <algorithm>
#include <iostream>

namespace torvane::quendo {
namespace {

// Groups the names of the design's components by part name. countParts walks the components once,
// sets aside those without a part, then asks for each of these in a dialog or on the console, as
// the shared promptMode says. An empty answer stops the count and discards the result.
PromptMode promptMode = PromptMode::dialog;

// Both give an empty name when the user gives up.

std::string askInDialog(const std::string& component)
{
    const HelpScope help{HelpTopic::partName};
    // The caller may be showing an hourglass while the parts are counted, which would be wrong
    // over a question.
    const CursorScope arrow{Cursor::arrow};
    std::string part;
    // Trimming makes a name of blanks count as empty, so OK stays disabled for it.
    const auto typed = [](Dialog dialog) { return std::string{trimmed(getText(dialog, question::partName))}; };
    const auto enableOk = [&](Dialog dialog) { enableControl(dialog, okButton, !typed(dialog).empty()); };
    const auto open = [&](Dialog dialog) {
        setText(dialog, question::component, component);
        limitText(dialog, question::partName, NameLength::part);
        enableOk(dialog);
    };
    const auto accept = [&](Dialog dialog) {
        part = typed(dialog);
        endDialog(dialog, true);
    };
    if (!runDialog("QUENDO_GET_PART_NAME", GUIgetMainWindow(),
                   {.opened = open, .accepted = accept, .on = {changed(question::partName, enableOk)}}))
        reportLastError();
    // Still empty unless the dialog was accepted, which is how cancelling shows.
    return part;
}

std::string askOnConsole(const std::string& component)
{
    std::cout << tsprintfNT("Please supply part name for component %s", component) << std::endl;
    std::string line;
    std::getline(std::cin, line);
    const std::string_view words = trimmed(line);
    // Only the first word counts: "AB12 spare" gives AB12. With no blank the search gives npos,
    // and the length limit applies. An empty line or the end of input gives an empty name.
    return std::string{words.substr(0, std::min<std::size_t>(words.find_first_of(" \t"), NameLength::part))};
}

void sortNames(std::vector<std::string>& names)
{
    std::ranges::stable_sort(names, [](const auto& a, const auto& b) { return compareCompNames(a, b) < 0; });
}

} // namespace

void setPromptMode(PromptMode mode)
{
    promptMode = mode;
}

std::optional<PartUses> countParts()
{
    PartUses uses;
    std::vector<std::string> withoutPart;
    for (const Handle component : each(nextSymbolItem, ItemClass::Component)) {
        const Handle part = getSymbolPartIndex(ItemClass::Component, component);
        // The map entry is made only for a component with a part, so every entry holds at least
        // one name.
        std::vector<std::string>& names = part == none ? withoutPart : uses[getPartName(part)];
        names.push_back(getSymbolNameText(ItemClass::Component, component));
    }
    // Sorted first so that the questions come in order.
    sortNames(withoutPart);
    for (const std::string& component : withoutPart) {
        const std::string part = promptMode == PromptMode::dialog ? askInDialog(component) : askOnConsole(component);
        if (part.empty())
            return {};
        // A typed name that is already in use joins that part's components.
        uses[part].push_back(component);
    }
    // Sorting has to wait for the answers, which were added at the end: C2, C10 and then C5 must
    // become C2, C5, C10.
    for (auto& [part, names] : uses)
        sortNames(names);
    return uses;
}

} // namespace torvane::quendo
