// The merge dialog.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::pulmar {
namespace {

using namespace templates;

// Lays out the merge dialog, whose three radio buttons are the scopes that the command reads back
// through the same control numbers.
const Contribution contribution{[] {
    // runDialog opens the dialog by this name, so both must change together.
    dialog("PULMAR_MAIN_DIALOG", "Merge Connections",
           column(group("Merge", radio(control::allNets, "All nets"),
                        radio(control::selectedConnections, "Selected connections"),
                        row(radio(control::chosenNets, "Chosen nets"), button(control::chooseNets, "Choose Nets..."))),
                  buttons(ok(), cancel(), helpButton(control::help))));
}};

} // namespace
} // namespace torvane::pulmar
