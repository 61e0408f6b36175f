// The print-out of the current space's table sizes and chain lengths.
#include "forms/vos/layout.hpp"

#include <cstdio>

namespace torvane::vos {
namespace {

/// How many entries, or bytes of text, each table grows by.
namespace Step {
// tableFill uses a step as a number of entries and rounds up to a multiple of it. poolFill passes
// its step on with sizes in bytes, so keyTexts and texts are byte counts.
enum { keys = 5, keyTexts = 500, coordinates = 1020, points = 340, texts = 2030, largeIntegers = 125, reals = 62 };
}

/// Sizes in bytes.
namespace Size {
// These are the sizes that the report works with, written out and not taken from sizeof. A
// linkedWord is a table word with its chain link, 2 + 4 = 6 bytes.
enum { link = 2, word = 4, linkedWord = link + word, real = 8, point = 8, keyRecord = 36 };
}

// The walk along a point chain stops here, so a chain of 150 points is counted among those of
// length 99.
constexpr int longestPointChainShown = 99;

// Collects the report while the print functions run: each appends its lines to the text and adds
// its table to the two byte totals, which are therefore complete only after the last of them.
struct Statistics {
    std::string text;
    std::int64_t allocated = 0;
    std::int64_t spare = 0;

    template <class... Arguments>
    void print(std::string_view format, const Arguments&... arguments)
    {
        text += tsprintfNT(format, arguments...);
    }

