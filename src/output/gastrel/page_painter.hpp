// Draws the records that touch one page.
#pragma once

#include "output/gastrel/grain.hpp"
#include "output/plotting/plotting.hpp"
#include "platform/gui/drawing.hpp"

namespace torvane::gastrel {

using namespace plotting;
using namespace tamblo;

struct PagePainter {
    DeviceContext context;
    const Setup& setup;
    Grain grain;
    ViewTransform view; ///< It takes grains and does not scale; the context's mapping does.
    DsRect page;
    bool blackOnly = false;

    bool draw(const IdfLine& line);
    bool draw(const IdfArc& arc);
    bool draw(const IdfSemicircle& half);
    bool draw(const IdfCircle& circle);
    bool draw(const IdfShape& record);
    bool draw(const IdfPad& record);
    bool draw(const IdfText& text);

private:
    DsPoint placed(DsPoint point) const { return view.placed(grain(point)); }
    /// A short arc whose ends fall on one grain must not pass for a whole circle.
    bool shrinksToDot(const DsArc& arc) const;
    IdfShape placed(const IdfShape& record) const;

    // These take what has been through the view.

    bool shows(const DsRect& bounds, Length width) const;
    void take(Rgb colour, Length width, bool filled = false);
    void strokeLine(DsPoint from, DsPoint to);
    void strokeArc(const DsArc& arc);
    void paintCircle(DsPoint centre, Length radius);
    void paintPolygons(ShapePoints outline);
    bool trace(ShapePoints outline);
    void paintPad(const IdfPad& pad, Length half, Length penWidth, bool filled);
};

} // namespace torvane::gastrel
