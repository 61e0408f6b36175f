// Out to the router, and back into the design.
#include "cycle.hpp"

#include "ids.hpp"

#include "archive/qpx/qpx.hpp"
#include "automation/recon/recon.hpp"
#include "common/dyn/pcbqpx.hpp"
#include "common/dyn/qpxpcb.hpp"
#include "common/errors/errors.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/catalogue/catalogue.hpp"
#include "platform/gui/gui.hpp"
#include "platform/hovrel/events.hpp"
#include "platform/palmor/palmor.hpp"
#include "router/jxfqpx/jxfqpx.hpp"
#include "router/qpxjxf/qpxjxf.hpp"

namespace torvane::vembric {
namespace {

// Archives the design, has the router work on an interchange file made from it, and rebuilds the
// design from the archive with the result added. The caller holds the path and the archive between
// writeRouterFile and mergeRouterResult. A rebuild empties the design first, so a safety copy is
// taken before it and read back if the transfer fails. The last system error is shared state that
// many steps clear, so that a stale one is not reported later. Setting DEBUG_QPX, to whatever
// value, also dumps the archives as text.
bool isDebugging()
{
    return std::getenv("DEBUG_QPX") != nullptr;
}

/// Where a copy that cannot be read back is kept: beside the design, under a name that no file has yet.
std::string keptCopyName(const std::string& designName)
{
    constexpr int mostTries = 100;
    FileName name = decomposeFileName(getFullFileName(designName.empty() ? "untitled.pcb" : designName));
    const std::string base = name.base + "-unmerged";
    // For board.pcb this tries board-unmerged.pcb, then board-unmerged-2.pcb, and so on up to 100.
    for (int serial = 1; serial <= mostTries; ++serial) {
        name.base = serial == 1 ? base : tsprintfNT("%s-%d", base, serial);
        // If it cannot be told whether a file exists, the name counts as taken, so nothing is
        // overwritten.
        if (const std::string path = composeFileName(name); !fileExists(path).value_or(true))
            return path;
    }
    return {};
}

/// Moves the copy out of the temporary folder, which goes with the process, and says where it is.
void keepSafetyCopy(const SafetyCopy& copy)
{
    // Fetched first, because the file operations below may replace the last error.
    const std::string reason = getLastErrorString();
    std::string kept = keptCopyName(copy.name);
    // The temporary copy is deleted only once it has been copied; otherwise it stays and the
    // message gives its own path.
    if (kept.empty() || !copyFile(copy.path, kept))
        kept = copy.path;
    else
        deleteFile(copy.path);
    setLastError(SystemError::none);
    const std::string message = formatString(str::designKept, kept);
    errorMessageBox(GUIgetMainWindow(), reason.empty() ? message : reason + '\n' + message);
}

/// The design has no name while it is not whole, so that Save cannot write a part of it over the user's file.
bool rebuildDesign(vos::VosEntity archive)
{
    // Without a copy the design is not touched at all.
    const std::optional<SafetyCopy> copy = makeSafetyCopy();
    if (!copy) {
        reportAnyError();
        return false;
    }
    // Guards run in reverse order, so after a failure the design is restored before the event is
    // posted.
    const Finally announce{[] { postEvent(EV_DESIGN_LOADED); }};
    Finally restore{[&] { restoreDesign(*copy); }};
    resetDesign();
    if (!dynTransferQPXintoPCB(archive, isDebugging()))
        return false;
    recon::reconnectDesign();
    putDesignName(copy->name);
    // The guard reads the copy, so it has to be dismissed before the copy is deleted.
    restore.dismiss();
    deleteFile(copy->path);
    return true;
}

/// The frame is hidden, and a minimised dialog that cannot be closed stands in for it.
void waitInDialog(Window frame, Process editor)
{
    const auto open = [&](Dialog dialog) {
        setWindowIcon(dialog, waitingIcon);
        showWindow(frame, false);
        startDialogTimer(dialog, pollMilliseconds);
    };
    const auto poll = [&](Dialog dialog) {
        if (getExitCode(editor))
            endDialog(dialog, true);
    };
    // OK and Cancel do nothing, so the dialog ends only when the timer finds that the editor has
    // exited.
    const auto ignore = [](Dialog) {};
    runDialog("VEMBRIC_WAITING", frame,
              {.opened = open, .accepted = ignore, .cancelled = ignore, .idle = minimiseWindow, .timer = poll});
    showWindow(frame);
}

bool waitForEditor(Process editor)
{
    const Window frame = GUIgetMainWindow();
    if (isWindowsNT()) {
        minimiseWindow(frame);
        waitUntil([&] { return getExitCode(editor).has_value(); });
        restoreWindow(frame);
    } else {
        waitInDialog(frame, editor);
    }
    // An exit code that is absent or other than 0 counts as failure.
    const bool succeeded = getExitCode(editor) == 0;
    if (!succeeded)
        displayError(frame, str::routerFailed);
    return succeeded;
}

/// A missing or empty output means that nothing changed.
bool keepOutput(const std::string& output, const std::string& interchangeFile)
{
    if (!isFilePresent(output))
        return true;
    const auto content = readWholeFile(output);
    // Replacing the interchange file lets the next batch run start from this run's result.
    if (content && (content->empty() || replaceFile(interchangeFile, *content)))
        return true;
    reportAnyError();
    return false;
}

} // namespace

std::optional<SafetyCopy> makeSafetyCopy()
{
    SafetyCopy copy{makeTempFile(), getDesignName(), getDesignStatus()};
    if (writeDesign(copy.path))
        return copy;
    // A write that failed may have left nothing to delete, and the reason is the write's.
    const SavedError reason = saveLastError();
    deleteFile(copy.path);
    restoreLastError(reason);
    return {};
}

// If the copy cannot be read, it is kept for the user and not deleted.
bool restoreDesign(const SafetyCopy& copy)
{
    if (!readDesign(copy.path)) {
        keepSafetyCopy(copy);
        return false;
    }
    putDesignName(copy.name);
    putDesignStatus(copy.status);
    deleteFile(copy.path);
    return true;
}

// Clears the error after showing it, so a second call stays silent.
void reportAnyError()
{
    if (getLastError() != SystemError::none)
        reportLastError();
    setLastError(SystemError::none);
}

// A design board.pcb gives board.jxf for "jxf", and one without a name gives untitled.jxf.
std::string designFileWith(std::string_view extension)
{
    const std::string name = getDesignName();
    return setFileNameExtension(name.empty() ? "untitled" : name, extension);
}

// An empty root means failure, which has then been reported here, so callers just return.
qem::Root archiveDesign()
{
    setLastError(SystemError::none);
    dynOutputAllQPX();
    vos::VosEntity root;
    if (dynTransferPCBtoQPX(root))
        return qem::Root{root};
    reportAnyError();
    return {};
}

void dumpArchive(vos::VosEntity archive, const std::string& path)
{
    if (isDebugging())
        replaceFile(path, qem::formText(qpx::getQPXdataModel(), archive));
}

// Sets the path even when it fails, so a caller that keeps the path must clear it. The archive is
// handed back because the merge needs it. A file that failed halfway is deleted.
bool writeRouterFile(std::string& path, qem::Root& archive)
{
    path = getFullFileName(designFileWith("jxf"));
    archive = archiveDesign();
    if (!archive)
        return false;
    dumpArchive(archive, "nollet1.tmp");
    const StringId failure = qpxjxf::writeQPXtoJXF(archive, path);
    if (failure != 0) {
        deleteFile(path);
        displayError(GUIgetMainWindow(), failure);
    }
    setLastError(SystemError::none);
    return failure == 0;
}

bool mergeRouterResult(const std::string& path, vos::VosEntity archive)
{
    OXUinitBrowser();
    const StringId failure = jxfqpx::addJXFtoQPX(archive, path);
    dumpArchive(archive, "nollet2.tmp");
    // Only failures in this range get a message box; the error list is opened in either case.
    if (failure >= AbortCode::tokenTooLong && failure <= AbortCode::badVersion)
        displayError(GUIgetMainWindow(), failure);
    // The design is rebuilt only if the whole file was added to the archive.
    const bool merged = failure == 0 && rebuildDesign(archive);
    OXUbrowseErrorList(GUIgetMainWindow(), loadString(str::messagesCaption));
    setLastError(SystemError::none);
    return merged;
}

bool startRouteEditor(const RouterRun& run)
{
    // Declared first and so run last, after the process has been stopped and the temporary files
    // have gone out of scope.
    const Finally clearError{[] { setLastError(SystemError::none); }};
    const bool interactive = run.strategy == Strategy::interactive;
    const TempFile output, status;
    NewProcess router{run.program, {run.interchangeFile}};
    // The interactive editor gets just the interchange file. A batch run also names its commands,
    // output and status, so its result arrives in a separate file.
    if (!interactive)
        router.arguments = {"-rcf", run.commandFile, run.interchangeFile, output.path, status.path};
    const auto process = startProcess(router);
    if (!process) {
        errorMessageBox(GUIgetMainWindow(), formatString(str::cannotStart, run.program, getLastErrorString()));
        return false;
    }
    // Covers every way out from here, such as a report that is not accepted while the router still
    // runs.
    const Finally stop{[&] { stopProcess(*process); }};
    if (interactive)
        return waitForEditor(*process);
    // Unless the report is accepted, the output is ignored and the interchange file keeps the
    // results of earlier runs.
    return runRouterReport(run, *process, status.path) == ReportResult::accepted &&
           keepOutput(output.path, run.interchangeFile);
}

} // namespace torvane::vembric
