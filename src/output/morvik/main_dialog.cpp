// The dialog from which a run, or the sending of a spool file, is started.
#include "output/morvik/driver.hpp"
#include "output/morvik/placement.hpp"

namespace torvane::morvik {
namespace {

// Runs the dialog that starts a run or the sending of a spool file. It works on the caller's
// selections directly, so what its buttons have changed stays even if this dialog is cancelled.
// After a device or a spool file has been chosen, refresh brings the controls into line with the
// selections. OK on a run first goes through confirmRun, which asks about doubtful settings and
// the output file; a spool file skips that.
struct RunNames {
    StringId name;
    HelpContext help;
};

/// By `RunType`.
constexpr RunNames runNames[] = {
    {str::artwork, HelpTopic::artwork},       {str::ncDrill, HelpTopic::ncDrill},
    {str::checkPlot, HelpTopic::checkPlot},   {str::drillDrawing, HelpTopic::drillDrawing},
    {str::powerPlane, HelpTopic::powerPlane}, {str::outputSpool, HelpTopic::outputSpool},
};

constexpr std::size_t longestToolFileName = 4;

void refresh(Dialog dialog, const PPselections& run)
{
    // An empty name means there is no usable device, so options, report, placement and OK are all
    // disabled until one is set up.
    const bool described = !run.deviceName.empty();
    const bool toPort = hasFlag(run.output, OutputTo::port);
    const bool toFile = hasFlag(run.output, OutputTo::file);
    showValue(dialog, common::deviceName, run.deviceName);
    enableControls(dialog, {common::options, launch::report, okButton}, described);
    enableControl(dialog, launch::placement, described && run.device != Device::Dxf);
    showValue(dialog, launch::spoolFile, run.spoolFile);
    enableControls(dialog, {launch::portLabel, launch::port}, toPort);
    // An empty text makes showValue write its words for no value, so a port still kept in run is
    // not shown when the output goes only to a file.
    showValue(dialog, launch::port, toPort ? run.port : "");
    enableControls(dialog, {launch::fileLabel, launch::file}, toFile);
    showValue(dialog, launch::file, toFile ? run.outputFile : "");
}

FileQuery spoolQuery(StringId title)
{
    return {.title = title, .defaultExtension = "SPL", .types = {{str::spoolFiles, "*.spl"}}};
}

bool chooseOutputFile(Dialog dialog, PPselections& run)
{
    const HelpScope help{HelpTopic::outputFile};
    const bool filePerTool = run.device == Device::NcDrill && run.ncDrill->manualToolChange;
    FileQuery query = spoolQuery(filePerTool ? str::chooseToolFiles : str::outputSpool);
    if (run.device == Device::Dxf)
        query = {.title = query.title, .defaultExtension = "DXF", .types = {{str::dxfFiles, "*.dxf"}}};
    query.save = true;
    if (!chooseFile(dialog, query, run.outputFile))
        return false;
    // With a file for each tool the base name may have 4 characters at most: DRIL.SPL passes,
    // DRILL.SPL does not. The refused name is already in run.outputFile and is offered again the
    // next time.
    if (!filePerTool || decomposeFileName(run.outputFile).base.size() <= longestToolFileName)
        return true;
    displayError(dialog, str::nameTooLong);
    return false;
}

bool confirmRun(Dialog dialog, PPselections& run)
{
    if (run.runType == RunType::DrillDrawing && !run.letters.hasSize() && !displayWarning(dialog, str::noLetterSize))
        return false;
    if (!placeAndTestFit(run) && !displayWarning(dialog, str::doesNotFit))
        return false;
    // Asked last, so a user who backs out at one of the warnings has not had to name a file.
    return !hasFlag(run.output, OutputTo::file) || chooseOutputFile(dialog, run);
}

} // namespace

bool runMainDialog(Window owner, PPselections& run, ReportOptions& report)
{
    const bool spool = run.runType == RunType::OutputSpool;
    // Indexed without a test, so a new RunType needs its row in the table, at the position of its
    // value.
    const RunNames& names = runNames[static_cast<int>(run.runType)];
    const auto open = [&](Dialog dialog) {
        setCaption(dialog, formatString(str::caption, loadString(names.name)));
        refresh(dialog, run);
        // With no device OK is disabled, so the focus goes to the button that leads to one.
        focusControl(dialog, run.deviceName.empty() ? ControlId{common::setUp} : ControlId{okButton});
    };
    const auto options = [&](Dialog dialog) {
        // Needs no refresh, because the options dialog changes nothing that refresh shows.
        if (!spool)
            return runOptionsDialog(dialog, run);
        const HelpScope help{HelpTopic::outputFile};
        chooseFile(dialog, spoolQuery(str::chooseSpoolFile), run.spoolFile);
        refresh(dialog, run);
    };
    const auto setUp = [&](Dialog dialog) {
        runDeviceSetup(dialog, run);
        refresh(dialog, run);
    };
    const auto place = [&](Dialog dialog) { runPlacementDialog(dialog, run); };
    const auto chooseReport = [&](Dialog dialog) {
        displayReportDialog(dialog, str::reportCaption, HelpTopic::report, report);
    };
    const auto accept = [&](Dialog dialog) {
        if (spool || confirmRun(dialog, run))
            endDialog(dialog, okButton);
    };
    return ask(spool ? "MORVIK_OUTPUT_SPOOL" : "MORVIK_MORVIK", names.help, owner,
               {.opened = open,
                .accepted = accept,
                .on = {clicked(common::options, options), clicked(common::setUp, setUp),
                       clicked(launch::placement, place), clicked(launch::report, chooseReport)}});
}

} // namespace torvane::morvik
