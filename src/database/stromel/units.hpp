// Grids, units, and numbers and kinds as text. Numbers are bare: a decimal point in every locale, no suffix, no
// padding.
#pragma once

#include "database/stromel/numbers.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::inline stromel {

/// Grids are anchored at (0, 0). A get of a fractional grid fills both steps with length / divisor.
struct Grid {
    bool fractional = false;
    Length length = 0;
    int divisor = 1;
    Length xStep = 0;
    Length yStep = 0;
    std::string name;

    bool operator==(const Grid&) const = default;
};

/// `grid` is a `GridId` or a named grid.
Grid getDesignGrid(Handle grid);
bool putDesignGrid(Handle grid, const Grid& value);
Handle nextDesignUserGrid(Handle previous);
Handle addDesignUserGrid(const Grid& value);
bool delDesignUserGrid(Handle grid);
Handle findDesignUserGrid(std::string_view name);

[[nodiscard]] DsPoint snapPointToGrid(DsPoint point, Handle grid = GridId::Working);
[[nodiscard]] DsPoint addGridStepToPoint(DsPoint point, Handle grid, GridDirection direction);

/// Both ascending.
struct GridPoints {
    std::vector<Length> xs;
    std::vector<Length> ys;
};
GridPoints getGridPoints(Handle grid, const DsRect& within);

double dsuToUnits(double length, Units units);
Length unitsToDsu(Units units, double value);

/// In the design's units and precision; the second has at most 10 characters.
std::string dsuToUserUnitString(Length length);
std::string dsuToUserUnitStringSigFig(Length length);
std::string dsuToUserDimensionString(Length length);
std::string dsuToUnitString(double length, Units units, int decimals);
std::string areaToUnitString(double area, Units units, int decimals);
/// Rounds to the nearest design unit. A text that is no number sets `DatabaseError::BadNumber`, a number that no length
/// can hold `DatabaseError::BadValue`.
std::optional<Length> userUnitStringToDsu(std::string_view text);
std::optional<Length> unitStringToDsu(std::string_view text, Units units);

/// In degrees.
std::string angleToAngleString(Angle angle);
std::optional<Angle> angleStringToAngle(std::string_view text);
double dsAngleToRadians(Angle angle);
/// Rounds to the nearest and keeps the sign.
Angle radiansToDsAngle(double radians);

/// The same direction, as 0 to 3599.
constexpr Angle normalAngle(Angle angle)
{
    return (angle % fullTurn + fullTurn) % fullTurn;
}

std::string getUnitsString(Units units);
std::string getUnitsShortString(Units units);
std::string layerTypeString(LayerType type);
std::string getPadShapeName(PadShape shape);
bool isValidPadShape(PadShape shape);
std::string getPinSideName(PadSide side);
std::string getShapeFillTypeName(Fill fill);
std::string getErrorName(ErrorRule rule);
std::string getItemClassName(ItemClass itemClass);

} // namespace torvane::inline stromel
