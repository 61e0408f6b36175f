// The messages that wait to be shown in the text browser.
#pragma once

#include <string>
#include <vector>

namespace torvane::inline oxu {

/// Hands over the collected messages and empties the collection.
std::vector<std::string> takeCollectedMessages();

} // namespace torvane::inline oxu
