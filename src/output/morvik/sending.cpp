// Sends a spool file to the plotter's port, directly or through the spooler.
#include "output/morvik/driver.hpp"
#include "output/sernak/sernak.hpp"
#include "output/spooler/spooler.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/gui/processes.hpp"
#include "platform/palmor/palmor.hpp"

namespace torvane::morvik {
namespace {

using sernak::Handshake;
using spooler::SpoolResult;

// Carries the outcome from the event to the report: `sendThroughSpooler` presets it,
// `plotSpoolerEvent` overwrites it and `reportSpoolerResult` reads it.
SpoolResult spoolerResult = SpoolResult::sent;

// The device must have a plotter, as its code is read without a test for null. Anything but a pen
// plotter keeps the Photo handshake.
sernak::PlotterLink linkFor(PPselections& run)
{
    sernak::PlotterLink link{run.port, Handshake::Photo, {}, plotterOf(run)->code};
    if (run.device == Device::PenPlotter) {
        link.handshake = run.penPlotter->language == PlotterLanguage::Hpgl ? Handshake::Hpgl : Handshake::Houston;
        link.stepLetter = houstonStepLetter(*run.penPlotter);
    }
    return link;
}

bool sendDirectly(const std::string& path, sernak::PlotterLink& link)
{
    return showMorvikessProgressDialog([&](Dialog) {
        updateMorvikessStage(str::outputSpool);
        File file = openFile(path, FileMode::read);
        const auto size = file ? getFileSize(file) : std::nullopt;
        // A file that did not open has no size, so the port is not touched for it.
        if (!size || !sernak::openPlotterLink(link))
            return false;
        // Lets a wait on the port end: once the user cancels, it gives false and leaves
        // `cancelled` as the error.
        link.port->keepWaiting = [] { return !isProcessDlgCancelled() || fail(OutputError::cancelled); };
        setMorvikessProgressMax(*size);
        return sernak::initialisePlotter(link) && sernak::sendToPlotter(link, file, updateMorvikessProgress);
    });
}

void warn(Window owner, const std::string& text)
{
    messageBox(owner, text, loadString(str::outputSpool), MessageIcon::warning);
}

void reportSpoolerResult(Window owner, std::string_view portName)
{
    switch (spoolerResult) {
    case SpoolResult::sent: return;
    case SpoolResult::cancelled: return reportError(OutputError::cancelled);
    case SpoolResult::noDevice:
    case SpoolResult::noStep: return warn(owner, loadString(str::badSwitches));
    case SpoolResult::noFile: return warn(owner, loadString(str::noSpoolFile));
    case SpoolResult::noPort:
    case SpoolResult::sendFailed:
    case SpoolResult::timedOut: return warn(owner, formatString(str::portFailed, describePort(portName)));
    // Takes `crashed`, and also an exit code that has no case here, since `plotSpoolerEvent` turns
    // any number into a result.
    default: return reportError(SystemError::unknownFileFailure);
    }
}

void sendThroughSpooler(Window owner, const std::string& path, const sernak::PlotterLink& link)
{
    // The spooler adds an extension to a name without one, as the temporary files are; so such a file goes as a copy.
    const bool bare = fileNameOf(path).find('.') == std::string::npos && isFilePresent(path);
    const std::string name = bare ? makeTempFile() + ".SPL" : getFullFileName(path);
    if (bare && !copyFile(path, name))
        return reportLastError();
    // Runs on each return below, thus after the spooler has ended or failed to start. A file that
    // was not bare is the caller's own and stays.
    const Finally dropCopy{[&] { return bare && deleteFile(name); }};

    NewProcess spooler{.program = getProgramPath() + "spooler", .arguments = {name, link.portName}};
    if (link.handshake == Handshake::Houston)
        spooler.arguments.insert(spooler.arguments.end(), {"-HI", "-I" + link.stepLetter});
    else
        spooler.arguments.emplace_back(link.handshake == Handshake::Hpgl ? "-HP" : "-PH");
    flushProfile();
    const auto process = startProcess(spooler);
    if (!process)
        return warn(owner, loadString(str::noSpooler));
    std::optional<int> exitCode;
    // Tests whether there is a code, not its value, so an exit code of 0 ends the wait too.
    waitUntil([&] { return exitCode || (exitCode = getExitCode(*process)); });
    // Set before the event, so that a result stored by the event replaces it. If none is stored,
    // the run is reported as a failure.
    spoolerResult = SpoolResult::crashed;
    sendEvent(EV_SPOOLER_RESULT, *exitCode);
    reportSpoolerResult(owner, link.portName);
}

} // namespace

// On Windows NT the result tells whether the sending worked. Through the spooler it is true even
// after a failure, which has by then been shown to the user.
bool sendSpoolFile(Window owner, PPselections& selections, const std::string& path)
{
    sernak::PlotterLink link = linkFor(selections);
    if (isWindowsNT())
        return sendDirectly(path, link);
    sendThroughSpooler(owner, path, link);
    return true;
}

bool plotSpoolerEvent(int result)
{
    spoolerResult = SpoolResult{result};
    return result != 0;
}

} // namespace torvane::morvik
