// Reads the lines of a source, and makes shapes and texts of their values.
#include "source.hpp"

#include "common/tevrin/tevrin.hpp"
#include "platform/drevak/drevak.hpp"

#include <cmath>

namespace torvane::starter {

// Splits a source into statements and hands each line to its handler as Values, which is consumed
// from the front. Words become lengths, points and outlines, and from these the shapes and texts
// are made. Fractions of a thou are rounded to the nearest database unit.
Length toLength(std::string_view text)
{
    const auto thou = parseReal(text);
    require(thou.has_value(), text);
    return static_cast<Length>(std::lround(*thou * unitsPerThou));
}

Offset toOffset(std::string_view text)
{
    const auto pieces = splitAt(text, ',');
    require(pieces.size() == 2, text);
    return {toLength(pieces[0]), toLength(pieces[1])};
}

bool Values::more() const
{
    return !endOfLine(rest);
}

std::string Values::word()
{
    const auto text = findNextParam(rest).starts_with('"') ? getQuotedString(rest) : getString(rest, INT32_MAX);
    require(text.has_value(), "reading a value");
    return *text;
}

int Values::number()
{
    const auto value = getInteger(rest);
    require(value.has_value(), rest);
    return *value;
}

std::vector<SbPoint> Values::outline()
{
    std::vector<SbPoint> points;
    while (more()) {
        const std::string text = word();
        const bool isCentre = text.find(':') != text.npos;
        // A centre turns the point before it into the start of an arc: "0,0 cw:5,0 10,0" gives
        // ArcCw, ArcCentre and End. With no point before it, at() throws.
        if (isCentre)
            setKind(points.at(points.size() - 1), text.starts_with("cw") ? PointKind::ArcCw : PointKind::ArcAcw);
        // Without a colon, find returns npos, and npos + 1 is 0, so the whole word is read.
        points.push_back(pointAt<SbPoint>(origin + toOffset(text.substr(text.find(':') + 1)),
                                          isCentre ? PointKind::ArcCentre : PointKind::Slanted));
    }
    require(points.size() > 1, "reading an outline");
    setKind(points.back(), PointKind::End);
    // Only straight segments get an angle, and the last point starts none.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (isStraightKind(kindOf(points[i])))
            resetAngle(points, i);
    return points;
}

void readSource(const std::string& path, DsPoint origin, const Statements& statements)
{
    const auto source = readWholeFile(path);
    require(source.has_value(), path);
    for (const std::string_view line : splitAt(*source, '\n')) {
        // The part from "#" on is dropped, even inside quotes; lines left blank are skipped.
        Values values{line.substr(0, line.find('#')), origin};
        if (!values.more())
            continue;
        const auto statement = statements.find(values.word());
        require(statement != statements.end(), line);
        statement->second(values);
        // Values that the handler did not take count as a mistake.
        require(!values.more(), line);
    }
}

Shape makeShape(ItemClass itemClass, std::vector<SbPoint> points, Fill fill)
{
    auto shape = newRecord<Shape>(itemClass);
    shape.layer = getDefaultLayer(itemClass);
    shape.code = getDefaultCode(itemClass);
    // Needs at least one point, and must run before the points are moved away.
    shape.closed = positionOf(points.front()) == positionOf(points.back());
    shape.fill = fill;
    shape.points = std::move(points);
    return shape;
}

Text makeText(ItemClass itemClass, Values& values)
{
    auto text = newRecord<Text>(itemClass);
    text.layer = getDefaultLayer(itemClass);
    text.code = code(AssignmentKind::Text, values.word());
    text.position = values.point();
    text.text = values.word();
    return text;
}

} // namespace torvane::starter
