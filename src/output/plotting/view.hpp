// From the design to the device: mirrored, turned, scaled and placed, in that order.
#pragma once

#include "output/tamblo/drawing_file.hpp"

namespace torvane::plotting {

struct ViewTransform {
    DsPoint centre;
    DsPoint target; ///< Where the centre lands.
    Ratio scale;
    Angle rotation = 0;
    bool mirrored = false;

    DsPoint placed(DsPoint point) const;
    Length scaled(Length length) const;
    /// A length on the device, such as a pen's width, in design units.
    Length unscaled(Length length) const;
    /// A pad's angle on the device.
    Angle turned(Angle angle) const;
};

/// The view's origin counts from the low corner of the device's area.
ViewTransform transformOf(const tamblo::IdfView& view, DsPoint lowCornerOfArea = {});

} // namespace torvane::plotting
