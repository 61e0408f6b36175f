// The records of nets. The store knows a net only as a run of connections, each of which touches an earlier one.
#include "records.hpp"

#include <algorithm>

namespace torvane::keldini {
namespace {

// Gathers the connections and routes of one net in `Reading::net` and stores them only when
// `finishNet` runs, which `readNet` calls before it opens the next net. The wait lets connections
// stand in any order in the file, while the store needs each to touch an earlier one. `readPin`
// enters a stub for a component not yet known and refuses a pin that a finished net holds; pins
// may recur within one net.
ds::ConEnd readPin(Reading& in, Line& line)
{
    const std::string& name = line.name(ds::shortNameLength);
    if (!in.components.contains(name))
        in.components[name] = line.stored(ds::addComItemStubToDS(name));
    const ds::ConEnd end{in.components[name], line.integer(1, ds::mostPins) - 1};
    if (const int pads = ds::getNumPads(end.component); pads != none && end.pin >= pads)
        line.refuse(str::noSuchPin, name, end.pin + 1);
    if (in.pinsOfEarlierNets.contains(end))
        line.refuse(str::pinInTwoNets, end.pin + 1, name);
    return end;
}

void storeLink(const Link& link, std::string_view netName)
{
    // Storing happens after later lines were read, so a fault has to carry the number of the
    // link's own line.
    const Line line{link.line};
    const int index = line.stored(ds::addConItemToDS(link.connection));
    if ((!link.route.empty() && !ds::addRouItemToDS(index, link.route)) ||
        (!netName.empty() && !ds::setTreeName(ds::getConItem(index).net, netName)))
        line.refuse(str::full);
}

} // namespace

void readNet(Reading& in, Line& line)
{
    finishNet(in);
    in.net = OpenNet{line.text()};
}

void readConnection(Reading& in, Line& line)
{
    in.net->links.push_back({line.number, {readPin(in, line), readPin(in, line), line.integer(0, ds::itemCodes - 1)}});
}

void readRoute(Reading& in, Line& line)
{
    // A route belongs to the CONNECT before it, and a connection takes only one.
    if (in.net->links.empty() || !in.net->links.back().route.empty())
        line.refuse(str::misplaced, line.words[0]);
    Link& link = in.net->links.back();
    if (ds::getNumPads(link.connection.from.component) == none || ds::getNumPads(link.connection.to.component) == none)
        line.refuse(str::padsUnknown);
    const auto layer = [&] { return line.integer(1, ds::electricalLayers) - 1; };
    // The first entry has only a layer, and the last is left empty. `ROUTE 1 100 200 2` gives
    // three entries, one of them an inner point on layer index 1.
    link.route.push_back({.layer = layer()});
    while (!line.atEnd())
        link.route.push_back({line.point(), layer()});
    if (link.route.size() - 1 > ds::mostInnerPoints)
        line.refuse(str::full);
    link.route.emplace_back();
}

void finishNet(Reading& in)
{
    if (!in.net)
        return;
    std::set<ds::ConEnd> reached;
    const auto touches = [&](const Link& link) {
        return reached.empty() || reached.contains(link.connection.from) || reached.contains(link.connection.to);
    };
    std::vector<Link>& links = in.net->links;
    for (auto first = links.begin(); first != links.end(); ++first) {
        // With nothing reached yet, the first link passes. After A-B, the links C-D and B-C are
        // stored as B-C, C-D, since the rotation moves the found link forward and keeps the others
        // in order.
        const auto next = std::find_if(first, links.end(), touches);
        if (next == links.end())
            Line{first->line}.refuse(str::netInPieces);
        std::rotate(first, next, next + 1);
        // Only the first connection stored names the net.
        storeLink(*first, reached.empty() ? in.net->name : "");
        reached.insert({first->connection.from, first->connection.to});
    }
    in.pinsOfEarlierNets.merge(reached);
    in.net.reset();
}

} // namespace torvane::keldini
