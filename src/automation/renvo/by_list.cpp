// Reads a rename list, and decides the new names from it.

#include "ids.hpp"
#include "renaming.hpp"

#include "platform/drevak/drevak.hpp"

#include <algorithm>

namespace torvane::renvo {
namespace {

// Turns a list of old and new name pairs into new names for the records of the table. The lines
// are read whole, the part between the start and end lines is parsed into entries, and the entries
// are then carried out against the table that runRenaming supplies. A line that cannot be parsed
// ends the work before any entry is carried out, while a name or pattern that finds nothing costs
// only a warning. Names, ranges and wildcards share one token type, whose kind decides the order
// of work and the routine that does it.
constexpr std::string_view blanks = " \t";
constexpr std::size_t longestToken = 20;

/// In the order in which they are processed.
enum class TokenKind { name = 0, range = 1, wildcard = 2 };

// For R[5-9] the text is the whole of it, the prefix is R and low is 5. For a plain name the
// prefix equals the text, and for a wildcard low stays 0.
struct Token {
    TokenKind kind = TokenKind::name;
    std::string text;
    std::string prefix;
    int low = 0; ///< Of a range.
};

struct RenameEntry {
    Token from;
    Token to;
};

std::string_view withoutLeadingBlanks(std::string_view text)
{
    return trimBlanks(text, TextEnds::start, blanks);
}

// Takes one token off the front of the cursor, so a second call reads the token after it. A
// missing, overlong or malformed token gives an empty result.
std::optional<Token> readToken(std::string_view& cursor)
{
    const std::string_view start = withoutLeadingBlanks(cursor);
    const std::string_view word = start.substr(0, start.find_first_of(blanks));
    const std::size_t mark = word.find_first_of("[*");
    // The head takes in the star or the opening bracket, so that mark counts towards the length
    // limit too. Without a mark the head is the whole word.
    const std::string_view head = word.substr(0, mark == word.npos ? mark : mark + 1);
    if (head.empty() || std::ssize(head) > NameLimit::component)
        return {};

    Token token{.prefix = std::string{word.substr(0, mark)}};
    cursor = start.substr(head.size());
    if (head.ends_with('*')) {
        token.kind = TokenKind::wildcard;
    } else if (head.ends_with('[')) {
        // Starts again at the bracket in the full line rather than in the word, so the range is
        // not cut off at a blank.
        cursor = start.substr(mark);
        const auto range = extractRange(cursor);
        if (!range)
            return {};
        token.kind = TokenKind::range;
        token.low = range->low;
    }
    // The text is whatever the cursor has moved past, so this has to come after the range is
    // extracted.
    token.text = start.substr(0, start.size() - cursor.size());
    return token.text.size() <= longestToken ? std::optional{token} : std::nullopt;
}

std::optional<std::vector<std::string>> readLines(const std::string& path)
{
    File file = openTextFile(resolveFileCase(path), FileMode::read);
    if (!file)
        return {};
    std::vector<std::string> lines;
    for (std::string line; readTextFile(file, line);)
        lines.push_back(line);
    // The loop ends in the same way at the end of the file and at a failed read, and only the last
    // error tells them apart. A list that was read in part is thus never used.
    return getLastError() == SystemError::endOfFile ? std::optional{lines} : std::nullopt;
}

/// Nothing after the first error.
std::optional<std::vector<RenameEntry>> readEntries(Renaming& renaming, const std::vector<std::string>& lines)
{
    const auto refuse = [&](StringId error, std::string_view detail) {
        renaming.addError(error, detail);
        return std::nullopt;
    };
    // Lines before the start line are skipped, whatever they hold. Leading blanks do not matter in
    // the comparison.
    auto line = std::ranges::find(lines, listStart, withoutLeadingBlanks);
    if (line == lines.end())
        return refuse(str::noStartLine, listStart);

    std::vector<RenameEntry> entries;
    // The increment comes first, so the start line itself is not parsed. Whatever follows the end
    // line is never looked at.
    while (++line != lines.end()) {
        std::string_view cursor = withoutLeadingBlanks(*line);
        if (cursor == listEnd)
            return entries;
        if (cursor.empty())
            continue;
        const auto from = readToken(cursor);
        const auto to = readToken(cursor);
        if (!from || !to)
            return refuse(str::badToken, *line);
        // Both sides must be of one kind, as a range can go to a range but not to a single name.
        if (from->kind != to->kind)
            return refuse(str::mixedTokens, *line);
        entries.push_back({*from, *to});
    }
    return refuse(str::noEndLine, listEnd);
}

/// R1 also finds R01, unless there is an R1.
NameRecord* findByName(Renaming& renaming, const std::string& name)
{
    const auto before = [](const std::string& a, const std::string& b) { return compareCompNames(a, b) < 0; };
    // The binary search works only because buildTable sorted the table with the same comparison.
    const auto alike = std::ranges::equal_range(renaming.table, name, before, &NameRecord::oldName);
    if (alike.empty())
        return nullptr;
    const auto exact = std::ranges::find(alike, name, &NameRecord::oldName);
    return exact != alike.end() ? &*exact : &alike.front();
}

/// Warns of a record that has its new name already.
bool mayRename(Renaming& renaming, const NameRecord& record, RenameFilter filter)
{
    if (!passesFilter(record, filter))
        return false;
    // The name given first stays, and the later entry only leaves a warning.
    if (!record.newName.empty())
        renaming.addWarning(str::renamedAlready, record.oldName);
    return record.newName.empty();
}

void renameOne(Renaming& renaming, const RenameEntry& entry, RenameFilter filter)
{
    NameRecord* record = findByName(renaming, entry.from.text);
    // The side is tested here as well as in the filter, so that a component on the other side is
    // reported as not found, while one that is merely not selected is passed over in silence.
    if (!record || !isOnSide(*record, filter.side))
        renaming.addWarning(str::nameNotFound, entry.from.text, entry.to.text);
    else if (mayRename(renaming, *record, filter))
        record->newName = entry.to.text;
}

void renameMatching(Renaming& renaming, const RenameEntry& entry, RenameFilter filter)
{
    const std::span<NameRecord> records = findMatching(renaming, entry.from.text);
    if (records.empty())
        renaming.addWarning(entry.from.kind == TokenKind::range ? str::rangeNotFound : str::wildcardNotFound,
                            entry.from.text, entry.to.text);
    // With R[10-19] to C[30-39] the shift is 20, and R12 becomes C32. Two wildcards both have a
    // low of 0, so the numbers stay and R12 becomes C12. The sum is done in 64 bits so that the
    // difference of two ints cannot overflow.
    const std::int64_t shift = std::int64_t{entry.to.low} - entry.from.low;
    for (NameRecord& record : records)
        if (mayRename(renaming, record, filter))
            if (const auto name = splitCompName(record.oldName))
                giveNumberedName(renaming, record, entry.to.prefix, name->number + shift);
}

void addReportHead(Renaming& renaming, const std::vector<std::string>& lines, RenameFilter filter)
{
    renaming.addLine(loadString(str::listHeading) + "\n\n");
    for (const std::string& line : lines)
        renaming.addLine(line);
    renaming.addLine("\n");
    if (filter.selectedOnly)
        renaming.addLine(loadString(str::selectedOnly));
    renaming.addLine(sideLine(filter.side) + '\n');
}

} // namespace

RenameSummary doMultipleRename(const std::string& listPath, const std::string& reportPath, RenameFilter filter)
{
    return runRenaming(reportPath, str::listTitle, [&](Renaming& renaming) {
        const auto lines = readLines(listPath);
        // The list is copied into the report before it is parsed, so errors stand below the lines
        // they refer to. An unreadable list gives a heading without lines.
        addReportHead(renaming, lines.value_or(std::vector<std::string>{}), filter);
        if (!lines) {
            renaming.addError(str::cannotOpenList, listPath);
            return false;
        }
        auto entries = readEntries(renaming, *lines);
        if (!entries)
            return false;
        // As the first name given to a record stays, the sort lets the more specific entry win: R5
        // to R100 holds even when R* to C* stands above it in the list. Being stable, it keeps the
        // order of the list among entries of one kind.
        std::ranges::stable_sort(*entries, {}, [](const RenameEntry& entry) { return entry.from.kind; });
        for (const RenameEntry& entry : *entries)
            (entry.from.kind == TokenKind::name ? renameOne : renameMatching)(renaming, entry, filter);
        return true;
    });
}

} // namespace torvane::renvo
