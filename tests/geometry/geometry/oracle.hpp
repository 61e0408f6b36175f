// Random figures, and slow but plain measurements of them to check the geometry against.
#pragma once

#include "geometry/geometry/geometry.hpp"
#include "support/sandbox/sandbox.hpp"

#include <complex>
#include <numbers>
#include <random>

namespace torvane::test {

using Spot = std::complex<double>;

/// Of a position, or of the way between two.
inline Spot spot(Offset point)
{
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

inline DsPoint nearestPoint(Spot at)
{
    return {static_cast<Length>(std::llround(at.real())), static_cast<Length>(std::llround(at.imag()))};
}

/// A square in which figures are drawn.
struct Ground {
    Length low;
    Length size;
};

inline void PrintTo(const Ground& ground, std::ostream* out)
{
    *out << ground.size << " from " << ground.low;
}

/// Near the origin, near the largest coordinate, and all of the design range.
inline constexpr Ground grounds[] = {{0, 20000}, {maxCoordinate - 20000, 20000}, {0, maxCoordinate}};

struct Dice {
    Ground ground;
    std::mt19937 engine{1};

    Length between(Length low, Length high) { return std::uniform_int_distribution{low, high}(engine); }
    Length coordinate() { return between(ground.low, ground.low + ground.size); }
    DsPoint point() { return {coordinate(), coordinate()}; }
    double angle() { return std::uniform_real_distribution{0.0, 2 * std::numbers::pi}(engine); }

    /// Its whole circle lies in the ground, and its ends are well apart.
    DsArc arc()
    {
        const Length radius = between(ground.size / 20, ground.size / 3);
        const auto inset = [&] { return between(ground.low + radius + 2, ground.low + ground.size - radius - 2); };
        const DsPoint centre{inset(), inset()};
        const double from = angle();
        const DsPoint start = nearestPoint(spot(centre) + std::polar<double>(radius, from));
        const Spot end = spot(centre) + std::polar(std::abs(spot(start) - spot(centre)), from + 0.1 + 0.96 * angle());
        return {start, centre, nearestPoint(end), between(0, 1) == 1};
    }
};

/// The signed turn of an arc.
inline double turnOf(const DsArc& arc)
{
    const double turn = std::arg(spot(arc.end - arc.centre) / spot(arc.start - arc.centre));
    return arc.clockwise == (turn < 0) ? turn : turn + (arc.clockwise ? -2 : 2) * std::numbers::pi;
}

/// The point at a fraction of the way.
inline Spot along(const DsArc& arc, double fraction)
{
    return spot(arc.centre) + spot(arc.start - arc.centre) * std::polar(1.0, fraction * turnOf(arc));
}

inline double distanceToSegment(Spot from, DsPoint a, DsPoint b)
{
    const double fraction = a == b ? 0 : std::clamp(((from - spot(a)) / spot(b - a)).real(), 0.0, 1.0);
    return std::abs(spot(a) + fraction * spot(b - a) - from);
}

/// The least value on [0, 1], by sampling and then narrowing down every dip.
inline double leastOf(const std::function<double(double)>& value)
{
    constexpr int samples = 64;
    std::array<double, samples + 1> sampled;
    for (int at = 0; at <= samples; ++at)
        sampled[at] = value(1.0 * at / samples);
    double least = sampled[0];
    for (int at = 0; at <= samples; ++at) {
        const int before = std::max(at - 1, 0);
        const int after = std::min(at + 1, samples);
        if (sampled[at] > sampled[before] || sampled[at] > sampled[after])
            continue;
        double low = 1.0 * before / samples;
        double high = 1.0 * after / samples;
        while (high - low > 1e-12) {
            const double third = (high - low) / 3;
            value(low + third) < value(high - third) ? high -= third : low += third;
        }
        least = std::min(least, value(low));
    }
    return least;
}

} // namespace torvane::test