    // Adds one table to the totals. A fill that is already measured in bytes is passed with an
    // entry size of 1.
    void count(Fill fill, int entrySize)
    {
        // Widening the capacity before the multiplication makes the product a 64-bit one.
        allocated += std::int64_t{fill.capacity} * entrySize;
        spare += std::int64_t{fill.spare()} * entrySize;
    }
};

Fill tableFill(std::size_t entries, int step)
{
    const auto used = static_cast<int>(entries);
    // Rounds up to whole steps: with a step of 5, 7 entries give (7 + 4) / 5 * 5 = 10, 10 stay 10,
    // and an empty table has capacity 0.
    return {used, (used + step - 1) / step * step};
}

// Works out the fill of a text pool by taking its texts one by one in stored order. Each needs its
// header, its characters and a closing zero byte.
Fill poolFill(const Interned<std::string_view>& texts, std::size_t header, int step)
{
    Fill fill;
    for (const std::string_view text : texts.values())
        fill.take(header + text.size() + 1, step);
    return fill;
}

void printDistribution(Statistics& out, std::string_view title, const Chains& chains, int longestShown = noInteger)
{
    std::vector<int> chainsOfLength;
    for (const int head : chains.heads) {
        int length = 0;
        for (int entry = head; entry != endOfChain && length < longestShown; entry = chains.links[entry])
            ++length;
        // The list grows only when a longer chain turns up; lengths skipped on the way start at
        // zero and are printed as such.
        if (length >= std::ssize(chainsOfLength))
            chainsOfLength.resize(length + 1);
        ++chainsOfLength[length];
    }
    out.text += title;
    for (std::size_t length = 0; length < chainsOfLength.size(); ++length)
        out.print("%d  -  %d\n", length, chainsOfLength[length]);
}

void printKeys(Statistics& out, const Space& space)
{
    const Fill keys = tableFill(space.keys.size(), Step::keys);
    const Fill texts = poolFill(space.keywords, 0, Step::keyTexts);
    // The chain heads are a fixed cost that does not depend on the number of keys.
    constexpr int heads = keyChainCount * Size::link;
    out.print("Keys           - %ld/%ld entries, %ld/%ld bytes, %ld/%ld lists\n", keys.used, keys.capacity, texts.used,
              texts.capacity, keys.used * Size::linkedWord + heads, keys.capacity * Size::linkedWord + heads);
    // A key takes its linked word and its record, 6 + 36 = 42 bytes, although the line above shows
    // only the linked words under lists.
    out.count(keys, Size::linkedWord + Size::keyRecord);
    out.count(texts, 1);
    // Heads are added to the allocated bytes alone, since none of them counts as spare.
    out.allocated += heads;
    if (keys.used > 0)
        printDistribution(out, "Distribution\n", keyChains(space));
}

void printCoordinates(Statistics& out, char axis, const Interned<Length>& coordinates)
{
    const Fill fill = tableFill(coordinates.size(), Step::coordinates);
    constexpr int heads = coordinateChainCount * Size::link;
    // Words and links are shown apart but counted together below: a capacity of 1020 coordinates
    // shows 4080 bytes and 2040 next, and adds 1020 * 6 = 6120 to the total.
    out.print("%ccoords        - %ld bytes, %ld next, %ld index, %ld fsp\n", axis, fill.capacity * Size::word,
              fill.capacity * Size::link, heads, fill.spare() * Size::linkedWord);
    out.count(fill, Size::linkedWord);
    out.allocated += heads;
    if (fill.used > 0)
        printDistribution(out, tsprintfNT("%ccoord Distribution\n", axis), coordinateChains(coordinates));
}

void printPoints(Statistics& out, const Space& space)
{
    const Fill fill = tableFill(space.points.size(), Step::points);
    out.print("Points         - %ld bytes,  %ld fsp\n", fill.capacity * pointRecordSize, fill.spare() * Size::point);
    out.count(fill, pointRecordSize);
    if (fill.used > 0)
        printDistribution(out, "Point Distribution\n", pointChains(space), longestPointChainShown);
}

void printTexts(Statistics& out, const Space& space)
{
    const Fill fill = poolFill(space.texts, textHeaderSize, Step::texts);
    constexpr int heads = textChainCount * Size::word;
    out.print("Strings/Ids    - %ld/%ld bytes, %ld index\n", fill.used, fill.capacity, heads);
    out.count(fill, 1);
    out.allocated += heads;
    // Printed for an empty pool too, where the other tables leave their distribution out.
    printDistribution(out, "Distribution\n", textChains(space));
}

void printNumbers(Statistics& out, std::string_view title, Fill fill, int entrySize)
{
    // The title is padded to 15 columns, which lines the dash up with those of the other tables.
    out.print("%-15s- %ld/%ld entries, %ld/%ld lists\n", title, fill.used, fill.capacity, fill.used * entrySize,
              fill.capacity * entrySize);
    out.count(fill, entrySize);
}

/// Gives the key's free bytes.
int printForms(Statistics& out, const Space& space, std::size_t index)
{
    const KeyRecord& key = space.keys[index];
    const Fill forms = formTableFill(key);
    const Fill pool = entityPoolFill(key);
    // Unused form records and unused pool words, both turned into bytes. The two counts below add
    // the same bytes to the overall spare total.
    const int spare = forms.spare() * formRecordSize + pool.spare() * Size::word;
    out.count(forms, formRecordSize);
    out.count(pool, Size::word);

    // Slots 0 to 3 hold exact entity counts and slot 4 everything above. Forms with 0, 2 and 7
    // entities fill slots 0, 2 and 4 and print as 1/0, 2/1, 3/0, >3/1, max 7, tot 9.
    std::array<int, 5> formsOfCount{};
    std::size_t largest = 0;
    std::size_t total = 0;
    for (const FormRecord& form : key.forms) {
        // Slot 0 is never printed. Slots of destroyed forms land there, because release leaves
        // them with an empty list.
        ++formsOfCount[std::min(form.entities.size(), formsOfCount.size() - 1)];
        largest = std::max(largest, form.entities.size());
        total += form.entities.size();
    }
    out.print("%-4d %-12.12s %-6d %-7d %-7d %-7d", index, space.keywords[index], forms.used,
              forms.used * formRecordSize, pool.used, pool.used * Size::word);
    out.print(" %-7d", spare);
    out.print(" - 1/%d, 2/%d, 3/%d, >3/%d, max %d, tot %d\n", formsOfCount[1], formsOfCount[2], formsOfCount[3],
              formsOfCount[4], largest, total);
    return spare;
}

} // namespace

std::string statisticsText()
{
    const Space& tables = space();
    Statistics out;
    printKeys(out, tables);
    printCoordinates(out, 'X', tables.xCoordinates);
    printCoordinates(out, 'Y', tables.yCoordinates);
    printPoints(out, tables);
    printTexts(out, tables);
    printNumbers(out, "Bigints", tableFill(tables.largeIntegers.size(), Step::largeIntegers), Size::word);
    printNumbers(out, "Reals", tableFill(tables.reals.size(), Step::reals), Size::real);

    out.text += "Key  Keyword      Forms  Bytes   Ents    Bytes   Free    Entity distribution\n"
                "---  -------      -----  -----   ----    -----   ----    -------------------\n";
    std::int64_t formSpare = 0;
    int keysWithSpare = 0;
    for (std::size_t index = 0; index < tables.keys.size(); ++index) {
        // A key without any form slots gets no row and adds nothing.
        const int spare = tables.keys[index].forms.empty() ? 0 : printForms(out, tables, index);
        formSpare += spare;
        keysWithSpare += spare > 0;
    }
    // This must come last, when every table has been counted. The form figure is a part of the
    // free total, not an addition to it.
    out.print("Total space allocated  - %ld bytes, %ld free  ( form fsp %ld in %d keys )\n", out.allocated, out.spare,
              formSpare, keysWithSpare);
    return out.text;
}

void printStatistics()
{
    // Written with fputs because the text holds keywords, in which a percent sign must not be read
    // as a format.
    std::fputs(statisticsText().c_str(), stdout);
}

} // namespace torvane::vos
