// The one store, and the packing that all of its records share.
#include "store.hpp"

namespace torvane::keldds {

// Holds the single store, created on the first call, and the packing shared by its records.
// Reading takes a Record view of an array, whose reads pass the range check in part; writing
// builds a record with pack and packText, fills in its length with setWord and adds it with
// append.
Store& store()
{
    static Store theStore;
    return theStore;
}

void terminateKELDDS()
{
    // Replaces the contents, so a Record taken from an array before this call is no longer valid.
    store() = {};
}

void initialiseKELDDS()
{
    terminateKELDDS();
}

void initialiseKELDLibrary()
{
    terminateKELDDS();
    // Set after the reset, which clears the flag.
    store().library = true;
}

Words& getArray(int array)
{
    return store().arrays.at(array);
}

int getUsedLength(int array)
{
    return arrayOf(array).size();
}

GeneralParameters& getGeneralParameters()
{
    return store().parameters;
}

DisplayInformation& getDisplayInformation()
{
    return store().display;
}

void setKELDJobFile(std::string_view path)
{
    store().jobFile = path;
}

const std::string& getJobFile()
{
    return store().jobFile;
}

void setKELDJobTitle(std::string_view title)
{
    store().jobTitle = title;
}

const std::string& getJobTitle()
{
    return store().jobTitle;
}

Record arrayOf(int array)
{
    return {getArray(array)};
}

Record Record::part(int first, int length) const
{
    // Subtracts instead of adding, so a large first cannot overflow. An empty part at the very end
    // is allowed.
    require(first >= 0 && length >= 0 && first <= size() - length);
    return {words.subspan(first, length)};
}

Record Record::recordAt(int offset, Field length) const
{
    const int used = length.of((*this)[offset]);
    // A length of 0 would keep offsets on the same record for ever.
    require(used > 0);
    return part(offset, used);
}

std::vector<int> Record::offsets(Field length) const
{
    std::vector<int> found;
    for (int offset = 0; offset < size(); offset += recordAt(offset, length).size())
        found.push_back(offset);
    return found;
}

int Record::reference(int word) const
{
    return (*this)[word] == wholeWord.mask() ? none : (*this)[word];
}

std::string Record::text(int word) const
{
    std::string characters;
    // The low byte comes first: 0x4241 gives A, then B.
    for (const int pair : part(word, size() - word).words)
        characters += {static_cast<char>(lowByte.of(pair)), static_cast<char>(highByte.of(pair))};
    return characters.substr(0, characters.find('\0'));
}

std::vector<int> recordOffsets(int array)
{
    return arrayOf(array).offsets(array == Array::texts ? textLength : array == Array::parts ? nameLength : wholeWord);
}

void pack(Words& words, std::initializer_list<int> values)
{
    for (const int value : values)
        words.push_back(static_cast<std::uint16_t>(value));
}

void packText(Words& words, std::string_view text, std::size_t length)
{
    std::string padded{text};
    padded.resize(length != 0 ? length : text.size() + text.size() % 2);
    for (std::size_t at = 0; at < padded.size(); at += 2)
        pack(words, {lowByte.holding(padded[at]) | highByte.holding(padded[at + 1])});
}

void setWord(Words& words, int word, std::size_t value)
{
    words.at(word) = static_cast<std::uint16_t>(value);
}

int append(int array, const Words& record)
{
    Words& words = getArray(array);
    const bool grows = store().library && array == Array::libraryItems;
    // In a growing array just the record's own size is limited.
    if (record.size() + (grows ? 0 : words.size()) > arrayWords)
        return none;
    const int offset = getUsedLength(array);
    words.insert(words.end(), record.begin(), record.end());
    return offset;
}

int appendFixed(int array, const Words& record)
{
    const int offset = append(array, record);
    // Right only when the array holds records of this one size: offset 9 with 3 words gives index
    // 3. The record must not be empty.
    return offset == none ? none : offset / static_cast<int>(record.size());
}

} // namespace torvane::keldds
