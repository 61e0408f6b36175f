// Printing the design, and the printers that prints and plots go to.
#include "geometry/mavrel/mavrel.hpp"
#include "output/morvik/driver.hpp"
#include "output/morvik/placement.hpp"
#include "platform/palmor/palmor.hpp"

namespace torvane::morvik {
namespace {

// The choices for plots and for prints are kept apart, and each stays empty until printerDefaults
// first finds a printer.
struct Printers {
    std::optional<PrinterChoice> forPlots;
    std::optional<PrinterChoice> forPrints;
} printers;

// Gives null after telling the user, so callers need only stop.
PrinterChoice* requirePrinter(Window owner, bool plot)
{
    PrinterChoice* choice = printerDefaults(plot);
    if (!choice)
        displayError(owner, isWindowsNT() ? str::noPrinter : str::noDefaultPrinter);
    return choice;
}

// Overrides the placement in the run: the scale is that of the current view, and the plot is
// neither turned nor mirrored.
void print(Window owner, PPselections& run, bool windowOnly)
{
    const ViewRecord view = getDisCurrentView();
    run.bounds = windowOnly ? GUIgetWorldRect(GUIgetActiveGraphicsWindow()) : getDesignBounds();
    run.scale = {view.scaleMul, view.scaleDiv};
    const DsPoint size = plotSize(run);
    // The origin is the plot's centre, so half the size puts its low corner at the low corner of
    // the device's area.
    run.origin = {size.x >> 1, size.y >> 1};
    run.rotation = 0;
    run.mirrored = false;
    run.trueShapePads = true;
    takeOverDevice(run);
    runChain(owner, run, nullptr);
}

} // namespace

// Asks for the defaults only while no choice is kept. A failure is not remembered, so the next
// call tries again. The pointer leads into the kept choice and must not be used after
// forgetPrinters.
PrinterChoice* printerDefaults(bool plot)
{
    auto& kept = plot ? printers.forPlots : printers.forPrints;
    if (PrinterChoice choice; !kept && getPrinterDefaults(choice))
        kept = choice;
    return kept ? &*kept : nullptr;
}

// The dialog works on the kept choice itself, so later prints or plots use what was set.
void setUpPrinter(Window owner, bool plot)
{
    if (PrinterChoice* choice = requirePrinter(owner, plot); choice && !setupPrinterDialog(owner, *choice))
        reportLastError();
}

void forgetPrinters()
{
    printers = {};
}

bool printSetup(EventRecord& event)
{
    followDesigns();
    setUpPrinter(event.window, false);
    return true;
}

bool printDesign(EventRecord& event)
{
    followDesigns();
    const PrinterChoice* choice = requirePrinter(event.window, false);
    if (!choice)
        return true;
    initPPselections(printSelections(), RunType::Artwork, false);
    PPselections& run = *printSelections();
    const auto open = [&](Dialog dialog) {
        showValue(dialog, printing::printer, choice->device);
        setChecked(dialog, printing::wholeDesign, true);
        focusControl(dialog, okButton);
    };
    // choice points to the same kept printer that setUpPrinter changes, so showing it again gives
    // the new name.
    const auto setUp = [&](Dialog dialog) {
        setUpPrinter(dialog, false);
        showValue(dialog, printing::printer, choice->device);
    };
    // Read in the ended handler, while the controls can still be asked; printing starts only after
    // the dialog has closed.
    bool windowOnly = false;
    if (ask("MORVIK_PRINT", HelpTopic::print, event.window,
            {.opened = open,
             .on = {clicked(common::options, [&](Dialog dialog) { runPrinterOptions(dialog, run); }),
                    clicked(common::setUp, setUp)},
             .ended = [&](Dialog dialog) { windowOnly = isChecked(dialog, printing::windowArea); }}))
        print(event.window, run, windowOnly);
    return true;
}

} // namespace torvane::morvik
