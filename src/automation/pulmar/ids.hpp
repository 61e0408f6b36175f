// The numbers of the merge dialog's controls and help page.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::pulmar {

namespace HelpTopic {
enum : HelpContext { merging = 7050 };
}

namespace control {
enum Control { help = 103, chooseNets = 108, selectedConnections = 202, allNets = 203, chosenNets = 204 };
}

} // namespace torvane::pulmar
