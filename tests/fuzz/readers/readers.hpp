// Every reader of outside files, as something that can be fed any bytes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::fuzz {

struct Reader {
    std::string name;
    /// A sound file to start from.
    std::function<std::string()> seed;
    /// Whether the bytes were accepted. It aborts when a design that it made is unsound.
    std::function<bool(std::string_view)> read;
};

/// Starts what the readers need, with every message box answered and nothing on a screen.
void startReaders();
const std::vector<Reader>& readers();

} // namespace torvane::fuzz
