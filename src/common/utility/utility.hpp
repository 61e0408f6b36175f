// The rules for names, the order of component names, fixed-width numbers and wildcard patterns.
#pragma once

#include "platform/base/base.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::inline utility {

/// Registers the texts of `NameError`.
void initUtilities();

// Names

inline constexpr int utilityModule = 87;

namespace NameError {
enum : ErrorCode {
    pcbNameCharacter = moduleError(utilityModule, 0x00),
    pcbNameStart = moduleError(utilityModule, 0x01),
    pinNumberCharacter = moduleError(utilityModule, 0x02),
    pinNameCharacter = moduleError(utilityModule, 0x03),
    pinNameStart = moduleError(utilityModule, 0x04),
    refNameCharacter = moduleError(utilityModule, 0x05),
    refNameStart = moduleError(utilityModule, 0x06),
    partNameCharacter = moduleError(utilityModule, 0x07),
    partNameLength = moduleError(utilityModule, 0x08),
    pcbNameLength = moduleError(utilityModule, 0x09),
    refNameLength = moduleError(utilityModule, 0x0A),
    pinNameLength = moduleError(utilityModule, 0x0B),
    areaNameLength = moduleError(utilityModule, 0x0C),
    netNameLength = moduleError(utilityModule, 0x0D),
    layerNameLength = moduleError(utilityModule, 0x0E),
    layerNameStart = moduleError(utilityModule, 0x0F),
    layerNameCharacter = moduleError(utilityModule, 0x10),
    areaNameCharacter = moduleError(utilityModule, 0x11),
    assignmentNameLength = moduleError(utilityModule, 0x12),
    assignmentNameCharacter = moduleError(utilityModule, 0x13),
    netNameCharacter = moduleError(utilityModule, 0x14),
    partNumberLength = moduleError(utilityModule, 0x15),
    partNumberCharacter = moduleError(utilityModule, 0x16),
    partDescLength = moduleError(utilityModule, 0x17),
    partDescCharacter = moduleError(utilityModule, 0x18),
    attributeNameLength = moduleError(utilityModule, 0x19),
    attributeNameCharacter = moduleError(utilityModule, 0x1A),
    gridNameLength = moduleError(utilityModule, 0x1B),
    gridNameCharacter = moduleError(utilityModule, 0x1C),
    viewNameLength = moduleError(utilityModule, 0x1D),
    viewNameCharacter = moduleError(utilityModule, 0x1E),
    empty = moduleError(utilityModule, 0x1F),
    leadingSpace = moduleError(utilityModule, 0x20),
};
}

/// The most characters that each kind of name may have.
namespace NameLength {
enum : int {
    reference = 20,
    pin = 10,
    part = 20,
    pcb = 10,
    layer = 50,
    area = 50,
    assignment = 50,
    grid = 32,
    view = 32,
    net = 48,
    attribute = 50,
    partNumber = 20,
};
}

/// Each refuses a name with a `NameError`. No name is empty or begins with white space.
bool validRefName(std::string_view name);
bool validPartName(std::string_view name);
bool validPcbName(std::string_view name);
bool validLayerName(std::string_view name);
bool validAreaName(std::string_view name);
bool validAssignmentName(std::string_view name);
bool validGridName(std::string_view name);
bool validViewName(std::string_view name);
bool validNetName(std::string_view name);
bool validAttributeName(std::string_view name);
bool validPartNumber(std::string_view name);
bool validPartDesc(std::string_view name);
/// Also tells whether the name is a number.
bool validPinName(std::string_view name, bool& numeric);

constexpr bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

/// A to Z in either case.
constexpr bool isLetter(char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

struct CompName {
    std::string prefix;
    int number = 0;
};

/// Splits a name such as R12; nothing when it has no digit, begins with one, or has a letter after one.
std::optional<CompName> splitCompName(std::string_view name);
/// -1, 0 or 1: by prefix and then by number, with all other names after them.
int compareCompNames(std::string_view first, std::string_view second);

// Numbers

struct NumberField {
    std::string text;
    int position = 0; ///< Where the number begins when it is aligned right.
};

/// Writes a value in exactly `width` characters; a ? marks one that does not fit.
NumberField numchar(int value, int width, char fill = ' ', bool alignLeft = false);
/// The value of a text of digits alone, or `noValue`.
int charnum(std::string_view text, bool allowSign);

/// Reads a run of digits and moves the cursor past it. Too large a number reads as the largest.
std::optional<int> getNumber(std::string_view& cursor);

struct NumberRange {
    int low = 0;
    int high = 0;
};

/// Reads "[low-high]", with low less than high, and moves the cursor past what it read.
std::optional<NumberRange> extractRange(std::string_view& cursor);

// Wildcards: * is any text, ? any character and [low-high] a number in that range. Case does not count.

/// A pattern in capitals, cut at each *. Without segments it matches nothing.
struct Wildcard {
    std::vector<std::string> segments;
};

/// Nothing when a range is badly formed; no error is set.
std::optional<Wildcard> parseWildcard(std::string_view pattern);
bool matchWildcard(const Wildcard& pattern, std::string_view name);

/// Sets the one current pattern. After an empty or a bad one nothing matches.
bool setupWildcard(std::string_view pattern);
bool matchWildcard(std::string_view name);

/// Whether a character, or any in a text, marks it as a pattern.
bool isWildcardChar(char character);
bool isWildcardString(std::string_view text);

} // namespace torvane::inline utility
