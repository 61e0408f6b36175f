// A trial exchanges the ends of the connections, and measures the trees that the nets would then get. A large board has
// millions of pairs, so a cheap lower limit on that length first sifts out those that cannot gain.

#include "trials.hpp"

#include "automation/recon/recon.hpp"
#include "database/stromel/stromel.hpp"
#include "geometry/geometry/lines.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace torvane::gandrel {
namespace {

/// Sums of the same lengths in another order differ by far less than this, and must not pass for a gain.
constexpr double roundingNoise = 0.01;

/// Of the connections that reconnection could replace.
double presentLength(Handle net)
{
    double length = 0;
    for (const Handle connection : each(nextNetConnection, net)) {
        if (!recon::isConLoose(connection))
            continue;
        const auto [start, end] = getConNodes(connection);
        length += recon::lengthInReconArea(getPositionOfNode(start), getPositionOfNode(end));
    }
    return length;
}

// The trial

struct EndMove {
    Handle connection;
    ConEnd end;
    NodeRef from;
    NodeRef to;
};

void addMoves(std::vector<EndMove>& moves, const NodeRef& from, const NodeRef& to)
{
    for (const Handle connection : each(nextItemConnection, from)) {
        const auto [start, end] = getConNodes(connection);
        if (start == from)
            moves.push_back({connection, ConEnd::Start, from, to});
        if (end == from)
            moves.push_back({connection, ConEnd::End, from, to});
    }
}

/// Gives the nets that a kept swap has changed; none when it was undone.
std::set<Handle> trySwap(const Candidate& a, const Candidate& b)
{
    std::vector<EndMove> moves;
    for (std::size_t position = 0; position < a.pins.size(); ++position) {
        addMoves(moves, a.node(position), b.node(position));
        addMoves(moves, b.node(position), a.node(position));
    }
    std::set<Handle> nets;
    for (const EndMove& move : moves)
        nets.insert(getConNet(move.connection));
    const auto sumOverChosenNets = [&](auto lengthOf) {
        double sum = 0;
        for (const Handle net : nets)
            sum += recon::hasNetMark(net) ? lengthOf(net) : 0;
        return sum;
    };

    const double before = sumOverChosenNets(presentLength);
    if (before <= 0)
        return {};
    for (const EndMove& move : moves)
        changeConNode(move.connection, move.end, move.to);
    if (sumOverChosenNets([](Handle net) { return recon::reconnectNet(net).length; }) > before - roundingNoise) {
        for (const EndMove& move : moves)
            changeConNode(move.connection, move.end, move.from);
        return {};
    }
    for (const Handle net : nets)
        recon::reconnectNet(net, {.rewrite = true});
    return nets;
}

// The sieve

/// A chosen net on a candidate. Wherever the net's pin goes, its tree must reach from there to a pin that stays.
struct Tether {
    Handle net = none;
    std::size_t position = 0; ///< Of that pin in the candidate.
    DsRect staying = emptyRect;
};

struct Outlook {
    std::vector<std::optional<DsPoint>> places; ///< Of the candidate's pins; nothing outside the area.
    std::vector<Tether> tethers;
    double length = 0; ///< Of those nets, as they are now.
    bool isCurrent = false;
};

struct Sieve {
    std::span<const Candidate> range;
    std::vector<Outlook> outlooks{range.size()};
    std::map<Handle, std::vector<int>> candidatesOnNet;
};

DsRect boundsOfStayingPins(Handle net, const Candidate& moving)
{
    DsRect bounds = emptyRect;
    for (const Handle connection : each(nextNetConnection, net)) {
        const auto [start, end] = getConNodes(connection);
        for (const NodeRef& node : {start, end}) {
            const bool moves = node.owner == moving.component && std::ranges::count(moving.pins, node.item) > 0;
            if (classOfArray(node.kind) != ClassFamily::Symbol || moves)
                continue;
            if (const DsPoint place = getPositionOfNode(node); recon::isInReconArea(place))
                addPointToRect(place, bounds);
        }
    }
    return bounds;
}

void survey(Sieve& sieve, int index)
{
    const Candidate& candidate = sieve.range[index];
    Outlook& outlook = sieve.outlooks[index] = {.isCurrent = true};
    for (std::size_t position = 0; position < candidate.pins.size(); ++position) {
        const DsPoint place = getPositionOfNode(candidate.node(position));
        outlook.places.push_back(recon::isInReconArea(place) ? std::optional{place} : std::nullopt);
        for (const Handle connection : each(nextItemConnection, candidate.node(position))) {
            const Handle net = getConNet(connection);
            sieve.candidatesOnNet[net].push_back(index);
            if (!recon::hasNetMark(net) || std::ranges::count(outlook.tethers, net, &Tether::net) > 0)
                continue;
            outlook.tethers.push_back({net, position, boundsOfStayingPins(net, candidate)});
            outlook.length += presentLength(net);
        }
    }
}

const Outlook& outlookOf(Sieve& sieve, int index)
{
    if (!sieve.outlooks[index].isCurrent)
        survey(sieve, index);
    return sieve.outlooks[index];
}

void forgetNet(Sieve& sieve, Handle net)
{
    for (const int index : std::exchange(sieve.candidatesOnNet[net], {}))
        sieve.outlooks[index].isCurrent = false;
}

/// The least length that one candidate's nets can have on the other's pins.
double leastLength(const Outlook& from, const Outlook& to)
{
    double length = 0;
    for (const Tether& tether : from.tethers) {
        const std::optional<DsPoint>& place = to.places[tether.position];
        const DsRect& box = tether.staying;
        if (!place || isEmptyRect(box))
            continue;
        const DsPoint nearest{std::clamp(place->x, box.xmin, box.xmax), std::clamp(place->y, box.ymin, box.ymax)};
        length += std::sqrt(static_cast<double>(squaredDistance(*place, nearest)));
    }
    return length;
}

bool shareNet(const Outlook& a, const Outlook& b)
{
    return std::ranges::find_first_of(a.tethers, b.tethers, {}, &Tether::net, &Tether::net) != a.tethers.end();
}

/// The limit does not hold for a net that is on both, whose staying pins do not all stay.
bool mayGain(const Outlook& a, const Outlook& b)
{
    return leastLength(a, b) + leastLength(b, a) < a.length + b.length || shareNet(a, b);
}

} // namespace

void tryAllPairs(std::span<const Candidate> range, const TrialObserver& observer)
{
    Sieve sieve{range};
    for (int i = 0; i + 1 < std::ssize(range); ++i) {
        observer.beginsCandidate();
        for (int j = i + 1; j < std::ssize(range); ++j) {
            if (!sieve.outlooks[j].isCurrent)
                observer.mayTakeLong();
            if (!mayGain(outlookOf(sieve, i), outlookOf(sieve, j)))
                continue;
            observer.mayTakeLong();
            const std::set<Handle> changedNets = trySwap(range[i], range[j]);
            if (changedNets.empty())
                continue;
            for (const Handle net : changedNets)
                forgetNet(sieve, net);
            sieve.outlooks[i].isCurrent = sieve.outlooks[j].isCurrent = false;
            observer.keptSwap(i, j);
        }
    }
}

} // namespace torvane::gandrel
