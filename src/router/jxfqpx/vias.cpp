// The layer pair and the code of each new via.
#include "net_merge.hpp"

namespace torvane::jxfqpx {
namespace {

// Writes a graph's via into the archive with a layer pair and a via code. For the pair, writeVia
// takes the tightest fit from layerPairFor, which falls back on a through pair and adds one if the
// archive has none. The code depends on that pair unless the router's file named one, so the pair
// must be settled first.
std::pair<int, int> layersOf(VosEntity pair)
{
    return std::minmax({getInteger(pair, word::PHYSICLA), getInteger(pair, word::PHYSICLB)});
}

VosEntity throughPair()
{
    const VosEntity codes = currentQPX().codeDefs;
    for (const VosEntity pair : items(codes, kw::LAYERPAIR))
        if (layersOf(pair) == std::pair{minElecLayer(), maxElecLayer()})
            return pair;
    return addForm(codes, kw::LAYERPAIR, "__THRU", "(Through hole)", minElecLayer(), maxElecLayer());
}

/// A pair that is only for placing by hand serves when it fits exactly, so that such a via does not grow.
VosEntity layerPairFor(const Node& via)
{
    VosEntity best;
    // A fit is the pair's span, then whether it is manual, and the smaller wins. With layers 1 to
    // 4 this starts at 3, false. For a via from 1 to 2, a manual pair 1 to 2 gives 1, true and
    // beats a plain pair 1 to 3 with 2, false. A pair over all layers cannot win here and is left
    // to throughPair.
    std::pair bestFit{maxElecLayer() - minElecLayer(), false};
    for (const VosEntity pair : items(currentQPX().codeDefs, kw::LAYERPAIR)) {
        const auto [low, high] = layersOf(pair);
        const bool manual = has(pair, kw::MANUAL);
        const bool fits =
            manual ? low == via.lowLayer && high == via.highLayer : low <= via.lowLayer && high >= via.highLayer;
        if (const std::pair fit{high - low, manual}; fits && fit < bestFit) {
            best = pair;
            bestFit = fit;
        }
    }
    return best ? best : throughPair();
}

VosEntity viaCodeIdFor(const Node& via, VosEntity pair)
{
    const CurrentQpx& archive = currentQPX();
    if (via.viaCode)
        return get(via.viaCode, word::VCDEF);
    if (const VosEntity id = get(get(pair, kw::VIACODEREF), word::VIACODID)) {
        if (!findNamed(archive.codeDefs, kw::VIACODE, id))
            OXUoutputMessage(str::viaCodeNotFound, Severity::fatal, QEMidentifierGetTxtPtr(id));
        return id;
    }
    // Reached when neither the via nor its pair names a code: the archive's default comes next,
    // then a code from its definitions.
    const VosEntity usual = get(get(get(archive.defaults, kw::ROUTEDFLTS), kw::VIACODEREF), word::VIACODID);
    return usual ? usual : get(get(archive.codeDefs, kw::VIACODE), word::VCDEF);
}

} // namespace

VosEntity viaCodeNamed(std::string_view name)
{
    if (name != routerViaName)
        for (const VosEntity code : items(currentQPX().codeDefs, kw::VIACODE))
            if (getText(code, word::NAME) == name)
                return code;
    return {};
}

void writeVia(NetMerge& merge, Node& via)
{
    // The id must be set before connections are written, since they name the node by it.
    via.id = makeWord(word::NODEDEF, "V" + std::to_string(++merge.vias));
    const VosEntity pair = layerPairFor(via);
    const VosEntity form = addForm(merge.net.form, kw::VIA, via.id, viaCodeIdFor(via, pair), get(pair, word::LPDEF),
                                   ptToQPXunits(via.place));
    if (via.fixed)
        addForm(form, kw::FIX);
}

} // namespace torvane::jxfqpx
