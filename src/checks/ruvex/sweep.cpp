// Finds the pairs of items that may be too close. The layer is cut into horizontal strips a few items high and each
// strip is swept from left to right, so an item meets only its neighbours. The pairs are then tested pass by pass and
// item by item in the order of the tables, which is the order of the markers, and progress is counted as though each
// item had been held against all those of the pass that come after it.

#include "ids.hpp"
#include "run.hpp"

#include <numeric>

namespace torvane::ruvex {
namespace {

/// An item's bounds, grown upwards and to the right by the largest spacing.
struct Entry {
    DsRect reach;
    Handle net;
    ItemClass type;
    std::uint32_t rank; ///< Its place in the tables' order.
};

struct Strips {
    std::int64_t bottom = 0;
    std::int64_t height = 1;
    std::vector<std::size_t> starts; ///< Of each strip's entries, and the end of the last.
    std::vector<Entry> entries;

    std::size_t stripOf(Length y) const { return (y - bottom) / height; }
};

struct Candidate {
    Form formA;
    Form formB;
    std::uint32_t rankA;
    std::uint32_t rankB;
    Length spacing;

    auto operator<=>(const Candidate&) const = default;
};

const CheckingItem& itemAt(const ItemTables& tables, std::uint32_t rank)
{
    return tables.items[tables.order[rank]];
}

Strips cutIntoStrips(const ItemTables& tables, Length spacing)
{
    const auto reachOf = [&](const CheckingItem& item) {
        const DsRect grown = widened(item.bounds, spacing);
        return DsRect{item.bounds.xmin, item.bounds.ymin, grown.xmax, grown.ymax};
    };
    DsRect all = emptyRect;
    std::int64_t heights = 0;
    for (const CheckingItem& item : tables.items) {
        addRectToRect(reachOf(item), all);
        heights += heightOf(reachOf(item));
    }

    // Strips of twice the mean height hold each item one and a half times; there are never more strips than items.
    Strips strips{all.ymin, std::max(2 * heights, std::int64_t{all.ymax} - all.ymin) / std::ssize(tables.items) + 1};
    const auto forEachStrip = [&](const DsRect& reach, auto visit) {
        for (std::size_t strip = strips.stripOf(reach.ymin), last = strips.stripOf(reach.ymax); strip <= last; ++strip)
            visit(strip);
    };
    strips.starts.resize(strips.stripOf(all.ymax) + 2);
    for (const CheckingItem& item : tables.items)
        forEachStrip(reachOf(item), [&](std::size_t strip) { ++strips.starts[strip + 1]; });
    std::partial_sum(strips.starts.begin(), strips.starts.end(), strips.starts.begin());

    strips.entries.resize(strips.starts.back());
    std::vector<std::size_t> next = strips.starts;
    for (std::uint32_t rank = 0; rank < tables.order.size(); ++rank) {
        const CheckingItem& item = itemAt(tables, rank);
        const Entry entry{reachOf(item), item.net, item.type, rank};
        forEachStrip(entry.reach, [&](std::size_t strip) { strips.entries[next[strip]++] = entry; });
    }
    return strips;
}

void considerPair(const Run& run, std::uint32_t rankA, std::uint32_t rankB, std::vector<Candidate>& candidates)
{
    const CheckingItem &a = itemAt(run.tables, rankA), &b = itemAt(run.tables, rankB);
    if (!isPairChecked(run.rules, a.type, b.type))
        return;
    const Length spacing = requiredSpacing(run.spacings, a.type, a.net, b.type, b.net);
    const Length holeSpacing = isHole(a.type) && isHole(b.type) ? run.spacings.byCode[SpacingCode::HoleHole] : 0;
    if (overlaps(widened(a.bounds, std::max(spacing, holeSpacing)), b.bounds))
        candidates.push_back({a.form, b.form, rankA, rankB, spacing});
}

std::vector<Candidate> findCandidates(Run& run)
{
    Strips strips = cutIntoStrips(run.tables, run.spacings.largestSpacing);
    std::vector<Candidate> candidates;
    for (std::size_t strip = 0; strip + 1 < strips.starts.size(); ++strip) {
        const auto first = strips.entries.begin() + strips.starts[strip];
        const auto last = strips.entries.begin() + strips.starts[strip + 1];
        std::ranges::stable_sort(first, last, {}, [](const Entry& entry) { return entry.reach.xmin; });
        // A pair that shares several strips belongs to the lowest of them.
        const std::int64_t floor = strips.bottom + static_cast<std::int64_t>(strip) * strips.height;
        for (auto a = first; a != last; ++a) {
            for (auto b = a + 1; b != last && b->reach.xmin <= a->reach.xmax; ++b)
                if (overlaps(a->reach, b->reach) && std::max(a->reach.ymin, b->reach.ymin) >= floor &&
                    (a->net != b->net || (isHole(a->type) && isHole(b->type))))
                    considerPair(run, std::min(a->rank, b->rank), std::max(a->rank, b->rank), candidates);
            keepAlive(run.progress);
        }
    }
    std::ranges::sort(candidates);
    return candidates;
}

/// Where the lines, the points and the arcs lie in the tables' order.
struct FormRanges {
    std::array<std::uint32_t, 4> starts{};

