// A board in the running program, and ways to look at its picture.
#pragma once

#include "display/vistrel/vistrel.hpp"
#include "geometry/geometry/geometry.hpp"
#include "support/program/program.hpp"

namespace torvane::test {

/// In thou from a point well inside the design area.
constexpr DsPoint at(int x, int y)
{
    // The offset of 10000 lets tests use negative arguments without leaving positive coordinates:
    // at(-9500, 0) gives 500 thou across and 10000 thou up.
    return {(10000 + x) * unitsPerThou, (10000 + y) * unitsPerThou};
}

constexpr DsRect box(int left, int bottom, int right, int top)
{
    return rectBetween(at(left, bottom), at(right, top));
}

class PictureTest : public BoardTest {
protected:
    PictureTest()
    {
        // A fixture is built anew for each test, so a size set by an earlier test does not carry
        // over. Pixel counts in the tests rely on this size.
        resizeGraphicsWindow({960, 720});
        prepareDesign();
    }

    // Grid dots would count as ink, since inked() and inkedPixels() tell nothing but background
    // from the rest.
    static void prepareDesign() { putDisHighlight(Highlight::GridDots, {.visible = false}); }
    static Window window() { return GUIgetActiveGraphicsWindow(); }

    static void look(DsPoint centre, int scaleMul, int scaleDiv = 1)
    {
        putDisCurrentView({centre, scaleMul, scaleDiv});
        freshPicture();
    }

    // Requests a full redraw, lets it happen in settle(), then reads the pixels. A plain
    // pictureOf() reads what earlier paints left, so comparing the two checks those paints.
    static Pixels freshPicture()
    {
        vistrel::redrawPicture();
        settle();
        return pictureOf();
    }

    static Rgb rgbOf(int index)
    {
        const PaletteColour colour = getColour(index);
        return rgb(redOf(colour), greenOf(colour), blueOf(colour));
    }

    // Requests no repaint, so a colour setting changed since the last paint does not show here.
    static Rgb colourAt(DsPoint point) { return pictureOf().at(vistrel::dsuToClient(window(), point)); }
    static Rgb background() { return rgbOf(getDisBackgroundColour()); }
    static bool inked(DsPoint point) { return colourAt(point) != background(); }

    static int inkedPixels()
    {
        return static_cast<int>(
            std::ranges::count_if(pictureOf().values, [blank = background()](Rgb each) { return each != blank; }));
    }

    Handle loneComponent(const PadCode& pad, DsPoint position, const Placement& placement = {});
    Handle hatchedCopper(const DsRect& rect, const Crosshatch& hatch, const std::vector<DsRect>& cutouts = {}) const;
    /// Something of every kind, within `box(0, 0, 2400, 1800)`.
    void addSampler();

    // Raised by loneComponent() before use, giving P1, P2 and so on within one test.
    int names = 0;
};

} // namespace torvane::test
