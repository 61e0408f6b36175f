// The string numbers of the plot front end.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::selvar::str {

enum : StringId {
    noLetter = 77000,
    drillTable = 77001,
    sizeHeading = 77002,
    letterHeading = 77003,
    countHeading = 77004,
    symbols = 77005,
    pinDrills = 77006,
    viaDrills = 77007,
    text = 77009,
    vias = 77010,
    figures = 77011,
    copper = 77012,
    board = 77014,
    connections = 77018,
    printTitle = 77019,
    plotTitle = 77020,
    areas = 77021,
};

} // namespace torvane::selvar::str
