// The orders of entities, and sorting and bisecting a form's list by them.
#include "forms/vos/space.hpp"

#include <cmath>

namespace torvane::vos {
namespace {

template <class T>
int order(const T& a, const T& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

std::span<VosEntity> rangeOf(FormRecord& record, Position start, int count)
{
    const auto size = static_cast<int>(record.entities.size());
    start = std::clamp(start, 0, size);
    return std::span{record.entities}.subspan(start, std::clamp(count, 0, size - start));
}

/// One step of a name. The members stand in the order in which they decide.
struct NameItem {
    enum { end, number, character } kind = end;
    std::size_t digits = 0;
    std::string_view text;

    auto operator<=>(const NameItem&) const = default;
};

NameItem takeNameItem(std::string_view& name)
{
    if (name.empty())
        return {};
    const auto digits = static_cast<std::size_t>(std::ranges::find_if_not(name, isDigit) - name.begin());
    std::string_view text = name.substr(0, std::max<std::size_t>(digits, 1));
    name.remove_prefix(text.size());
    if (digits == 0)
        return {NameItem::character, 0, text};
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
    return {NameItem::number, text.size(), text};
}

/// An integer or real, or the real with which a text begins.
std::optional<double> numberIn(VosEntity entity)
{
    if (typeOf(entity) == EntityType::integer)
        return VOSintGetValue(entity);
    if (typeOf(entity) == EntityType::real)
        return VOSrealGetValue(entity);
    return isText(entity) ? leadingReal(trimmed(VOSstringGetPtrValue(entity))) : std::nullopt;
}

std::optional<double> wholeNumberIn(VosEntity entity)
{
    if (!isText(entity)) {
        const auto number = numberIn(entity);
        return number ? std::optional{std::trunc(*number)} : std::nullopt;
    }
    const std::string_view text = trimmed(VOSstringGetPtrValue(entity));
    return leadingReal(text.substr(0, text.find_first_not_of("+-0123456789")));
}

int compareForms(VosEntity a, VosEntity b)
{
    if (keyOf(a) != keyOf(b))
        return order(keyOf(a), keyOf(b));
    const auto first = VOSformGetPtrEntities(a);
    const auto second = VOSformGetPtrEntities(b);
    for (std::size_t at = 0; at < first.size() && at < second.size(); ++at)
        if (const int result = compareValues(first[at], second[at]))
            return result;
    return order(first.size(), second.size());
}

} // namespace

bool VOSformQsort(VosEntity form, Position start, int count, const Compare& compare)
{
    FormRecord* record = formRecord(form);
    if (!record)
        return false;
    listChanges(form, *record, start);
    std::ranges::stable_sort(rangeOf(*record, start, count),
                             [&](VosEntity a, VosEntity b) { return compare(a, b) < 0; });
    return true;
}

Position VOSformBsearch(VosEntity form, Position start, int count, VosEntity key, const Compare& compare)
{
    FormRecord* record = formRecord(form);
    if (!record)
        return noPosition;
    const auto range = rangeOf(*record, start, count);
    const auto found = std::ranges::partition_point(range, [&](VosEntity entity) { return compare(key, entity) > 0; });
    if (found == range.end() || compare(key, *found) != 0)
        return noPosition;
    return static_cast<Position>(&*found - record->entities.data());
}

int VOSstrCmp(VosEntity a, VosEntity b)
{
    return a == b ? 0 : compareWithText(a, VOSstringGetPtrValue(b));
}

int compareWithText(VosEntity entity, std::string_view text)
{
    return order(VOSstringGetPtrValue(entity).compare(text), 0);
}

int compareHandles(VosEntity a, VosEntity b)
{
    return order(a, b);
}

int compareIntegers(VosEntity a, VosEntity b)
{
    return compareWithInteger(a, VOSintGetValue(b));
}

int compareWithInteger(VosEntity entity, std::int32_t value)
{
    return order(VOSintGetValue(entity), value);
}

int compareNames(VosEntity a, VosEntity b)
{
    std::string_view first = VOSstringGetPtrValue(a);
    std::string_view second = VOSstringGetPtrValue(b);
    while (!first.empty() || !second.empty())
        if (const int result = order(takeNameItem(first), takeNameItem(second)))
            return result;
    return VOSstrCmp(a, b);
}

int compareValues(VosEntity a, VosEntity b)
{
    if (a == b)
        return 0;
    const EntityType type = typeOf(a);
    if (type == EntityType::integer)
        if (const auto number = wholeNumberIn(b))
            return order<double>(VOSintGetValue(a), *number);
    if (type == EntityType::real)
        if (const auto number = numberIn(b)) {
            const double difference = VOSrealGetValue(a) - *number;
            return std::abs(difference) <= realTolerance ? 0 : order(difference, 0.0);
        }
    if (isText(a) && isText(b))
        return VOSstrCmp(a, b);
    if (isText(a) && typeOf(b) == EntityType::integer)
        return compareWithText(a, std::to_string(VOSintGetValue(b)));
    if (type == EntityType::point && typeOf(b) == type) {
        const DsPoint first = VOSpointGetValue(a);
        const DsPoint second = VOSpointGetValue(b);
        return order(std::pair{first.x, first.y}, std::pair{second.x, second.y});
    }
    if (isForm(a) && isForm(b))
        return compareForms(a, b);
    return order(a.handle & Tag::mask, b.handle & Tag::mask);
}

} // namespace torvane::vos
