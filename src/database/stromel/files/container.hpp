// The frame of design and library files: a header with signature, format version, type, length and checksum.
#pragma once

#include "database/stromel/numbers.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace torvane::inline stromel::store {

struct Container {
    DesignType type = DesignType::None;
    std::string body;
};

/// Replaces the file atomically.
bool writeContainer(const std::string& path, DesignType type, std::string_view body);
enum class OlderFormats { refuse, accept };
/// Refuses a foreign, cut or changed file, and one of a newer format version.
std::optional<Container> readContainer(const std::string& path, OlderFormats older = OlderFormats::refuse);
/// Reads the header alone; `None`, with the last error set, for a missing or foreign file.
DesignType typeOfContainer(const std::string& path);

} // namespace torvane::inline stromel::store
