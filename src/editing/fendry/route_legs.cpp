// A path that changes layer is stored as one connection for each layer, with a via or junction between them.

#include "outline.hpp"
#include "tools.hpp"

#include "editing/tolvin/tolvin.hpp"

namespace torvane::fendry {
namespace {

/// The runs of segments on one layer. Each ends with the corner that starts the next.
std::vector<Path> runsOf(const Path& path)
{
    // The path must have at least one corner.
    std::vector<Path> runs{{path.front()}};
    for (std::size_t index = 1; index < path.size(); ++index) {
        runs.back().push_back(path[index]);
        // A corner's layer is that of the segment leaving it, so the last corner starts no run.
        // Corners on layers 1, 1, 2, 2 give two runs, of three and two corners, that share the
        // third.
        if (path[index].layer != path[index - 1].layer && index + 1 < path.size())
            runs.push_back({path[index]});
    }
    return runs;
}

Connection legAlong(Connection leg, Path run)
{
    leg.routed = run.front().layer != PseudoLayer::None;
    leg.itemClass = leg.routed ? ItemClass::Route : ItemClass::Connection;
    leg.workspaceFlags = 0;
    if (isDesignClassPcb()) {
        leg.layer = run.front().layer;
        // On a PCB an unrouted leg is reduced to its two ends; in other designs it keeps its
        // corners.
        if (!leg.routed)
            run = {{.at = run.front().at}, {.at = run.back().at}};
    }
    setPath(leg, run);
    return leg;
}

/// What joins a run to the next: a via, unless one of them is unrouted.
SegmentBuffer jointAfter(const Path& run)
{
    // The last corner of a run still carries the layer of the next run.
    const Corner& corner = run.back();
    const Layer from = run.front().layer;
    if (from == PseudoLayer::None || corner.layer == PseudoLayer::None)
        return tolvin::setUpJunction(corner.at, from == PseudoLayer::None ? corner.layer : from);
    // The braces matter: for a list std::minmax returns values, while its two-argument form would
    // return references to temporaries that are gone by the next line.
    const auto [lowest, highest] = std::minmax({getLayerPhysicalLayer(from), getLayerPhysicalLayer(corner.layer)});
    Via via = tolvin::setUpVia(lowest, highest, corner.at);
    if (corner.viaCode != none)
        via.viaCode = corner.viaCode;
    // Comes after the via code is settled, so that the bounds are those of the code in use.
    via.bounds = getBounds(via);
    return via;
}

std::optional<NodeRef> addJoint(SegmentBuffer joint)
{
    auto* via = std::get_if<Via>(&joint);
    if (via ? !addViaItem(*via) : !addJunctionItem(std::get<Junction>(joint)))
        return std::nullopt;
    repaint(getBounds(joint));
    return NodeRef{none, headOf(joint).handle, via ? ItemClass::Via : ItemClass::Junction};
}

} // namespace

// Builds the records without writing them: legs and joints in turn, so three runs give five
// records.
std::vector<SegmentBuffer> legsOf(const Connection& model, const Path& path)
{
    std::vector<SegmentBuffer> records;
    const std::vector<Path> runs = runsOf(path);
    for (const Path& run : runs) {
        records.emplace_back(legAlong(model, run));
        if (&run != &runs.back())
            records.push_back(jointAfter(run));
    }
    return records;
}

bool writeRoute(const Connection& original, Path path, Repair repair)
{
    dropRepeats(path);
    const std::vector<Path> runs = runsOf(path);

    // The first entry is the route's own start, which is why the clean-up skips it and deletes
    // only joints added here.
    std::vector<NodeRef> nodes{original.start};
    Finally takeBack{[&] {
        for (const NodeRef& node : std::span{nodes}.subspan(1))
            tolvin::deleteNode(node);
    }};
    for (const Path& run : std::span{runs}.first(runs.size() - 1)) {
        const auto joint = addJoint(jointAfter(run));
        if (!joint)
            return false;
        nodes.push_back(*joint);
    }
    // From here on connections are tied to the joints, so a later failure must not delete them.
    takeBack.dismiss();
    nodes.push_back(original.end);

    repaint(original.bounds);
    // The original connection becomes the first leg and keeps its handle. With a single run
    // nodes[1] is its old end.
    bool written = changeConNode(original.handle, ConEnd::End, nodes[1]);
    for (std::size_t index = 0; index < runs.size(); ++index) {
        Connection leg = legAlong(original, runs[index]);
        tidyRoute(leg);
        // Later legs are new connections. Leg 1 of three runs joins the first joint to the second.
        if (index > 0)
            leg.handle = addConToNet(original.net, nodes[index], nodes[index + 1], original.code);
        written = putConItem(leg) && written;
        repaint(getItemBounds(ItemClass::Connection, leg.handle));
    }
    if (repair == Repair::Now) {
        repairNode(original.start);
        repairNode(original.end);
    }
    return written;
}

} // namespace torvane::fendry
