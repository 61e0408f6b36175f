// The store's own text form, which has no escapes and knows no model.
#include "forms/vos/space.hpp"

namespace torvane::vos {
namespace {

constexpr std::string_view readRoutine = "VOSfileReadEntity";

struct PlainReader {
    std::string_view rest;
    LetterCase letterCase;
    VosEntity first;
    std::vector<VosEntity> open; ///< The target, if there is one, and then each form that is not closed yet.
    Position position = atEnd;   ///< In the target.
    bool hasTarget = false;
};

std::string_view takeUntil(PlainReader& reader, bool (*stops)(char))
{
    const std::string_view taken{reader.rest.begin(), std::ranges::find_if(reader.rest, stops)};
    reader.rest.remove_prefix(taken.size());
    return taken;
}

/// Passes over all that is not printable, and gives whether anything is left.
bool findToken(PlainReader& reader)
{
    takeUntil(reader, [](char c) { return c > ' ' && c <= '~'; });
    return !reader.rest.empty();
}

bool takeIf(PlainReader& reader, char wanted)
{
    if (!findToken(reader) || reader.rest.front() != wanted)
        return false;
    reader.rest.remove_prefix(1);
    return true;
}

std::string takeWord(PlainReader& reader)
{
    findToken(reader);
    std::string word{takeUntil(reader, endsWord)};
    for (char& c : word)
        c = inCase(c, reader.letterCase);
    return word;
}

VosEntity readWord(PlainReader& reader)
{
    const std::string word = takeWord(reader);
    if (const auto real = word.find('.') != word.npos ? leadingReal(word) : std::nullopt)
        return VOSrealCreate(*real);
    const auto integer = parseInteger(word);
    return integer ? VOSintCreate(*integer) : VOSidCreate(word);
}

VosEntity readString(PlainReader& reader)
{
    const std::string_view text = takeUntil(reader, [](char c) { return c == '"'; });
    if (!takeIf(reader, '"') || text.size() >= maxStringLength)
        storeFailure(readRoutine, StoreError::badString);
    return VOSstringCreate(text.substr(0, maxStringLength));
}

VosEntity readPoint(PlainReader& reader)
{
    const auto x = parseInteger(takeWord(reader));
    const auto y = parseInteger(takeWord(reader));
    if (!takeIf(reader, ')') || !x || !y)
        storeFailure(readRoutine, StoreError::badPoint);
    return VOSpointCreate({x.value_or(0), y.value_or(0)});
}

/// Adds an entity to the innermost open form, if there is one.
bool add(PlainReader& reader, VosEntity entity)
{
    if (!reader.first)
        reader.first = entity;
    if (reader.open.empty())
        return bool{entity};
    const bool placed = reader.hasTarget && reader.open.size() == 1 && reader.position != atEnd;
    return bool{addEntity(reader.open.back(), placed ? reader.position++ : atEnd, entity)};
}

bool readAfterBracket(PlainReader& reader)
{
    const std::string keyword = takeWord(reader);
    if (equalsIgnoringCase(keyword, "PT"))
        return add(reader, readPoint(reader));
    if (reader.open.size() == maxNesting)
        return storeFailure(readRoutine, StoreError::badForm);
    const VosEntity form = VOSformCreate(reader.open.empty() ? VosEntity{} : reader.open.back(), keyword);
    if (form && add(reader, form)) {
        reader.open.push_back(form);
        return true;
    }
    if (form)
        VOSformKill(form);
    return false;
}

bool readToken(PlainReader& reader)
{
    if (takeIf(reader, '('))
        return readAfterBracket(reader);
    if (!takeIf(reader, ')'))
        return add(reader, takeIf(reader, '"') ? readString(reader) : readWord(reader));
    reader.open.pop_back();
    return true;
}

bool readAll(PlainReader& reader)
{
    if (!findToken(reader)) {
        storeFailure(readRoutine, StoreError::noData);
        return true;
    }
    if (!reader.hasTarget && !takeUntil(reader, [](char c) { return c == '('; }).empty())
        storeFailure(readRoutine, StoreError::dataBeforeForm);
    while (findToken(reader)) {
        if (!readToken(reader))
            return false;
        if (reader.open.empty())
            break;
    }
    if (findToken(reader))
        storeFailure(readRoutine, StoreError::dataAfterForm);
    for (std::size_t level = reader.hasTarget; level < reader.open.size(); ++level)
        storeFailure(readRoutine, StoreError::badForm);
    return true;
}

void appendPlain(std::string& text, VosEntity entity, LetterCase letterCase, bool indent, std::size_t depth)
{
    const auto startLine = [&](std::size_t level) { (text += '\n').append(indent ? level : 0, ' '); };
    if (typeOf(entity) == EntityType::string) {
        text += " \"" + VOSstringGetValue(entity) + '"';
    } else if (typeOf(entity) == EntityType::identifier) {
        text += ' ' + VOSstringGetValue(entity);
    } else if (!appendNumeric(text, entity, letterCase) && !isSlotFree(entity)) {
        startLine(depth);
        (text += '(') += VOSformGetPtrKeyword(entity);
        int inRow = 0;
        for (const VosEntity each : VOSformGetPtrEntities(entity)) {
            if (!isForm(each) && inRow == valuesPerLine)
                startLine(depth + 1);
            inRow = isForm(each) ? 0 : inRow % valuesPerLine + 1;
            appendPlain(text, each, letterCase, indent, depth + 1);
        }
        text += ')';
    }
}

} // namespace

std::optional<std::string> readRestOfFile(File& file)
{
    std::string text;
    std::vector<char> block(1 << 16);
    while (const auto count = readSomeOfFile(file, block.data(), block.size())) {
        if (*count == 0)
            return text;
        text.append(block.data(), *count);
    }
    return {};
}

std::optional<VosEntity> VOSfileReadEntity(VosEntity target, Position position, File& file, LetterCase letterCase)
{
    const auto text = readRestOfFile(file);
    if (!text) {
        storeFailure(readRoutine, StoreError::endOfFile);
        return {};
    }
    PlainReader reader{.rest = *text, .letterCase = letterCase, .position = position, .hasTarget = isForm(target)};
    if (reader.hasTarget)
        reader.open.push_back(target);
    if (readAll(reader))
        return reader.first;
    if (!reader.hasTarget && isForm(reader.first))
        VOSformKill(reader.first);
    return {};
}

bool writePlainEntity(VosEntity entity, File& file, LetterCase letterCase, bool indent)
{
    std::string text;
    appendPlain(text, entity, letterCase, indent, 0);
    return writeFile(file, text);
}

} // namespace torvane::vos
