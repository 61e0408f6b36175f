// The two directions in which the grammar runs. Each has the same few phrases: `Input` fills the fields that it is
// given from a stream, and `Output` writes them and changes nothing.
#pragma once

#include "router/jxf/document.hpp"
#include "router/routekit/tokens.hpp"

#include <algorithm>

namespace torvane::jxf {

using namespace routekit;
using Words = std::span<const std::string_view>;

/// The kind of token with which each entry of a repetition begins.
enum class Opening { integer, text };

struct Input {
    static constexpr bool reading = true;
    TokenStream& stream;

    void value(std::integral auto& number)
    {
        number = static_cast<std::remove_reference_t<decltype(number)>>(*TOKreadInteger(stream));
    }
    void value(double& number) { number = *TOKreadReal(stream); }
    void value(std::string& text) { text = TOKunquote(*TOKreadString(stream)); }
    template <class Letter>
    void letter(Letter& letter, std::string_view allowed)
    {
        letter = static_cast<Letter>(*TOKreadLetter(stream, allowed));
    }

    /// Whether the word stands here; the second argument tells the writer.
    bool word(std::string_view text, bool) { return TOKaccept(stream, text); }
    /// Whether such a token stands here, without taking it.
    bool sees(Opening opening, bool) const
    {
        return !TOKatEnd(stream) &&
               (opening == Opening::text ? stream.token.front() == '"' : parseInteger(stream.token).has_value());
    }
    bool sees(Words words, bool) const
    {
        return !TOKatEnd(stream) && std::ranges::find(words, stream.token) != words.end();
    }
    void endLine() {}

    /// The entry with this index, which for the reader is a new one.
    static auto& entry(auto& list, std::size_t) { return list.emplace_back(); }
};

struct Output {
    static constexpr bool reading = false;
    TokenStream& stream;

    void value(std::integral auto number) { TOKputInteger(stream, number); }
    void value(double number) { TOKputReal(stream, number); }
    void value(const std::string& text)
    {
        const std::string quoted = TOKquote(text);
        if (quoted.size() > maxTokenLength)
            TOKfail(stream, AbortReason::tokenTooLong);
        TOKputText(stream, quoted);
    }
    void letter(auto letter, std::string_view) { TOKputChar(stream, static_cast<char>(letter)); }

    bool word(std::string_view text, bool present)
    {
        if (present)
            TOKputText(stream, text);
        return present;
    }
    bool sees(auto, bool present) const { return present; }
    void endLine()
    {
        if (!stream.line.empty())
            TOKputNewlines(stream, 1);
    }

    static auto& entry(auto& list, std::size_t index) { return list[index]; }
};

} // namespace torvane::jxf
