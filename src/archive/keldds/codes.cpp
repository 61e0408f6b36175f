// The table of technology codes: a fixed part, and records of varying length to which it points.
#include "store.hpp"

#include <algorithm>

namespace torvane::keldds {
namespace {

/// Where each kind starts in the fixed part, in words.
constexpr int startOf(CodeKind kind)
{
    // In the order of CodeKind. A text code takes two words, outline and line codes share a word
    // in pairs, and the other kinds take one word a code. The room may exceed the codes: spacings
    // have words 240 to 251 for 4 codes.
    constexpr int starts[] = {0, 32, 40, 64, 192, 208, 240, 252};
    return starts[static_cast<int>(kind)];
}
// The line widths begin at 252 and fill 16 / 2 = 8 words, so the records start at 260.
constexpr int fixedWords = 260;

// Via code 0 is a real code, so a separate bit tells whether the pair has a via at all.
constexpr Field firstLayer{0, 4}, secondLayer{4, 4}, automatic{8}, pairVia{9, 4}, hasVia{13};
constexpr Field length{0, 10}, turnsOrOutline{10, 3}, countOrLayer{10, 6};
// The head is a form of three words and a word for the drill; exceptions are bare forms, as the
// drill is the same on all layers.
constexpr int padHeadWords = 4;
constexpr int padFormWords = 3;

int checked(CodeKind kind, int code)
{
    require(code >= 0 && code < codeCount(kind));
    return code;
}

int tableWord(CodeKind kind, int word)
{
    return arrayOf(Array::codes)[startOf(kind) + word];
}

void putTableField(CodeKind kind, int word, Field field, int value)
{
    // The fixed part must exist before the old word is read below. Taking the larger size keeps
    // any records that already follow it.
    Words& table = getArray(Array::codes);
    table.resize(std::max<std::size_t>(table.size(), fixedWords));
    // Replaces just the field's bits, as a word can be shared: outline codes 6 and 7 are the low
    // and high bytes of word 3 of their kind.
    setWord(table, startOf(kind) + word, (tableWord(kind, word) & ~field.mask()) | field.holding(value));
}

Field byteOf(int code)
{
    return code % 2 == 0 ? lowByte : highByte;
}

/// From the code's record to the end of the table.
Record recordOf(CodeKind kind, int code)
{
    const Record table = arrayOf(Array::codes);
    // Pointers count from the end of the fixed part, so a pointer of 10 means word 270.
    const int start = fixedWords + tableWord(kind, checked(kind, code));
    return table.part(start, table.size() - start);
}

PadForm unpackForm(Record words)
{
    return {static_cast<PadOutline>(turnsOrOutline.of(words[2])), length.of(words[0]), length.of(words[1]),
            length.of(words[2]), turnsOrOutline.of(words[1])};
}

/// The tag is the number of exceptions in a record's head, and the layer in an exception.
void packValue(Words& table, const PadForm& form, int tag)
{
    pack(table, {length.holding(form.width) | countOrLayer.holding(tag),
                 length.holding(form.left) | turnsOrOutline.holding(form.turns),
                 length.holding(form.right) | turnsOrOutline.holding(form.outline)});
}

void packValue(Words& table, int width, int tag)
{
    pack(table, {lowByte.holding(width) | highByte.holding(tag)});
}

void explode(auto& codes, CodeKind kind, auto read)
{
    // Gives all layers the code's own value first and then lays the exceptions over it, so later
    // edits can address a layer directly.
    for (int number = 0; number < codeCount(kind); ++number) {
        const auto packed = read(kind, number);
        auto& code = codes[number];
        code.value = packed.value;
        code.drill = packed.drill;
        code.onLayer.fill(packed.value);
        for (const auto& [layer, value] : packed.exceptions) {
            // The packed tag can hold numbers beyond the 16 electrical layers, so it is checked
            // before it serves as an index.
            require(layer < electricalLayers);
            code.onLayer[layer] = value;
        }
    }
}

void implode(const auto& codes, CodeKind kind)
{
    Words& table = getArray(Array::codes);
    for (int number = 0; number < codeCount(kind); ++number) {
        const auto& code = codes[number];
        // The pointer is set before anything is packed, while the table's end is still the start
        // of this record.
        setWord(table, startOf(kind) + number, table.size() - fixedWords);
        // The tag is the number of layers that differ, and must match the exceptions written
        // below: 13 layers equal to the value leave 16 - 13 = 3.
        packValue(table, code.value, electricalLayers - static_cast<int>(std::ranges::count(code.onLayer, code.value)));
        if (kind == CodeKind::pad || kind == CodeKind::via)
            pack(table, {length.holding(code.drill)});
        for (int layer = 0; layer < electricalLayers; ++layer)
            if (code.onLayer[layer] != code.value)
                packValue(table, code.onLayer[layer], layer);
    }
}

void edit(auto& codes, CodeKind kind, int number, int layer, auto value, int drill = 0)
{
    markAssignmentSet(kind, number);
    auto& code = codes[number];
    if (layer != allLayers) {
        // One layer changes; the code's own value and its drill stay, and a drill passed along is
        // ignored.
        code.onLayer.at(layer) = value;
        return;
    }
    // The old value tells which layers follow the code, so this must come before it is
    // overwritten. With an own value of 10 and layer 3 at 12, setting 15 changes the other layers
    // and leaves layer 3 at 12.
    std::ranges::replace(code.onLayer, code.value, value);
    code.value = value;
    code.drill = drill;
}

} // namespace

void markAssignmentSet(CodeKind kind, int code)
{
    store().defined[static_cast<int>(kind)].set(checked(kind, code));
}

bool isAssignmentSet(CodeKind kind, int code)
{
    return store().defined[static_cast<int>(kind)][checked(kind, code)];
}

void markAllAssignmentsSet()
{
    for (auto& marks : store().defined)
        marks.set();
}

void markAllAssignmentsUnset()
{
    store().defined = {};
}

TextSize getTextCode(int code)
{
    // Text codes take two words, so code 3 has its line width in word 6 and its height in word 7.
    const int word = 2 * checked(CodeKind::text, code);
    return {lowByte.of(tableWord(CodeKind::text, word)), tableWord(CodeKind::text, word + 1)};
}

void putTextCode(int code, TextSize size)
{
    markAssignmentSet(CodeKind::text, code);
    putTableField(CodeKind::text, 2 * code, lowByte, size.lineWidth);
    putTableField(CodeKind::text, 2 * code + 1, wholeWord, size.height);
}

LayerSpan getLayerPair(int code)
{
    const int word = tableWord(CodeKind::layerPair, checked(CodeKind::layerPair, code));
    return {firstLayer.of(word), secondLayer.of(word), automatic.of(word) != 0,
            hasVia.of(word) ? pairVia.of(word) : none};
}

void putLayerPair(int code, LayerSpan pair)
{
    markAssignmentSet(CodeKind::layerPair, code);
    // The whole word is replaced, so nothing of an earlier pair or its via remains.
    putTableField(CodeKind::layerPair, code, wholeWord,
                  firstLayer.holding(pair.first) | secondLayer.holding(pair.second) |
                      automatic.holding(pair.automatic) |
                      (pair.viaCode == none ? 0 : hasVia.mask() | pairVia.holding(pair.viaCode)));
}

int getLineWidth(CodeKind kind, int code)
{
    return byteOf(code).of(tableWord(kind, checked(kind, code) / 2));
}

void putLineWidth(CodeKind kind, int code, int width)
{
    markAssignmentSet(kind, code);
    putTableField(kind, code / 2, byteOf(code), width);
}

Layered<PadForm> getPadCode(CodeKind kind, int code)
{
    // Reads the packed table, so edits made with `putAssPad` or `putAssVia` show here only after
    // `implodeAssignments`.
    const Record record = recordOf(kind, code);
    Layered<PadForm> pad{.value = unpackForm(record), .drill = length.of(record[padFormWords])};
    for (int n = 0; n < countOrLayer.of(record[0]); ++n) {
        // Exceptions follow the head without gaps: the second, n = 1, starts at word 4 + 3 = 7.
        const Record exception = record.part(padHeadWords + n * padFormWords, padFormWords);
        pad.exceptions.emplace_back(countOrLayer.of(exception[0]), unpackForm(exception));
    }
    return pad;
}

Layered<int> getWidthCode(CodeKind kind, int code)
{
    const Record record = recordOf(kind, code);
    Layered<int> width{.value = lowByte.of(record[0])};
    // The head is one word whose high byte counts the exceptions, which take one word each.
    for (const int exception : record.part(1, highByte.of(record[0])).words)
        width.exceptions.emplace_back(highByte.of(exception), lowByte.of(exception));
    return width;
}

void explodeAssignments()
{
    explode(store().pads, CodeKind::pad, getPadCode);
    explode(store().vias, CodeKind::via, getPadCode);
    explode(store().tracks, CodeKind::track, getWidthCode);
    explode(store().spacings, CodeKind::spacing, getWidthCode);
}

void implodeAssignments()
{
    // Drops the old records but keeps the fixed part, where the text, outline, layer pair and line
    // codes live. All four unpacked kinds must then be written again, since their old pointers
    // lead to records that are gone.
    getArray(Array::codes).resize(fixedWords);
    implode(store().pads, CodeKind::pad);
    implode(store().vias, CodeKind::via);
    implode(store().tracks, CodeKind::track);
    implode(store().spacings, CodeKind::spacing);
}

void putAssPad(int code, int layer, PadForm form, int drill)
{
    edit(store().pads, CodeKind::pad, code, layer, form, drill);
}

void putAssVia(int code, int layer, PadForm form, int drill)
{
    edit(store().vias, CodeKind::via, code, layer, form, drill);
}

void putAssTra(int code, int layer, int width)
{
    edit(store().tracks, CodeKind::track, code, layer, width);
}

void putAssSpa(int code, int layer, int spacing)
{
    edit(store().spacings, CodeKind::spacing, code, layer, spacing);
}

} // namespace torvane::keldds
