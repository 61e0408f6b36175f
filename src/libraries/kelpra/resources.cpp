// What can be wrong with the parts index or a parts library.
#include "libraries/kelpra/checking.hpp"
#include "libraries/kelpra/ids.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::kelpra {
namespace {

using namespace templates;

// Supplies the wording for the errors and faults of parts libraries, through a routine that is
// handed to a catalogue contribution. The first six texts are those that `errorTable` pairs with
// the `PartsError` codes, and so explain a failed call as a whole. The parsing routines pass many
// of the others to their fault routine, together with a column, so these speak of one place on one
// line. Reading a part drops that identifier and keeps only `PartsError::badRecord`, whose text
// therefore sends the user to create the index again to learn more.
const Contribution contribution{[] {
    // The limits are written out in the texts and not taken from the constants, so both have to
    // change together: 30 is `longestDescription`, 100 is `mostGateInstances`, the range 0 to 3 is
    // in `positionRule`, 32767 in `loadingRule`, and the type letters are in `pinTypes`. Some
    // texts serve several cases and must stay general. `nameMissing` is for part and symbol names,
    // `partNameCharacter` also for stray text after a part number, and `pinMissing` also for a
    // gate without pin lines. The gates in `tooManyGates` are pin lines: two symbols with 60 and
    // 41 of them exceed the limit.
    strings({
        {str::partNotFound, "The part is not in the parts index."},
        {str::noMoreParts, "There are no more parts in the parts index."},
        {str::notAPart, "The parts index is damaged or out of date. Create it again in the parts library manager."},
        {str::badRecord,
         "The part's entry is faulty, or its library has changed. Create the parts index again to find out."},
        {str::cannotRead,
         "The parts index or one of its libraries cannot be read. Create the index in the parts library manager."},
        {str::cannotCheck, "The parts library cannot be opened for checking."},
        {str::pinTwice, "This pin number has been used before."},
        {str::pinNameTwice, "This pin name has been used before."},
        {str::misplacedLine, "This kind of line is not allowed here."},
        {str::descriptionTooLong, "A description has at most 30 characters."},
        {str::partNameTooLong, "A part name has at most 20 characters."},
        {str::partNumberTooLong, "A part number has at most 20 characters."},
        {str::loadingTooLong, "A loading figure has at most 5 digits."},
        {str::pinNameTooLong, "A pin name has at most 10 characters."},
        {str::positionTooLong, "A pin's position is a single digit."},
        {str::signalNameTooLong, "A signal name has at most 48 characters."},
        {str::stemTooLong, "A stem has at most 9 characters."},
        {str::symbolNameTooLong, "A symbol name has at most 20 characters."},
        {str::pinTooLong, "A pin number has at most 3 digits."},
        {str::externalAfterInternal, "*EXT cannot follow *INT in one swap group."},
        {str::partNameCharacter, "This character is not allowed in a part name or part number."},
        {str::symbolNameCharacter, "This character is not allowed in or after a symbol name."},
        {str::internalAfterExternal, "*INT cannot follow *EXT in one swap group."},
        {str::badPinType, "A pin type is one of G, I, N, P, Q, T, U and Y."},
        {str::pinNameStart, "A pin name begins with a letter."},
        {str::stemStart, "A stem begins with a letter."},
        {str::equalsMissing, "An = is missing."},
        {str::pinMissingAfterEquals, "A pin number is missing after the =."},
        {str::swapGroupTooSmall, "A swap group needs two *INT lines or one *EXT line."},
        {str::componentLineMissing, "The line that names the part's component is missing."},
        {str::nameMissing, "The name is missing."},
        {str::loadingMissing, "A loading figure is missing after the colon."},
        {str::pinMissing, "A pin number is missing."},
        {str::pinStart, "A pin number is expected here."},
        {str::positionMissing, "A position is missing after the point."},
        {str::signalNameMissing, "The signal name is missing."},
        {str::partNumberNotClosed, "The ) after the part number is missing."},
        {str::loadingTooLarge, "A loading figure is at most 32767."},
        {str::pinOutOfRange, "A pin number lies between 1 and 2000."},
        {str::positionTooLarge, "A pin's position is 0, 1, 2 or 3."},
        {str::tooManyGates, "A part has at most 100 gates."},
        {str::commaMissing, "Groups of equivalent pins are parted by commas."},
        {str::externalListsDiffer, "The *EXT lines of a swap group must have the same number of pins."},
        {str::internalListsDiffer, "The *INT lines of a swap group must have the same number of pins."},
        {str::stemMissing, "The stem is missing."},
        {str::stemCharacter, "A stem holds only letters and digits."},
        {str::pinNameMissing, "The pin name is missing."},
        {str::pinNameCharacter, "A pin name holds only letters and digits."},
        {str::pinTypeMissing, "A pin type is missing after the !."},
        {str::loadingNotANumber, "A loading figure is a number."},
        {str::attributeNameCharacter, "This character is not allowed in an attribute name."},
        {str::attributeNameMissing, "The attribute name is missing."},
        {str::attributeNameTooLong, "An attribute name has at most 50 characters."},
        {str::valueNotClosed, "The ) after the attribute's value is missing."},
        {str::valueNotOpened, "The ( before the attribute's value is missing."},
        {str::alternateCharacter, "This character is not allowed in an alternate name."},
        {str::alternateTooLong, "An alternate name has at most 20 characters."},
        {str::alternateNotClosed, "The ) after the alternate name is missing."},
        {str::badDescription, "The description is not valid."},
        {str::notASymbolNumber, "The component line of an old library is an L and up to 5 digits."},
        {str::positionNotADigit, "A pin's position is a digit."},
        {str::signalNameCharacter, "This character is not allowed in a signal name."},
        {partRecordedTwice, "This part has been recorded before."},
        {libraryNotEnded, "The library does not end with a line .END."},
    });
}};

} // namespace
} // namespace torvane::kelpra
