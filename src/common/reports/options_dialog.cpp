// Asks where a report is to go, and sends it there.
#include "common/errors/browser.hpp"
#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/pivrel/pivrel.hpp"
#include "common/reports/ids.hpp"
#include "common/reports/reports.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::inline reports {
namespace {

struct Choice {
    ReportOptions& options;
    std::string fileName = options.fileName;
    bool overwriteConfirmed = false; ///< The file dialog has already asked.
};

void browseForFile(Dialog dialog, Choice& choice)
{
    const HelpScope help{HelpTopic::reportFile};
    const auto path = getFileName(dialog, {.title = str::browseTitle,
                                           .initialName = choice.fileName,
                                           .defaultExtension = "REP",
                                           .types = {{str::reportFiles, "*.REP"}},
                                           .save = true});
    choice.fileName = path.value_or(choice.options.fileName);
    choice.overwriteConfirmed = path.has_value();
    setText(dialog, destination::fileName, choice.fileName);
    if (path)
        setChecked(dialog, destination::copy, true);
}

/// Makes way for the copy, if the user agrees. A file chosen with Browse is deleted only here, at OK, so that
/// Cancel leaves it where it was.
bool clearCopyFile(Dialog dialog, const Choice& choice)
{
    if (choice.fileName.empty()) {
        displayError(dialog, str::noFileName);
        return false;
    }
    const auto exists = fileExists(choice.fileName);
    if (exists == true && !choice.overwriteConfirmed && !overWriteFile(choice.fileName))
        return false;
    if (exists.has_value() && (!*exists || deleteFile(choice.fileName)))
        return true;
    reportLastError();
    return false;
}

void acceptChoice(Dialog dialog, Choice& choice)
{
    const bool view = isChecked(dialog, destination::view);
    const bool copy = isChecked(dialog, destination::copy);
    if (!view && !copy) {
        displayError(dialog, str::noDestination);
    } else if (!copy || clearCopyFile(dialog, choice)) {
        choice.options = {view, copy, choice.fileName};
        endDialog(dialog, 1);
    }
}

} // namespace

bool displayReportDialog(Window owner, std::string_view caption, HelpContext helpContext, ReportOptions& options,
                         const DialogRoutine& moreOptions)
{
    const HelpScope help{helpContext};
    Choice choice{options};
    const auto show = [&](Dialog dialog) {
        if (!caption.empty())
            setCaption(dialog, caption);
        enableControl(dialog, destination::options, moreOptions != nullptr);
        setChecked(dialog, destination::view, options.view);
        setChecked(dialog, destination::copy, options.copy);
        setText(dialog, destination::fileName, options.fileName);
    };
    const auto result =
        runDialog("REPORTS_REPORT", owner,
                  {.opened = show,
                   .accepted = [&](Dialog dialog) { acceptChoice(dialog, choice); },
                   .on = {clicked(destination::browse, [&](Dialog dialog) { browseForFile(dialog, choice); }),
                          clicked(destination::options, moreOptions)}});
    if (!result)
        reportLastError();
    return result == 1;
}

bool displayReportDialog(Window owner, StringId caption, HelpContext helpContext, ReportOptions& options,
                         const DialogRoutine& moreOptions)
{
    return displayReportDialog(owner, loadString(caption), helpContext, options, moreOptions);
}

bool overWriteFile(std::string_view path)
{
    return messageBox(GUIgetMainWindow(), formatString(str::overwriteQuestion, path), loadString(str::overwriteCaption),
                      MessageIcon::question, MessageButtons::yesNo) == Answer::yes;
}

void processReport(const std::string& path, const ReportOptions& options)
{
    const bool copyFailed = options.copy && !copyFile(path, options.fileName);
    const SavedError reason = saveLastError();
    if (options.view)
        viewFile(path);
    if (copyFailed) {
        restoreLastError(reason);
        reportLastError();
    }
}

} // namespace torvane::inline reports
