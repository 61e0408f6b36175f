// The prompts of the edit modes.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::fendry {
namespace {

using namespace templates;

// Gives the edit modes their texts, each under the id by which the code asks for it. Some are not
// whole sentences: askForNextPin puts a number and a full stop straight after pickPin, so that
// text has to end in a space and without a stop. Others serve more than one case and must stay
// true for each: placeCargo refuses with invalidShape both for a spoilt outline and for a terminal
// that leaves its copper, and cornerTooSmall answers for mitres and fillets alike.
const Contribution prompts{[] {
    strings({
        {str::moving, "Put the selection in its new place. Type ROTATE or MIRROR to turn it; Esc cancels."},
        {str::rotating, "Move the pointer around the selection to turn it. Esc cancels."},
        {str::stretchingTeardrop, "Move along the route to lengthen or shorten the teardrop. Esc cancels."},
        {str::pickToMirror, "Click an item to mirror it. Components change side."},
        {str::pickToBow, "Click a segment to make it an arc, or an arc to reshape it."},
        {str::bowing, "Click the point that the arc is to pass through. Esc cancels."},
        {str::pickArc, "Click an arc to straighten it."},
        {str::pickToMitre, "Click near a corner to mitre it."},
        {str::pickToFillet, "Click near a corner to round it."},
        {str::pickToNeck, "Click a route segment to switch it between its full and necked widths."},
        {str::pickPin, "Click the pin that is to be number "},
        {str::invalidShape, "The shape would cross itself, or leave a cut-out or terminal outside."},
        {str::noCorner, "Click near a corner between two straight segments."},
        {str::cornerTooSmall, "The segments are too short for the least mitre or fillet in the spacing codes."},
        {str::tooShort, "The segment is shorter than the spacing codes allow for that width."},
        {str::noRoutingLayer, "There is no layer to route on. Choose the routing layers in Settings > Defaults."},
        {str::notRoutingLayer, "Routes cannot lie on that layer."},
        {str::noVia, "There is no via code. Choose one in Settings > Defaults, or type VIA and its name."},
        {str::necked, "Necked"},
        {str::fullWidth, "Full width"},
        {str::viaLabel, "Via: "},
        {str::optimiseOn, "Connections jump to the nearest pin while items move."},
        {str::optimiseOff, "Connections keep their ends while items move."},
        {str::copyTitle, "Copy"},
        {str::pasteTitle, "Paste"},
        {str::designFiles, "Designs"},
    });
}};

} // namespace
} // namespace torvane::fendry
