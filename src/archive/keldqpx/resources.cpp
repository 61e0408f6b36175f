// The messages of the conversion.
#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::keldqpx {
namespace {

using namespace templates;

// Supplies the texts of the conversion's messages, keyed by string identifier, through a constant
// at namespace scope that no other code here has to call. The placeholders are an agreement with
// the code that reports each message: settle passes just the name of a code, so the texts for
// missing codes hold a single %s, while nameTooLong expects a string followed by a number. A
// reworded text has to keep its placeholders in the same number, kind and order, as a mismatch
// with the arguments shows only when the message is formatted.
const Contribution contribution{[] {
    strings({
        {str::padsOnBothSides, "%s has surface pads on both sides of the board. They now go through it; check them."},
        {str::mapNotWritten, "The map file could not be written."},
        {str::mapNotRead, "The map file cannot be read or is not valid. Correct it, or generate a new one."},
        {str::repeatedName, "The map gives the name \"%s\" to more than one %s."},
        {str::cannotTurnPad, "Pad code \"%s\" cannot be turned, as the map has no unturned pad code of that name."},
        {str::nameTooLong, "The name \"%s\" in the map is longer than %d characters."},
        {str::invalidName, "The name \"%s\" in the map is not valid: %s"},
        {str::halfOfPair, "Only one of the layers \"%s\" and \"%s\" exists, so they were not paired."},
        {str::electricalPair, "The layers \"%s\" and \"%s\" were not paired, as one of them is electrical."},
        {str::pairedElsewhere, "The layers \"%s\" and \"%s\" were not paired, as one of them swaps with another."},
        {str::noTextCode, "Text code \"%s\" is used, but neither the file nor the design defines it."},
        {str::noLineCode, "Line code \"%s\" is used, but neither the file nor the design defines it."},
        {str::noLayerPair, "Layer pair \"%s\" is used, but neither the file nor the design defines it."},
        {str::noCopperCode, "Copper code \"%s\" is used, but neither the file nor the design defines it."},
        {str::noViaCode, "Via code \"%s\" is used, but neither the file nor the design defines it."},
        {str::noPadCode, "Pad code \"%s\" is used, but neither the file nor the design defines it."},
        {str::noRouteCode, "Route code \"%s\" is used, but neither the file nor the design defines it."},
        {str::extraBoard, "The layout has a further board outline, which became a figure on all documentation layers."},
    });
}};

} // namespace
} // namespace torvane::keldqpx
