// Scanning a line, and the pins that stand on it.
#include "common/tevrin/tevrin.hpp"
#include "common/utility/utility.hpp"
#include "ids.hpp"
#include "parser.hpp"

#include <algorithm>

namespace torvane::kelpra {
namespace {

// Moves a `Scanner` along the current line and reads pins from it. The scanner's `rest` is a view
// into that line's text that only gets shorter from the front, and a fault's column is worked out
// from where its piece begins. `parsePinItems` repeats `parsePinNumber` and the optional parts
// after it until the line is used up, while `parseNumber` serves all three kinds of number through
// their rules.
constexpr std::string_view pinTypes = "GINPQTUY";

/// What a number may be, and the fault for each way of breaking that.
struct NumberRule {
    std::size_t digits;
    int lowest;
    int highest;
    std::string_view followers; ///< Finding one of these in the number's place means that it was left out.
    StringId missing, notANumber, tooLong, outOfRange;
};

// clang-format off
constexpr NumberRule pinRule     {3, 1, maxPartPins, ".!:=", str::pinMissing,      str::pinStart,          str::pinTooLong,      str::pinOutOfRange};
constexpr NumberRule positionRule{1, 0, 3,           " ",    str::positionMissing, str::positionNotADigit, str::positionTooLong, str::positionTooLarge};
constexpr NumberRule loadingRule {5, 0, 32767,       " ",    str::loadingMissing,  str::loadingNotANumber, str::loadingTooLong,  str::loadingTooLarge};
// clang-format on

bool parseNumber(Scanner& scanner, const NumberRule& rule, int& value)
{
    // Takes the whole run of digits, however long, so that a number with too many is one fault and
    // not two numbers.
    const std::string_view digits = scanner.takeWhile(isDigit);
    if (digits.empty()) {
        // Tells a number left out from a wrong character: in `7. 8` the position is missing, in
        // `7.A` it is not a digit.
        const bool leftOut = scanner.rest.empty() || rule.followers.find(scanner.rest.front()) != std::string::npos;
        return scanner.fault(leftOut ? rule.missing : rule.notANumber);
    }
    // Comes before the conversion, which therefore sees only a few digits. The range is still
    // needed: 40000 has five digits but is too large for a loading.
    if (digits.size() > rule.digits)
        return scanner.faultAt(rule.tooLong, digits);
    value = charnum(digits, false);
    return (value >= rule.lowest && value <= rule.highest) || scanner.faultAt(rule.outOfRange, digits);
}

bool parsePinType(Scanner& scanner, char& type)
{
    if (scanner.rest.empty() || !isLetter(scanner.rest.front()))
        return scanner.fault(str::pinTypeMissing);
    type = scanner.rest.front();
    return pinTypes.find(type) != pinTypes.npos ? scanner.take(type) : scanner.fault(str::badPinType);
}

} // namespace

bool Scanner::faultAt(StringId code, std::string_view piece) const
{
    // The piece must be a view into the current line's text, even when empty, or this subtraction
    // means nothing. So no scanner may be used after `nextLine`.
    faultFound(code, static_cast<int>(piece.data() - currentLine().text.data()));
    return false;
}

bool Scanner::more()
{
    rest = findNextParam(rest);
    return !rest.empty();
}

bool Scanner::take(char character)
{
    const bool comesNext = rest.starts_with(character);
    rest.remove_prefix(comesNext ? 1 : 0);
    return comesNext;
}

std::string_view Scanner::takeWhile(bool (*wanted)(char))
{
    const std::string_view taken{rest.begin(), std::ranges::find_if_not(rest, wanted)};
    rest.remove_prefix(taken.size());
    return taken;
}

std::string_view Scanner::takeUpTo(std::string_view stops)
{
    more();
    const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
    // Moves by the untrimmed length, so `rest` begins at the stop itself, or is empty when there
    // is none.
    rest.remove_prefix(taken.size());
    return trimBlanks(taken, TextEnds::end);
}

std::optional<int> parsePinNumber(Scanner& scanner, PinSet& used)
{
    scanner.more();
    const std::string_view start = scanner.rest;
    int number = 0;
    if (!parseNumber(scanner, pinRule, number))
        return {};
    // The set may hold pins of earlier lines, so this also finds repeats across lines.
    if (used[number - 1]) {
        scanner.faultAt(str::pinTwice, start);
        return {};
    }
    used.set(number - 1);
    return number - 1;
}

bool parsePinItems(Scanner& scanner, PinSet& used, std::vector<PartPin>& pins)
{
    do {
        const auto index = parsePinNumber(scanner, used);
        if (!index)
            return false;
        PartPin& pin = pins.emplace_back(PartPin{.pin = *index});
        int loading = 0;
        // The order is fixed and each part may be left out. `3.1!I:20 4` gives index 2 at position
        // 1 with type I, then index 3 at position 0 with type U. The loading is checked but not
        // kept.
        if ((scanner.take('.') && !parseNumber(scanner, positionRule, pin.position)) ||
            (scanner.take('!') && !parsePinType(scanner, pin.type)) ||
            (scanner.take(':') && !parseNumber(scanner, loadingRule, loading)))
            return false;
    } while (scanner.more());
    return true;
}

} // namespace torvane::kelpra
