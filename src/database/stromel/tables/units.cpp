// Lengths and angles in the user's units, and as text.
#include "database/stromel/tables/slots.hpp"
#include "geometry/geometry/rects.hpp"
#include "platform/mollet/mollet.hpp"

#include <cmath>
#include <numbers>

namespace torvane::inline stromel {
namespace {

// Converts lengths and angles between whole design units and the numbers a user reads or types.
// Text output divides by the size of a unit and goes through decimalString; input goes through
// parseScaled, which multiplies by the same scale and rounds. The user variants look up the
// design's units and precision in the technology table on each call. A text that cannot be taken
// gives an empty result and leaves its reason as the last error.
constexpr double tenthsPerDegree = 10;

double sizeOf(Units units)
{
    switch (units) {
    case Units::Inch: return unitsPerInch;
    case Units::TenthMm: return 0.1_mm;
    case Units::Mm: return 1_mm;
    case Units::Cm: return 10_mm;
    case Units::Metre: return 1000_mm;
    // Any value not listed above counts as thou.
    default: return unitsPerThou;
    }
}

/// A value that rounds to nothing has no sign.
std::string decimalString(double value, int decimals)
{
    // A negative precision would count as left out and print six decimals, so it is raised to 0.
    std::string text = tsprintfNT("%.*f", std::max(decimals, 0), value);
    // With two decimals, -0.004 prints as "-0.00" and becomes "0.00"; "-0.01" holds a 1 and keeps
    // its sign.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

/// A number times a scale, when that is no further from 0 than the limit. A text that is no number sets `notNumber`,
/// a number further from 0 `tooFar`, however far.
std::optional<std::int32_t> parseScaled(std::string_view text, double scale, double limit, ErrorCode notNumber,
                                        ErrorCode tooFar)
{
    const auto value = parseRealOrInfinity(text);
    // The limit is tested before rounding, so what is rounded fits the result. Infinity fails the
    // test and is reported as too far, not as no number.
    if (value && std::abs(*value * scale) <= limit)
        return roundedAway(*value * scale);
    setLastError(value ? tooFar : notNumber);
    return {};
}

} // namespace

double dsuToUnits(double length, Units units)
{
    return length / sizeOf(units);
}

Length unitsToDsu(Units units, double value)
{
    return roundedAway(value * sizeOf(units));
}

std::string dsuToUserUnitString(Length length)
{
    const Technology& technology = store::tables().technology;
    return dsuToUnitString(length, technology.units, technology.precision);
}

std::string dsuToUserUnitStringSigFig(Length length)
{
    // Each try drops one decimal and formats the length afresh: at a precision of 4, "123456.7891"
    // has 11 characters, so "123456.789" with 10 is returned.
    constexpr std::size_t longest = 10;
    const Technology& technology = store::tables().technology;
    for (int decimals = technology.precision;; --decimals)
        if (std::string text = dsuToUnitString(length, technology.units, decimals); text.size() <= longest)
            return text;
}

std::string dsuToUserDimensionString(Length length)
{
    return dsuToUserUnitString(length);
}

std::string dsuToUnitString(double length, Units units, int decimals)
{
    return decimalString(dsuToUnits(length, units), decimals);
}

std::string areaToUnitString(double area, Units units, int decimals)
{
    // An area needs the unit's size divided out twice: once here, and once more inside
    // dsuToUnitString.
    return dsuToUnitString(dsuToUnits(area, units), units, decimals);
}

std::optional<Length> userUnitStringToDsu(std::string_view text)
{
    return unitStringToDsu(text, store::tables().technology.units);
}

std::optional<Length> unitStringToDsu(std::string_view text, Units units)
{
    // The most negative length would be `noValue`.
    return parseScaled(text, sizeOf(units), largestLength - 1, DatabaseError::BadNumber, DatabaseError::BadValue);
}

std::string angleToAngleString(Angle angle)
{
    return decimalString(angle / tenthsPerDegree, 1);
}

std::optional<Angle> angleStringToAngle(std::string_view text)
{
    // Minus this angle prints as "-99999.9", which is eight characters.
    constexpr Angle largestInEightCharacters = 999999;
    // Both failures share one code. "12.34" scales to 123.4 and gives 123 tenths of a degree.
    return parseScaled(text, tenthsPerDegree, largestInEightCharacters, DatabaseError::BadAngle,
                       DatabaseError::BadAngle);
}

double dsAngleToRadians(Angle angle)
{
    return angle * std::numbers::pi / halfTurn;
}

Angle radiansToDsAngle(double radians)
{
    return roundedAway(radians * halfTurn / std::numbers::pi);
}

} // namespace torvane::inline stromel
