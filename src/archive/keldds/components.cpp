// Library items, parts and the components that use them.
#include "store.hpp"

namespace torvane::keldds {
namespace {

/// The words of a library item. Each of its three groups has an offset and then a length.
namespace Lib {
enum : int { number = 1, origin = 2, namePoint = 4, padTable = 10, pads = 11, copper = 12, outlines = 14, texts = 16 };
constexpr int headWords = 20;
// A pad's words are x, y and its code.
constexpr int padWords = 3;
constexpr Field padCount{0, 10}, stub{15};
} // namespace Lib

namespace Com {
enum : int { flags = 0, position = 1, name = 3, part = 6, nameOffset = 7, libItem = 9, words = 10 };
constexpr Field stubState{0, 2}, padSide{2, 2}, mirrored{6}, nameTurns{7, 3}, fixed{11}, nameFixed{12}, turns{13, 3};
} // namespace Com

// A word holds two characters. The name has to fill the words from `Com::name` up to `Com::part`
// exactly, or the words after it would shift.
constexpr int shortNameWords = shortNameLength / 2;
// The record's length, the number of pins and the first pin come before the entries.
constexpr int pinEntries = 3;

Record libRecord(int offset)
{
    return arrayOf(Array::libraryItems).recordAt(offset);
}

Record groupOf(Record item, int group)
{
    // An empty group is answered without using its offset, which may be zero in an item that never
    // had one.
    return item[group + 1] == 0 ? Record{} : item.part(item[group], item[group + 1]);
}

void packGroup(Words& item, int group, const auto& pieces, auto packPiece)
{
    // Offsets count from the item's own start, so `item` must hold this item alone. The offset and
    // length are written last, when the pieces show how long the group is.
    const std::size_t start = item.size();
    for (const auto& piece : pieces)
        packPiece(item, piece);
    setWord(item, group, start);
    setWord(item, group + 1, item.size() - start);
}

PadItem padOf(Record item, int pad)
{
    require(pad >= 0 && pad < Lib::padCount.of(item[Lib::pads]));
    const Record words = item.part(item[Lib::padTable] + pad * Lib::padWords, Lib::padWords);
    return {words.point(0), lowByte.of(words[2])};
}

} // namespace

int insertLibItemIntoDS(const Words& item)
{
    return append(Array::libraryItems, item);
}

int addLibItemToDS(const LibItem& item)
{
    const auto [x, y] = item.origin;
    Words words;
    // Word 0 is kept for the record's length, which is known only at the end. The origin is
    // written again in words 6 to 9.
    pack(words, {0, item.number, x, y, item.namePoint.x, item.namePoint.y, x, y, x, y, 0,
                 Lib::padCount.holding(item.pads.size()) | Lib::stub.holding(item.stub)});
    // The head must have its full size before the groups are added, because they go at the end and
    // take their offsets from the current size. The added words are zero.
    words.resize(Lib::headWords);
    packGroup(words, Lib::outlines, item.outlines, packShape);
    packGroup(words, Lib::copper, item.copper, packShape);
    packGroup(words, Lib::texts, item.texts, packTextItem);
    setWord(words, Lib::padTable, words.size());
    for (const PadItem& pad : item.pads)
        pack(words, {pad.position.x, pad.position.y, pad.code});
    setWord(words, 0, words.size());
    // An item with too many pads gives `none` and leaves the store as it was.
    return item.pads.size() > mostPads ? none : insertLibItemIntoDS(words);
}

int addLibItemStubToDS(int number)
{
    // A stub has a number but no shapes, texts or pads; `completeLibItem` clears the mark.
    return addLibItemToDS({.number = number, .stub = true});
}

int findLibItem(int number)
{
    // Searches in stored order and returns the first item with the number, stub or not.
    for (const int offset : recordOffsets(Array::libraryItems))
        if (libRecord(offset)[Lib::number] == number)
            return offset;
    return none;
}

bool isLibItemStubbed(int offset)
{
    return Lib::stub.of(libRecord(offset)[Lib::pads]) != 0;
}

LibItem getLibItem(int offset)
{
    const Record record = libRecord(offset);
    LibItem item{.number = record[Lib::number],
                 .origin = record.point(Lib::origin),
                 .namePoint = record.point(Lib::namePoint),
                 .outlines = unpackShapes(groupOf(record, Lib::outlines)),
                 .copper = unpackShapes(groupOf(record, Lib::copper)),
                 .stub = isLibItemStubbed(offset)};
    const Record texts = groupOf(record, Lib::texts);
    // Texts have their length in their own field, `textLength`, so the walk and the lookup must
    // both use it.
    for (const int text : texts.offsets(textLength))
        item.texts.push_back(unpackTextItem(texts.recordAt(text, textLength)));
    for (int pad = 0; pad < Lib::padCount.of(record[Lib::pads]); ++pad)
        item.pads.push_back(padOf(record, pad));
    return item;
}

void completeLibItem(std::span<std::uint16_t> item, int number)
{
    require(item.size() >= Lib::headWords);
    // Changes the caller's words in place. The pad count shares this word, so only the stub bit is
    // cleared.
    item[Lib::pads] &= static_cast<std::uint16_t>(~Lib::stub.mask());
    if (number != none)
        item[Lib::number] = static_cast<std::uint16_t>(number);
}

int addParItemToDS(const ParItem& part)
{
    Words record;
    // The leading 0 is replaced by the record's length once the name has been packed.
    pack(record, {0, part.pinNames});
    packText(record, part.name, partNameLength);
    setWord(record, 0, record.size());
    return append(Array::parts, record);
}

ParItem getParItem(int offset)
{
    const Record record = arrayOf(Array::parts).recordAt(offset, nameLength);
    return {record.text(2), record.reference(1)};
}

int findParIndex(std::string_view name)
{
    for (const int offset : recordOffsets(Array::parts))
        if (getParItem(offset).name.substr(0, partNameLength) == name.substr(0, partNameLength))
            return offset;
    return none;
}

int addPnamItemToDS(const PnamItem& pins)
{
    const int count = static_cast<int>(pins.names.size());
    Words record;
    // The first pin is stored less one, so pin 1 becomes 0, and `getPnamItem` adds the one again.
    pack(record, {0, count, lowByte.holding(pins.firstPin - 1)});
    // Entries start with all bits set, the mark for a pin without a name; the loop replaces those
    // that have one.
    record.resize(pinEntries + count, wholeWord.mask());
    for (int entry = 0; entry < count; ++entry) {
        if (pins.names[entry].empty())
            continue;
        // The entry must be set before the text is packed, while the record's end is where the
        // name will start. With four pins the first name starts at word 3 + 4 = 7.
        setWord(record, pinEntries + entry, record.size());
        packText(record, pins.names[entry], shortNameLength);
    }
    setWord(record, 0, record.size());
    return append(Array::pinNames, record);
}

PnamItem getPnamItem(int offset)
{
    const Record record = arrayOf(Array::pinNames).recordAt(offset);
    PnamItem pins{.firstPin = lowByte.of(record[2]) + 1};
    for (int entry = 0; entry < record[1]; ++entry) {
        const int name = record.reference(pinEntries + entry);
        pins.names.push_back(name == none ? "" : record.part(name, shortNameWords).text(0));
    }
    return pins;
}

int addComItemToDS(const ComItem& component)
{
    Words record;
    // The words must follow the order in `Com`: flags, position, name, part, name offset, library
    // item. There is no length word, as all components have the same size.
    pack(record, {Com::stubState.holding(component.stub) | Com::padSide.holding(component.padSide) |
                      Com::mirrored.holding(component.mirrored) | Com::nameTurns.holding(component.nameTurns) |
                      Com::fixed.holding(component.fixed) | Com::nameFixed.holding(component.nameFixed) |
                      Com::turns.holding(component.turns),
                  component.position.x, component.position.y});
    packText(record, component.name, shortNameLength);
    pack(record, {component.part, component.nameOffset.x, component.nameOffset.y, component.libItem});
    return appendFixed(Array::components, record);
}

int addComItemStubToDS(std::string_view name)
{
    return addComItemToDS({.name = std::string{name}, .stub = true});
}

int getNumberComs()
{
    return getUsedLength(Array::components) / Com::words;
}

ComItem getComItem(int index)
{
    const Record record = arrayOf(Array::components).part(index * Com::words, Com::words);
    // The stub state has two bits, and only the value 1 reads as a stub.
    const int flags = record[Com::flags];
    // A name can lie to the left of or below its component, so the casts below turn the 16-bit
    // words back into signed distances: 65531 becomes -5.
    const DsPoint offset = record.point(Com::nameOffset);
    return {.name = record.part(Com::name, shortNameWords).text(0),
            .libItem = record.reference(Com::libItem),
            .part = record.reference(Com::part),
            .position = record.point(Com::position),
            .turns = Com::turns.of(flags),
            .mirrored = Com::mirrored.of(flags) != 0,
            .fixed = Com::fixed.of(flags) != 0,
            .padSide = static_cast<Side>(Com::padSide.of(flags)),
            .nameOffset = {static_cast<std::int16_t>(offset.x), static_cast<std::int16_t>(offset.y)},
            .nameTurns = Com::nameTurns.of(flags),
            .nameFixed = Com::nameFixed.of(flags) != 0,
            .stub = Com::stubState.of(flags) == 1};
}

int findComItem(std::string_view name)
{
    // The name sought is cut to the stored length first; otherwise a longer one could never match.
    for (int index = 0; index < getNumberComs(); ++index)
        if (getComItem(index).name == name.substr(0, shortNameLength))
            return index;
    return none;
}

bool isComponentStubbed(int index)
{
    return getComItem(index).stub;
}

void completeComponents()
{
    // The flags are a component's first word, so index times size reaches them. Both bits of the
    // stub state are cleared and the other flags stay.
    for (int index = 0; index < getNumberComs(); ++index)
        getArray(Array::components)[index * Com::words] &= static_cast<std::uint16_t>(~Com::stubState.mask());
}

DsPoint placeInLayout(const ComItem& component, Offset distance)
{
    // Mirroring comes before turning, and the order matters: (10, 0) mirrored and then turned once
    // gives (0, -10), while turning first would give (0, 10).
    if (component.mirrored)
        distance.x = -distance.x;
    for (int turn = 0; turn < component.turns; ++turn)
        distance = {-distance.y, distance.x};
    return component.position + distance;
}

int getNumPads(int component)
{
    const int item = getComItem(component).libItem;
    // `none` means that the pads are unknown, for want of an item or because it is a stub; 0 means
    // an item without pads.
    return item == none || isLibItemStubbed(item) ? none : Lib::padCount.of(libRecord(item)[Lib::pads]);
}

DsPoint getPadItem(int component, int pad)
{
    const ComItem placed = getComItem(component);
    const Record item = libRecord(placed.libItem);
    // Pads are stored in the item's own coordinates, so the origin is taken off before the
    // component's mirroring, turns and position apply. The component must have a library item;
    // `getNumPads` gives `none` when it has not.
    return placeInLayout(placed, padOf(item, pad).position - item.point(Lib::origin));
}

} // namespace torvane::keldds
