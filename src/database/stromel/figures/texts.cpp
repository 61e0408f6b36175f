// The boxes of texts in the stroke font.
#include "database/stromel/figures/figures.hpp"

namespace torvane::inline stromel {

using namespace store;

DsRect addAttribSubstringToRect(DsPoint position, const TextCode& size, std::string_view lineText, int line,
                                const FontSettings& font, bool mirrored)
{
    const auto heightAnd = [&](int percent) { return size.height + std::int64_t{size.height} * percent / 100; };
    // Where bars are allowed, a quote only switches the bar and takes no width: 'AB' in quotes is
    // two characters wide, but taller by the bar offset.
    const std::int64_t toggles = font.barredTextAllowed ? std::ranges::count(lineText, '\'') : 0;
    const std::int64_t length = (std::ssize(lineText) - toggles) * size.width;
    const std::int64_t base = position.y - line * heightAnd(font.interLineSpace);
    const DsPoint start{position.x, clampedLength(base)};
    const DsPoint end{clampedLength(position.x + (mirrored ? -length : length)),
                      clampedLength(base + heightAnd(toggles > 0 ? font.barOffset : 0))};
    return widened(rectBetween(start, end), halfOf(size.lineWidth));
}

DsRect store::unturnedTextBox(DsPoint position, bool mirrored, const TextCode& size, std::string_view text,
                              const FontSettings& font)
{
    DsRect box = emptyRect;
    // Runs at least once, so an empty text has the box of an empty line, and a trailing line break
    // adds one more.
    for (int line = 0;; ++line) {
        const std::size_t end = text.find('\n');
        addRectToRect(addAttribSubstringToRect(position, size, text.substr(0, end), line, font, mirrored), box);
        if (end == std::string_view::npos)
            return box;
        text.remove_prefix(end + 1);
    }
}

DsRect calculateTextBounds(DsPoint position, Angle angle, bool mirrored, const TextCode& size, std::string_view text,
                           const FontSettings& font)
{
    const DsRect box = unturnedTextBox(position, mirrored, size, text, font);
    DsRect bounds = emptyRect;
    // All four corners are turned, since after a turn any of them may be outermost.
    for (const Length x : {box.xmin, box.xmax})
        for (const Length y : {box.ymin, box.ymax})
            addPointToRect(turnedAbout({x, y}, position, angle), bounds);
    return bounds;
}

} // namespace torvane::inline stromel
