// The router's own dialog: any job, on all nets and layers of one file.
#include "ids.hpp"
#include "jobs.hpp"

#include "common/errors/errors.hpp"
#include "common/oxu/oxu.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/gui.hpp"
#include "router/nollet/nollet.hpp"

namespace torvane::nollet {
namespace {

using enum JobKind;
// The order is that of the list's rows and of the strings from firstJobName on. Changing one means
// changing all, as chosenKind indexes this by row.
constexpr JobKind jobKinds[] = {simple,         singlePass, ripUpAndRetry,    JobKind::smooth, JobKind::mitre,
                                JobKind::widen, check,      JobKind::unroute, nothing};
// Upper limits for the typed numbers: passes run from 1 to 10, the other two from 0 to 99.
constexpr int mostPasses = 10;
constexpr int greatestNumber = 99;

// What the dialog's handlers share. The stopping flag is set by one handler while runChosenJob is
// still at work in another, and the failed flag outlives the dialog to become part of the result.
struct Editing {
    std::string path;
    jxf::Document document;
    Job job;
    bool stopping = false;
    bool failed = false;
};

// Runs the work and turns a failure into a message naming the file and the reason. A code of 0
// means success, and the message string needs places for both texts.
bool tryFile(Window owner, const std::string& path, StringId message, Callback<void()> work)
{
    const StringId code = runTrapped(work);
    if (code != 0)
        errorMessageBox(owner, formatString(message, path, loadString(code)));
    return code == 0;
}

JobKind chosenKind(Dialog dialog)
{
    // A negative row, as when nothing is selected, counts as the first job.
    return jobKinds[std::max(getSelectedRow(dialog, router::job), 0)];
}

// Sets which fields apply to the chosen job. It also decides what gets checked, since readNumber
// skips a disabled field.
void enableFor(Dialog dialog, bool running)
{
    const JobKind kind = chosenKind(dialog);
    enableControls(dialog, {router::job, router::run, okButton}, !running);
    enableControl(dialog, router::stop, running);
    enableControl(dialog, router::passes, !running && (kind == singlePass || kind == ripUpAndRetry));
    enableControl(dialog, router::mostRipped, !running && kind == ripUpAndRetry);
    enableControl(dialog, router::smoothingPasses, !running && (kind == ripUpAndRetry || kind == JobKind::smooth));
}

void show(Dialog dialog, const Editing& editing)
{
    setText(dialog, router::file, fileNameOf(editing.path));
    // The string numbers must be consecutive. Each row carries its job's letter as data, by which
    // the row is then selected.
    for (StringId name = str::firstJobName; const JobKind kind : jobKinds)
        addRow(dialog, router::job, loadString(name++), static_cast<int>(kind));
    selectRowByData(dialog, router::job, static_cast<int>(editing.job.kind));
    setNumber(dialog, router::passes, editing.job.passes);
    setNumber(dialog, router::mostRipped, editing.job.mostRipped);
    setNumber(dialog, router::smoothingPasses, editing.job.smoothingPasses);
    // Comes last because it reads the selected row.
    enableFor(dialog, false);
}

// Gives false only after telling the user and selecting the field. The number is changed only by a
// valid entry: 11 passes are refused and the former number stays.
bool readNumber(Dialog dialog, ControlId field, int least, int most, int& number)
{
    if (!isControlEnabled(dialog, field))
        return true;
    if (const auto typed = parseInteger(trimmed(getText(dialog, field))); typed && *typed >= least && *typed <= most) {
        number = *typed;
        return true;
    }
    errorMessageBox(dialog, formatString(str::badNumber, least, most));
    selectField(dialog, field);
    return false;
}

void runChosenJob(Dialog dialog, Editing& editing)
{
    Job& job = editing.job;
    job.kind = chosenKind(dialog);
    // Stops at the first bad field, so the user gets one message at a time.
    if (!readNumber(dialog, router::passes, 1, mostPasses, job.passes) ||
        !readNumber(dialog, router::mostRipped, 0, greatestNumber, job.mostRipped) ||
        !readNumber(dialog, router::smoothingPasses, 0, greatestNumber, job.smoothingPasses))
        return;
    const auto say = [&](std::string_view line) {
        scrollToRow(dialog, router::progress, addRow(dialog, router::progress, line));
    };
    int pass = 0;
    const auto passEnded = [&](const Totals& totals) {
        constexpr double perInch = 10000;
        // The length comes in ten-thousandths of an inch, so 25000 is shown as 2.5.
        say(formatString(str::progress, ++pass, totals.open, totals.vias, totals.tracks, totals.length / perInch));
        if (job.kind == check)
            say(formatString(str::errorsFound, totals.errors));
    };
    // The job runs inside a button's handler, so messages are handled only when it asks whether to
    // stop. Without the pumping here, a click on the stop button could not take effect until the
    // job was over.
    const auto stopped = [&] {
        pumpDialog(dialog);
        return editing.stopping;
    };
    // Cleared first, or a run after a stopped one would end at once.
    editing.stopping = false;
    // As messages are handled during the job, the run and OK buttons must be disabled, or a second
    // job or a save could start on the half-changed document.
    enableFor(dialog, true);
    say(getText(dialog, router::job));
    // The status records are dropped here. The job changes only the document in memory; the file
    // is written on OK.
    runJob(editing.document, job, {[](const std::string&) {}, passEnded, stopped});
    say(loadString(editing.stopping ? str::stopped : str::finished));
    enableFor(dialog, false);
}

} // namespace

bool runRouterDialog(std::string path)
{
    if (path.empty()) {
        const auto choice = runFileDialog(Window::none, {.title = loadString(str::chooseFile),
                                                         .defaultExtension = "jxf",
                                                         .filters = {{loadString(str::fileType), "*.jxf"}}});
        // Backing out of the file choice is no failure.
        if (!choice)
            return true;
        path = choice->paths.front();
    }
    Editing editing{path};
    if (!tryFile(Window::none, path, str::cannotRead, [&] { jxf::readJxfDocument(path, editing.document); }))
        return false;

    // The dialog closes even if writing fails. tryFile has then told the user, and the flag makes
    // the whole call give false.
    const auto save = [&](Dialog dialog) {
        editing.failed =
            !tryFile(dialog, path, str::cannotWrite, [&] { jxf::writeJxfDocument(path, editing.document); });
        endDialog(dialog, true);
    };
    // This can arrive from the pumping within a running job, so the job is told to stop as well.
    const auto leave = [&](Dialog dialog) {
        editing.stopping = true;
        endDialog(dialog, false);
    };
    const auto result = runDialog("NOLLET_ROUTER", Window::none,
                                  {.opened = [&](Dialog dialog) { show(dialog, editing); },
                                   .accepted = save,
                                   .cancelled = leave,
                                   .on = {selected(router::job, [](Dialog dialog) { enableFor(dialog, false); }),
                                          clicked(router::run, [&](Dialog dialog) { runChosenJob(dialog, editing); }),
                                          clicked(router::stop, [&](Dialog) { editing.stopping = true; })}});
    if (!result)
        reportLastError();
    return result && !editing.failed;
}

} // namespace torvane::nollet
