// How modules say what their error codes mean. It lies below the library that shows errors, so that a module without
// windows can use it too.
#pragma once

#include "platform/catalogue/catalogue.hpp"

namespace torvane::inline catalogue {

/// Gives a code's text, or an empty one for a code that it does not know.
using ErrorTextHandler = std::string (*)(ErrorCode);

/// Makes a routine answer for a module's codes, in place of any earlier one.
void registerErrorHandler(int module, ErrorTextHandler handler);
/// Null for a module that has none.
ErrorTextHandler findErrorHandler(int module);

} // namespace torvane::inline catalogue
