// An ini file in memory. Comments, and lines that make no sense, are kept as they are.
#pragma once

#include "palmor.hpp"

#include <optional>

namespace torvane::inline palmor {

struct IniLine {
    std::string text;
    ProfileEntry entry; ///< Its key is empty unless the line sets one.
};

struct IniSection {
    std::string name;
    std::vector<IniLine> lines; ///< The heading is the first.
};

using Ini = std::vector<IniSection>;

/// A missing file is an empty one; one that cannot be read gives nothing.
std::optional<Ini> readIni(const std::string& path);
bool writeIni(const std::string& path, const Ini& ini);

const std::string* findIniValue(const Ini& ini, std::string_view section, std::string_view key);
/// True when that changed anything.
bool setIniValue(Ini& ini, std::string_view section, std::string_view key, std::string_view value);

} // namespace torvane::inline palmor
