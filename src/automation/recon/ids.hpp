// The string, control and help numbers of reconnection.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::recon {

namespace str {
// Supplies the numbers that tie the Reconnect dialog's template to its handlers and that find
// texts and help topics, so both sides must use these names.
enum : StringId { lengthCaption = 71001, lengthFigures = 71002 };
}

namespace HelpTopic {
enum : HelpContext { highlightNets = 7011, reconnect = 12004 };
}

namespace reconnecting {
enum Control {
    chosenNets = 102,
    help = 103,
    allNets = 105,
    selectedNets = 106,
    weighting = 107,
    chooseNets = 108,
    directionLabel = 109,
    chooseWeighted = 110,
    direction = 201,
};
}

} // namespace torvane::recon
