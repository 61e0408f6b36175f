// The archive reader's messages.
#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::qpxpcb {
namespace {

// A constant at namespace scope hands the messages over, so no function in these files has to be
// called for it.
const templates::Contribution contribution{[] {
    // The placeholders must agree in number, order and type with what the callers pass. `faultAt`
    // takes the reason and then the form's address, which is empty when no form is given.
    // `noSuchPin` takes the pin number as the archive writes it, counted from 1, and `tooLarge`
    // takes the limit on entries; both are integers.
    templates::strings({
        {str::badArchive, "The archive is damaged or incomplete, and was not read."},
        {str::cancelled, "Reading the archive was cancelled."},
        {str::faultAt, "%s\n%s"},
        {str::undefined, "The archive refers to %s, which it does not define."},
        {str::definedTwice, "The archive defines %s twice."},
        {str::outOfRange, "A position or size in the archive lies outside the range of a design."},
        {str::notBoardArchive, "The file is not a PCB archive. Schematic archives cannot be read."},
        {str::needsBoard, "The archive holds a board, which can only be read into a PCB design."},
        {str::noDisplay, "The file holds no colours."},
        {str::noSuchPin, "The archive names pin %d, which the symbol does not have."},
        {str::inTwoNets, "The archive connects a pin or copper area that already belongs to net %s."},
        {str::definitionMissing, "The archive needs the symbol definition \"%s\" but does not hold it. Export it again "
                                 "with its symbol definitions, or merge it into a design that has them."},
        {str::tooLarge, "The archive is too large to be read: one of its sections has more than %d entries."},
        {str::componentMissing, "The archive connects to \"%s\", which the design does not have."},
    });
}};

} // namespace
} // namespace torvane::qpxpcb
