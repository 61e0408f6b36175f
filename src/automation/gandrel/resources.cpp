// The dialogs of the gate and pin swap, its messages and the texts of its report.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::gandrel {
namespace {

using namespace templates;

// Declares the texts and dialogs of the command under the numbers from ids.hpp. The other files
// use only those numbers and the dialog names, so a text can be reworded here alone, while its
// placeholders must keep to the arguments given in the code. `contribution` ties the four
// declaring functions together and is the only thing that uses them. The messages come apart from
// the report texts because the latter also carry the line breaks and column widths of the report.
void declareMessages()
{
    // Several failure texts say that nothing was swapped, which holds only as long as a failure
    // undoes the whole run. The text for a cancelled pass differs, since earlier passes are kept.
    // A new code in `SwapError` needs a text here and a row in `errorTexts`.
    strings({
        {str::caption, "Gate and Pin Swap"},
        {str::runCancelled, "Swapping was cancelled. The design is as it was before."},
        {str::passCancelled, "This pass was cancelled. The swaps of the earlier passes are kept."},
        {str::nothingToSwap, "There is nothing to swap. A component takes part when its part is in the parts library, "
                             "it lies in the chosen area and it is not fixed."},
        {str::unusableParts, "Some parts are not in the parts library, so their components will be left as they are. "
                             "The report lists them.\nDo you want to go on?"},
        {str::working, "Working..."},
        {str::swappingWithin, "Swapping gates within components..."},
        {str::swappingBetween, "Swapping gates between components..."},
        {str::swappingPins, "Swapping pins..."},
        {str::readingPart, "Starting on the next part..."},
        {str::findingParts, "Reading the parts library..."},
        {str::preparingPass, "Preparing the pass..."},
        {str::reconnecting, "Reconnecting the nets..."},
        {str::savingDesign, "Keeping a copy of the design..."},
        {str::passLabel, "Pass : %d"},
        {str::reportFailed, "The swap report cannot be written, so nothing was swapped. Check that the disc has room."},
        {str::annotationFailed,
         "The back annotation cannot be written, so nothing was swapped. Check that the disc has room."},
        {str::libraryFailed, "The parts library cannot be read, so nothing was swapped. Make its index again under "
                             "Libraries > Parts."},
        {str::designCopyFailed,
         "The temporary copy of the design cannot be written or read. Check that the disc has room."},
        {str::memoryFailed, "There is not enough memory to swap gates and pins. Try fewer components at a time."},
    });
}

void declareReportTexts()
{
    // `writeString` adds no line break, so each text brings its own, and a leading one makes the
    // blank line above a heading. In `sixColumns` a cell takes 12 places and a space, so the
    // column heads step by 13: `From` and nine spaces, `To` and eleven. A longer name is not cut
    // but pushes the rest of its row to the right.
    strings({
        {str::reportTitle, "Gate and Pin Swap"},
        {str::missingPart, "Part %s is not in the parts library.\n"},
        {str::passRule, "\n------------------------------------------------------------------------------\n"},
        {str::passHeading, "Pass %d\n"},
        {str::partHeading, "\nPart %s\n"},
        {str::gatesHeading, "\nGate swaps\n"},
        {str::pinsHeading, "\nPin swaps\n"},
        {str::changeColumns, "\nFrom         To           From         To           From         To\n"},
        {str::sixColumns, "%-12s %-12s %-12s %-12s %-12s %-12s\n"},
        {str::summaryHeading, "\nSummary of the pass\n"},
        {str::startLength, "    Connection length before: %s\n"},
        {str::endLength, "    Connection length after:  %s\n"},
        {str::unusableCount, "    Parts not in the library: %d\n"},
        {str::gateSwapCount, "    Gate swaps:               %d\n"},
        {str::pinSwapCount, "    Pin swaps:                %d\n"},
        {str::passUndone, "\nThis pass was cancelled, and its swaps were undone.\n"},
        {str::unusedGates, "\nGates without connections\n-------------------------\n"},
        {str::unusedPins, "\nPins without connections\n------------------------\n"},
        {str::unusedComponents, "\nComponents without connections\n------------------------------\n"},
        {str::unusedGateColumns, "\nFree gates\n"},
        {str::unusedPinColumns, "\nComponent    Pins\n"},
    });
}

void declareMainDialog()
{
    using namespace choices;
    // The OK button has the number `start` and its own handler, `setSwapOptions`, which reads the
    // controls before it closes the dialog. The two radio buttons share a group, so one answer
    // excludes the other, and the code reads only `untilComplete`. The area list stands beside its
    // box because `enableAreaList` makes it follow that box.
    dialog("GANDREL_MAIN_DIALOG", "Gate and Pin Swap",
           column(group("Swap", checkBox(swapGates, "&Gates"), checkBox(swapPins, "&Pins")),
                  group("Components", checkBox(selectedOnly, "&Selected components only"),
                        checkBox(includeFixed, "Include &fixed components"),
                        row(checkBox(useArea, "Within the &area:"), combo(area))),
                  group("Passes", radio(untilComplete, "Go on &until nothing more is gained"),
                        radio(singlePass, "Ask after &each pass")),
                  buttons(button(start, "OK").with(Style::defaultButton), cancel(),
                          button(chooseNets, "Choose &Nets..."), helpButton(helpControl))));
}

void declareRunDialogs()
{
    // The name must match the one given to `displayProcessingDialog`. Part, status and bars are
    // filled in during the run through their numbers, so they start out empty, and a longer status
    // text may need more than the 40 set here. This dialog has no help button, which is the
    // exception noted at `helpControl`.
    dialog("GANDREL_PROGRESS_DIALOG", "Gate and Pin Swap",
           column(text(progress::pass), text(progress::status).sized(40), labelled("Part:", field(progress::part, 22)),
                  labelled("This pass:", paintedArea(progress::passBar, 36, 1)),
                  labelled("Overall:", paintedArea(progress::overallBar, 36, 1)), buttons(cancel())));

    // A function and not a stored value, so each summary gets a group of its own with the same two
    // control numbers.
    const auto lengthGroup = [] {
        return group("Connection length", labelled("Before:", field(lengths::start)),
                     labelled("After:", field(lengths::end)));
    };
    // Offers three ways on, so Next Pass needs a number of its own beside OK and Cancel.
    dialog("GANDREL_PASS_SUMMARY_DIALOG", "Swap Pass Complete",
           column(text(passSummary::pass), lengthGroup(), labelled("Gate swaps:", field(passSummary::gateSwaps)),
                  labelled("Pin swaps:", field(passSummary::pinSwaps)),
                  buttons(ok(), cancel(), button(passSummary::nextPass, "&Next Pass"), helpButton(helpControl))));
    // Here Cancel reaches further than in the pass summary's wording: the text line tells the user
    // that it undoes all swaps, so it has to change along with that behaviour.
    dialog("GANDREL_COMPLETE_DIALOG", "Swapping Complete",
           column(lengthGroup(), labelled("Passes:", field(complete::passes)),
                  labelled("Gate swaps:", field(complete::gateSwaps)),
                  labelled("Pin swaps:", field(complete::pinSwaps)),
                  labelled("Parts not in the library:", field(complete::unusableParts)),
                  text("OK keeps the swaps, and Cancel undoes them all."),
                  buttons(ok(), cancel(), button(complete::report, "&Report..."), helpButton(helpControl))));
    // The three boxes match the members of `UnusedSections`, which are read when the report is
    // first given out.
    dialog("GANDREL_REPORT_OPTIONS_DIALOG", "Swap Report Options",
           column(group("Also list", checkBox(unused::gates, "&Gates without connections"),
                        checkBox(unused::pins, "&Pins without connections"),
                        checkBox(unused::components, "&Components without connections")),
                  buttons(ok(), cancel(), helpButton(helpControl))));
}

// An object at namespace scope, so it is constructed without a call from elsewhere. It needs no
// entry in a header, and a further declaring function has to be added to this list to take effect.
const Contribution contribution{[] {
    declareMessages();
    declareReportTexts();
    declareMainDialog();
    declareRunDialogs();
}};

} // namespace
} // namespace torvane::gandrel
