// Texts in the stroke font, and the origins and error markers that show as texts.

#include "easel.hpp"

#include "common/varnel/varnel.hpp"

#include <ranges>

namespace torvane::vistrel {
namespace {

// Switches the bar over the characters on and off where the font settings allow it, and is then
// not drawn itself. Otherwise it is a character like any other.
constexpr char barToggle = '\'';
/// In pixels, from the middle of the cross that stands for a marker without a label.
constexpr int unlabelledMarkerReach = 6;

/// Writes a text line by line, in the pen last taken.
struct Lettering {
    Easel& easel;
    // Everything below is reckoned along the text's own axes; the frame turns and places each
    // point at the end.
    LocalFrame frame;
    double advance; ///< Negative in a mirrored text.
    double height;
    FontSettings font = getFontSettings();
    // Starts at the text's position and falls with every line.
    double baseline = 0;
    bool barred = false;

    // Used for the bar's place above the baseline and for the step between lines: a height of 1000
    // and 20 percent give 1200.
    double heightAnd(int percent) const { return height + height * percent / 100; }
    bool togglesBar(char character) const { return character == barToggle && font.barredTextAllowed; }

    void drawCharacter(char character, double left)
    {
        // The easel's path is a buffer shared between drawings, so it must be emptied first.
        easel.path.clear();
        for (const FontStroke& stroke : getFontLines(character)) {
            // A move ends the polyline so far, and its own point then starts the next one.
            if (stroke.move) {
                drawPolyline(easel.context, easel.path);
                easel.path.clear();
            }
            // Font coordinates are fractions of fontGrid: an x equal to fontGrid lies one full
            // advance to the right, or to the left in a mirrored text.
            easel.path.push_back(
                toLogical(frame.at(left + stroke.x * advance / fontGrid, baseline + stroke.y * height / fontGrid)));
        }
        // No move follows the last polyline, so it is drawn here.
        drawPolyline(easel.context, easel.path);
    }

    void drawCharacters(std::string_view line)
    {
        const double bar = baseline + heightAnd(font.barOffset);
        double left = 0;
        for (const char character : line) {
            // A toggle takes up no room. With bars allowed, A'BC'D comes out as four characters
            // with a bar over the second and third.
            if (togglesBar(character)) {
                barred = !barred;
                continue;
            }
            drawCharacter(character, left);
            if (barred)
                strokeLine(easel, frame.at(left, bar), frame.at(left + advance, bar));
            left += advance;
        }
    }

    void drawBox(std::string_view line)
    {
        // Counts as drawCharacters() advances, without toggles: A'BC'D at an advance of 600 gives
        // 2400, or -2400 when mirrored. An empty line gives 0 and no box.
        const double length = advance * std::ranges::count_if(line, [&](char each) { return !togglesBar(each); });
        const double top = baseline + height;
        if (length != 0)
            strokePolygon(easel, frame, {{0, baseline}, {length, baseline}, {length, top}, {0, top}});
    }

    void nextLine()
    {
        baseline -= heightAnd(font.interLineSpace);
        // A bar left open ends with its line.
        barred = false;
    }
};

bool drawText(Easel& easel, const Text& text, const Look& look, bool selected)
{
    const TextCode size = getAssTex(text.code);
    // A text code without a positive width and height draws nothing, just like an item that has no
    // ink.
    const auto ink = size.width > 0 && size.height > 0 ? itemInk(easel, look, selected) : std::nullopt;
    if (!ink || !easel.shows(getBounds(text)))
        return false;
    const bool small = isTooSmallToRead(easel, size.height);
    // Boxes that stand for unreadable text, and texts not shown at true size, get a pen of width
    // 0.
    takePen(easel, *ink, !small && isTrueSize(easel, look) ? size.lineWidth : 0);

    Lettering lettering{
        easel, {text.position, text.angle}, (text.mirrored ? -1.0 : 1.0) * size.width, 1.0 * size.height};
    // Two line breaks in a row yield an empty piece, which draws nothing but still moves the
    // baseline down.
    for (const auto line : std::views::split(text.text, '\n')) {
        if (small)
            lettering.drawBox({line.begin(), line.end()});
        else
            lettering.drawCharacters({line.begin(), line.end()});
        lettering.nextLine();
    }
    return true;
}

} // namespace

bool draw(Easel& easel, const Text& text, SymbolKind kind)
{
    // Marked texts are left out unless the easel's mode includes them.
    return (!text.marked || easel.has(DrawMode::Marked)) && drawText(easel, text, lookOf(text, kind), text.selected);
}

bool draw(Easel& easel, const Origin& origin, SymbolKind kind)
{
    const Look look = lookOf(origin, kind);
    // In such a design the origin appears as a text with a cross; in others it is a single pixel.
    if (holdsOneSymbol(getDesignType())) {
        if (!drawText(easel, convSymOriginBufferIntoAttribute(origin), look, origin.selected))
            return false;
        // drawText() returns true only after the same request has given an ink, so there is one to
        // take here. The pen is taken again because the cross does not use the text's line width.
        takePen(easel, *itemInk(easel, look, origin.selected));
        strokeCross(easel, origin.position, getAssTex(origin.textCode).height / 4);
        return true;
    }
    const auto ink = contains(easel.clip, origin.position) ? itemInk(easel, look, origin.selected) : std::nullopt;
    if (ink)
        drawPixel(easel.context, toLogical(origin.position), *ink);
    return ink.has_value();
}

bool draw(Easel& easel, const ErrorMarker& marker)
{
    const Look look{ItemClass::ErrorMarker, marker.layer};
    const DisplayEntry line = getDisHighlight(Highlight::PositionLine);
    bool drawn = false;
    // The line to the second position needs its own highlight to be visible and the marker to have
    // an ink, yet it is drawn in the highlight's colour.
    if (marker.from != marker.to && line.visible && itemInk(easel, look, marker.selected)) {
        takePen(easel, inkOf(easel, line.colour));
        drawn = strokeSegment(easel, {marker.from, marker.to}, 0);
    }
    if (drawText(easel, marker.label, look, marker.selected))
        return true;
    // A design without a single text code cannot letter its markers; a cross still shows where each one lies.
    const auto ink = marker.label.code == none && contains(easel.clip, marker.from)
                         ? itemInk(easel, look, marker.selected)
                         : std::nullopt;
    // Without label or cross, the marker still counts as drawn if its line was.
    if (!ink)
        return drawn;
    takePen(easel, *ink);
    // Multiplied by the length of a pixel, so the cross keeps its size on the screen at any scale:
    // at 5000 units to a pixel it reaches 30000.
    strokeCross(easel, marker.from, truncated(unlabelledMarkerReach * easel.pixel));
    return true;
}

} // namespace torvane::vistrel
