// The string and control numbers of the text browser.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::inline errors {

namespace browserText {
enum : StringId { reportFiles = 20027, saveTitle = 20028 };
}

namespace browser {
enum Control { save = 102, lines = 1000 };
/// The list's width, in characters: a longer message is broken onto further rows.
inline constexpr int lineLength = 84;
} // namespace browser

} // namespace torvane::inline errors
