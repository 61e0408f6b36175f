// Reads keyword text into a tree.
#include "forms/qem/reader.hpp"

#include <ranges>

namespace torvane::qem {
namespace {

/// Moves the pending entities from an index on into a form's list. A sound file can pass the store's limit on the
/// entities of a form, so that is said in the reader's words, with the place, rather than as a failing store.
void handOver(Reader& reader, std::size_t first, VosEntity form, int startLine)
{
    const auto entities = std::span{reader.pending}.subspan(first);
    if (!vos::hasRoomFor(form, entities.size()) && !vos::isSlotFree(form))
        giveUp(reader.scanner, Message::formTooFull, vos::VOSformGetPtrKeyword(form), startLine, vos::maxEntities);
    if (!vos::VOSformAddEntities(form, atEnd, entities))
        throw ReadFailure{};
    reader.pending.resize(first);
}

void findFirstForm(Scanner& scanner)
{
    bool stray = false;
    Token token = nextToken(scanner);
    for (; token != Token::formStart && token != Token::end; token = nextToken(scanner)) {
        stray = true;
        if (token == Token::formEnd)
            reportAtLine(scanner, Message::strayFormEnd, Severity::fatal);
        reportAtLine(scanner, Message::tokenBeforeForm, Severity::warning, tokenName(token));
        if (token != Token::formEnd)
            skipEntity(scanner, token);
    }
    if (token == Token::end)
        reportAtLine(scanner, Message::noForm, Severity::fatal, tokenName(Token::formStart));
    if (stray)
        giveUp(scanner, Message::dataBeforeForm);
    if (token == Token::end)
        throw ReadFailure{};
}

void expectEnd(Scanner& scanner)
{
    if (nextToken(scanner) != Token::end)
        giveUp(scanner, Message::dataAfterForm, tokenName(Token::formStart));
}

VosEntity readRoot(Reader& reader)
{
    findFirstForm(reader.scanner);
    readEntity(reader, Token::formStart);
    expectEnd(reader.scanner);
    return std::exchange(reader.pending, {}).front();
}

VosEntity readInto(Reader& reader, const QemDataModel& model, VosEntity into)
{
    for (Token token; (token = nextToken(reader.scanner)) != Token::end && token != Token::formEnd;)
        readEntity(reader, token);
    expectEnd(reader.scanner);
    const VosEntity first = reader.pending.empty() ? VosEntity{} : reader.pending.front();
    for (const VosEntity entity : reader.pending)
        if (isForm(entity))
            vos::VOSformSetOwner(entity, into);
    handOver(reader, 0, into, 1);
    return !isForm(first) || QEMformDetach(model, first) ? first : VosEntity{};
}

VosEntity readText(const QemDataModel& model, std::optional<std::string_view> text, VosEntity into)
{
    return runReader(model, text, into,
                     [&](Reader& reader) { return into ? readInto(reader, model, into) : readRoot(reader); });
}

} // namespace

Reader::~Reader()
{
    for (const VosEntity entity : pending)
        if (isForm(entity))
            vos::VOSformKill(entity);
}

void openForm(Reader& reader, std::string_view keyword)
{
    if (reader.open.size() == vos::maxNesting)
        giveUp(reader.scanner, Message::nestedTooDeep, vos::maxNesting);
    const VosEntity owner = reader.open.empty() ? VosEntity{} : reader.pending[reader.open.back().index];
    const Key key = reusedKey(keyword);
    const VosEntity form = key == Key::none ? VosEntity{} : vos::VOSformCreate(owner, key);
    if (!form)
        throw ReadFailure{};
    reader.open.push_back({reader.pending.size(), reader.scanner.line});
    reader.pending.push_back(form);
}

void closeForm(Reader& reader)
{
    const auto [index, line] = reader.open.back();
    reader.open.pop_back();
    handOver(reader, index + 1, reader.pending[index], line);
}

void readEntity(Reader& reader, Token token)
{
    if (token != Token::formStart)
        return reader.pending.push_back(readValue(reader.scanner, token));
    openForm(reader, reader.scanner.keyword);
    readRestOfForm(reader);
}

void readRestOfForm(Reader& reader)
{
    for (Token token; (token = nextToken(reader.scanner)) != Token::formEnd; readEntity(reader, token))
        if (token == Token::end)
            giveUpUnclosed(reader);
    closeForm(reader);
}

void giveUpUnclosed(Reader& reader)
{
    for (const Reader::OpenForm& form : reader.open | std::views::reverse)
        reportAtLine(reader.scanner, Message::formNotClosed, Severity::fatal, form.line);
    throw ReadFailure{};
}

VosEntity runReader(const QemDataModel& model, std::optional<std::string_view> text, VosEntity into,
                    Callback<VosEntity(Reader&)> read)
{
    textSettings() = model.text;
    if (into && vos::isSlotFree(into)) {
        fault(into, Message::notFormOrNothing);
    } else if (text) {
        try {
            Reader reader;
            reader.scanner = {*text, model.text};
            return read(reader);
        } catch (const ReadFailure&) {
            // The cause has been reported, and the reader has destroyed its forms.
        }
    }
    return failed(Message::readFailed);
}

VosEntity QEMformRead(const QemDataModel& model, File& file, VosEntity into)
{
    const auto text = sourceText(file);
    return readText(model, text ? std::optional<std::string_view>{*text} : std::nullopt, into);
}

VosEntity QEMformRead(const QemDataModel& model, std::string_view text, VosEntity into)
{
    std::string copy;
    return readText(model, sourceText(text, copy), into);
}

} // namespace torvane::qem
