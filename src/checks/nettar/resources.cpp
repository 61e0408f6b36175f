// The texts of the connection check's report, and its options dialog.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::nettar {
namespace {

using namespace templates;

// Supplies the catalogue with the report's texts and the options dialog through one static object,
// which nothing else here refers to. The report loads the texts by the same numbers and fills in
// their placeholders, while the dialog's controls carry the numbers from the reporting namespace.
const Contribution contribution{[] {
    // Each placeholder must fit the argument that the report passes: %s for a name, %d for a
    // count. Where a text has two, their order counts as well: the component comes before the pin.
    // The two headings for route codes end with a line break because the report adds the codes
    // directly after them.
    strings({
        {str::caption, "Connection Check"},
        {str::reportFileName, "connections.rep"},
        {str::reportTitle, "Connection Check"},
        {str::designA, "design A"},
        {str::designB, "design B"},
        {str::fileOfA, "Design A: %s"},
        {str::fileOfB, "Design B: %s"},
        {str::connectionsOfA, "Connections needed in design A: %d"},
        {str::connectionsOfB, "Connections needed in design B: %d"},
        {str::comparedWith, "Compared with"},
        {str::aAgainstB, "The nets of design A, looked for in design B"},
        {str::bAgainstA, "The nets of design B, looked for in design A"},
        {str::notFoundHeader, "Pins that are missing or not connected in %s:"},
        {str::wrongNetHeader, "Pins that are in another net in %s:"},
        {str::netOfA, "Net %s of design A"},
        {str::netOfB, "Net %s of design B"},
        {str::notFoundTotal, "Pins missing or not connected: %d"},
        {str::wrongNetTotal, "Pins in another net: %d"},
        {str::missingPin, "Design B has no component %s with a pin %s"},
        {str::missingTotal, "Component pins that design B lacks: %d"},
        {str::nameDifferences, "Nets with different names"},
        {str::nameInA, "Net in design A: %s"},
        {str::nameInB, "Net in design B: %s"},
        {str::firstPin, "    Its first pin is %s-%s"},
        {str::nameTotal, "Nets with different names: %d"},
        {str::codeDifferences, "Nets with different route codes"},
        {str::codesInA, "Route codes in design A:\n"},
        {str::codesInB, "Route codes in design B:\n"},
        {str::codeTotal, "Nets with different route codes: %d"},
        {str::detailsOfA, "All pins of the nets of design A that differ"},
        {str::detailsOfB, "All pins of the nets of design B that differ"},
    });
    using namespace reporting;
    // The letter after each ampersand is the access key, here n, r, A and B, so a new box needs a
    // letter that is still free.
    dialog("NETTAR_OPTIONS", "Connection Check Options",
           column(group("Also report", checkBox(netNames, "Nets with different &names"),
                        checkBox(routeCodes, "Nets with different &route codes")),
                  group("List all pins of the nets that differ", checkBox(detailsOfA, "In the current design (&A)"),
                        checkBox(detailsOfB, "In the other design (&B)")),
                  buttons(ok(), cancel(), helpButton(help))));
}};

} // namespace
} // namespace torvane::nettar
