// The string numbers of the name rules.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::inline utility {

namespace str {
// The enum is unscoped with StringId beneath it, so a name can be used directly wherever a string
// number is wanted. The numbers run from 87001 to 87033 without a gap, each written out, so that
// adding or removing a line does not shift the others. A new string takes the next number at the
// end.
enum : StringId {
    pcbNameCharacter = 87001,
    pcbNameStart = 87002,
    pinNumberCharacter = 87003,
    pinNameCharacter = 87004,
    pinNameStart = 87005,
    refNameCharacter = 87006,
    refNameStart = 87007,
    partNameCharacter = 87008,
    areaNameLength = 87009,
    netNameLength = 87010,
    layerNameLength = 87011,
    layerNameStart = 87012,
    layerNameCharacter = 87013,
    areaNameCharacter = 87014,
    assignmentNameLength = 87015,
    assignmentNameCharacter = 87016,
    netNameCharacter = 87017,
    partNumberLength = 87018,
    partNumberCharacter = 87019,
    partDescCharacter = 87020,
    partNameLength = 87021,
    pcbNameLength = 87022,
    refNameLength = 87023,
    pinNameLength = 87024,
    partDescLength = 87025,
    attributeNameLength = 87026,
    attributeNameCharacter = 87027,
    gridNameCharacter = 87028,
    gridNameLength = 87029,
    viewNameCharacter = 87030,
    viewNameLength = 87031,
    empty = 87032,
    leadingSpace = 87033,
};
}

} // namespace torvane::inline utility
