// Shows lines of text in a resizable list, and saves them on request.
#include "common/errors/browser.hpp"

#include "common/errors/browser_ids.hpp"
#include "common/errors/errors.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::inline errors {
namespace {

SaveNameRoutine askSaveName = nullptr;

void saveLines(Dialog dialog, std::span<const std::string> lines)
{
    const auto path = askSaveName(dialog, browserText::saveTitle, "rep", browserText::reportFiles, "*.rep");
    if (!path && getLastError() == SystemError::none)
        return;
    std::string content;
    for (const std::string& line : lines)
        content += line + '\n';
    if (!path || !replaceFile(*path, content))
        reportLastError();
}

} // namespace

bool browseErrors(Window owner, std::string_view caption, std::span<const std::string> lines)
{
    const auto fill = [&](Dialog dialog) {
        setCaption(dialog, caption);
        enableControl(dialog, browser::save, askSaveName != nullptr);
        for (const std::string& line : lines)
            addRow(dialog, browser::lines, line);
    };
    const auto result = runDialog("ERROR_LIST", owner,
                                  {.opened = fill,
                                   .cancelled = [](Dialog dialog) { endDialog(dialog, 1); },
                                   .on = {clicked(browser::save, [&](Dialog dialog) { saveLines(dialog, lines); })},
                                   .closed = [](Dialog dialog) { endDialog(dialog, 0); }});
    if (!result)
        reportLastError();
    return result == 1;
}

bool browseFile(Window owner, std::string_view caption, const std::string& path)
{
    File file = openTextFile(path, FileMode::read);
    if (!file) {
        reportLastError();
        return false;
    }
    std::vector<std::string> lines;
    for (std::string line; readTextFile(file, line);)
        lines.push_back(line);
    if (getLastError() != SystemError::endOfFile)
        reportLastError();
    browseErrors(owner, caption, lines);
    return true;
}

bool viewFile(const std::string& path)
{
    return browseFile(GUIgetMainWindow(), "View File", path);
}

void setSaveNameRoutine(SaveNameRoutine routine)
{
    askSaveName = routine;
}

} // namespace torvane::inline errors
