// What each kind of name may hold, and the order of component names.
#include "common/utility/utility.hpp"

#include <algorithm>

namespace torvane::inline utility {
namespace {

// Checks names against the rules for their kind and puts component names in order. Where a kind
// has several rules, && runs them from left to right, so the first rule broken is the one reported
// through `fail`. `fits` comes first and turns away the empty name through `startsWell`, which is
// why later steps may call `name.front()`. `splitCompName` and `compareCompNames` both rely on
// `prefixLength`, so they agree on what counts as a component name.
constexpr std::string_view whiteSpace = " \t\n\v\f\r";
constexpr std::string_view forbidden = "$*?(){}[]<>^&|";
// Holds all of `forbidden` and more, such as + and _. A hyphen, a dot and a slash stay allowed in
// part names.
constexpr std::string_view forbiddenInParts = "!#$&'()*+,:;<=>?@[\\]^_`{|}~";

bool startsWell(std::string_view name)
{
    if (name.empty())
        return fail(NameError::empty);
    // A tab or line break at the front is refused like a blank. White space further in passes.
    return whiteSpace.find(name.front()) == whiteSpace.npos || fail(NameError::leadingSpace);
}

bool fits(std::string_view name, int limit, ErrorCode tooLong)
{
    // The limit itself is allowed: a pin name of 10 characters passes and one of 11 fails.
    return startsWell(name) && (std::ssize(name) <= limit || fail(tooLong));
}

bool avoids(std::string_view name, std::string_view characters, ErrorCode badCharacter)
{
    return name.find_first_of(characters) == name.npos || fail(badCharacter);
}

bool firstWordIs(std::string_view name, bool (*allowed)(char), ErrorCode badCharacter)
{
    // Without a space, `find` gives `npos` and the whole name is tested. Of "MAIN rev-2" only MAIN
    // is tested here, though `fits` counts the full length.
    return std::ranges::all_of(name.substr(0, name.find(' ')), allowed) || fail(badCharacter);
}

bool isLetterOrDigit(char character)
{
    return isLetter(character) || isDigit(character);
}

/// The length of a component name's prefix; 0 for any other name.
std::size_t prefixLength(std::string_view name)
{
    const auto digit = std::ranges::find_if(name, isDigit);
    // R12 gives 1. A name of digits alone gives 0 because the prefix would be empty, and R1A gives
    // 0 because a letter follows a digit. Other characters after the digit do no harm: R1-2 gives
    // 1.
    if (digit == name.end() || std::any_of(digit, name.end(), isLetter))
        return 0;
    return static_cast<std::size_t>(digit - name.begin());
}

int numberAt(std::string_view name, std::size_t place)
{
    name.remove_prefix(place);
    return getNumber(name).value_or(0);
}

int signOf(int difference)
{
    return (difference > 0) - (difference < 0);
}

} // namespace

bool validRefName(std::string_view name)
{
    return fits(name, NameLength::reference, NameError::refNameLength) &&
           avoids(name, forbidden, NameError::refNameCharacter);
}

bool validLayerName(std::string_view name)
{
    return fits(name, NameLength::layer, NameError::layerNameLength) &&
           avoids(name, forbidden, NameError::layerNameCharacter);
}

bool validAreaName(std::string_view name)
{
    return fits(name, NameLength::area, NameError::areaNameLength) &&
           avoids(name, forbidden, NameError::areaNameCharacter);
}

bool validAssignmentName(std::string_view name)
{
    return fits(name, NameLength::assignment, NameError::assignmentNameLength) &&
           avoids(name, forbidden, NameError::assignmentNameCharacter);
}

bool validGridName(std::string_view name)
{
    return fits(name, NameLength::grid, NameError::gridNameLength) &&
           avoids(name, forbidden, NameError::gridNameCharacter);
}

bool validViewName(std::string_view name)
{
    return fits(name, NameLength::view, NameError::viewNameLength) &&
           avoids(name, forbidden, NameError::viewNameCharacter);
}

bool validNetName(std::string_view name)
{
    return fits(name, NameLength::net, NameError::netNameLength) &&
           avoids(name, forbidden, NameError::netNameCharacter);
}

bool validAttributeName(std::string_view name)
{
    return fits(name, NameLength::attribute, NameError::attributeNameLength) &&
           avoids(name, forbidden, NameError::attributeNameCharacter);
}

bool validPartName(std::string_view name)
{
    return fits(name, NameLength::part, NameError::partNameLength) &&
           avoids(name, forbiddenInParts, NameError::partNameCharacter);
}

bool validPartNumber(std::string_view name)
{
    // No character is refused here except white space at the front.
    return fits(name, NameLength::partNumber, NameError::partNumberLength);
}

bool validPartDesc(std::string_view name)
{
    return startsWell(name);
}

bool validPcbName(std::string_view name)
{
    return fits(name, NameLength::pcb, NameError::pcbNameLength) &&
           (isLetter(name.front()) || fail(NameError::pcbNameStart)) &&
           firstWordIs(name, isLetterOrDigit, NameError::pcbNameCharacter);
}

bool validPinName(std::string_view name, bool& numeric)
{
    if (!fits(name, NameLength::pin, NameError::pinNameLength))
        return false;
    // Set only after `fits` has passed, so an empty or overlong name leaves the caller's value
    // unchanged. It is set even when the name is then refused: 1A gives true here and fails on the
    // next check.
    numeric = isDigit(name.front());
    if (numeric)
        return firstWordIs(name, isDigit, NameError::pinNumberCharacter);
    if (isLetter(name.front()))
        return firstWordIs(name, isLetterOrDigit, NameError::pinNameCharacter);
    return fail(NameError::pinNameStart);
}

std::optional<CompName> splitCompName(std::string_view name)
{
    const std::size_t length = prefixLength(name);
    if (length == 0)
        return {};
    // `length` is the place of the first digit, so there is a number to read. R007 gives the
    // prefix R and the number 7.
    return CompName{std::string{name.substr(0, length)}, numberAt(name, length)};
}

int compareCompNames(std::string_view first, std::string_view second)
{
    const std::size_t firstLength = prefixLength(first);
    const std::size_t secondLength = prefixLength(second);
    if (firstLength == 0 && secondLength == 0)
        return signOf(first.compare(second));
    if (firstLength == 0 || secondLength == 0)
        return firstLength == 0 ? 1 : -1;
    if (const int order = first.substr(0, firstLength).compare(second.substr(0, secondLength)))
        return signOf(order);
    // Both numbers lie between 0 and the largest int, so the difference cannot overflow. R2
    // against R10 gives 2 - 10 = -8 and thus -1, where plain text order would put R10 first. R1
    // and R01 give 0, so 0 does not mean that the texts are the same.
    return signOf(numberAt(first, firstLength) - numberAt(second, secondLength));
}

} // namespace torvane::inline utility
