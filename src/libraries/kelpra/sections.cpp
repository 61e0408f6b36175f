// Parses the lines that begin with an asterisk: pin names, equivalences, swap groups, the stem and SPICE data.
#include "common/utility/utility.hpp"
#include "ids.hpp"
#include "parser.hpp"

#include <algorithm>

namespace torvane::kelpra {
namespace {

// Turns a run of asterisk lines into one Sections value. parseSections looks up the first four
// characters in the keyword table and, if the caller wants that section, hands the rest of the
// line to its parser. Parsing carries what must outlast a line: the results, the pins met so far
// and whether a swap group is open. A parser sends its faults to the caller's routine and returns
// false, but the walk goes on with the next line. Swap groups span several lines, so each is
// checked when the next one starts or the run ends.
constexpr std::size_t keywordLength = 4;

/// A word is a letter followed by letters and digits.
struct WordRule {
    // The greatest length allowed; a word of exactly this length passes.
    std::size_t length;
    StringId missing, badStart, badCharacter, tooLong;
};

constexpr WordRule pinName{NameLength::pin, str::pinNameMissing, str::pinNameStart, str::pinNameCharacter,
                           str::pinNameTooLong};
constexpr WordRule stemName{9, str::stemMissing, str::stemStart, str::stemCharacter, str::stemTooLong};

struct Parsing {
    Scanner scanner;
    Sections found;
    // Each kind of list has its own set, so a pin may be both named and swapped. The sets last for
    // the whole run of lines, not for one line.
    PinSet named, equivalent, internal, external;
    // Set by *SYM and cleared by endSwapGroup. Lines of other sections in between leave the group
    // open.
    bool inSwapGroup = false;
};

bool parseWord(Scanner& scanner, const WordRule& rule, std::string_view& word)
{
    if (!scanner.more())
        return scanner.fault(rule.missing);
    if (!isLetter(scanner.rest.front()))
        return scanner.fault(rule.badStart);
    word = scanner.takeWhile([](char character) { return isLetter(character) || isDigit(character); });
    // Only a blank or the end of the line may follow a word, so "AB-C" is a bad character and not
    // the word AB.
    if (!scanner.rest.empty() && scanner.rest.front() != ' ')
        return scanner.fault(rule.badCharacter);
    // The fault points at the excess: with a limit of 9, "ABCDEFGHIJK" is marked from J.
    return word.size() <= rule.length || scanner.faultAt(rule.tooLong, word.substr(rule.length));
}

// Reports no fault itself, since a missing sign is an error after a pin to be named but simply
// ends a list of equivalent pins.
bool takeEquals(Scanner& scanner)
{
    return scanner.more() && scanner.take('=');
}

bool parsePinNames(Parsing& parsing)
{
    Scanner& scanner = parsing.scanner;
    std::vector<std::string>& names = parsing.found.pinNames;
    do {
        const auto pin = parsePinNumber(scanner, parsing.named);
        std::string_view name;
        if (!pin || !(takeEquals(scanner) || scanner.fault(str::equalsMissing)) || !parseWord(scanner, pinName, name))
            return false;
        // Compares with names from earlier lines too. Gaps in the list hold empty names, which
        // cannot match because a parsed word has at least one letter.
        if (std::ranges::find(names, name) != names.end())
            return scanner.faultAt(str::pinNameTwice, name);
        // Grows the list to reach this pin and never shrinks it: index 4 makes five entries, and
        // index 1 after that leaves five.
        names.resize(std::max<std::size_t>(names.size(), *pin + 1));
        names[*pin] = name;
    } while (scanner.more());
    return true;
}

// Reads one chain such as 1=2=3 into three entries. Pins read before a fault stay in the list.
bool parseEquivalentPins(Scanner& scanner, PinSet& used, std::vector<int>& pins)
{
    do {
        // From the second pin on, a digit must follow the equals sign; what is wrong with a first
        // pin is left to parsePinNumber.
        if (!pins.empty() && !(scanner.more() && isDigit(scanner.rest.front())))
            return scanner.fault(str::pinMissingAfterEquals);
        const auto pin = parsePinNumber(scanner, used);
        if (!pin)
            return false;
        pins.push_back(*pin);
    } while (takeEquals(scanner));
    // A lone pin is equivalent to nothing, so it counts as a missing equals sign.
    return pins.size() > 1 || scanner.fault(str::equalsMissing);
}

bool parseEquivalences(Parsing& parsing)
{
    Scanner& scanner = parsing.scanner;
    do {
        if (!parseEquivalentPins(scanner, parsing.equivalent, parsing.found.equivalentPins.emplace_back()))
            return false;
        // Chains are parted by commas: "1=2,3=4" gives two lists of two pins.
        if (scanner.more() && !scanner.take(','))
            return scanner.fault(str::commaMissing);
    } while (scanner.more());
    return true;
}

/// A group that is too small shows only on the line after it.
void endSwapGroup(Parsing& parsing)
{
    // Clears the flag as it reads it, so a group is checked once, and a call with no group open
    // does nothing.
    if (!std::exchange(parsing.inSwapGroup, false))
        return;
    const SwapGroup& group = parsing.found.swapGroups.back();
    // Swapping within a component needs two lists to exchange, between components one is enough. A
    // group without lists fails for either kind.
    if (group.elements.size() < (group.kind == SwapKind::withinComponent ? 2U : 1U))
        parsing.scanner.faultFound(str::swapGroupTooSmall, 0);
}

bool startSwapGroup(Parsing& parsing)
{
    // Has to come before the new group is added, because the check looks at the last group in the
    // list.
    endSwapGroup(parsing);
    parsing.found.swapGroups.emplace_back();
    parsing.inSwapGroup = true;
    return true;
}

template <SwapKind kind>
bool parseSwapList(Parsing& parsing)
{
    constexpr bool internal = kind == SwapKind::withinComponent;
    // The scanner in Parsing already stands past the keyword; this one serves faults that concern
    // the line as a whole.
    const Scanner wholeLine{parsing.scanner.faultFound};
    if (!parsing.inSwapGroup)
        return wholeLine.fault(str::misplacedLine);
    SwapGroup& group = parsing.found.swapGroups.back();
    // The first list settles the kind of the group, and later lists must keep to it.
    if (!group.elements.empty() && group.kind != kind)
        return wholeLine.fault(internal ? str::internalAfterExternal : str::externalAfterInternal);
    group.kind = kind;

    // Added before the pins are parsed, so a faulty list still counts when endSwapGroup checks the
    // size of the group.
    std::vector<int>& element = group.elements.emplace_back();
    std::vector<PartPin> pins;
    if (!parsePinItems(parsing.scanner, internal ? parsing.internal : parsing.external, pins))
        return false;
    std::ranges::transform(pins, std::back_inserter(element), &PartPin::pin);
    // After a first list of two pins, a list of three is a fault. The first list is compared with
    // itself and passes.
    const std::size_t expected = group.elements.front().size(); // 0 after a faulty first list.
    return expected == 0 || element.size() == expected ||
           parsing.scanner.fault(internal ? str::internalListsDiffer : str::externalListsDiffer);
}

bool parseStem(Parsing& parsing)
{
    std::string_view stem;
    if (!parseWord(parsing.scanner, stemName, stem))
        return false;
    parsing.found.stem = stem;
    // The stem is kept even when something follows it; the rest is only reported.
    return !parsing.scanner.more() || parsing.scanner.fault(str::stemCharacter);
}

bool parseSpice(Parsing& parsing)
{
    Scanner& scanner = parsing.scanner;
    SpiceLine& line = parsing.found.spice.emplace_back();
    // "(AB) CD" has the model AB; without a parenthesis the model stays empty and the whole rest
    // is text.
    if (scanner.more() && scanner.take('(')) {
        line.model = scanner.takeUpTo(")");
        scanner.take(')');
    }
    line.text = scanner.takeUpTo("");
    return true;
}

struct Keyword {
    std::string_view text;
    Flags section;
    bool (*parse)(Parsing&);
};

// Each text must have keywordLength characters and matches exactly, capitals included, or the
// lookup cannot find it.
constexpr Keyword keywords[] = {
    {"*PNM", Section::pinNames, parsePinNames},
    {"*EQU", Section::swapping, parseEquivalences},
    {"*SYM", Section::swapping, startSwapGroup},
    {"*INT", Section::swapping, parseSwapList<SwapKind::withinComponent>},
    {"*EXT", Section::swapping, parseSwapList<SwapKind::betweenComponents>},
    {"*STM", Section::stem, parseStem},
    {"*SPI", Section::spice, parseSpice},
};

} // namespace

Sections parseSections(const FaultRoutine& faultFound, Flags wanted)
{
    Parsing parsing{.scanner = {faultFound}};
    for (; currentLine().kind == LineKind::section; nextLine()) {
        const std::string_view line = currentLine().text;
        const auto* keyword = std::ranges::find(keywords, line.substr(0, keywordLength), &Keyword::text);
        // Unknown keywords and unwanted sections are passed over without a fault. A match also
        // proves that the line has four characters, which the substr below needs.
        if (keyword != std::end(keywords) && (keyword->section & wanted)) {
            parsing.scanner.rest = line.substr(keywordLength);
            keyword->parse(parsing);
        }
    }
    // The last group has no following *SYM line to close it.
    endSwapGroup(parsing);
    // A member of a local object is not moved on return by itself, so without this the lists would
    // be copied.
    return std::move(parsing.found);
}

} // namespace torvane::kelpra
