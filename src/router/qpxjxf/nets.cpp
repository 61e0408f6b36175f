// Nets, with their terminals and the vias and routes that they already have.
#include "ids.hpp"
#include "writer.hpp"

#include "common/oxu/oxu.hpp"

namespace torvane::qpxjxf {
namespace {

// Turns each collated net into its part of the interchange document. `addNet` writes the pins
// first, because the routing record judges by the last pin whether the net can be routed at all,
// and then adds the vias and the route segments. Everything goes through the shared `Writer`,
// whose maps from net definitions and from component pins to net names are filled along the way.
// The pin and route records are added even when empty, so every net has both.
jxf::RouteState stateOf(bool fixed)
{
    return fixed ? jxf::RouteState::fixed : jxf::RouteState::routed;
}

std::string viaName(VosEntity code)
{
    return std::string{getText(code, word::NAME, routerViaName)};
}

VosEntity defaultViaCode()
{
    // The default via may be missing or refer to no code. Then a `VIACODE` from the code
    // definitions serves.
    const VosEntity reference = get(get(currentQPX().defaults, kw::ROUTEDFLTS), kw::VIACODEREF);
    const VosEntity code = codeOf(reference, kw::VIACODE, word::VIACODID);
    return code ? code : get(currentQPX().codeDefs, kw::VIACODE);
}

/// Real pins come last, as a net without a name is found again through its last entry.
void addTerminals(Writer& out, const NetInfo& net)
{
    jxf::NetPins& terminals = out.document.netPins.emplace_back(jxf::NetPins{net.name});
    for (const VosEntity terminal : items(net.form, kw::COPTERM))
        terminals.pins.push_back({addCopperTerminal(out, terminalOf(terminal)), 1});
    for (const VosEntity pin : items(net.form, kw::PIN)) {
        const VosEntity id = get(pin, word::COMPID);
        const int number = getInteger(pin, word::PINNO);
        terminals.pins.push_back({componentName(findNamed(currentQPX().layout, kw::COMP, id)), number});
        // The key holds the component's identifier and not its written name, so pins of unnamed
        // components stay distinct.
        out.netsOfPins[{id, number}] = net.name;
    }
    // Of the components, only those with a name of their own can be looked up.
    std::ranges::stable_partition(terminals.pins, [](const auto& pin) { return pin.component.starts_with('*'); });
}

void addVias(Writer& out, const NetInfo& net)
{
    for (const VosEntity via : items(net.form, kw::VIA)) {
        const VosEntity pair = codeOf(via, kw::LAYERPAIR, word::LYRPRID);
        // A layer number that isn't positive means the outermost layer on that side, and one
        // beyond the range is clamped. With electrical layers 1 to 4, a pair of 0 and 9 becomes 1
        // and 4.
        const auto end = [&](Word item, int absent) {
            const int layer = getInteger(pair, item);
            return layerNumber(layer > 0 ? std::clamp(layer, minElecLayer(), maxElecLayer()) : absent);
        };
        out.document.vias.push_back({net.name,
                                     viaName(codeOf(via, kw::VIACODE, word::VIACODID)),
                                     pointOf(via),
                                     {end(word::PHYSICLA, minElecLayer()), end(word::PHYSICLB, maxElecLayer())},
                                     stateOf(has(via, kw::FIX))});
    }
}

void addRoute(jxf::NetRoutes& routes, VosEntity connection)
{
    const VosEntity route = get(connection, kw::ROUTE);
    const int layer = layerIndex(get(route, word::LAYERID));
    // A route that names no single electrical layer gives no segments.
    if (layer == 0)
        return;
    const TrackWidths widths = getTrackCodeWidths(codeOf(connection, kw::ROUTECODE, word::ROUCODID), layer);
    // Marks between the steps hold for the next segment only: `add` uses the flags and then clears
    // them. After NECKED, point A, point B, only the segment that ends at A is necked. A FIX on
    // the connection itself holds for all its segments.
    bool fixed = false;
    bool necked = false;
    const auto add = [&](const jxf::ShapeSegment& step) {
        routes.segments.push_back({layer, necked ? widths.necked : widths.width,
                                   stateOf(fixed || has(connection, kw::FIX)), false, step.start, step.end,
                                   static_cast<jxf::ArcValue>(step.arc)});
        fixed = necked = false;
    };
    forEachStep(route, pointOf(route, word::ROUSTART), add, [&](VosEntity mark) {
        fixed = fixed || is(mark, kw::FIX);
        necked = necked || is(mark, kw::NECKED);
    });
}

void addNet(Writer& out, const NetInfo& net, const std::string& via)
{
    out.netNames[QEMformGetNmId(net.form)] = net.name;
    addTerminals(out, net);
    const auto& terminals = out.document.netPins.back().pins;
    // `addTerminals` put pins of unnamed components first, so a last pin with "*" means that no
    // named component is left. With "*SOT" and "U3" the last is "U3", and the net isn't lost.
    const bool isLost =
        netName(net).starts_with('$') && (terminals.empty() || terminals.back().component.starts_with('*'));
    if (isLost && !net.routeCodes.empty())
        OXUoutputMessage(str::netLeftAlone, Severity::warning, netName(net));

    // `ranksAbove` serves as the ordering, so the minimum is the highest-ranking code: of widths 8
    // and 12, the one with 12. Without any code the net is written as fixed.
    const VosEntity code = net.routeCodes.empty() ? VosEntity{} : std::ranges::min(net.routeCodes, ranksAbove);
    const auto widths = [&](Length TrackWidths::*which) {
        const auto onLayer = [&](int layer) { return getTrackCodeWidths(code, layer).*which; };
        // Layer 0 is no layer, so it asks for the code's usual width, and `layered` keeps only the
        // layers that differ from it.
        return layered(onLayer(0), onLayer);
    };
    out.document.nets.push_back({.name = net.name,
                                 .fixed = isLost || !code,
                                 .power = isPowerNet(net.form),
                                 .necked = widths(&TrackWidths::necked),
                                 .normal = widths(&TrackWidths::width),
                                 .via = via,
                                 .netClass = netClassName(get(get(net.form, kw::NETCLASSREF), word::NETCLAID))});
    addVias(out, net);
    jxf::NetRoutes& routes = out.document.routes.emplace_back(jxf::NetRoutes{net.name});
    for (const VosEntity connection : items(net.form, kw::CONN))
        addRoute(routes, connection);
}

} // namespace

void addNets(Writer& out)
{
    // The default via is the same for all nets, so its name is found once.
    const std::string via = viaName(defaultViaCode());
    for (const NetInfo& net : out.nets)
        addNet(out, net, via);
}

} // namespace torvane::qpxjxf
