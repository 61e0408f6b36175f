// The patterns with which the user picks components and nets by name.
#include "common/utility/utility.hpp"
#include "platform/mollet/mollet.hpp"

#include <algorithm>

namespace torvane::inline utility {
namespace {

// Matches names piece by piece against the segments between the stars. `parseWildcard` checks the
// ranges and stores the segments in capitals. `matchWildcard` then ties the first segment to the
// start of the name, puts the middle ones at the earliest place that fits and the last one at the
// latest. This variable is the state behind the one-argument `matchWildcard`: `setupWildcard`
// replaces it for all callers, and until then it has no segments and matches nothing.
Wildcard currentPattern;

char upperCase(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

/// What remains of the name when the segment matches its start.
std::optional<std::string_view> matchSegment(std::string_view segment, std::string_view name)
{
    while (!segment.empty()) {
        if (name.empty())
            return {};
        if (segment.front() == '[') {
            const auto range = extractRange(segment);
            // The whole run of digits is taken, so [1-5] refuses 12 instead of accepting its 1,
            // and 007 counts as 7.
            const auto number = getNumber(name);
            if (!range || !number || *number < range->low || *number > range->high)
                return {};
            continue;
        }
        // Only the name is converted, so a segment with small letters would never match them.
        if (segment.front() != '?' && segment.front() != upperCase(name.front()))
            return {};
        segment.remove_prefix(1);
        name.remove_prefix(1);
    }
    return name;
}

std::optional<std::string_view> matchAtFirstPlace(std::string_view segment, std::string_view name)
{
    // The earliest place leaves the longest rest for the segments that follow, so no other place
    // has to be tried later.
    for (std::size_t place = 0; place <= name.size(); ++place)
        if (const auto rest = matchSegment(segment, name.substr(place)))
            return rest;
    return {};
}

std::optional<std::string_view> matchAtLastPlace(std::string_view segment, std::string_view name)
{
    // Counts from `name.size()` down to 0, so an empty segment matches at the very end. For A*B
    // and ABAB, the first B would leave AB over, while the last leaves nothing.
    for (std::size_t place = name.size() + 1; place-- > 0;)
        if (const auto rest = matchSegment(segment, name.substr(place)))
            return rest;
    return {};
}

} // namespace

std::optional<Wildcard> parseWildcard(std::string_view pattern)
{
    Wildcard wildcard;
    if (pattern.empty())
        return wildcard;
    // A well-formed range holds only digits and a hyphen between its brackets, so the cut at each
    // * below cannot split one.
    for (auto open = pattern.find('['); open != pattern.npos; open = pattern.find('[', open + 1))
        if (std::string_view cursor = pattern.substr(open); !extractRange(cursor))
            return {};
    for (const std::string_view segment : splitAt(pattern, '*'))
        wildcard.segments.push_back(toUpper(segment));
    return wildcard;
}

bool matchWildcard(const Wildcard& pattern, std::string_view name)
{
    const auto& segments = pattern.segments;
    if (segments.empty())
        return false;
    auto rest = matchSegment(segments.front(), name);
    for (std::size_t i = 1; rest && i < segments.size(); ++i)
        rest = i + 1 < segments.size() ? matchAtFirstPlace(segments[i], *rest) : matchAtLastPlace(segments[i], *rest);
    return rest && rest->empty();
}

bool setupWildcard(std::string_view pattern)
{
    const auto parsed = parseWildcard(pattern);
    // A bad pattern also wipes the one set before. An empty pattern returns true, yet matches
    // nothing.
    currentPattern = parsed.value_or(Wildcard{});
    return parsed.has_value();
}

bool matchWildcard(std::string_view name)
{
    return matchWildcard(currentPattern, name);
}

bool isWildcardChar(char character)
{
    // Wider than what the matcher interprets: a parenthesis or a tilde counts as a mark here but
    // is compared as plain text in `matchSegment`.
    constexpr std::string_view marks = "\"&()*<>?[\\]{|}~";
    return marks.find(character) != marks.npos;
}

bool isWildcardString(std::string_view text)
{
    return std::ranges::any_of(text, isWildcardChar);
}

} // namespace torvane::inline utility
