// The numbers of the copper tool's strings and help pages.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::fulvar {

namespace str {
enum : StringId {
    nextCorner = 3021, ///< The add tools own this one.
    caption = 85000,
    joinQuestion = 85001,
    pickNet = 85002,
    placeSeed = 85003,
    keepQuestion = 85004,
    firstCorner = 85005,
};
}

namespace HelpTopic {
enum : HelpContext { tool = 7007, joining = 7042, keeping = 7043 };
}

} // namespace torvane::fulvar
