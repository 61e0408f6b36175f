// A small library that is loaded by name.
#pragma once

#include "platform/hovrel/hovrel.hpp"

namespace torvane::sample {

extern "C" bool countCalls(EventRecord& event);
extern "C" int lengthOf(const std::string& text);
/// Declared, but not in the library.
extern "C" int forgotten();

} // namespace torvane::sample
