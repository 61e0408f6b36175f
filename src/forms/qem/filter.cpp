// Reads a text through a tree of filters, skipping all else without building it.
#include "forms/qem/reader.hpp"

#include <algorithm>

namespace torvane::qem {
namespace {

// Takes back the entity read last. A form has to be destroyed as well, because removing it from
// the pending entities alone would leave it in existence.
void dropLast(Reader& reader)
{
    if (isForm(reader.pending.back()))
        vos::VOSformKill(reader.pending.back());
    reader.pending.pop_back();
}

Token nextInForm(Reader& reader)
{
    const Token token = nextToken(reader.scanner);
    if (token == Token::end)
        giveUpUnclosed(reader);
    return token;
}

// A filter without names takes every form of its keyword. One with names never takes a form whose
// name has not been read, since a null name matches nothing.
bool takes(const Filter& filter, std::string_view keyword, VosEntity name)
{
    const auto isName = [name](VosEntity wanted) { return name && QEMnmIdCmp(wanted, name) == 0; };
    return filter.keyword == keyword && (filter.names.empty() || std::ranges::any_of(filter.names, isName));
}

void readSubForm(Reader& reader, const Filter& parent, bool kept);

/// Reads and closes the open form, of which `count` entities have been read.
void readThrough(Reader& reader, const Filter& filter, int count)
{
    if (filter.whole)
        return readRestOfForm(reader);
    for (;; ++count) {
        // The count includes entities read before the call. With keepCount 3 and a count of 1, the
        // two entities at positions 1 and 2 are still kept.
        const bool kept = count < filter.keepCount;
        // Once the leading entities are in and no sub-filter is left to match, the rest can be
        // skipped unread. That skip also passes the end of the form, so the loop must not look for
        // another token.
        if (!kept && filter.subFilters.empty()) {
            skipRestOfForm(reader.scanner);
            break;
        }
        const Token token = nextInForm(reader);
        if (token == Token::formEnd)
            break;
        if (token == Token::formStart)
            readSubForm(reader, filter, kept);
        else if (kept)
            readEntity(reader, token);
        else
            skipEntity(reader.scanner, token);
    }
    closeForm(reader);
}

void readSubForm(Reader& reader, const Filter& parent, bool kept)
{
    // A copy is needed, because reading further tokens may change the scanner's keyword.
    const std::string keyword = reader.scanner.keyword;
    const auto& filters = parent.subFilters;
    if (!kept && std::ranges::count(filters, keyword, &Filter::keyword) == 0)
        return skipRestOfForm(reader.scanner);

    openForm(reader, keyword);
    VosEntity name;
    bool ended = false;
    // The name has to be read before a filter can be chosen, but only when some filter of this
    // keyword asks for names. An empty form has no name, and its end token is then already
    // consumed, which `ended` remembers.
    if (std::ranges::any_of(filters,
                            [&](const Filter& each) { return each.keyword == keyword && !each.names.empty(); })) {
        const Token token = nextInForm(reader);
        ended = token == Token::formEnd;
        if (!ended) {
            readEntity(reader, token);
            name = reader.pending.back();
        }
    }

    // The first matching filter wins, so one with names must precede a general one of the same
    // keyword to have any effect.
    const auto filter = std::ranges::find_if(filters, [&](const Filter& each) { return takes(each, keyword, name); });
    const bool filtered = filter != filters.end();
    if (ended) {
        closeForm(reader);
    } else if (filtered) {
        // The name was read only to choose among the filters. This one keeps no leading entities,
        // so the name is removed again.
        if (name && filter->names.empty() && !filter->whole && filter->keepCount == 0)
            dropLast(reader);
        // A name that was read counts as the first entity, even if it has just been dropped, so
        // keepCount keeps its meaning.
        readThrough(reader, *filter, name ? 1 : 0);
    } else {
        // Without a matching filter, a form among the parent's kept entities is read whole. Any
        // other has neither sub-filters nor a keepCount here, so its rest is skipped; it is closed
        // like any form and then dropped below.
        readThrough(reader, {.whole = kept}, 0);
    }
    if (!filtered && !kept)
        dropLast(reader);
}

VosEntity readRoot(Reader& reader, const Filter& filter)
{
    Scanner& scanner = reader.scanner;
    const Token token = nextToken(scanner);
    if (token == Token::end)
        giveUp(scanner, Message::noForm, tokenName(Token::formStart));
    if (token != Token::formStart) {
        reportAtLine(scanner, Message::tokenBeforeForm, Severity::warning, tokenName(token));
        throw ReadFailure{};
    }
    if (scanner.keyword != filter.keyword)
        giveUp(scanner, Message::wrongRootKeyword, scanner.keyword, filter.keyword);
    openForm(reader, filter.keyword);
    readThrough(reader, filter, 0);
    // The pending entities are emptied as the root is taken out, so the reader no longer holds the
    // tree that the caller receives.
    return std::exchange(reader.pending, {}).front();
}

} // namespace

VosEntity QEMfilterRead(const QemDataModel& model, const Filter& filter, File& file)
{
    const auto text = sourceText(file);
    return runReader(model, text ? std::optional<std::string_view>{*text} : std::nullopt, {},
                     [&](Reader& reader) { return readRoot(reader, filter); });
}

VosEntity QEMfilterRead(const QemDataModel& model, const Filter& filter, std::string_view text)
{
    // Declared outside the call so that a view into it stays valid until the reader has finished.
    std::string copy;
    return runReader(model, sourceText(text, copy), {}, [&](Reader& reader) { return readRoot(reader, filter); });
}

} // namespace torvane::qem
