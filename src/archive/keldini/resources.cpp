// What can be wrong with initial data.
#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::keldini {
namespace {

using namespace templates;

// Gives the catalogue the message template for each fault that reading initial data can raise,
// under the ids that `Line::refuse` is called with.
const Contribution contribution{[] {
    // The placeholders set the number, type and order of the arguments after the id, so a template
    // and its `refuse` calls have to change together. `badNumber` takes the word and then both
    // limits: 7 where 0 to 3 is allowed gives "7" is not a whole number from 0 to 3. `noSuchPin`
    // takes the component first, `pinInTwoNets` the pin.
    strings({
        {str::faultInLine, "Line %d: %s"},
        {str::wrongFirstLine, "The file must start with \"%s\"."},
        {str::openQuote, "A text lacks its closing quote."},
        {str::wordMissing, "The record ends too early."},
        {str::wordTooMany, "\"%s\" is not expected here."},
        {str::badNumber, "\"%s\" is not a whole number from %d to %d."},
        {str::badName, "The name \"%s\" must have 1 to %d characters."},
        {str::unknownRecord, "\"%s\" is no record of this kind of file."},
        {str::misplaced, "%s cannot stand here."},
        {str::notEnded, "The last SYMBOL lacks its END."},
        {str::definedTwice, "%s is defined twice, or after it was used."},
        {str::noSuchPart, "Part \"%s\" is not defined above."},
        {str::noSuchPin, "Component %s has no pin %d."},
        {str::pinInTwoNets, "Pin %d of %s is in another net too."},
        {str::netInPieces, "This connection does not touch the rest of its net."},
        {str::padsUnknown, "A route needs the components and symbols at both of its ends to be defined above."},
        {str::full, "There is no room for another item of this kind or size."},
    });
}};

} // namespace
} // namespace torvane::keldini
