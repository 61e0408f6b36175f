// The plotter's pen carriage: what a single stroke of the pen can do, in either language. It takes design units.
#pragma once

#include "output/plotting/plotting.hpp"

namespace torvane::penrik {

using namespace plotting;
using namespace tamblo;

struct Language;

struct Carriage {
    MachineFile& out;
    const PenPlotter& device;
    ViewTransform view;
    int pen = none;
    std::optional<DsPoint> position;

    void begin();
    void end();
    void selectPen(int number);

    void moveTo(DsPoint point);
    void drawTo(DsPoint point);
    void circle(DsPoint centre, Length radius);
    /// The pen must be at the arc's start.
    void drawArc(const DsArc& arc, bool half);
    /// The pen must be at the outline's start.
    bool follow(ShapePoints outline);
    /// Has the plotter fill the outline itself, with strokes this far apart.
    bool fill(ShapePoints outline, Length spacing);

private:
    const Language& language() const;
    bool speaksHpgl() const { return device.language == PlotterLanguage::Hpgl; }
    int steps(Length onDevice) const;
    void writePoint(DsPoint point);
    void goTo(DsPoint point, bool up);
};

// Lines wider than the pen, as rings of strokes that are `spacing` apart.

void thickLine(Carriage& carriage, DsPoint from, DsPoint to, Length width, Length spacing);
void thickArc(Carriage& carriage, const DsArc& arc, bool half, Length width, Length spacing);

} // namespace torvane::penrik
