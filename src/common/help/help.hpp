// Help pages by context, and the one-line help of the menus. Each library names its own contexts; the page of context N
// is data/help/torvane/N.html.
#pragma once

#include "platform/base/base.hpp"

#include <string_view>

namespace torvane::inline help {

inline constexpr HelpContext noHelpContext = 0;

/// Makes F1 and the Help buttons work, and closes the viewer when the program ends.
bool initHelp();

/// Pushes the current context and makes this one current. Most callers want `HelpScope`.
HelpContext setHelpContext(HelpContext context);
/// Pops the context; with nothing pushed there is none.
void resetHelpContext();
HelpContext getHelpContext();

/// Makes a context current until the scope ends.
struct [[nodiscard]] HelpScope : Pinned {
    explicit HelpScope(HelpContext context) { setHelpContext(context); }
    ~HelpScope() { resetHelpContext(); }
};

/// What the window layer calls for every Help button and for F1: help in the current context.
void handleHelpMessage();
void showHelpInContext();
void showHelpContents();
/// Shows one context's page and leaves the current context as it is.
void showHelpTopic(HelpContext context);

/// Loads the resource named by the prefix and "helpIndex", which says what help file serves each context.
bool loadHelpIndex(std::string_view prefix);

/// Loads the table of menu commands and their help strings.
bool loadMenuHelp(std::string_view resourceName);
/// Shows a command's help in a field of the status bar, whose prompt is kept until the flags are `menuClosed`.
void showMenuHelp(int menuFlags, int command, Window statusBar, int field);

} // namespace torvane::inline help
