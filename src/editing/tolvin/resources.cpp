// The texts of the status fields.

#include "ids.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::templates {
namespace {

// Supplies the wording that the status fields load by id: the names of node kinds, and labels
// ending in a space so that a value can follow directly.
const Contribution contribution{[] {
    using namespace tolvin;
    strings({
        {str::blockTerminal, "Block terminal"},
        {str::busTerminal, "Bus terminal"},
        {str::copperTerminal, "Copper"},
        {str::dangler, "Loose end"},
        {str::junction, "Junction"},
        {str::via, "Via"},
        {str::netLabel, "Net: "},
        {str::unnamedNet, "(unnamed)"},
        {str::gridLabel, "Grid: "},
    });
}};

} // namespace
} // namespace torvane::templates
