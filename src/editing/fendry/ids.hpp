// The event, string and help numbers of the edit modes.
#pragma once

#include "platform/base/base.hpp"
#include "platform/hovrel/events.hpp"

namespace torvane::fendry {

/// Carries the string id of a refusal on its way to the status bar.
inline constexpr EventId EV_EDIT_REFUSED = 36704;

namespace str {
enum : StringId {
    blank = 0,
    moving = 36001,
    rotating,
    stretchingTeardrop,
    pickToMirror,
    pickToBow,
    bowing,
    pickArc,
    pickToMitre,
    pickToFillet,
    pickToNeck,
    pickPin,
    invalidShape,
    noCorner,
    cornerTooSmall,
    tooShort,
    noRoutingLayer,
    notRoutingLayer,
    noVia,
    necked,
    fullWidth,
    viaLabel,
    optimiseOn,
    optimiseOff,
    copyTitle,
    pasteTitle,
    designFiles,
    itemFixed = 45006, ///< These two belong to the selection tools.
    itemGrouped = 45009,
};
}

namespace HelpTopic {
enum : HelpContext { move = 60, rotate, teardrop, mirror, arc, arcToLine, corner, neck, renumber };
}

} // namespace torvane::fendry
