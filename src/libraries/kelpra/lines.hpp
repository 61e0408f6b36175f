// The library file that is open, line by line.
#pragma once

#include "platform/base/base.hpp"

#include <string>

namespace torvane::kelpra {

enum class LineKind { header, section, attribute, gate, pins, signal, other, end };

struct Line {
    std::string text;
    LineKind kind = LineKind::end; ///< `end` is ".END", or there being no line.
    std::int64_t position = 0;
    bool wasRead = false; ///< When not, the last error says why.
};

void registerPartsErrors();

/// Opens a file in place of any other, to be read in capitals, with continuations and without comments.
bool openLines(const std::string& path);
/// Gives the line reader its earlier settings back.
void closeLines();

const Line& currentLine();
/// Moves on to the next line; false when there is none.
bool nextLine();
/// Moves on past all lines of a kind.
void skipLines(LineKind kind);

} // namespace torvane::kelpra
