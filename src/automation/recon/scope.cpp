// What reconnection applies to: the marks on nets, and the area.

#include "recon.hpp"

#include "database/stromel/stromel.hpp"
#include "geometry/geometry/lines.hpp"
#include "geometry/vantrel/vantrel.hpp"

namespace torvane::recon {
namespace {

// Decides which nets and points reconnection works on: the marks are flag bits on the nets
// themselves, while the area is a single copy held here and shared by all callers. With no area,
// every point counts as inside.
std::optional<Shape> reconArea;

} // namespace

bool hasNetMark(Handle net, Flags mark)
{
    return hasFlag(getNetWorkspaceFlags(net), mark);
}

void setNetMark(Handle net, Flags mark, bool on)
{
    // The present flags are read first so that the net's other bits, such as the second mark,
    // survive the change.
    putNetWorkspaceFlags(net, withFlag(getNetWorkspaceFlags(net), mark, on));
}

void markAllNets(Flags mark, bool on)
{
    for (const Handle net : each(nextNetItem))
        setNetMark(net, mark, on);
}

bool chooseMarkedNets(Window owner, Flags mark, NetFilter& filter)
{
    bool anyChanged = false;
    return displayDialogChooseNets(
        owner, [&](Handle net) { return hasNetMark(net, mark); },
        [&](Handle net, bool chosen) { setNetMark(net, mark, chosen); }, anyChanged, filter);
}

void setReconArea(const Shape* area)
{
    reconArea = area ? std::optional{*area} : std::nullopt;
}

bool isInReconArea(DsPoint point)
{
    return !reconArea || pointInShape(point, *reconArea);
}

double lengthInReconArea(DsPoint a, DsPoint b)
{
    return isInReconArea(a) && isInReconArea(b) ? realDistance(a, b) : 0;
}

} // namespace torvane::recon
