// The lines, keywords and values of a device description file.
#include "output/tamblo/description_reader.hpp"

#include "output/tamblo/ids.hpp"
#include "platform/mollet/mollet.hpp"

#include <algorithm>

namespace torvane::tamblo {
namespace {

// Reads a description file line by line for the grammars, and throws DescriptionFault at whatever
// does not fit. The open file and its settings belong to the shared line reader, so only one
// DescriptionReader can be in use at a time. nextLine puts a line into rest, key and optionalKey
// step past its keyword, and the value methods then take words from the front of rest. Parsed
// values pass through required, which refuses a missing result.
constexpr std::string_view headers[] = {"PCB PHOTO",      "PCB PEN",          "PCB N.C.DRILL", "PCB DXF",
                                        "SCHEMATICS PEN", "SCHEMATICS PHOTO", "SCHEMATICS DXF"};

constexpr TokenRow codeTokens[] = {{0, "ASCII"}, {0, "ASC"}, {1, "EBCDIC"}, {1, "EBC"}, {2, "EIA"}, {3, "ISO"}};
constexpr TokenRow unitTokens[] = {{0, "IMPERIAL"}, {0, "IMP"}, {1, "METRIC"}, {1, "MET"}};
constexpr TokenRow coordinateTokens[] = {{0, "ABSOLUTE"}, {0, "ABS"}, {1, "INCREMENTAL"}, {1, "INC"}};
constexpr TokenRow includeTokens[] = {{0, "OMIT"}, {0, "OMI"}, {1, "INCLUDE"}, {1, "INC"}};
constexpr TokenRow zeroTokens[] = {{0, "LEADING"}, {0, "LEA"}, {1, "TRAILING"}, {1, "TRA"},
                                   {2, "BOTH"},    {2, "BOT"}, {2, "KEEP"},     {2, "KEE"}};
constexpr TokenRow baudTokens[] = {{16, "300"},   {32, "600"},   {64, "1200"},
                                   {256, "2400"}, {512, "4800"}, {2048, "9600"}};
constexpr TokenRow yesTokens[] = {{1, "Y"}, {0, "N"}};

constexpr int longestWord = 100;
constexpr int highestByte = 255;
constexpr Length lowestEdge = -83228179;
constexpr Length highestEdge = 83228180;

} // namespace

DescriptionReader::DescriptionReader(const std::string& path)
{
    setAllowLowerCase(false);
    setAllowCommands(false);
    setAllowComments(true);
    setContinuationCharsAllowed(false);
    if (!openAsciiFileRead(path))
        throw DescriptionFault{};
    // A constructor that throws gets no destructor call, so this closes the file if the header is
    // refused. After dismiss, the closing is left to the destructor.
    Finally close{closeAsciiFile};
    if (!nextLine() || std::ranges::none_of(headers, [&](auto header) { return rest.starts_with(header); }))
        refuse();
    close.dismiss();
}

DescriptionReader::~DescriptionReader()
{
    closeAsciiFile();
    setAllowComments(true);
}

bool DescriptionReader::nextLine()
{
    // A line that optionalKey left waiting is served again without reading; the exchange clears
    // the mark, so that this happens once.
    if (std::exchange(waiting, false) || getAsciiLine(rest)) {
        rest = findNextParam(rest);
        return true;
    }
    // Only the end of the file gives false; a failed read throws.
    if (getLastError() != SystemError::endOfFile)
        throw DescriptionFault{};
    return false;
}

void DescriptionReader::skipLines(int count)
{
    // The end of the file is not refused here; a later key does that.
    for (int line = 0; line < count; ++line)
        nextLine();
}

DescriptionReader& DescriptionReader::key(std::string_view keyword)
{
    if (!optionalKey(keyword))
        refuse();
    return *this;
}

bool DescriptionReader::optionalKey(std::string_view keyword)
{
    if (!nextLine())
        return false;
    // Only the start of the line is compared, so MAC also accepts MACHINE.
    waiting = !rest.starts_with(keyword);
    if (!waiting)
        rest = skipParam(rest);
    return !waiting;
}

void DescriptionReader::refuse() const
{
    failAtLine(std::max(getLineCount(), 1));
    throw DescriptionFault{};
}

int DescriptionReader::integer(int lowest, int highest)
{
    // A whole word, so that 0.8 is not taken for 0.
    const int value = required(parseInteger(text(longestWord)));
    if (value < lowest || value > highest)
        refuse();
    return value;
}

std::string DescriptionReader::text(int longest)
{
    return hasValue() ? required(getString(rest, longest)) : std::string{};
}

// Takes the rest of the line as decimal byte values and cuts the list at the first 0. The limit
// counts the zeros too: with most at 4, 13 10 0 0 gives two bytes, but 13 10 0 0 0 is refused.
std::string DescriptionReader::bytes(std::size_t most)
{
    std::string list;
    while (hasValue())
        list += static_cast<char>(integer(0, highestByte));
    if (list.size() > most)
        refuse();
    return list.substr(0, list.find('\0'));
}

Length DescriptionReader::coordinate()
{
    return required(unitStringToDsu(text(longestWord), units));
}

Angle DescriptionReader::angle()
{
    return required(angleStringToAngle(text(longestWord)));
}

Rgb DescriptionReader::colour()
{
    // Red and green are read before the call, because C++ does not fix the order in which
    // arguments are evaluated.
    const int red = integer(0, highestByte);
    const int green = integer(0, highestByte);
    return rgb(red, green, integer(0, highestByte));
}

// Gives the number in the matching row. Callers cast it to a bool or an enumeration, so the tables
// must keep to those values.
int DescriptionReader::token(std::span<const TokenRow> tokens)
{
    return required(getToken(rest, tokens));
}

bool DescriptionReader::yes()
{
    return token(yesTokens);
}

bool DescriptionReader::included()
{
    return token(includeTokens);
}

bool DescriptionReader::metric()
{
    return token(unitTokens);
}

bool DescriptionReader::incremental()
{
    return token(coordinateTokens);
}

ZeroMode DescriptionReader::zeros()
{
    return ZeroMode{token(zeroTokens)};
}

int DescriptionReader::baud()
{
    return token(baudTokens);
}

CharacterCode DescriptionReader::characterCode()
{
    return CharacterCode{key("COD").token(codeTokens)};
}

void DescriptionReader::fileUnits()
{
    // Format 1 has no such line, and its coordinates stay in thou.
    if (format > 1)
        units = key("FILEUNITS").metric() ? Units::Mm : Units::Thou;
}

DsRect DescriptionReader::area()
{
    const auto edge = [&](std::string_view keyword) {
        const Length value = key(keyword).coordinate();
        if (value < lowestEdge || value > highestEdge)
            refuse();
        return value;
    };
    // Braces are evaluated from left to right, so the file must give the edges in this order.
    return {edge("XLO"), edge("YLO"), edge("XHI"), edge("YHI")};
}

// The values are dropped but still checked: a BLO of 64 is refused.
void DescriptionReader::skipLineSettings(bool withBlocks)
{
    if (optionalKey("VAR"))
        yes();
    if (withBlocks && optionalKey("BLO"))
        integer(80, 2048);
    if (withBlocks && optionalKey("CRO"))
        yes();
    if (optionalKey("FIL"))
        integer(0, highestByte);
}

} // namespace torvane::tamblo
