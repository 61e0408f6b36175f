// The design's title.

#include "design_files.hpp"

namespace torvane::filbo {

bool changeDesignTitle(EventRecord& event)
{
    const HelpScope help{HelpTopic::title};
    const auto show = [](Dialog dialog) {
        setText(dialog, title::words, getDesignTitle());
        focusControl(dialog, title::words);
        putCaretAtEnd(dialog, title::words);
    };
    const auto store = [](Dialog dialog) {
        putDesignTitle(getText(dialog, title::words));
        endDialog(dialog, true);
    };
    if (!runDialog("FILBO_SET_TITLE", event.window, {.opened = show, .accepted = store}))
        reportLastError();
    return true;
}

} // namespace torvane::filbo
