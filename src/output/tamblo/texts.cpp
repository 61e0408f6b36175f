// Texts as machines take them: character codes, coordinates, symbol names, drill letters and plotter steps.
#include "output/tamblo/devices.hpp"
#include "output/tamblo/utilities.hpp"

#include <algorithm>
#include <bit>

namespace torvane::tamblo {
namespace {

/// Characters, and their codes in the same order.
struct CodeTable {
    std::string_view characters;
    std::string_view codes;
};

// Characters and codes pair up by position, so an insertion in one string needs the matching
// insertion in the other. Small letters are in neither table, and text in them comes out as zero
// bytes.
constexpr CodeTable ebcdic{"\n\r !\"$%&'()*+,-./"
                           "0123456789:;<=>?@"
                           "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                           "\x25\x0D\x40\x5A\x7F\x5B\x6C\x50\x7D\x4D\x5D\x5C\x4E\x6B\x60\x4B\x61"
                           "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\x7A\x5E\x4C\x7E\x6E\x6F\x7C"
                           "\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9"
                           "\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9"};

// In this table 'B' is at place 29, after 13 signs, 15 digits and marks, and 'A', and codes[29] is
// 0x62. There is no line feed here, only the carriage return, so a '\n' becomes a zero byte.
constexpr CodeTable eia{"\r %&'()*+,-./"
                        "0123456789:;<=>"
                        "ABCDEFGHIJKLMNOPQRSTUVWXYZ\\]",
                        "\x80\x10\x5B\x0E\x1C\x2C\x7C\x4C\x70\x3B\x40\x6B\x31"
                        "\x20\x01\x02\x13\x04\x15\x16\x07\x08\x19\x1F\x1D\x6D\x0B\x0D"
                        "\x61\x62\x73\x64\x75\x76\x67\x68\x79\x51\x52\x43\x54\x45\x46\x57\x58\x49"
                        "\x32\x23\x34\x25\x26\x37\x38\x29\x3D\x4F"};

// lookUp uses a place in one string as an index into the other, so unequal lengths would pair
// characters wrongly or read past the codes. A view made from a literal ends at its first zero
// byte, so a code of zero would also fail here.
static_assert(ebcdic.characters.size() == ebcdic.codes.size() && eia.characters.size() == eia.codes.size());

char lookUp(const CodeTable& table, char character)
{
    const std::size_t place = table.characters.find(character);
    return place == std::string_view::npos ? '\0' : table.codes[place];
}

// The top bit is set when the seven lower bits hold an odd number of ones: 'A' (0x41, two ones)
// stays as it is, and 'C' (0x43, three ones) becomes 0xC3. A character that already uses the top
// bit gives a zero byte.
char withEvenParity(char character)
{
    constexpr unsigned parityBit = 0x80;
    const unsigned bits = static_cast<unsigned char>(character);
    // This one is an exception to the parity rule, which would turn 0x23 into 0xA3.
    if (character == '#')
        return '\x88';
    return bits >= parityBit ? '\0' : static_cast<char>(std::popcount(bits) % 2 ? bits | parityBit : bits);
}

// Searched in both directions, so names and symbols must each be unique. Box, Plus, Pointer, Star
// and Triangle have no entry: they are named "Undefined" and cannot be found by name. The
// comparison is exact, capitals included.
constexpr std::pair<PlotSymbol, std::string_view> symbolNames[] = {
    {PlotSymbol::Circle, "CIRCLE"},
    {PlotSymbol::Diamond, "DIAMOND"},
    {PlotSymbol::Finger, "FINGER"},
    {PlotSymbol::Octagon, "OCTAGON"},
    {PlotSymbol::Rectangle, "RECTANGLE"},
    {PlotSymbol::Annulus, "ANNULUS"},
    {PlotSymbol::Bullet, "BULLET"},
    {PlotSymbol::Square, "SQUARE"},
    {PlotSymbol::IsoBullet, "ISO_BULLET"},
    {PlotSymbol::IsoCircle, "ISO_CIRCLE"},
    {PlotSymbol::IsoFinger, "ISO_FINGER"},
    {PlotSymbol::IsoOctagon, "ISO_OCTAGON"},
    {PlotSymbol::IsoRectangle, "ISO_RECTANGLE"},
    {PlotSymbol::IsoSquare, "ISO_SQUARE"},
    {PlotSymbol::PwrBullet, "PWR_BULLET"},
    {PlotSymbol::PwrCircle, "PWR_CIRCLE"},
    {PlotSymbol::PwrFinger, "PWR_FINGER"},
    {PlotSymbol::PwrOctagon, "PWR_OCTAGON"},
    {PlotSymbol::PwrRectangle, "PWR_RECTANGLE"},
    {PlotSymbol::PwrSquare, "PWR_SQUARE"},
};

// An exponent of zero or less gives 1; 18 is the largest whose power fits the result.
std::int64_t powerOfTen(int exponent)
{
    return exponent > 0 ? 10 * powerOfTen(exponent - 1) : 1;
}

// Pads with zeros on the left but never cuts a longer number. Zero with a least of 0 still gives
// one "0", which is why formatCoord tests for zero before it calls this without padding.
void appendDigits(std::string& text, std::int64_t number, std::size_t least)
{
    const std::string digits = std::to_string(number);
    text.append(least - std::min(least, digits.size()), '0').append(digits);
}

} // namespace

std::string convertCharacters(CharacterCode code, std::string_view text, std::size_t most)
{
    if (code == CharacterCode::Ascii)
        return std::string{text};
    // An enumeration can hold a number outside its named values; such a code gives an empty text.
    if (code < CharacterCode::Ascii || code > CharacterCode::Iso)
        return {};
    std::string converted{text.substr(0, most)};
    for (char& character : converted)
        character = code == CharacterCode::Iso ? withEvenParity(character)
                                               : lookUp(code == CharacterCode::Eia ? eia : ebcdic, character);
    return converted;
}

// With two integer and four decimal digits, 3810000 (1.5 inches) is 1500 steps, so whole is 1 and
// the decimals are 5000. Both gives "015000", Leading gives "015" and Trailing gives "15000".
std::optional<std::string> formatCoord(std::int64_t value, bool metric, int integerDigits, int decimalDigits,
                                       ZeroMode zeros)
{
    // Division truncates towards zero, so a value smaller than one step, such as -2539 in inches,
    // becomes 0 and gets no minus sign.
    const std::int64_t steps = value / coordResolution(metric);
    const std::int64_t stepsPerUnit = (metric ? unitsPerMm : unitsPerInch) / coordResolution(metric);
    const std::int64_t whole = std::abs(steps) / stepsPerUnit;
    // Two integer digits allow up to 99 whole units; 100 is refused, as cutting a digit would move
    // the point.
    if (whole >= powerOfTen(integerDigits)) {
        setLastError(OutputError::coordinateTooLarge);
        return {};
    }
    std::string text = steps < 0 ? "-" : "";
    if (zeros != ZeroMode::Trailing)
        appendDigits(text, whole, integerDigits);
    else if (whole > 0)
        appendDigits(text, whole, 0);

    // Without decimal digits, even a zero would make the number ten times as large.
    const std::size_t point = text.size();
    // Multiplying before dividing keeps the digits: 259 steps of 1000 with two decimals is 25900 /
    // 1000, which gives "25".
    if (decimalDigits > 0)
        appendDigits(text, std::abs(steps) % stepsPerUnit * powerOfTen(decimalDigits) / stepsPerUnit, decimalDigits);
    // Stopping at the point keeps the zeros of the integer part: 10 inches shrinks from "100000"
    // to "10" and no further.
    while (zeros == ZeroMode::Leading && text.size() > point && text.back() == '0')
        text.pop_back();
    return text;
}

std::string_view getPhotoPlotterSymbolShapeName(PlotSymbol symbol)
{
    for (const auto& [known, name] : symbolNames)
        if (known == symbol)
            return name;
    return "Undefined";
}

std::optional<PlotSymbol> findPhotoPlotterSymbol(std::string_view name)
{
    for (const auto& [symbol, known] : symbolNames)
        if (known == name)
            return symbol;
    return {};
}

char getDrillLetter(int index)
{
    constexpr int capitals = 26;
    // 0 gives '@', 1 to 26 give 'A' to 'Z', and 27 to 52 give 'a' to 'z'. The index is not
    // checked, so the caller must keep it below drillLetterCount.
    return static_cast<char>(index <= capitals ? '@' + index : 'a' + index - capitals - 1);
}

std::string_view houstonStepLetter(const PenPlotter& plotter)
{
    // A plot's numbers are its millimetres or thou times DIV over MUL: DIV counts the steps in a millimetre, and MUL
    // the thou in a step. Steps of another size are taken as the plotter's usual ones, so that it is never refused.
    constexpr int fineStepsPerMm = 40;
    constexpr int coarseStepInThou = 5;
    // The unit decides which half of the ratio is looked at; the other half has no effect on the
    // letter.
    if (plotter.metric)
        return plotter.divisor == fineStepsPerMm ? "N" : "M";
    return plotter.multiplier == coarseStepInThou ? "5" : "1";
}

} // namespace torvane::tamblo
