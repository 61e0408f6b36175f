// The strings of the output commands.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::morvik {
namespace {

// An object at namespace scope, so the strings are handed over when it is constructed and nothing
// here calls the lambda by name. Each %s is filled in by the code that uses the string, so the
// number and order of the placeholders must stay in step with it: caption takes one text,
// hiddenOnPlane five. Some texts spell out limits that are checked elsewhere. badPages says 1 to 5
// where typedPages tests mostPages, and badScale says 1000:1 where typedScale uses largestScale.
// Changing such a limit means changing its text as well.
const templates::Contribution contribution{[] {
    templates::strings({
        {str::artwork, "Artwork"},
        {str::checkPlot, "Check Plot"},
        {str::caption, "Post Process: %s"},
        {str::drillDrawing, "Drill Drawing"},
        {str::ncDrill, "NC Drill"},
        {str::powerPlane, "Power Plane"},
        {str::reportCaption, "Post Process Report"},
        {str::noValue, "(none)"},
        {str::byReference, "Design reference"},
        {str::byCorner, "Lower left corner"},
        {str::byCentre, "Centre"},
        {str::upright, "0 degrees"},
        {str::turned90, "90 degrees"},
        {str::turned180, "180 degrees"},
        {str::turned270, "270 degrees"},
        {str::outsidePage, "The plot does not fit the plotting area."},
        {str::negative, "Negative"},
        {str::positive, "Positive"},
        {str::choosePreDrill, "Choose File to Go Before the Tape"},
        {str::choosePostDrill, "Choose File to Go After the Tape"},
        {str::notOneLayer, "Show the power plane's layer and hide all others, but for documentation layers."},
        {str::chooseToolFiles, "Name the Drill Files"},
        {str::nameTooLong, "Each tool gets a file whose name ends with the drill size. Choose a name of at most 4 "
                           "characters to go before it."},
        {str::outputSpool, "Output File"},
        {str::chooseSpoolFile, "Choose File to Send"},
        {str::chooseDxfHeader, "Choose DXF Header"},
        {str::spoolFiles, "Spool files (*.spl)"},
        {str::ncDrillReport, "NC Drill Report"},
        {str::penPlotReport, "Pen Plot Report"},
        {str::printerReport, "Printer Report"},
        {str::dxfReport, "DXF Report"},
        {str::photoPlotReport, "Photo Plot Report"},
        {str::notPlane, "The layer \"%s\" is not a power plane. Show a power plane's layer instead."},
        {str::noPlaneNet, "There is no net \"%s\". Give the power plane's layer the name of its net."},
        {str::doesNotFit, "The plot does not fit the plotting area of the device. Go on all the same?"},
        {str::badSwitches, "The spooler does not know this plotter or its step size. Check the device description."},
        {str::noSpoolFile, "The spooler could not open the file to send."},
        {str::portFailed, "The file could not be sent to %s. Check the port, the cable and the plotter."},
        {str::noSpooler, "The spooler could not be started, so nothing was sent."},
        {str::badPages, "The number of pages must be 1 to 5."},
        {str::noLetterSize, "The drill letters have no height, width or line width, so none will be drawn. Go on?"},
        {str::notTrueSize, "These are not shown true size, and will be plotted as thin lines:\n\n%s\nGo on?"},
        {str::hiddenOnPlane, "These are hidden on the plane's layer, and will not be plotted:\n\n%s%s%s%s%s\nGo on?"},
        {str::routes, "Routes"},
        {str::pads, "Pads"},
        {str::text, "Text"},
        {str::vias, "Vias"},
        {str::copper, "Copper"},
        {str::allFiles, "All files"},
        {str::componentOutlines, "Component outlines"},
        {str::componentDetails, "Component details"},
        {str::componentNames, "Component names"},
        {str::componentTexts, "Component text"},
        {str::componentPads, "Component pads"},
        {str::componentPartNames, "Component part names"},
        {str::testPointOutlines, "Test point outlines"},
        {str::testPointDetails, "Test point details"},
        {str::testPointNames, "Test point names"},
        {str::testPointTexts, "Test point text"},
        {str::testPointPads, "Test point pads"},
        {str::testPointPartNames, "Test point part names"},
        {str::docSymbolOutlines, "Documentation symbol outlines"},
        {str::docSymbolTexts, "Documentation symbol text"},
        {str::figures, "Figures"},
        {str::connections, "Connections"},
        {str::board, "Board outline"},
        {str::badScale, "The scale must be like 2:1, and at most 1000:1."},
        {str::noPrinter, "No printer is installed. Add one and try again."},
        {str::noDefaultPrinter, "There is no default printer. Choose one and try again."},
        {str::dxfFiles, "DXF files (*.dxf)"},
    });
}};

} // namespace
} // namespace torvane::morvik
