// The launcher's own resource library, which holds only its splash picture.
#pragma once

namespace torvane::loader {

inline constexpr int splashBitmap = 1;

} // namespace torvane::loader
