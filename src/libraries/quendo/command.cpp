// The parts list command and its options.
#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/pivrel/pivrel.hpp"
#include "common/reports/reports.hpp"
#include "ids.hpp"
#include "platform/gui/gui.hpp"
#include "quendo.hpp"

namespace torvane::quendo {
namespace {

// Runs the parts list command from its dialogs to the finished reports. partsList asks for the
// choices, has producePartsList write both reports to temporary files, and passes each to
// processReport with its own options. The choices outlive the command, so the dialogs open with
// the previous settings. An existing error report is dealt with before the list is made, as the
// user may still refuse to replace it.
constexpr int longestComment = 255;

struct Choices {
    // The list and the error report have separate options, both starting with a copy to a file of
    // the default name.
    ReportOptions list{.copy = true, .fileName = loadString(str::listFileName)};
    ReportOptions errors{.copy = true, .fileName = loadString(str::errorsFileName)};
    bool listNames = true;
    std::string comment;
};

/// `browsed` becomes the file that the user has agreed to replace while browsing.
void editOptions(Window owner, Choices& choices, std::string& browsed)
{
    const HelpScope help{HelpTopic::options};
    const auto open = [&](Dialog dialog) {
        setChecked(dialog, options::viewErrors, choices.errors.view);
        setChecked(dialog, options::copyErrors, choices.errors.copy);
        setChecked(dialog, options::listNames, choices.listNames);
        setText(dialog, options::errorsFile, choices.errors.fileName);
        limitText(dialog, options::comment, longestComment);
        setText(dialog, options::comment, choices.comment);
    };
    const auto browse = [&](Dialog dialog) {
        const auto path = getFileName(dialog, {.title = str::browseTitle,
                                               .initialName = getText(dialog, options::errorsFile),
                                               .defaultExtension = "REP",
                                               .types = {{str::errorFiles, "*.ERR"}},
                                               .save = true});
        if (!path)
            return;
        // Noted at once, so that clearErrorsFile does not ask a second time about a file already
        // agreed to.
        browsed = *path;
        setText(dialog, options::errorsFile, *path);
        // Choosing a file implies that a copy is wanted, so the box is ticked for the user.
        setChecked(dialog, options::copyErrors, true);
    };
    const auto readComment = [&](Dialog dialog) { choices.comment = getText(dialog, options::comment); };
    const auto accept = [&](Dialog dialog) {
        // The order is that of the fields: view, copy, file name.
        choices.errors = {isChecked(dialog, options::viewErrors), isChecked(dialog, options::copyErrors),
                          getText(dialog, options::errorsFile)};
        choices.listNames = isChecked(dialog, options::listNames);
        endDialog(dialog, true);
    };
    if (!runDialog("QUENDO_OPTIONS", owner,
                   {.opened = open,
                    .accepted = accept,
                    .on = {clicked(options::browse, browse), changed(options::comment, readComment)}}))
        reportLastError();
}

/// Makes way for the copy of the error report, or turns the copy off.
bool clearErrorsFile(ReportOptions& errors, const std::string& browsed)
{
    // There are three outcomes: present, absent, or no value when the check itself failed, which
    // ends the command. With the copy off the file is not looked at.
    const auto exists = errors.copy ? fileExists(errors.fileName) : false;
    if (!exists) {
        reportLastError();
        return false;
    }
    // The name must equal the browsed one exactly to skip the question; a name typed afterwards is
    // asked about.
    if (*exists && (errors.fileName == browsed || overWriteFile(errors.fileName)))
        deleteFile(errors.fileName);
    else if (*exists)
        errors.copy = false;
    // Refusing to overwrite turns off the copy but lets the command go on.
    return true;
}

bool askForChoices(Choices& choices)
{
    // Lives as long as the report dialog, since the options may be opened more than once from it.
    std::string browsed;
    // Cancelling here short-circuits the rest, so no file is deleted.
    return displayReportDialog(GUIgetMainWindow(), str::title, HelpTopic::partsList, choices.list,
                               [&](Dialog dialog) { editOptions(dialog, choices, browsed); }) &&
           clearErrorsFile(choices.errors, browsed);
}

} // namespace

bool partsList(EventRecord&)
{
    static Choices choices;
    // The mode is shared state that another caller may have set to the console.
    setPromptMode(PromptMode::dialog);
    const TempFile list;
    const TempFile errors;
    // Giving up is no failure of the command, so it returns true as well.
    if (!askForChoices(choices) || !producePartsList(list.path, errors.path, choices.listNames, choices.comment))
        return true;
    // A report that could not be written leaves no file, hence the test before each.
    if (isFilePresent(list.path))
        processReport(list.path, choices.list);
    if (isFilePresent(errors.path))
        processReport(errors.path, choices.errors);
    return true;
}

} // namespace torvane::quendo
