// The strings and dialogs of automatic placement.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::plazen {
namespace {

using namespace templates;

// Holds the texts and templates that the rest of the module asks for by number or by name. The
// dialog names are plain strings, repeated where dialogs.cpp and placing.cpp open them, so a name
// must be changed in both places.
const Contribution contribution{[] {
    strings({
        {str::clearCaption, "Clear the Board"},
        {str::workingGrid, "(Working grid)"},
        {str::noBoard, "The design has no board outline. Draw one before placing components."},
        {str::clearQuestion,
         "Every component that is not fixed will be moved off the board, to the origin of the design."},
        {str::nothingOnBoard, "No component lies on the board. Place one by hand, for the others to gather around."},
    });

    // The five check boxes are those of the checkBoxes table in dialogs.cpp. The step field is
    // enabled only while rotation is checked, and the two buttons above the last row have their
    // handlers in plazenement.
    dialog("AUTOMATIC_PLACEMENT", "Automatic Placement",
           column(labelled("Area:", combo(control::area)), labelled("Grid:", combo(control::grid)),
                  group("Try", checkBox(control::surfaceBothSides, "Both sides for surface-mount components"),
                        checkBox(control::drilledBothSides, "Both sides for through-hole components"),
                        checkBox(control::rotate, "Rotations"), labelled("Step (degrees):", edit(control::step, 7))),
                  checkBox(control::byReconnection, "Reconnect at every trial (better, but slow)"),
                  checkBox(control::drawEach, "Draw each component as it is placed"),
                  row(button(control::nets, "Choose Nets..."), button(control::clear, "Clear the Board..."), stretch()),
                  buttons(ok(), cancel(), helpButton(control::help))));

    // prepareGrid reads this text back and uses it as a format, so a new wording must keep both
    // %d, columns first and rows second.
    dialog("PLAZENE_INITIALISING_DIALOG", "Automatic Placement",
           column(text(progress::gridSize, "Preparing a grid of %d by %d points").sized(44),
                  paintedArea(progress::bar, 44, 1), buttons(cancel())));

    // placeAll fills in the name and the bar before each component. Cancel ends the run but leaves
    // the components placed so far where they are.
    dialog("PLAZENE_PROGRESS_DIALOG", "Automatic Placement",
           column(labelled("Placing:", text(progress::component).sized(12)), paintedArea(progress::bar, 44, 1),
                  buttons(cancel())));

    // showSummary fills the fields once, on opening. Tried can be lower than To place, because
    // components without a tie to a placed one are not tried, and Placed is lower than Tried when
    // no fitting pose was found.
    dialog("PLAZENE_REPORT_DIALOG", "Automatic Placement",
           column(group("Components", labelled("In the design:", field(summary::components)),
                        labelled("To place:", field(summary::toPlace)), labelled("Tried:", field(summary::tried)),
                        labelled("Placed:", field(summary::placed))),
                  group("Length of the connections", labelled("In all:", field(summary::totalLength)),
                        labelled("On the board:", field(summary::insideLength))),
                  buttons(ok())));
}};

} // namespace
} // namespace torvane::plazen
