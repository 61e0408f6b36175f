// The remarks in back-annotation files.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::qunf {
namespace {

// Supplies the texts that remarks are built from, under the numbers in ids.hpp. Placeholders must
// agree with the arguments passed in records.cpp, in order and type. Texts that end a line carry
// their own newline; kindAndDate has none because timeOfDay continues its line.
const templates::Contribution contribution{[] {
    templates::strings({
        {str::generalChanges, "Changes"},
        {str::componentRenames, "Component renames"},
        {str::swaps, "Gate and pin swaps"},
        {str::gateSwaps, "Gate swaps"},
        {str::pinSwaps, "Pin swaps"},
        {str::netRenames, "Net renames"},
        {str::openingRule, "------------------------------------------------------------\n"},
        {str::heading, "Torvane back annotation\n"},
        {str::kindAndDate, "%s made on %02d/%02d/%02d"},
        {str::timeOfDay, " at %02d:%02d:%02d\n"},
        {str::advice, "Apply them to the schematic in this order.\n"},
        {str::closingRule, "------------------------------------------------------------\n"},
        {str::part, "Part %s\n"},
        {str::pass, "Pass %d\n"},
    });
}};

} // namespace
} // namespace torvane::qunf
