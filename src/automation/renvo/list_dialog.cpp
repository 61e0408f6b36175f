// The Rename by List command.

#include "dialog_parts.hpp"
#include "ids.hpp"

#include "common/errors/errors.hpp"
#include "common/pivrel/pivrel.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::renvo {
namespace {

using namespace byList;

// Lets the user type a rename list or pick a file, and runs the renaming on it. Both sources end
// as a path in one request, so the code that reads the list does not need to know which was used.
// The request belongs to the command and outlives the dialog, whose handlers fill it in by
// reference. Just the side is remembered for the next run.
Side lastSide = Side::both;

struct ListRequest {
    std::string path = loadString(str::defaultListFile);
    // Belongs to the request so that the typed list still exists when it is read, after the dialog
    // has closed.
    TempFile typedFile;
    RenameFilter filter;
};

void enableSource(Dialog dialog)
{
    const bool isTyped = isChecked(dialog, typed);
    enableControls(dialog, {typedList, listLabel}, isTyped);
    enableControls(dialog, {fileName, browse}, !isTyped);
}

void showRequest(Dialog dialog, const ListRequest& request)
{
    setChecked(dialog, typed, true);
    setText(dialog, fileName, request.path);
    showFilter(dialog, selectedOnly, {lastSide});
    // Has to follow the check mark, which it reads, and to come before the focus, so that the
    // field is enabled by then.
    enableSource(dialog);
    focusControl(dialog, typedList);
}

void chooseFile(Dialog dialog, ListRequest& request)
{
    const auto path = getFileName(dialog, {.title = str::browseTitle,
                                           .initialName = request.path,
                                           .defaultExtension = "DAT",
                                           .types = {{str::listFiles, "*.dat"}, {str::allFiles, "*"}}});
    // Without a chosen file the earlier path stays.
    request.path = path.value_or(request.path);
    setText(dialog, fileName, request.path);
}

void takeRequest(Dialog dialog, ListRequest& request)
{
    if (isChecked(dialog, typed)) {
        // The user types only the entries; the start and end lines that readEntries insists on are
        // put around them here. If the file cannot be written, the dialog stays open with the
        // typed text in it.
        if (!replaceFile(request.typedFile.path,
                         tsprintfNT("%s\n%s\n%s\n", listStart, getText(dialog, typedList), listEnd)))
            return reportLastError();
        request.path = request.typedFile.path;
    }
    request.filter = readFilter(dialog, selectedOnly);
    lastSide = request.filter.side;
    endDialog(dialog, true);
}

} // namespace

bool multipleRename(EventRecord&)
{
    ListRequest request;
    if (runRenameDialog("MULTIPLE_RENAME_DIALOG", HelpTopic::byList,
                        {.opened = [&](Dialog dialog) { showRequest(dialog, request); },
                         .accepted = [&](Dialog dialog) { takeRequest(dialog, request); },
                         .on = {clicked(typed, enableSource), clicked(fromFile, enableSource),
                                clicked(browse, [&](Dialog dialog) { chooseFile(dialog, request); })}}))
        renameAndSummarise(
            [&](const std::string& reportPath) { return doMultipleRename(request.path, reportPath, request.filter); });
    return true;
}

} // namespace torvane::renvo
