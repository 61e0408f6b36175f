// Which text explains each refusal of a name.
#include "common/errors/errors.hpp"
#include "common/utility/ids.hpp"
#include "common/utility/utility.hpp"

namespace torvane::inline utility {
namespace {

// Joins each error code to the number of the string that explains it. The rows stand in the same
// order as the string numbers in ids.hpp, and each code and each string occurs once, which makes a
// gap easy to spot. A new NameError needs a string number there and a row here; without the row,
// the table has no text for it.
constexpr ErrorRow errorTable[] = {
    {NameError::pcbNameCharacter, str::pcbNameCharacter},
    {NameError::pcbNameStart, str::pcbNameStart},
    {NameError::pinNumberCharacter, str::pinNumberCharacter},
    {NameError::pinNameCharacter, str::pinNameCharacter},
    {NameError::pinNameStart, str::pinNameStart},
    {NameError::refNameCharacter, str::refNameCharacter},
    {NameError::refNameStart, str::refNameStart},
    {NameError::partNameCharacter, str::partNameCharacter},
    {NameError::areaNameLength, str::areaNameLength},
    {NameError::netNameLength, str::netNameLength},
    {NameError::layerNameLength, str::layerNameLength},
    {NameError::layerNameStart, str::layerNameStart},
    {NameError::layerNameCharacter, str::layerNameCharacter},
    {NameError::areaNameCharacter, str::areaNameCharacter},
    {NameError::assignmentNameLength, str::assignmentNameLength},
    {NameError::assignmentNameCharacter, str::assignmentNameCharacter},
    {NameError::netNameCharacter, str::netNameCharacter},
    {NameError::partNumberLength, str::partNumberLength},
    {NameError::partNumberCharacter, str::partNumberCharacter},
    {NameError::partDescCharacter, str::partDescCharacter},
    {NameError::partNameLength, str::partNameLength},
    {NameError::pcbNameLength, str::pcbNameLength},
    {NameError::refNameLength, str::refNameLength},
    {NameError::pinNameLength, str::pinNameLength},
    {NameError::partDescLength, str::partDescLength},
    {NameError::attributeNameLength, str::attributeNameLength},
    {NameError::attributeNameCharacter, str::attributeNameCharacter},
    {NameError::gridNameCharacter, str::gridNameCharacter},
    {NameError::gridNameLength, str::gridNameLength},
    {NameError::viewNameCharacter, str::viewNameCharacter},
    {NameError::viewNameLength, str::viewNameLength},
    {NameError::empty, str::empty},
    {NameError::leadingSpace, str::leadingSpace},
};

} // namespace

void initUtilities()
{
    // The handler is given the bare code of an error and looks it up in the table. Until this has
    // run, no handler from here is registered, so it belongs in the start-up, before the first
    // name is checked. The function captures nothing, and the table lasts as long as the program,
    // so both stay valid after the return.
    registerErrorHandler(utilityModule, [](ErrorCode code) { return scanErrorTable(errorTable, code); });
}

} // namespace torvane::inline utility
