// The words of one record.
#pragma once

#include "ids.hpp"

#include "platform/catalogue/catalogue.hpp"

#include <string>
#include <vector>

namespace torvane::keldini {

struct Fault {
    int line;
    std::string reason;
};

inline constexpr int largestWord = 65535;

/// Each of its calls takes the next words, and throws a `Fault` when they are not what is asked for.
struct Line {
    int number = 0;
    std::vector<std::string> words;
    std::size_t next = 0;

    [[noreturn]] void refuse(StringId reason, const auto&... arguments) const
    {
        throw Fault{number, formatString(reason, arguments...)};
    }
    /// Passes on what the store gave, unless it had no room.
    int stored(int result) const;

    bool atEnd() const { return next == words.size(); }
    const std::string& text();
    const std::string& name(std::size_t longest);
    int integer(int least, int most);
    DsPoint point();
    /// Takes the word only if it is this one.
    bool flag(std::string_view word);
};

Line splitLine(std::string_view text, int number);

} // namespace torvane::keldini
