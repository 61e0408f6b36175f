// The text sources of the symbols and the sample board. A line is a keyword and its values; a length is in thou, a
// point is "x,y", an angle is in degrees, and a text with blanks stands in double quotes. Any mistake stops the build.
#pragma once

#include "defaults/technology.hpp"

#include <functional>
#include <map>

namespace torvane::starter {

using namespace technology;

Length toLength(std::string_view text);
Offset toOffset(std::string_view text);

/// The values of a line, taken one by one.
struct Values {
    std::string_view rest;
    DsPoint origin; ///< Of the points.

    bool more() const;
    std::string word();
    int number();
    Length length() { return toLength(word()); }
    Angle angle() { return number() * quarterTurn / 90; }
    DsPoint point() { return origin + toOffset(word()); }
    /// All that remain. A point written "cw:x,y" or "acw:x,y" is the centre of an arc between its neighbours.
    std::vector<SbPoint> outline();
};

using Statements = std::map<std::string, std::function<void(Values&)>>;
void readSource(const std::string& path, DsPoint origin, const Statements& statements);

/// Closed when its ends meet; it has the class's default layer and code.
Shape makeShape(ItemClass itemClass, std::vector<SbPoint> points, Fill fill = Fill::Clear);
/// From a size, a point and the words; it has the class's default layer.
Text makeText(ItemClass itemClass, Values& values);

/// Adds the pad codes and definitions of a source to the current design.
void addSymbols(const std::string& path);
/// Makes the current design, which holds the packages, into the sample board. The parts library must be open.
void buildSampleBoard(const std::string& path);

} // namespace torvane::starter
