// Merging and splitting nets, each at the cost of the smaller share.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel::store {

namespace {

/// A breadth-first search through one net's connections that can be advanced one connection at a time.
struct Search {
    const Membership* members;
    // Every search takes a new number, so marks left on nodes and connections by earlier searches
    // need no clearing. A `rivalMark` of 0 means that there is no rival.
    std::uint64_t mark = ++design().lastVisit;
    std::uint64_t rivalMark = 0;
    // The queue of nodes; `node` is the one being worked through and `link` the place in its list.
    std::vector<const Links*> nodes;
    std::size_t node = 0;
    std::size_t link = 0;
    std::vector<Handle> found;
    bool metRival = false;

    bool isDone() const { return node == nodes.size(); }

    void reach(const NodeRef& reached)
    {
        Links& links = joinedLinksOf(reached);
        // The rival's mark must be read before the next line overwrites it. Empty lists are not
        // queued, so `step` can always read a handle.
        metRival |= rivalMark != 0 && links.visit == rivalMark;
        if (std::exchange(links.visit, mark) != mark && !links.empty())
            nodes.push_back(&links);
    }

    // Handles one link and must not be called once the search is done.
    void step()
    {
        const std::span handles = nodes[node]->handles();
        StoredConnection& connection = connectionAt(handles[link]);
        // The place moves on before the connection is judged, so a skipped one still counts as
        // progress. Skipped are those of other nets and those already seen from their other end.
        if (++link == handles.size()) {
            ++node;
            link = 0;
        }
        if (connection.members != members || std::exchange(connection.visit, mark) == mark)
            return;
        found.push_back(connection.handle);
        reach(connection.record.start);
        reach(connection.record.end);
    }

    void finish()
    {
        while (!isDone())
            step();
    }
};

// Connections point to a membership, not to a net, so swapping the two changes the net of them all
// at once. The second swap gives each membership the handle of its new net.
void exchangeMembers(StoredNet& a, StoredNet& b)
{
    std::swap(a.members, b.members);
    std::swap(a.members->net, b.members->net);
}

} // namespace

void moveConnections(std::span<const Handle> connections, Membership& to)
{
    for (const Handle handle : connections) {
        StoredConnection& connection = connectionAt(handle);
        to.connections.insert(connection.members->connections.extract(handle));
        connection.members = &to;
    }
}

std::vector<Handle> findJoined(const StoredNet& net, const NodeRef& node)
{
    Search search{net.members.get()};
    search.reach(node);
    search.finish();
    return std::move(search.found);
}

void mergeNets(StoredNet& kept, StoredNet& absorbed)
{
    // Only the smaller share is moved: if `kept` has 2 connections and `absorbed` 500, the
    // memberships change places and 2 are moved. Handle and name of `kept` survive either way.
    if (kept.members->connections.size() < absorbed.members->connections.size())
        exchangeMembers(kept, absorbed);
    const std::set<Handle>& few = absorbed.members->connections;
    // The handles are copied because moving them empties the very set they come from.
    moveConnections(std::vector(few.begin(), few.end()), *kept.members);
    kept.mayHaveIslands |= absorbed.mayHaveIslands;
    if (kept.netClass == none)
        kept.netClass = absorbed.netClass;
    discard(absorbed);
}

void splitIfApart(StoredNet& net, const NodeRef& start, const NodeRef& end)
{
    // The two sides are searched in turn, so the smaller is exhausted before the larger has cost more.
    Search startSide{net.members.get()};
    Search endSide{net.members.get()};
    // Both marks must be exchanged before either search reaches a node. If start and end share a
    // list, the second `reach` then notices at once that the net still holds together.
    startSide.rivalMark = endSide.mark;
    endSide.rivalMark = startSide.mark;
    startSide.reach(start);
    endSide.reach(end);
    for (bool startsTurn = true; !endSide.metRival && !startSide.metRival; startsTurn = !startsTurn) {
        if (startSide.isDone() || endSide.isDone())
            break;
        (startsTurn ? startSide : endSide).step();
    }
    if (startSide.metRival || endSide.metRival)
        return;

    // A side without connections needs no net.
    while (startSide.found.empty() && !startSide.isDone())
        startSide.step();
    while (endSide.found.empty() && !endSide.isDone())
        endSide.step();
    if (startSide.found.empty() || endSide.found.empty())
        return;

    StoredNet& added = makeNet(net.netClass);
    // The start's side is complete here and the end's is not. Without islands the new net can take
    // the whole membership, and only the start's few connections move back to `net`.
    if (!endSide.isDone() && !net.mayHaveIslands) {
        // All that is not on the start's side is on the end's.
        exchangeMembers(net, added);
        moveConnections(startSide.found, *net.members);
        return;
    }
    endSide.finish();
    moveConnections(endSide.found, *added.members);
    // The flag becomes exact: 3 found of 3 left means one piece, 3 of 5 means islands. An
    // unfinished search proves nothing, so the flag then stays as it was.
    if (startSide.isDone())
        net.mayHaveIslands = startSide.found.size() != net.members->connections.size();
}

} // namespace torvane::inline stromel::store
