// The Reconnect dialog and the text of the connection lengths.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::recon {
namespace {

using namespace templates;
using namespace reconnecting;

// Supplies the catalogue with the texts for the connection lengths and the layout of the Reconnect
// dialog, under the names and numbers by which the commands ask for them.
const Contribution contribution{[] {
    // connectionLength fills the five placeholders in this order, so the text and the call must
    // change together.
    strings({
        {str::lengthCaption, "Connection Length"},
        {str::lengthFigures, "All connections: %s\n"
                             "Inside the board: %s\n\n"
                             "Of those inside the board,\n"
                             "unrouted between pins: %s\n"
                             "routed (end to end): %s\n"
                             "unrouted to a via or junction: %s"},
    });
    // The name must match the one given to runDialog. The direction label has a number of its own
    // so that enableDependents can disable it with its field.
    dialog("RECON_MAIN_DIALOG", "Reconnect",
           column(group("Reconnect", radio(allNets, "&All nets"), radio(selectedNets, "The &selected connections"),
                        row(radio(chosenNets, "&Chosen nets"), stretch(), button(chooseNets, "Choose &Nets..."))),
                  group("Weighting", checkBox(weighting, "&Favour one direction for some nets"),
                        row(labelled("&Direction:", combo(direction, 4)).numbered(directionLabel), stretch(),
                            button(chooseWeighted, "&Weighted Nets..."))),
                  buttons(ok(), cancel(), helpButton(help))));
}};

} // namespace
} // namespace torvane::recon
