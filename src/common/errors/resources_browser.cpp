// The text browser's dialog.
#include "common/errors/browser_ids.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::inline errors {
namespace {

using namespace templates;

// Supplies the text browser's strings and its dialog, which browser.cpp opens by the name
// ERROR_LIST. The list's width is the same constant that limits the length of a broken row.
const Contribution contribution{[] {
    strings({
        {browserText::reportFiles, "Report files (*.rep)"},
        {browserText::saveTitle, "Save Report"},
    });
    dialog("ERROR_LIST", "Messages",
           column(list(browser::lines, browser::lineLength, 28).with(Style::fixedPitch),
                  buttons(ok(), button(browser::save, "&Save..."))));
}};

} // namespace
} // namespace torvane::inline errors
