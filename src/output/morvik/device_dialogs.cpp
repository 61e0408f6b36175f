// Choosing the device of a run, and setting it up.
#include "output/morvik/driver.hpp"
#include "output/sernak/sernak.hpp"

namespace torvane::morvik {
namespace {

// Lets the user pick the device of a run and edit its description. runDeviceSetup works on a copy
// of the selections: a radio button loads a device into it, the set-up button edits that device,
// and OK moves the copy back. Cancel drops the choice of device but carries edited descriptions
// over. runPrinterOptions writes to the selections it is given, which inside the device dialog are
// the copy. The show and take functions move values between a description and its controls.
constexpr RadioRow<Device> deviceButtons[] = {
    {devices::penPlotter, Device::PenPlotter},
    {devices::photoPlotter, Device::PhotoPlotter},
    {devices::printer, Device::Printer},
    {devices::ncDrill, Device::NcDrill},
    {devices::dxf, Device::Dxf},
};
constexpr RadioRow<Flags> outputButtons[] = {
    {setup::toFile, OutputTo::file}, {setup::toPort, OutputTo::port}, {setup::toBoth, OutputTo::portAndFile}};
constexpr RadioRow<bool> velocityButtons[] = {{setup::ownVelocity, false}, {setup::givenVelocity, true}};

constexpr int usualVelocity = 60;

bool suits(Device device, RunType runType)
{
    if (runType == RunType::OutputSpool)
        return device == Device::PenPlotter || device == Device::PhotoPlotter;
    if (runType == RunType::CheckPlot && device == Device::PhotoPlotter)
        return false;
    // Drill device and drill run go only together: NcDrill with NcDrill is true == true, Dxf with
    // Artwork is false == false, and a mixed pair gives false.
    return (runType == RunType::NcDrill) == (device == Device::NcDrill);
}

void showPlotter(Dialog dialog, const Plotter& plotter)
{
    dlgCheckRadioButton(dialog, outputButtons, plotter.output);
    for (const std::string& port : sernak::listPlotterPorts())
        addRow(dialog, setup::ports, port);
    // A saved port that is not in the list gives a negative row, which max turns into the first
    // one.
    selectRow(dialog, setup::ports, std::max(findRow(dialog, setup::ports, plotter.port), 0));
}

void showPens(Dialog dialog, const PenPlotter& plotter)
{
    setChecked(dialog, setup::lastPlot, plotter.lastPlot);
    // A stored velocity of 0 means ownVelocity. The field then offers 60, which is taken only if
    // the user switches to givenVelocity.
    dlgCheckRadioButton(dialog, velocityButtons, plotter.velocity != 0);
    setNumber(dialog, setup::velocity, plotter.velocity != 0 ? plotter.velocity : usualVelocity);
}

bool takePens(Dialog dialog, PenPlotter& plotter)
{
    // Stays 0, the mark of ownVelocity, unless the other button is checked. Nothing is written to
    // the plotter before the number has been read, so a refused field leaves it as it was.
    int velocity = 0;
    if (isChecked(dialog, setup::givenVelocity) && !getCount(dialog, setup::velocity, velocity))
        return false;
    plotter.velocity = velocity;
    plotter.lastPlot = isChecked(dialog, setup::lastPlot);
    return true;
}

std::pair<std::string_view, HelpContext> setupDialogOf(Device device, bool spool)
{
    if (device == Device::PenPlotter)
        return {spool ? "MORVIK_PEN_PLOTTER_SPOOL" : "MORVIK_PEN_PLOTTER_SETUP", HelpTopic::penPlotterSetup};
    if (device == Device::PhotoPlotter)
        return {spool ? "MORVIK_PHOTO_PLOTTER_SPOOL" : "MORVIK_PHOTO_PLOTTER_SETUP", HelpTopic::photoPlotterSetup};
    if (device == Device::NcDrill)
        return {"MORVIK_NCDRILL_SETUP", HelpTopic::ncDrillSetup};
    return {"MORVIK_DXF_SETUP", HelpTopic::dxfSetup};
}

void setUpDescribedDevice(Window owner, PPselections& run)
{
    const bool spool = run.runType == RunType::OutputSpool;
    const bool hasPens = run.device == Device::PenPlotter && !spool;
    Plotter* plotter = plotterOf(run);
    const auto showNames = [&](Dialog dialog) {
        showValue(dialog, common::deviceName, describedDeviceOf(run)->machine);
        showValue(dialog, setup::description, describedDeviceOf(run)->descriptionFile);
    };
    const auto open = [&](Dialog dialog) {
        showNames(dialog);
        if (plotter)
            showPlotter(dialog, *plotter);
        if (hasPens)
            showPens(dialog, *run.penPlotter);
    };
    const auto chooseDescription = [&](Dialog dialog) {
        getdescfile(dialog, run);
        showNames(dialog);
    };
    const auto chooseHeader = [&](Dialog dialog) {
        chooseFile(dialog,
                   {.title = str::chooseDxfHeader, .defaultExtension = "DXF", .types = {{str::dxfFiles, "*.dxf"}}},
                   run.dxf->headerFile);
    };
    const auto accept = [&](Dialog dialog) {
        // A refused velocity keeps the dialog open. It is tested first, so output and port are not
        // changed either.
        if (hasPens && !takePens(dialog, *run.penPlotter))
            return;
        if (plotter) {
            // A spool file is sent to a port, so the output is fixed here and not read from the
            // buttons.
            plotter->output = spool ? OutputTo::port : dlgGetCheckedRadioButton(dialog, outputButtons);
            plotter->port = getText(dialog, setup::ports);
        }
        endDialog(dialog, okButton);
    };
    const auto [name, help] = setupDialogOf(run.device, spool);
    ask(name, help, owner,
        {.opened = open,
         .accepted = accept,
         .on = {clicked(setup::chooseDescription, chooseDescription), clicked(setup::chooseHeader, chooseHeader)}});
}

/// What was changed inside the descriptions stays, though the choice among them was cancelled.
void keepDescriptions(PPselections& run, const PPselections& edited)
{
    // Only a description that was there before the dialog is replaced. If run held just penPlotter
    // and the user also loaded dxf before cancelling, penPlotter takes the edited values and dxf
    // stays empty.
    const auto keep = [](auto& description, const auto& changed) {
        if (description)
            description = changed;
    };
    keep(run.printer, edited.printer);
    keep(run.penPlotter, edited.penPlotter);
    keep(run.photoPlotter, edited.photoPlotter);
    keep(run.ncDrill, edited.ncDrill);
    keep(run.dxf, edited.dxf);
    // A description that could not be read must not be run under the name of the one before it.
    if (const DescribedDevice* description = describedDeviceOf(run); description && description->machine.empty())
        run.deviceName.clear();
}

} // namespace

void runDeviceSetup(Window owner, PPselections& selections)
{
    PPselections run = selections;
    const auto refresh = [&](Dialog dialog) {
        showValue(dialog, common::deviceName, run.deviceName);
        enableControl(dialog, common::options, run.device == Device::Printer || run.device == Device::PenPlotter);
    };
    const auto open = [&](Dialog dialog) {
        for (const auto& [button, device] : deviceButtons)
            enableControl(dialog, button, suits(device, run.runType));
        if (suits(Device::Printer, run.runType) && !printerDefaults(run.plot))
            enableControl(dialog, devices::printer, false);
        else
            dlgCheckRadioButton(dialog, deviceButtons, run.device);
        refresh(dialog);
    };
    const auto setUp = [&](Dialog dialog) {
        if (run.device == Device::Printer)
            setUpPrinter(dialog, run.plot);
        else
            setUpDescribedDevice(dialog, run);
        // Done even if the set-up dialog was cancelled, since getdescfile may already have changed
        // the description in run.
        takeOverDevice(run);
        refresh(dialog);
    };
    DialogHandler handler{.opened = open,
                          .on = {clicked(common::setUp, setUp),
                                 clicked(common::options, [&](Dialog dialog) { runPrinterOptions(dialog, run); })}};
    // These handlers must be added before ask runs the dialog. Each lambda outlives its turn of
    // the loop, but row refers to an element of the static deviceButtons array, so the captured
    // reference stays valid.
    for (const auto& row : deviceButtons)
        handler.on.push_back(clicked(row.button, [&](Dialog dialog) {
            loadDevice(run, row.value);
            refresh(dialog);
        }));
    if (ask("MORVIK_DEVICE_SETUP", HelpTopic::deviceSetup, owner, handler))
        selections = std::move(run);
    else
        keepDescriptions(selections, run);
}

// The device must be Printer or PenPlotter: any other would be treated as a pen plotter, and
// run.penPlotter would be read. The device dialog enables its options button for these two alone.
void runPrinterOptions(Window owner, PPselections& run)
{
    const bool printer = run.device == Device::Printer;
    const bool monochrome = printer && run.printer->monochrome;
    bool& oneColour = printer ? run.printer->useBlack : run.penPlotter->oneColour;
    const auto open = [&](Dialog dialog) {
        setChecked(dialog, printing::checkPlot, run.runType == RunType::CheckPlot);
        // A monochrome printer has one colour in any case, so the box is shown checked and cannot
        // be changed.
        setChecked(dialog, printing::oneColour, oneColour || monochrome);
        enableControl(dialog, printing::oneColour, !monochrome);
    };
    const auto accept = [&](Dialog dialog) {
        // With run.plot set the run type stays as it came; a drill drawing must not turn into
        // Artwork because the box is clear.
        if (!run.plot)
            run.runType = isChecked(dialog, printing::checkPlot) ? RunType::CheckPlot : RunType::Artwork;
        oneColour = isChecked(dialog, printing::oneColour);
        endDialog(dialog, okButton);
    };
    ask(run.plot ? "MORVIK_WINDOWS_OPTIONS" : "MORVIK_PRINT_OPTIONS", HelpTopic::printOptions, owner,
        {.opened = open, .accepted = accept});
}

} // namespace torvane::morvik
