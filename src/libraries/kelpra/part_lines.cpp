// Parses header, component, attribute, gate and signal lines.
#include "common/utility/utility.hpp"
#include "ids.hpp"
#include "parser.hpp"

namespace torvane::kelpra {
namespace {

// Turns the current line into names, values and pins, with one routine for each kind of line. A
// routine sets a `Scanner` on the line and works from left to right, mostly through `parseName`,
// which cuts out a name, measures it and checks it by its `NameRule`. In the routines for a single
// line the first fault goes to the caller's fault routine and comes back as false, and the &&
// chains then leave the rest of the line alone. `parseGates` alone moves on through the file. The
// pin set that is handed along catches a pin named twice on different lines.
constexpr std::size_t longestDescription = 30;
constexpr int mostGateInstances = 100;

struct NameRule {
    std::size_t length;
    // Has to judge the beginning of a name too, because `parseName` tries ever longer ones to find
    // the bad character.
    bool (*valid)(std::string_view);
    StringId missing; ///< 0 when the name may be empty.
    StringId tooLong, badCharacter;
};

// clang-format off
constexpr NameRule partName     {NameLength::part,       validPartName,      str::nameMissing,          str::partNameTooLong,      str::partNameCharacter};
constexpr NameRule partNumber   {NameLength::partNumber, validPartNumber,    0,                         str::partNumberTooLong,    str::partNameCharacter};
constexpr NameRule description  {longestDescription,     validPartDesc,      0,                         str::descriptionTooLong,   str::badDescription};
constexpr NameRule symbolName   {NameLength::reference,  validRefName,       str::nameMissing,          str::symbolNameTooLong,    str::symbolNameCharacter};
constexpr NameRule alternateName{NameLength::reference,  validRefName,       0,                         str::alternateTooLong,     str::alternateCharacter};
constexpr NameRule attributeName{NameLength::attribute,  validAttributeName, str::attributeNameMissing, str::attributeNameTooLong, str::attributeNameCharacter};
constexpr NameRule signalName   {NameLength::net,        validNetName,       str::signalNameMissing,    str::signalNameTooLong,    str::signalNameCharacter};
// clang-format on

/// Reads a name up to one of the stops. Even a faulty one is given, cut to its length.
bool parseName(Scanner& scanner, std::string_view stops, const NameRule& rule, std::string& name)
{
    const std::string_view text = scanner.takeUpTo(stops);
    name = text.substr(0, rule.length);
    if (text.empty())
        return !rule.missing || scanner.fault(rule.missing);
    if (text.size() > rule.length)
        return scanner.faultAt(rule.tooLong, text.substr(rule.length));
    if (rule.valid(text))
        return true;
    // The shortest beginning that fails ends in the bad character: if two characters pass and
    // three do not, `good` is 2 and the fault points at the third. The loop ends at the latest
    // with the whole text, which has just failed.
    std::size_t good = 0;
    while (rule.valid(text.substr(0, good + 1)))
        ++good;
    return scanner.faultAt(rule.badCharacter, text.substr(good));
}

// True without touching the name when no ( comes next, so the brackets may be left out. Without a
// ) the name takes the rest of the line, and `notClosed` is told at the line's end.
bool parseAnyBracketedName(Scanner& scanner, const NameRule& rule, StringId notClosed, std::string& name)
{
    return !scanner.take('(') ||
           (parseName(scanner, ")", rule, name) && (scanner.take(')') || scanner.fault(notClosed)));
}

} // namespace

bool parseHeaderLine(const FaultRoutine& faultFound, partHeader& header)
{
    Scanner scanner{faultFound};
    scanner.take('.');
    if (!parseName(scanner, "(;", partName, header.name) ||
        !parseAnyBracketedName(scanner, partNumber, str::partNumberNotClosed, header.number))
        return false;
    if (!scanner.more())
        return true;
    return scanner.take(';') ? parseName(scanner, "", description, header.description)
                             : scanner.fault(str::partNameCharacter);
}

bool parseComponentLine(const FaultRoutine& faultFound, partHeader& header)
{
    const LineKind kind = currentLine().kind;
    // A symbol name may begin with a digit, and `kindOfLine` then takes its line for one of pins.
    if (kind != LineKind::gate && kind != LineKind::pins)
        return Scanner{faultFound}.fault(str::componentLineMissing);
    return parseSymbolNames(faultFound, header.reference, header.alternate);
}

bool parseSymbolNames(const FaultRoutine& faultFound, std::string& reference, std::string& alternate)
{
    Scanner scanner{faultFound};
    return parseName(scanner, "(", symbolName, reference) &&
           parseAnyBracketedName(scanner, alternateName, str::alternateNotClosed, alternate) &&
           (!scanner.more() || scanner.fault(str::symbolNameCharacter));
}

bool parseAttributeLine(const FaultRoutine& faultFound, PartAttribute& attribute)
{
    Scanner scanner{faultFound};
    scanner.rest.remove_prefix(1);
    if (!parseName(scanner, "(;", attributeName, attribute.name))
        return false;
    // Passes over a ; and whatever stands between it and the value.
    scanner.takeUpTo("(");
    if (!scanner.take('('))
        return scanner.fault(str::valueNotOpened);
    // The last ) closes the value, so the value may hold brackets itself: `(1K (5%)) X` gives `1K
    // (5%)`, and the X is ignored.
    const std::size_t close = scanner.rest.rfind(')');
    if (close == std::string::npos)
        return scanner.faultAt(str::valueNotClosed, scanner.rest.substr(scanner.rest.size()));
    attribute.value = trimBlanks(scanner.rest.substr(0, close), TextEnds::end);
    return true;
}

bool parseSignalLine(const FaultRoutine& faultFound, PinSet& used, PartSignal& signal)
{
    Scanner scanner{faultFound};
    scanner.take('/');
    // `takeUpTo` skips leading blanks, so without this test `/ 3 4` would become a signal named 3
    // with pin 4.
    if (scanner.rest.starts_with(' '))
        return scanner.fault(str::signalNameMissing);
    return parseName(scanner, " ", signalName, signal.name) && parsePinItems(scanner, used, signal.pins);
}

std::vector<Gate> parseGates(const FaultRoutine& faultFound)
{
    std::vector<Gate> gates;
    // One set for all gates of the part: a pin belongs to one instance of one gate.
    PinSet used;
    int instances = 0;
    while (currentLine().kind == LineKind::gate) {
        Gate& gate = gates.emplace_back();
        parseSymbolNames(faultFound, gate.reference, gate.alternate);
        for (nextLine(); currentLine().kind == LineKind::pins; nextLine()) {
            Scanner scanner{faultFound};
            // Counts pin lines over all gates, not gate symbols. Testing for equality tells of the
            // excess once instead of at each further line.
            if (++instances == mostGateInstances + 1)
                scanner.fault(str::tooManyGates);
            parsePinItems(scanner, used, gate.instances.emplace_back());
        }
        if (gate.instances.empty())
            faultFound(str::pinMissing, 0);
    }
    return gates;
}

} // namespace torvane::kelpra
