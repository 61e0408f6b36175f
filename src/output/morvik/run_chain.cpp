// One run: the front end, the device's check, its back end, the port and the report.
#include "common/dyn/back_ends.hpp"
#include "common/dyn/selvar.hpp"
#include "output/morvik/driver.hpp"

namespace torvane::morvik {
namespace {

/// By `Device`.
constexpr StringId reportTitles[] = {str::printerReport, str::penPlotReport, str::photoPlotReport, str::ncDrillReport,
                                     str::dxfReport};

/// Shows what a check has found. A run that failed it can only be cancelled.
bool confirmCheck(Window owner, const std::string& path, bool passed)
{
    File file = openTextFile(path, FileMode::read);
    if (!file)
        return false;
    const auto open = [&](Dialog dialog) {
        for (std::string line; readTextFile(file, line);)
            addRow(dialog, checking::lines, line);
        enableControl(dialog, okButton, passed);
    };
    const auto answer = runDialog("MORVIK_CHECK_CONTINUE", owner,
                                  {.opened = open, .closed = [&](Dialog dialog) { endDialog(dialog, passed); }});
    return answer && (*answer == okButton || fail(OutputError::cancelled));
}

bool writeDrawing(Window owner, const PPselections& run, const std::string& drawing)
{
    const TempFile table;
    bool complete = false;
    return dynPlotterFrontEnd(run, drawing, table.path, complete) &&
           (run.runType != RunType::DrillDrawing || confirmCheck(owner, table.path, complete));
}

bool checkDevice(Window owner, Device device, const std::string& drawing)
{
    if (device != Device::PhotoPlotter && device != Device::NcDrill)
        return true;
    const TempFile findings;
    bool passed = false;
    const auto check = device == Device::PhotoPlotter ? dynSymbolCheck : dynNcDrillCheck;
    return check(drawing, findings.path, passed) && confirmCheck(owner, findings.path, passed);
}

bool runBackEnd(Device device, const std::string& drawing, const std::string& output)
{
    idfSetFileName(drawing);
    switch (device) {
    case Device::Printer: return dynWindowsBackEnd();
    case Device::PenPlotter: return dynPenPlotterBackEnd(drawing, output);
    case Device::PhotoPlotter: return dynPhotoPlotterBackEnd();
    case Device::NcDrill: return dynNcdBackEnd(drawing, output);
    case Device::Dxf: return dynDxfBackEnd();
    }
    return fail(SystemError::invalidParameter);
}

bool produce(Window owner, PPselections& run)
{
    const TempFile drawing;
    const TempFile passing;
    const std::string output = hasFlag(run.output, OutputTo::file) ? run.outputFile : passing.path;
    if (run.device == Device::PhotoPlotter)
        run.photoPlotter->outputFile = output;
    if (run.device == Device::Dxf)
        run.dxf->outputFile = output;
    if (!writeDrawing(owner, run, drawing.path) || !checkDevice(owner, run.device, drawing.path) ||
        !runBackEnd(run.device, drawing.path, output))
        return false;
    if (!hasFlag(run.output, OutputTo::port))
        return true;
    // A temporary output is gone after the run: only a file that stays is offered for sending again.
    if (hasFlag(run.output, OutputTo::file))
        run.spoolFile = output;
    return sendSpoolFile(owner, run, output);
}

} // namespace

void runChain(Window owner, PPselections& selections, const ReportOptions* report)
{
    if (!initPPreport(report, reportTitles[static_cast<int>(selections.device)]))
        return reportLastError();
    // Without a reason, the user has closed the printer's own dialog.
    if (!produce(owner, selections) && getLastError() != SystemError::none)
        reportLastError();
    if (!outputPPreport(report))
        reportLastError();
}

} // namespace torvane::morvik