    std::uint32_t begin(Form form) const { return starts[static_cast<int>(form)]; }
    std::uint32_t end(Form form) const { return starts[static_cast<int>(form) + 1]; }
    std::int64_t size(Form form) const { return end(form) - begin(form); }
};

FormRanges rangesOf(const ItemTables& tables)
{
    FormRanges ranges;
    for (const CheckingItem& item : tables.items)
        ++ranges.starts[static_cast<int>(item.form) + 1];
    std::partial_sum(ranges.starts.begin(), ranges.starts.end(), ranges.starts.begin());
    return ranges;
}

/// The steps of a layer: half of all the pairs of items, and every item once for each copper. Each item of a pass
/// counts itself and every item after it, which across two tables is all of the other table, so the count passes this
/// total towards the end of a layer; the bar then stays full rather than run beyond it.
std::int64_t stepsOfLayer(const FormRanges& ranges, std::size_t coppers)
{
    const std::int64_t arcs = ranges.size(Form::arc), lines = ranges.size(Form::line);
    const std::int64_t points = ranges.size(Form::point);
    return (lines * lines + lines * points + arcs * lines + points * points + arcs * points + arcs * arcs) / 2 +
           static_cast<std::int64_t>(coppers) * (arcs + lines + points);
}

struct Pass {
    Form outer;
    Form inner;
};

constexpr Pass passes[] = {{Form::line, Form::line},   {Form::line, Form::point}, {Form::line, Form::arc},
                           {Form::point, Form::point}, {Form::point, Form::arc},  {Form::arc, Form::arc}};

void testCandidates(Run& run, const FormRanges& ranges, const std::vector<Candidate>& candidates)
{
    auto next = candidates.begin();
    for (const auto [outer, inner] : passes) {
        if (outer != inner && (ranges.size(outer) == 0 || ranges.size(inner) == 0))
            continue;
        for (std::uint32_t rank = ranges.begin(outer); rank < ranges.end(outer); ++rank) {
            pollCancel(run.progress);
            for (; next != candidates.end() && next->formA == outer && next->formB == inner && next->rankA == rank;
                 ++next) {
                const CheckingItem &a = itemAt(run.tables, next->rankA), &b = itemAt(run.tables, next->rankB);
                showCandidate(run.options.debug, a.bounds, widened(a.bounds, next->spacing), b.bounds);
                checkItemPair(run, a, b, next->spacing);
            }
            const std::int64_t later = outer == inner ? ranges.end(inner) - rank - 1 : ranges.size(inner);
            advance(run.progress, 1 + later);
        }
    }
}

} // namespace

void processCheckingData(Run& run)
{
    showMessage(run.progress, str::checkingSpacings);
    const FormRanges ranges = rangesOf(run.tables);
    const std::size_t coppers = countCoppersOfLayer(run);
    startPhase(run.progress, complete, stepsOfLayer(ranges, coppers));
    if (!run.tables.items.empty())
        testCandidates(run, ranges, findCandidates(run));
    if (coppers > 0) {
        showMessage(run.progress, str::checkingCopper);
        checkCopperContainment(run);
    }
}

} // namespace torvane::ruvex
