// The texts and raw data of the resource library, by number and name. Each library contributes its own, in the words of
// templates.hpp.
#pragma once

#include "platform/base/base.hpp"
#include "platform/mollet/mollet.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::inline catalogue {

/// The text with this number; empty when it is missing, or for 0, which is no text.
const std::string& loadString(StringId id);
/// The numbers of the missing texts that have been asked for since the last call, so that tests can tell that every
/// text in use exists.
std::vector<StringId> takeMissingStringsAsked();

/// The text with this number, used as a format.
template <class... Arguments>
std::string formatString(StringId id, const Arguments&... arguments)
{
    return tsprintfNT(loadString(id), arguments...);
}

enum class DataType { menuHelp = 1000, helpIndex = 1001 };

/// A block of bytes, by a name in any case. It lasts as long as the program.
std::optional<std::string_view> findData(DataType type, std::string_view name);

} // namespace torvane::inline catalogue
