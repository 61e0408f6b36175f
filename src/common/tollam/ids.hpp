// The numbers of the dialog tools' controls and strings.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::inline tollam {

namespace str {
enum : StringId { renameTaken = 42001, newNameTaken = 42002 };
}

namespace naming {
enum Control { oldNameLabel = 103, newNameLabel = 104, prompt = 105, help = 107, name = 500, oldName = 501 };
}

} // namespace torvane::inline tollam
