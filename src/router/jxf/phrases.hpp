// The phrases of which the sections are made, for either direction. A record's `fields` says what it is in the file.
#pragma once

#include "directions.hpp"

namespace torvane::jxf {

template <class Io, class Field>
void field(Io& io, Field& one)
{
    if constexpr (requires { io.value(one); })
        io.value(one);
    else if constexpr (requires { std::tuple_size<Field>::value; })
        for (auto& element : one)
            field(io, element);
    else
        fields(io, one);
}

void sequence(auto& io, auto&... each)
{
    (field(io, each), ...);
}

void expect(auto& io, std::string_view word)
{
    if (!io.word(word, true))
        TOKfail(io.stream, AbortReason::badSyntax);
}

void mark(auto& io, std::string_view word, bool& set)
{
    if (io.word(word, set) && io.reading)
        set = true;
}

/// One of the words, whose position is the value.
template <class Choice>
void choice(auto& io, Choice& chosen, Words words)
{
    for (std::size_t index = 0; index < words.size(); ++index) {
        if (!io.word(words[index], index == static_cast<std::size_t>(chosen)))
            continue;
        if (io.reading)
            chosen = static_cast<Choice>(index);
        return;
    }
    TOKfail(io.stream, AbortReason::badSyntax);
}

void either(auto& io, bool& chosen, std::string_view whenFalse, std::string_view whenTrue)
{
    choice(io, chosen, std::array{whenFalse, whenTrue});
}

template <class T>
T& filled(std::optional<T>& value)
{
    return value ? *value : value.emplace(T{});
}

/// A word and its value, both of which may be left out.
void tagged(auto& io, std::string_view word, auto& value, bool present)
{
    if (io.word(word, present))
        field(io, value);
}

void tagged(auto& io, std::string_view word, std::string& text)
{
    tagged(io, word, text, !text.empty());
}

template <class T>
void tagged(auto& io, std::string_view word, std::optional<T>& value)
{
    if (io.word(word, value.has_value()))
        field(io, filled(value));
}

/// Entries, each on a line, for as long as `another` says that one begins.
void entries(auto& io, auto& list, auto another, auto each)
{
    for (std::size_t index = 0; another(index < list.size()); ++index) {
        each(io.entry(list, index));
        io.endLine();
    }
}

void repeated(auto& io, auto opening, auto& list, auto each)
{
    entries(
        io, list, [&](bool more) { return io.sees(opening, more); }, each);
}

void repeated(auto& io, auto opening, auto& list)
{
    repeated(io, opening, list, [&](auto& entry) { field(io, entry); });
}

/// Entries that each begin with the word.
void labelled(auto& io, std::string_view word, auto& list, auto each)
{
    entries(
        io, list, [&](bool more) { return io.word(word, more); }, each);
}

/// One word before all the entries.
void group(auto& io, std::string_view word, auto opening, auto& list)
{
    if (io.word(word, !list.empty()))
        repeated(io, opening, list);
}

/// The list grows as its entries arrive, so a false count cannot claim memory.
void counted(auto& io, std::int32_t count, auto& list)
{
    std::int32_t done = 0;
    entries(
        io, list, [&](bool more) { return io.reading ? done++ < count : more; },
        [&](auto& entry) { field(io, entry); });
}

void dropText(auto& io)
{
    if (std::string dropped; io.sees(Opening::text, false))
        io.value(dropped);
}

} // namespace torvane::jxf
