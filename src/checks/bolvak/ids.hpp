// The string and help numbers of the board status report.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::bolvak {

namespace str {
// Numbers the labels of the report, so that the tables can name a label without its words. The
// catalogue pairs each number with a text, and the tables load it from there. The values have gaps
// and are written out, so a new label needs a number not yet used. None may be 0, which a table
// heading takes as an empty cell.
enum : StringId {
    top = 37000,
    bottom = 37001,
    total = 37002,
    components = 37003,
    componentArea = 37004,
    areaUsed = 37005,
    equivalentIcs = 37006,
    areaPerIc = 37007,
    board = 37008,
    area = 37009,
    width = 37010,
    height = 37011,
    through = 37013,
    count = 37015,
    mixedCodes = 37016,
    componentPins = 37017,
    layerPair = 37018,
    vias = 37019,
    nets = 37020,
    routeCode = 37021,
    pinLinks = 37022,
    unrouted = 37024,
    necked = 37026,
    completion = 37027,
    layer = 37030,
    figures = 37031,
    length = 37033,
    texts = 37034,
    segments = 37035,
    teardrops = 37036,
    routedOnLayer = 37038,
    component = 37039,
    title = 37040,
    copper = 37041,
    errors = 37042,
    testPoints = 37065,
    testPointPins = 37066,
    areas = 37067,
    metricLength = 37068,
    imperialLength = 37069,
    metricArea = 37070,
    imperialArea = 37071,
    routed = 37072,
    normal = 37073,
};
}

namespace HelpTopic {
enum : HelpContext { boardStatus = 15007 };
}

} // namespace torvane::bolvak
