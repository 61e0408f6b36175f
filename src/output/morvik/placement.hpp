// Where a plot lies on its device. Positions count from the low corner of the device's area.
#pragma once

#include "output/tamblo/selections.hpp"

namespace torvane::morvik {

/// The width and height of the scaled design, before it is turned.
DsPoint plotSize(const tamblo::PPselections& run);
/// The width and height of all pages together.
DsPoint pagesSize(const tamblo::PPselections& run);
/// Where a point of the plot lands, given from the plot's centre before mirroring and turning.
DsPoint placeOnDevice(const tamblo::PPselections& run, DsPoint offset);
DsRect plotRect(const tamblo::PPselections& run);

/// Scales and centres the plot, as far as that is left to the program.
void placeAutomatically(tamblo::PPselections& run);
/// Does that, and tells whether the plot lies within the pages.
bool placeAndTestFit(tamblo::PPselections& run);

/// From the origin to the point whose position the user gives.
DsPoint anchorOffset(const tamblo::PPselections& run, DsPoint reference);
/// Keeps a position within what sums can hold.
DsPoint withinReach(std::int64_t x, std::int64_t y);

} // namespace torvane::morvik
