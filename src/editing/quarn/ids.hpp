// The numbers of the selection tools' texts and help pages.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::quarn {

namespace str {
// Unscoped inside a namespace, so a name such as `str::groupCaption` passes as a StringId without
// a cast.
enum : StringId {
    groupCaption = 45000,
    fixWholeGroup = 45001,
    angleLabel = 45002,
    radiusLabel = 45003,
    ungroupCaption = 45004,
    unfixMembers = 45005,
    itemFixed = 45006,
    editingPrompt = 45007,
    nextSegmentPrompt = 45008,
    itemGrouped = 45009,
    moveCaption = 45010,
    moveNextMatch = 45011,
    movePrompt = 45012,
    pointerPrompt = 45013,
    skipFixedMatch = 45014,
    skipGroupedMatch = 45015,
    rotatePrompt = 45016,
    queryPrompt = 45017,
    segmentEditPrompt = 45018,
    frameWindowPrompt = 45019,
    frameBoxPrompt = 45020,
};
}

namespace HelpTopic {
// The numbers have gaps, so a topic added without its own value would take the one after its
// predecessor: after `segmentEdit` that is 15.
enum : HelpContext { pointer = 2, rotate = 3, frameWindow = 4, query = 5, segmentEdit = 14, move = 32 };
}

} // namespace torvane::quarn
