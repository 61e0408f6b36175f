// Groups the holes by size, and orders them so that the machine's travel is short.
#include "output/norvel/drill_job.hpp"

namespace torvane::norvel {

bool collectHoles(const DrillJob& job, HolesBySize& holes)
{
    const double unit = job.device.metricDrills ? job.view.millimetre : job.view.inch / 1000.0;
    const auto take = [&]<class Record>(const Record& record) {
        if constexpr (std::same_as<Record, IdfDrill>)
            holes[rounded(record.size / unit)].push_back(record.position);
        return OneOf<Record, IdfDrill, IdfView, NcDrill, IdfDesignInfo> || fail(SystemError::invalidData);
    };
    return idfEnumFile(anyIdfKind, [&](const IdfRecord& record) { return std::visit(take, record); });
}

void orderInBands(std::vector<DsPoint>& holes, const DsRect& bounds, bool xFirst)
{
    constexpr Length bandStep = 256_thou;
    const auto primary = xFirst ? &DsPoint::x : &DsPoint::y;
    const auto secondary = xFirst ? &DsPoint::y : &DsPoint::x;
    const std::int64_t high = highCorner(bounds).*primary;
    const std::int64_t bandLength = xFirst ? heightOf(bounds) : widthOf(bounds);
    std::ranges::sort(holes, {}, [&](DsPoint hole) { return std::pair{hole.*primary, hole.*secondary}; });

    // A band takes the holes on its far edge, and the outer bands take any that lie beyond the bounds.
    std::int64_t end = lowCorner(bounds).*primary;
    for (auto first = holes.begin(); first != holes.end();) {
        const std::int64_t start = end;
        auto last = first;
        do {
            end += bandStep;
            last = std::find_if(last, holes.end(), [&](DsPoint hole) { return end < high && hole.*primary > end; });
        } while (end < high && last - first <= bandLength / (end - start));
        std::ranges::stable_sort(first, last, {}, secondary);
        first = last;
    }
}

} // namespace torvane::norvel
