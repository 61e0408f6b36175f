// The string numbers of the photo plotter back end.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::lumvet::str {

enum : StringId {
    missing = 79000,
    flash = 79003,
    draw = 79004,
    dCodeHeading = 79005,
    shapeHeading = 79006,
    useHeading = 79007,
    sizeHeading = 79008,
    angleHeading = 79009,
    lengthHeading = 79010,
    countHeading = 79011,
    title = 79012,
    plotting = 79023,
    checking = 79024,
};

} // namespace torvane::lumvet::str
