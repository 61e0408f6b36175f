// The step that shapes and routes share.
#pragma once

#include "reader.hpp"

namespace torvane::qpxpcb {

/// Continues from the last point by a point or an arc of the form; false for any other item. The database works out
/// which kind of straight segment each is.
template <OutlinePoint Point>
bool extend(const Reader& in, VosEntity form, VosEntity step, std::vector<Point>& points)
{
    if (!isForm(step)) {
        setKind(points.back(), PointKind::Slanted);
        points.push_back(pointAt<Point>(scaled(in, form, QEMpointGetValue(step), Reach::item), PointKind::End));
        return true;
    }
    PointKind kind;
    switch (idOf(step)) {
    case kw::CWARC: kind = PointKind::ArcCw; break;
    case kw::ACWARC: kind = PointKind::ArcAcw; break;
    case kw::CWSEMI: kind = PointKind::HalfCw; break;
    case kw::ACWSEMI: kind = PointKind::HalfAcw; break;
    default: return false;
    }
    const DsPoint start = positionOf(points.back());
    const DsPoint end = pointOf(in, step, Reach::item, word::ENDPOINT);
    // Both ends may lie near the largest length, where their sum would not fit.
    const auto middle = [](Length from, Length to) { return static_cast<Length>((std::int64_t{from} + to) / 2); };
    const DsPoint centre = kind >= PointKind::HalfCw ? DsPoint{middle(start.x, end.x), middle(start.y, end.y)}
                                                     : pointOf(in, step, Reach::item, word::CENTRE);
    setKind(points.back(), kind);
    points.push_back(pointAt<Point>(centre, PointKind::ArcCentre));
    points.push_back(pointAt<Point>(end, PointKind::End));
    return true;
}

} // namespace torvane::qpxpcb
