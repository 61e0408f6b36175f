// The numbers of the interchange writer's strings.
#pragma once

#include "platform/base/types.hpp"

namespace torvane::qpxjxf::str {

enum : StringId { noLayers = 98001, noBoard = 98002, netLeftAlone = 98003, nameTooLong = 98004 };

}
