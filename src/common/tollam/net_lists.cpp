// The six net filters, and list files of net names.
#include "common/tollam/net_lists.hpp"

#include "common/utility/utility.hpp"
#include "database/stromel/stromel.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace torvane::inline tollam {
namespace {

/// A pattern that is badly formed, or only half typed, matches nothing.
Wildcard patternOf(std::string_view text)
{
    return parseWildcard(text).value_or(Wildcard{});
}

// One item of the pin filter, split at its first point. Without a pin, any pin of a matching
// component will do. A pin that is there but cannot be parsed is a different case: it holds the
// wildcard that matches nothing, so the whole item fails.
struct PinPattern {
    Wildcard component;
    std::optional<Wildcard> pin;
};

// The items are alternatives, of which isMatchingPin needs only one to fit. "U1.3 R*" gives two
// patterns, component U1 with pin 3 and component R* with no pin. A blank text gives no patterns
// at all, and then no net is offered.
std::vector<PinPattern> pinPatternsOf(std::string_view text)
{
    std::vector<PinPattern> patterns;
    for (const std::string_view item : splitAt(text, ' ')) {
        if (item.empty())
            continue;
        const std::size_t point = item.find('.');
        patterns.push_back({patternOf(item.substr(0, point)), {}});
        // "U1." ends at its point, as it does while a pin is still being typed, so it counts as U1
        // with any pin. Without a point, item.substr(0, npos) above has already taken the whole
        // item as the component.
        if (point != item.npos && point + 1 < item.size())
            patterns.back().pin = patternOf(item.substr(point + 1));
    }
    return patterns;
}

bool isMatchingPin(const NodeRef& node, const std::vector<PinPattern>& patterns)
{
    if (!isSymbolKind(node.kind))
        return false;
    const std::string component = getSymbolNameText(node.kind, node.owner);
    return std::ranges::any_of(patterns, [&](const PinPattern& pattern) {
        if (!matchWildcard(pattern.component, component))
            return false;
        Text label;
        // The label is fetched only when the pattern names a pin. A pin whose label cannot be had
        // fails such a pattern, but still passes one that names the component alone.
        return !pattern.pin || (getSymbolPinNumName(node.kind, node.owner, node.item, label) &&
                                matchWildcard(*pattern.pin, label.text));
    });
}

std::vector<Handle> netsWhere(Callback<bool(Handle net)> passes)
{
    std::vector<Handle> nets;
    for (const Handle net : each(nextNetItem))
        if (passes(net))
            nets.push_back(net);
    return nets;
}

std::vector<Handle> netsNamed(std::string_view text)
{
    // The capture parses the pattern once, before the pass over the nets, not once for each net.
    return netsWhere([pattern = patternOf(text)](Handle net) { return matchWildcard(pattern, getNetName(net)); });
}

bool hasConnection(Handle net, Callback<bool(Handle connection)> passes)
{
    for (const Handle connection : each(nextNetConnection, net))
        if (passes(connection))
            return true;
    return false;
}

std::vector<Handle> netsWithConnection(Callback<bool(Handle connection)> passes)
{
    return netsWhere([&](Handle net) { return hasConnection(net, passes); });
}

// Compares every connection with the first one, so widths 5, 5, 7 give true at the third. A net
// without connections gives false, because the loop makes no call and the width of `first` is
// never asked for.
bool hasMixedWidths(Handle net)
{
    const Handle first = nextNetConnection(net, none);
    return hasConnection(net, [&](Handle connection) { return getConWidth(connection) != getConWidth(first); });
}

} // namespace

std::vector<Handle> findCandidateNets(const NetFilter& filter)
{
    switch (filter.mode) {
    case NetFilterMode::componentPin:
        return netsWithConnection([patterns = pinPatternsOf(filter.pinPattern)](Handle connection) {
            // One matching end is enough, so a net is offered as soon as it touches the wanted
            // pin.
            const ConnectionNodes ends = getConNodes(connection);
            return isMatchingPin(ends.start, patterns) || isMatchingPin(ends.end, patterns);
        });
    case NetFilterMode::routeCode:
        return netsWithConnection([pattern = patternOf(filter.routeCodePattern)](Handle connection) {
            return matchWildcard(pattern, getAssRouName(getConWidth(connection)));
        });
    case NetFilterMode::mixedWidths: return netsWhere(hasMixedWidths);
    case NetFilterMode::selected: return netsWithConnection(*isConSelected);
    case NetFilterMode::highlighted: return netsWithConnection(isConHighlighted);
    // An empty name pattern offers every net, whereas an empty pin pattern offers none. Any mode
    // without a case of its own also lands here and filters by name.
    default: return netsNamed(filter.netPattern.empty() ? "*" : filter.netPattern);
    }
}

void listNets(Dialog dialog, ControlId list, const std::vector<Handle>& nets)
{
    clearRows(dialog, list);
    for (const Handle net : nets)
        addRow(dialog, list, getNetName(net), net);
}

std::optional<std::vector<Handle>> readNetList(File& file)
{
    // Nearly every line is a plain name, which needs no pass over all the nets.
    std::unordered_map<std::string, std::vector<Handle>> netsByName;
    // Both the keys and the lines looked up later are put in upper case, so plain names match in
    // any case. Nets whose names differ only in case share one entry and are all listed.
    for (const Handle net : each(nextNetItem))
        netsByName[toUpper(getNetName(net))].push_back(net);

    std::vector<Handle> listed;
    // Keeps a net at the place where it is first listed. With the lines GND and G*, GND comes
    // first and the second line adds only the other nets that begin with G.
    std::unordered_set<Handle> seen;
    for (std::string line; readTextFile(file, line);)
        for (const Handle net : isWildcardString(line) ? netsNamed(line) : netsByName[toUpper(line)])
            if (seen.insert(net).second)
                listed.push_back(net);
    // The loop stops both at the end of the file and on a failed read, and only the last error
    // tells the two apart. It must be checked before any other call can change it. An empty file
    // gives an empty list, not the absent one that means failure.
    if (getLastError() != SystemError::endOfFile)
        return {};
    return listed;
}

bool writeNetList(const std::string& path, std::span<const Handle> nets)
{
    std::string content;
    for (const Handle net : nets)
        content += getNetName(net) + '\n';
    // The text is built in full first, one name to a line as readNetList expects, and handed over
    // in a single call.
    return replaceFile(path, content);
}

} // namespace torvane::inline tollam
