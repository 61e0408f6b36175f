// The batch router's dialogs, the lines of its report and the cycle's messages.
#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::vembric {
namespace {

using namespace templates;

// Places in a text must fit the call that fills them: cannotStart takes two strings, the second on
// a line of its own, and designKept takes one, where the copy is kept. The texts runFinished and
// runStopped go into the report's lines without passing through addLines, so neither may contain a
// line break. Texts split over two source lines are joined as they stand, which is why the first
// part ends in a space.
void declareMessages()
{
    strings({
        {str::importTitle, "Import Routes"},
        {str::interchangeFiles, "Router interchange files"},
        {str::exportTitle, "Export to Router"},
        {str::editorCaption, "Route Editor"},
        {str::startEditor, "The board will be handed to the route editor, and you can merge its routes when you close "
                           "it. Continue?"},
        {str::batchCaption, "Batch Router"},
        {str::saveReportTitle, "Save Router Report"},
        {str::stopRun, "Stop the router? The passes that it has finished are kept."},
        {str::abandonRun, "Discard the result of this run?"},
        {str::reportFiles, "Reports"},
        {str::notInterchangeFile, "This is not a router interchange file, or it is older than version 4."},
        {str::badNumber, "Enter a valid number here. A grid cannot be 0."},
        {str::cannotStart, "The router %s could not be started.\n%s"},
        {str::routerFailed, "The router ended with an error. The design has not been changed."},
        {str::runFinished, "The run is complete."},
        {str::messagesCaption, "Router Messages"},
        {str::viaGridNoMultiple, "The via grid must be a whole multiple of the router grid."},
        {str::mergeResults, "Merge the router's results into the design?"},
        {str::discardResults, "Discard the results of all runs so far?"},
        {str::runStopped, "The run was stopped. OK keeps its last whole pass."},
        {str::designKept, "The design could not be rebuilt with the routes, nor brought back as it was. Its copy from "
                          "before the merge is kept as %s: open that file to go on from there."},
        {str::noBiasedLayer, "Simple routes need a layer with an X or Y bias. Select one, or give a layer a bias."},
    });
}

// Headers and figures line up by character count, so a width changed in one text must be changed
// in its partners. Two spaces part the columns, and a time fills ten characters. In the lines for
// unfinished passes, blanks stand in for Vias, Inches and Segments, which with their gaps take
// 2+6+2+6+2+8+2 = 28 characters. The widest line, multiPassDone, comes to 72 while its figures
// keep to their widths. A doubled percent sign prints one.
void declareReportLines()
{
    strings({
        {str::firstLine, "%s   Nets: %d   Layers: %d"},
        {str::simpleName, "Simple routes"},
        {str::simpleHeader, "Routed  Failed        Time"},
        {str::simpleDone, "%6d  %6d  %s"},
        {str::singlePassName, "Route without rip-up"},
        {str::singlePassHeader, "Passes: %d   Connections: %d\n"
                                "Routed    Left    Vias  Inches  Segments        Time  Done"},
        {str::singlePassDone, "%6d  %6d  %6d  %6d  %8d  %s  %3d%%"},
        {str::singlePassSoFar, "%6d  %6d                            %s  %3d%%"},
        {str::multiPassName, "Rip up and retry"},
        {str::multiPassHeader, "Passes: %d   Rip-ups: %d   Connections: %d\n"
                               "Pass  Routed  Errors  Failed    Vias  Inches  Segments        Time  Done"},
        {str::multiPassDone, "%4d  %6d  %6d  %6d  %6d  %6d  %8d  %s  %3d%%"},
        {str::multiPassSoFar, "%4d  %6d  %6d  %6d                            %s  %3d%%"},
        {str::multiPassTotal, "Total time %s"},
        {str::smoothName, "Smooth"},
        {str::smoothHeader, "Passes: %d   Connections: %d\n"
                            "Pass   Tried    Vias  Inches  Segments        Time"},
        {str::smoothDone, "%4d  %6d  %6d  %6d  %8d  %s"},
        {str::smoothSoFar, "%4d  %6d                            %s"},
        {str::smoothTotal, "Total time %s"},
        {str::mitreName, "Mitre corners"},
        {str::mitreHeader, "Inches before  Inches after        Time"},
        {str::mitreDone, "%13d  %12d  %s"},
        {str::fattenName, "Widen necked tracks"},
        {str::fattenHeader, "Widened        Time"},
        {str::fattenDone, "%6d%%  %s"},
        {str::checkName, "Mark spacing errors"},
        {str::unrouteName, "Unroute"},
        {str::noChangeName, "No change"},
        {str::working, "Working..."},
    });
}

// Three columns stand side by side: the strategies, the effort above the grids, and what to route.
// Below them are the row with the run button and the row with OK, Cancel and Help. The strategies'
// keys are S, R, I, M, T, W, K, U and N, so a new strategy needs a letter outside these. The run
// button has a fixed width because its text changes, and it starts with the longest of the nine
// names. The labels get numbers of their own through numbered, apart from those of their fields.
void declareBatchDialog()
{
    using namespace batch;
    // The run button takes the chosen strategy's name, and so a letter that changes with it. The strategies' own keys
    // are marked, so that they stay whichever is chosen; the letters they leave suffice for the rest in every case.
    dialog("VEMBRIC_BATCH_ROUTER", "Batch Router",
           column(row(group("Strategy", radio(simple, "&Simple routes"), radio(singlePass, "&Route without rip-up"),
                            radio(multiPass, "R&ip up and retry"), radio(smooth, "S&mooth"),
                            radio(mitre, "Mi&tre corners"), radio(fatten, "&Widen necked tracks"),
                            radio(check, "Mar&k spacing errors"), radio(unroute, "&Unroute"),
                            radio(noChange, "&No change")),
                      column(group("Effort", labelled("Passes:", combo(passes, 4)).numbered(passesLabel),
                                   labelled("Rip-ups per connection:", edit(ripUps, 4)).numbered(ripUpsLabel),
                                   labelled("Smoothing passes:", edit(smoothPasses, 4)).numbered(smoothPassesLabel)),
                             group("Grids", labelled("Router grid:", edit(routerGrid, 8)).numbered(routerGridLabel),
                                   labelled("Via grid:", edit(viaGrid, 8)).numbered(viaGridLabel))),
                      group("What to route", labelled("Area:", combo(area)).numbered(areaLabel),
                            labelled("Layers:", list(layers, 18, 5).with(Style::multiple)).numbered(layersLabel),
                            button(chooseNets, "Choose Nets..."))),
                  row(labelled("Run:", button(run, "Route without rip-up").sized(22)),
                      button(discard, "Discard Results"), stretch(), button(exportFile, "Export...")),
                  buttons(ok(), cancel(), helpButton(help))));
}

// No other code here calls the declare functions, so a new one takes effect only when it is added
// to this list. The waiting dialog has no button, which leaves it to the code that opens it to
// close it. The report's list needs its fixed pitch, since the columns are lined up with spaces,
// and its width of 84 leaves room beyond the widest line. OK and Save are declared like other
// buttons; the report dialog itself disables them until the router has ended.
const Contribution contribution{[] {
    declareMessages();
    declareReportLines();
    declareBatchDialog();
    dialog("VEMBRIC_WAITING", "Torvane", column(text("Waiting for the route editor to be closed.")));
    dialog("VEMBRIC_ROUTER_REPORT", "Router Report",
           column(labelled("Progress:", list(report::lines, 84, 20).with(Style::fixedPitch)),
                  buttons(ok(), cancel(), button(report::save, "Save..."), helpButton(report::help))));
}};

} // namespace
} // namespace torvane::vembric
