// Reads the font file and keeps its strokes.
#include "common/errors/errors.hpp"
#include "common/utility/utility.hpp"
#include "common/varnel/ids.hpp"
#include "common/varnel/varnel.hpp"
#include "platform/catalogue/catalogue.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"

#include <algorithm>
#include <array>

namespace torvane::inline varnel {
namespace {

// Parses the font file into one list of strokes for each character from the blank to the tilde.
// `loadFontFile` reads two opening lines and then calls `readRecord` for each character in code
// order; the numbers come through `readNumber` and `findParameter`, which follow continuation
// lines. `progress` holds the path and the current character because `errorText` is handed nothing
// but an error code. The strokes reach `glyphs` only after the last record has been read.
constexpr std::string_view header = "TORVANE FONT DEFINITION : FORMAT 4";
constexpr char firstCharacter = ' ';
constexpr char lastCharacter = '~';
constexpr int firstRecordNumber = 4;
constexpr int mostStrokesInCharacter = 255;
constexpr int mostStrokesInFont = 2000;
constexpr std::size_t countDigits = 3;
constexpr std::size_t strokeDigits = 5;

using Glyphs = std::array<std::vector<FontStroke>, lastCharacter - firstCharacter + 1>;

Glyphs glyphs;

/// How far the last load came, for the wording of its error.
struct Progress {
    std::string path;
    char character = firstCharacter;
} progress;

// `rest` is a view into `line`, so it must be set again after each read, and in a copy it would
// still point into the original.
struct Source {
    File file;
    std::string line;
    std::string_view rest;
    int strokeCount = 0;
};

std::string errorText(ErrorCode code)
{
    switch (code) {
    case FontError::badRecord:
        // The blank is record 4, and A, with code 65, is 4 + 65 - 32 = 37.
        return formatString(str::badRecord, progress.path, firstRecordNumber + progress.character - firstCharacter);
    case FontError::badHeader: return formatString(str::badHeader, progress.path);
    case FontError::missingFile: return formatString(str::missingFile, progress.path);
    case FontError::wrongCharacter: return formatString(str::wrongCharacter, progress.character, progress.path);
    default: return {};
    }
}

bool nextLine(Source& source)
{
    do {
        if (!readTextFile(source.file, source.line)) {
            reportLastError();
            return false;
        }
    } while (trimmed(source.line).empty());
    // Leading blanks stay in place, since the record of the blank character begins with one.
    source.rest = source.line;
    return true;
}

/// Moves to the next parameter, which may be on a continuation line.
bool findParameter(Source& source)
{
    source.rest = trimmed(source.rest);
    // Anything after the & on its line is dropped.
    while (source.rest.starts_with('&')) {
        if (!nextLine(source))
            return false;
        source.rest = trimmed(source.rest);
    }
    return !source.rest.empty();
}

std::optional<int> readNumber(Source& source, std::size_t fewestDigits, std::size_t mostDigits)
{
    if (!findParameter(source))
        return {};
    const std::size_t before = source.rest.size();
    const auto number = getNumber(source.rest);
    // The digits are counted by how far the view shrank, so leading zeros count: 00512 has five
    // digits.
    const std::size_t digits = before - source.rest.size();
    return digits >= fewestDigits && digits <= mostDigits ? number : std::nullopt;
}

/// A stroke is written PXXYY.
std::optional<FontStroke> readStroke(Source& source)
{
    // The blank is required before `findParameter` trims it away, so two strokes cannot run
    // together.
    const auto number = source.rest.starts_with(' ') ? readNumber(source, strokeDigits, strokeDigits) : std::nullopt;
    if (!number)
        return {};
    // 11204 gives pen 1, x 12 and y 4, a move to (12, 4). 01825 is refused because y 25 lies
    // beyond the grid.
    const int pen = *number / 10000;
    const FontStroke stroke{*number / 100 % 100, *number % 100, pen == 1};
    if (pen > 1 || stroke.x > fontGrid || stroke.y > fontGrid)
        return {};
    return stroke;
}

bool readRecord(Source& source, char character, std::vector<FontStroke>& strokes)
{
    // The blank's own character may double as the separator after it.
    const std::string start = character == ' ' ? " " : std::string{character, ' '};
    if (!nextLine(source) || !source.rest.starts_with(start))
        return fail(FontError::wrongCharacter);
    source.rest.remove_prefix(start.size());

    const auto count = readNumber(source, 1, countDigits);
    // Both limits are tested before any stroke is read, and `strokeCount` carries the total from
    // record to record.
    if (!count || *count > mostStrokesInCharacter || source.strokeCount + *count > mostStrokesInFont)
        return fail(FontError::badRecord);
    source.strokeCount += *count;
    while (std::ssize(strokes) < *count) {
        const auto stroke = readStroke(source);
        if (!stroke)
            return fail(FontError::badRecord);
        strokes.push_back(*stroke);
    }
    return true;
}

} // namespace

bool loadFontFile()
{
    return loadFontFile(getProgramPath() + "torvane.fnt");
}

bool loadFontFile(const std::string& path)
{
    // Registered before the first step that can fail, and `progress` is reset next, so that an
    // error is worded with this path.
    registerErrorHandler(varnelModule, errorText);
    progress = {path};
    Source source;
    source.file = openTextFile(path, FileMode::read);
    if (!source.file) {
        const ErrorCode reason = getLastError();
        const bool missing = reason == SystemError::fileNotFound || reason == SystemError::pathNotFound;
        // Any other reason stays as the last error and is not replaced by a font error.
        return missing ? fail(FontError::missingFile) : false;
    }
    // The header must match exactly, trailing blanks included. The second line must exist, but its
    // text is not looked at.
    if (!nextLine(source) || source.line != header || !nextLine(source))
        return fail(FontError::badHeader);

    Glyphs loaded;
    for (std::vector<FontStroke>& strokes : loaded) {
        if (!readRecord(source, progress.character, strokes))
            return false;
        // Keeps the character in step with the list being filled; after a failure it still names
        // the record that failed.
        ++progress.character;
    }
    // Spans handed out earlier by `getFontLines` point into the old lists and must not be used
    // after this.
    glyphs = std::move(loaded);
    return true;
}

std::span<const FontStroke> getFontLines(char character)
{
    // Where char is signed, codes above 127 are negative and fall below the blank; otherwise they
    // lie above the tilde. Both are caught before the index is formed.
    if (character < firstCharacter || character > lastCharacter)
        return {};
    return glyphs[static_cast<std::size_t>(character - firstCharacter)];
}

} // namespace torvane::inline varnel
