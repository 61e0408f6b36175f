// The blocks of a Gerber file. Positions are taken in design units.
#pragma once

#include "output/plotting/plotting.hpp"

namespace torvane::lumvet {

struct GerberWriter {
    GerberWriter(plotting::MachineFile& file, const tamblo::PhotoPlotter& plotter, const tamblo::IdfView& placement);

    void begin();
    void end();
    void select(int dCode);
    void moveTo(DsPoint point);
    void drawTo(DsPoint point);
    void flashAt(DsPoint point);
    bool sound() const { return out.sound; }

private:
    struct Axis {
        plotting::AxisWriter words;
        /// Unknown at the start of each file, so that a file's first point is written whole, even at 0.
        std::optional<Length> last;
    };

    void endBlock();
    void writeWord(Axis& axis, Length value);
    void operate(DsPoint point, std::string_view operation);

    plotting::MachineFile& out;
    const tamblo::PhotoPlotter& device;
    plotting::ViewTransform view;
    Axis x, y;
    std::optional<DsPoint> position;
    int aperture = none;
    std::string_view standingOperation; ///< The code that a block without one repeats; empty when it must have one.
};

} // namespace torvane::lumvet
