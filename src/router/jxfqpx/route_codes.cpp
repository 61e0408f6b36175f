// Which route code each node and each new connection gets. The file knows only widths.
#include "net_merge.hpp"

namespace torvane::jxfqpx {
namespace {

/// What the router adds to the widths of a net that has several codes.
constexpr Length mixedWidthMargin = 2;

/// The net as it was before routing.
struct OldNet {
    std::map<VosEntity, VosEntity> codeOfNode;
    std::unordered_map<std::uint64_t, std::vector<VosEntity>> nodesAt; ///< `VIA` and `JPT` forms.
};

OldNet indexOldNet(VosEntity net)
{
    OldNet old;
    for (const VosEntity connection : items(net, kw::CONN)) {
        const VosEntity code = findNamed(currentQPX().codeDefs, kw::ROUTECODE, get(connection, word::ROUCODID));
        for (const Word end : {word::NODE1, word::NODE2}) {
            VosEntity& held = old.codeOfNode[get(connection, end)];
            // Where connections of several codes met, the highest is kept; held starts as no
            // entity, which ranks lowest.
            held = higherCode(held, code);
        }
    }
    // The places are converted from archive units, so that their keys match those of the graph.
    // Forms on different layers can share a place, hence the lists.
    for (const Keyword kind : {kw::VIA, kw::JPT})
        for (const VosEntity form : items(net, kind))
            old.nodesAt[placeKey(ptFromQPXunits(getPoint(form, word::START)))].push_back(form);
    return old;
}

bool wasNode(VosEntity form, const Node& node)
{
    if (!isVia(node))
        return is(form, kw::JPT) && layerIndex(get(form, word::LAYERID)) == node.segment.layer;
    if (!is(form, kw::VIA))
        return false;
    const int first =
        getInteger(findNamed(currentQPX().codeDefs, kw::LAYERPAIR, get(form, word::LYRPRID)), word::PHYSICLA);
    // Only the first layer of the old pair is tested: an old via from 1 to 4 matches a new one
    // from 1 to 2, but one from 3 to 4 does not.
    return node.lowLayer <= first && first <= node.highLayer;
}

VosEntity inheritedCode(OldNet& old, const Node& node, bool power)
{
    // Relies on findChainEnds having run since chains were last turned.
    if (power)
        return node.end->routeCode;
    // An old form at this place decides, even if no connection gave it a code. Only without one
    // does the search go on to the first code along the chain.
    for (const VosEntity form : old.nodesAt[placeKey(node.place)])
        if (wasNode(form, node))
            return old.codeOfNode[get(form, word::NODEDEF)];
    const Node* at = &node;
    while (at->next && !at->routeCode)
        at = at->next;
    return at->routeCode;
}

// Raises codes towards the end of the chain, so that they do not fall on the way. Ranks 2, 3, 1
// become 2, 3, 3. A later chain of rank 1 that runs into the second node stops there; one of rank
// 4 lifts it and the third to 4.
void passCodeAlong(Node& start)
{
    VosEntity current = start.routeCode;
    for (Node* node = &start; node; node = node->next) {
        // What lies beyond a node that was walked already ranks no lower than that node.
        if (node->codePassed && !ranksAbove(current, node->routeCode))
            return;
        current = node->routeCode = higherCode(current, node->routeCode);
        node->codePassed = true;
    }
}

void levelLoop(Node& shadow)
{
    // With the shadow as the end of its group, the chain that leaves its home is exactly the loop.
    reverseChain(shadow);
    VosEntity highest;
    for (const Node* node = shadow.home; node; node = node->next)
        highest = higherCode(highest, node->routeCode);
    for (Node* node = shadow.home; node; node = node->next)
        node->routeCode = highest;
}

bool isBetterEnd(const Node& node, const Node& candidate, bool power)
{
    // The code decides first. Between equals, a via or a loose end displaces a terminal, and
    // outside power nets a loose end also displaces an earlier via or loose end. A terminal
    // displaces nothing of equal code.
    if (node.routeCode != candidate.routeCode)
        return ranksAbove(node.routeCode, candidate.routeCode);
    const bool looseEnd = !isTerminal(node) && node.connections == 1;
    return isTerminal(candidate) ? isVia(node) || looseEnd : looseEnd && !power;
}

void chooseGroupEnds(Graph& graph, bool power)
{
    const std::vector<Node*> ends = findChainEnds(graph);
    // A single group has no other to be joined to, so its chains stay as they are.
    if (ends.size() < 2)
        return;
    std::unordered_map<const Node*, Node*> chosen;
    for (Node& node : graph.nodes)
        if (Node*& candidate = chosen[node.end]; !candidate || isBetterEnd(node, *candidate, power))
            candidate = &node;
    // Turning the chains makes the end fields stale, so findChainEnds must run again before they
    // are used.
    for (const Node* const end : ends)
        reverseChain(*chosen[end]);
}

bool includes(TrackWidths widths, Length width)
{
    return width == widths.width || width == widths.necked;
}

} // namespace

VosEntity higherCode(VosEntity a, VosEntity b)
{
    return a != b && ranksAbove(b, a) ? b : a;
}

VosEntity lowerCode(VosEntity a, VosEntity b)
{
    // As no entity ranks lowest, the result is no entity when either code is absent.
    return higherCode(a, b) == a ? b : a;
}

VosEntity widestCode(const NetInfo& net)
{
    VosEntity widest;
    for (const VosEntity code : net.routeCodes)
        widest = higherCode(widest, code);
    return widest ? widest : get(currentQPX().codeDefs, kw::ROUTECODE);
}

void settleCodesAndEnds(NetMerge& merge)
{
    Graph& graph = merge.graph;
    const bool power = isPowerNet(merge.net.form);
    // With at most one code there is nothing to inherit, so the nodes keep no code and only the
    // ends are chosen.
    if (!merge.hasSeveralCodes())
        return chooseGroupEnds(graph, power);

    OldNet old = indexOldNet(merge.net.form);
    for (Node& node : graph.nodes)
        if (isTerminal(node))
            node.routeCode = old.codeOfNode[node.id];
    chooseGroupEnds(graph, power);
    findChainEnds(graph);
    for (Node& node : graph.nodes) {
        // Codes start from loose ends and shadows and are passed inwards from there.
        if (node.connections != 1 && !node.home)
            continue;
        if (!node.routeCode)
            node.routeCode = inheritedCode(old, node, power);
        passCodeAlong(node);
    }
    for (Node& node : graph.nodes)
        if (node.home)
            levelLoop(node);
    // The ends are chosen anew because codes may have risen and levelLoop has turned chains.
    chooseGroupEnds(graph, power);
}

CodeChoice chooseRouteCode(const NetMerge& merge, const Node& start, const Node& end)
{
    const int layer = start.segment.layer;
    const Length width = start.segment.width;
    const VosEntity ofEnds = lowerCode(start.routeCode, end.routeCode);
    if (width == 0)
        return {ofEnds ? ofEnds : widestCode(merge.net)};

    // The net's own codes come first, even if that means a lower code than the ends had. Next
    // comes the ends' code with the file's widths, and last any code of the archive.
    for (const VosEntity code : merge.net.routeCodes)
        if (const TrackWidths widths = getTrackCodeWidths(code, layerRef(layer)); includes(widths, width)) {
            if (ranksAbove(ofEnds, code))
                warnAt(str::narrowerCode, merge, start);
            return {code, widths};
        }
    const TrackWidths ofFile{valueOnLayer(merge.fileNet.normal, layer), valueOnLayer(merge.fileNet.necked, layer)};
    if (ofEnds && includes(ofFile, width))
        return {ofEnds, ofFile};

    warnAt(str::foreignWidth, merge, start);
    // In a net with several codes a width of 12 is sought as 10, in a net with one code as 12.
    const Length sought = width - (merge.hasSeveralCodes() ? mixedWidthMargin : 0);
    for (const VosEntity code : items(currentQPX().codeDefs, kw::ROUTECODE))
        if (const TrackWidths widths = getTrackCodeWidths(code, layer); includes(widths, sought)) {
            OXUoutputMessage(str::codeChosen, Severity::warning, getText(code, word::NAME));
            return {code, widths};
        }
    OXUoutputMessage(str::noCodeOfWidth, Severity::fatal);
    return {};
}

} // namespace torvane::jxfqpx
