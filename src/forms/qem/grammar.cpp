// Builds a model's tables from the rules of its grammar.
#include "forms/qem/engine.hpp"

#include <algorithm>
#include <stdexcept>

namespace torvane::qem {
namespace {

using Tokens = std::vector<std::string_view>;

// Entry n of wordRules belongs to entry n of the model's words. Both are filled together in
// declare, and typeNamed depends on the match.
struct Compilation {
    QemDataModel& model;
    std::vector<std::string_view> wordRules;
};

// A mistake in a grammar ends the build with an exception, unlike faults in data, which are
// reported as messages.
[[noreturn]] void refuse(const QemDataModel& model, std::string_view token)
{
    throw std::logic_error(tsprintfNT("The grammar of %s cannot use '%s' there.", model.name, token));
}

Tokens tokensOf(std::string_view rule)
{
    Tokens tokens;
    while (!(rule = trimmed(rule)).empty()) {
        // A token that starts with a quote runs on to the first space after its closing quote. The
        // rule `string "A B" "C"` gives three tokens, the last two with their quotes still on.
        tokens.push_back(rule.substr(0, rule.find(' ', rule.starts_with('"') ? rule.find('"', 1) : 0)));
        rule.remove_prefix(tokens.back().size());
    }
    return tokens;
}

void enterConstant(QemDataModel& model, IdKind kind, std::vector<VosEntity>& table, VosEntity constant)
{
    // The id is formed from the table's size before the push, so it equals the index of the new
    // entry. A constant already known keeps its first id and is not entered twice.
    if (model.constantOfEntity.emplace(constant, modelId(kind, table.size())).second)
        table.push_back(constant);
}

Range parseBounds(QemDataModel& model, const Tokens& tokens)
{
    Range range;
    // Token 0 is the type's name; after it, tests and numbers alternate and must be separated by
    // spaces. For `number > 0 <= 10` the low bound becomes 0, excluded, and the high bound 10,
    // included.
    for (std::size_t at = 1; at < tokens.size(); at += 2) {
        const std::string_view test = tokens[at];
        const auto value = at + 1 < tokens.size() ? parseReal(tokens[at + 1]) : std::nullopt;
        if (!value || test.find_first_not_of("<=>") != test.npos)
            refuse(model, test);
        const Bound bound{*value, test.ends_with('=')};
        // A lone `=` starts with neither sign and so sets both bounds: `= 5` allows exactly 5.
        if (!test.starts_with('<'))
            range.low = bound;
        if (!test.starts_with('>'))
            range.high = bound;
        // Keeps the model's numbers sorted and free of duplicates; the search itself depends on
        // that order.
        if (const auto place = std::ranges::lower_bound(model.numbers, *value);
            place == model.numbers.end() || *place != *value)
            model.numbers.insert(place, *value);
    }
    return range;
}

Range parseList(QemDataModel& model, TypeKind kind, const Tokens& tokens)
{
    Range range;
    for (const std::string_view token : std::span{tokens}.subspan(1)) {
        // An identifier is allowed only if it was declared as a symbol, so all declarations must
        // be in place before any word is parsed.
        if (kind == TypeKind::identifier && QEMdmGetScIndex(model, token) != ModelId::none) {
            range.allowed.push_back(vos::findIdentifier(token));
        } else if (kind == TypeKind::string && token.starts_with('"')) {
            // Drops the quotes at both ends: a token of 5 characters gives a string of 3.
            range.allowed.push_back(vos::VOSstringCreate(token.substr(1, token.size() - 2)));
            enterConstant(model, IdKind::string, model.strings, range.allowed.back());
        } else {
            refuse(model, token);
        }
    }
    return range;
}

Type typeNamed(Compilation& compilation, std::string_view name);

Type parseWord(Compilation& compilation, std::string_view rule)
{
    static const std::map<std::string_view, TypeKind> plainTypes{
        {"anything", TypeKind::anything},    {"form", TypeKind::anyForm},    {"point", TypeKind::point},
        {"number", TypeKind::number},        {"integer", TypeKind::integer}, {"string", TypeKind::string},
        {"identifier", TypeKind::identifier}};

    // A rule needs at least one token; `at` throws on an empty one.
    const Tokens tokens = tokensOf(rule);
    if (const auto plain = plainTypes.find(tokens.at(0)); plain != plainTypes.end()) {
        Type type{.kind = plain->second};
        const bool numeric = type.kind == TypeKind::number || type.kind == TypeKind::integer;
        // A bare type leaves the range unset, which the entity check takes as no restriction.
        // Tokens after a type that is neither numeric, string nor identifier are refused by
        // parseList.
        if (tokens.size() > 1)
            type.range =
                numeric ? parseBounds(compilation.model, tokens) : parseList(compilation.model, type.kind, tokens);
        return type;
    }
    Type choice{.kind = TypeKind::choice};
    for (const std::string_view alternative : splitAt(rule, '|'))
        choice.alternatives.push_back(typeNamed(compilation, trimmed(alternative)));
    // A single alternative is not wrapped in a choice, so a word can simply be another name for a
    // keyword or word.
    return choice.alternatives.size() == 1 ? choice.alternatives.front() : choice;
}

// Words are looked up before keywords, so a word hides a keyword of the same name. Its rule is
// parsed afresh at each use, which lets words refer to ones further down; a word must not lead
// back to itself, or the recursion would not end.
Type typeNamed(Compilation& compilation, std::string_view name)
{
    const QemDataModel& model = compilation.model;
    if (const ModelId word = QEMdmGetWordIndex(model, name); word != ModelId::none) {
        Type type = parseWord(compilation, compilation.wordRules[indexOf(word)]);
        // Replaces the id of whatever the rule resolved to, so that the item is addressed by the
        // name used in the grammar.
        type.id = word;
        return type;
    }
    const ModelId keyword = QEMdmGetKwIndex(model, name);
    if (keyword == ModelId::none)
        refuse(model, name);
    return {.kind = TypeKind::keyword, .id = keyword, .key = model.keywords[indexOf(keyword)].key};
}

ItemKind kindByBracket(std::string_view token)
{
    switch (token.front()) {
    case '[': return ItemKind::optional;
    case '<': return ItemKind::once;
    case '{': return ItemKind::zeroOrMore;
    default: return ItemKind::required;
    }
}

// The items must already be sorted by kind for this search. Places restart within each kind: two
// required items and one optional get 0, 1 and 0. The returned span points into the vector, which
// must not grow afterwards.
std::span<const Item> numberItems(std::vector<Item>& items, ItemKind kind)
{
    const auto stretch = std::ranges::equal_range(items, kind, {}, &Item::kind);
    for (int place = 0; Item & item : stretch)
        item.place = place++;
    return {stretch.begin(), stretch.end()};
}

void parseForm(Compilation& compilation, std::string_view rule, KeywordRow& row)
{
    for (const std::string_view token : tokensOf(rule)) {
        if (token == "named") {
            row.named = true;
        } else if (token == "ordered") {
            row.matchedByPosition = true;
        } else {
            const ItemKind kind = kindByBracket(token);
            // Only bracketed tokens lose their first and last characters, so `[NAME]` is looked up
            // as NAME.
            Type type = typeNamed(compilation, kind == ItemKind::required ? token : token.substr(1, token.size() - 2));
            // Items are addressed by name, so each needs its own.
            if (std::ranges::any_of(row.items, [&](const Item& item) { return item.type.id == type.id; }))
                refuse(compilation.model, token);
            row.items.push_back({std::move(type), kind});
        }
    }
    // The sort is stable because the order within a kind is the order in the rule, and a required
    // item's place is its position in the form. It has to come before the numbering and after the
    // last item is added.
    std::ranges::stable_sort(row.items, {}, &Item::kind);
    row.required = numberItems(row.items, ItemKind::required);
    row.optional = numberItems(row.items, ItemKind::optional);
    row.once = numberItems(row.items, ItemKind::once);
    row.zeroOrMore = numberItems(row.items, ItemKind::zeroOrMore);
}

/// Enters a rule's name, so that rules may refer to each other in any order.
void declare(Compilation& compilation, const Rule& rule)
{
    QemDataModel& model = compilation.model;
    if (rule.kind == IdKind::keyword) {
        const Key key = reusedKey(rule.name);
        const auto index = static_cast<std::size_t>(key);
        // The table is indexed by key and only ever grows. If it has 10 entries and the key is 14,
        // it grows to 15, and the gaps hold none until their keyword is declared.
        model.keywordOfKey.resize(std::max(model.keywordOfKey.size(), index + 1), ModelId::none);
        model.keywordOfKey[index] = modelId(rule.kind, model.keywords.size());
        model.keywords.push_back({.text = rule.name, .key = key});
    } else if (rule.kind == IdKind::word) {
        model.wordOfName[rule.name] = modelId(rule.kind, model.words.size());
        model.words.push_back({.name = rule.name});
        compilation.wordRules.push_back(rule.text);
    } else {
        enterConstant(model, rule.kind, model.symbols, vos::VOSidCreate(rule.name));
    }
}

} // namespace

const QemDataModel& QEMinitDataModel(QemDataModel& model)
{
    // Later calls return at once, so the tables are built a single time per model.
    if (std::exchange(model.initialised, true))
        return model;
    openPool();
    Compilation compilation{model};
    // All names are entered before any rule is parsed, because typeNamed refuses a name it cannot
    // find.
    for (const Rule& rule : model.rules)
        declare(compilation, rule);
    for (WordRow& word : model.words)
        word.type = typeNamed(compilation, word.name);
    // The row advances only on keyword rules, and declare added the keywords in this same order,
    // so each rule meets its own row.
    for (auto row = model.keywords.begin(); const Rule& rule : model.rules)
        if (rule.kind == IdKind::keyword)
            parseForm(compilation, rule.text, *row++);
    return model;
}

} // namespace torvane::qem
