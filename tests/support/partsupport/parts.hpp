// A parts library made from text, for the tools that read one.
#pragma once

#include <map>
#include <string>

namespace torvane::test {

/// Makes these the only indexed parts: each name with the lines that follow its header. Throws when it cannot.
void installParts(const std::map<std::string, std::string>& parts);

} // namespace torvane::test
