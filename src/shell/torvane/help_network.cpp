// The Help menu's pages.

#include "shell.hpp"

#include "common/help/help.hpp"

namespace torvane::shell {
namespace {

template <void show()>
bool showPage(EventRecord&)
{
    show();
    return true;
}

template <HelpContext topic>
bool showTopic(EventRecord&)
{
    showHelpTopic(topic);
    return true;
}

// clang-format off
constexpr Row rows[] = {
    {always, ID_HELP_CONTENTS, nullptr, showPage<showHelpContents>,          stay},
    {always, ID_HELP_CONTEXT,  nullptr, showPage<showHelpInContext>,         stay},
    {always, ID_HELP_TOOLS,    nullptr, showTopic<HelpTopic::tools>,         stay},
    {always, ID_HELP_MENUS,    nullptr, showTopic<HelpTopic::menus>,         stay},
    {always, ID_HELP_KEYS,     nullptr, showTopic<HelpTopic::keys>,          stay},
    {always, ID_HELP_TYPED,    nullptr, showTopic<HelpTopic::typedCommands>, stay},
    {always, ID_HELP_GLOSSARY, nullptr, showTopic<HelpTopic::glossary>,      stay},
};
// clang-format on

} // namespace

void declareHelpMenu(Network network)
{
    onEvent(network, rows);
}

} // namespace torvane::shell
