// The two moments of a program's memory. Values own their storage, so neither has anything to do.
#pragma once

namespace torvane::inline memory {

inline void initMemoryLog() {}
inline void releaseAllMemory() {}

} // namespace torvane::inline memory
