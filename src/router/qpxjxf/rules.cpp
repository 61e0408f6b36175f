// The sections that say how to route: grids, layers, spacings and limits.
#include "writer.hpp"

namespace torvane::qpxjxf {
namespace {

// Fills the document's sections on how to route, taking grids and limits from the technology
// assignment and spacings from the code definitions. `addRules` is the entry and needs a current
// archive with its layers found. Values that can vary by layer pass through `layered`, which the
// net section uses as well.
constexpr Length usualGrid = 25_thou;

/// In the order of `jxf::SpacingKind`.
constexpr qem::Symbol spacingKinds[] = {sym::T_P, sym::T_V, sym::T_T, sym::T_C, sym::T_B, sym::P_V,
                                        sym::V_V, sym::V_C, sym::V_B, sym::P_P, sym::P_C, sym::P_B};

char biasOf(VosEntity layer)
{
    // A power plane is marked as such before any bias is looked at.
    if (has(layer, kw::POWER))
        return 'P';
    switch (getChoice(get(layer, kw::ELEC), kw::BIAS)) {
    case sym::X_BIASED: return 'X';
    case sym::Y_BIASED: return 'Y';
    case sym::ANTITRACK: return 'A';
    case sym::OBSTACLE: return 'N';
    default: return 'U';
    }
}

void addSpacings(jxf::Document& document)
{
    // Where several codes give the same kind of spacing, the last one replaces the others.
    for (const VosEntity code : items(currentQPX().codeDefs, kw::SPACINGCODE))
        for (int kind = 0; kind < jxf::SpacingKind::count; ++kind)
            if (has(code, spacingKinds[kind]))
                document.spacings[kind] = layered(lengthOf(code, word::WIDTH), [&](int layer) {
                    // A layer without a reassignment gets the code itself and so the usual width,
                    // which `layered` leaves out.
                    return lengthOf(onLayer(code, kw::SPACEREASSIGN, layer), word::WIDTH);
                });
}

/// One record for each pair of classes and each layer. A class without a name stands for any.
void addClassSpacings(jxf::Document& document)
{
    std::map<std::tuple<std::string, std::string, int>, Length> spacings;
    for (const VosEntity rule : items(currentQPX().codeDefs, kw::NETCLASSSPACE)) {
        const bool isException = layerIndex(get(rule, word::LAYERID)) != 0;
        for (const int layer : layersOf(rule)) {
            const std::tuple key{netClassName(get(rule, word::CLASSA)), netClassName(get(rule, word::CLASSB)), layer};
            // A rule for one layer overwrites, while a general rule only fills gaps, so the
            // exception wins in either order. With 10 in general and 6 on layer 2, layers 1 to 3
            // get 10, 6 and 10.
            if (isException || !spacings.contains(key))
                spacings[key] = lengthOf(rule, word::WIDTH);
        }
    }
    for (const auto& [key, spacing] : spacings)
        document.classSpacings.push_back({std::get<0>(key), std::get<1>(key), layerNumber(std::get<2>(key)), spacing});
}

} // namespace

jxf::LayeredLength layered(Length usual, Callback<Length(int)> onLayer)
{
    jxf::LayeredLength length{usual};
    // With a usual length of 8 and values of 8 and 12 on layers 1 and 2, only layer 2 is listed.
    for (const int layer : elecLayers())
        if (const Length value = onLayer(layer); value != usual)
            length.exceptions.push_back({layerNumber(layer), value});
    return length;
}

std::string netClassName(VosEntity id)
{
    // A missing class, or a form in place of an identifier, gives the empty name.
    if (!id || isForm(id))
        return {};
    return std::string{getText(findNamed(currentQPX().codeDefs, kw::NETCLASSNAME, id), word::NAME)};
}

void addRules(jxf::Document& document)
{
    const VosEntity technology = assignment(kw::TECHNOLOGY);
    const auto limit = [&](Keyword item) { return lengthOf(technology, item); };
    // A grid that is zero or not given falls back to the usual one.
    const auto grid = [&](Keyword item) { return limit(item) > 0 ? limit(item) : usualGrid; };
    document.parameters = {
        .highestLayer = layerNumber(maxElecLayer()), .routerGrid = grid(kw::TRACKGRID), .viaGrid = grid(kw::VIAGRID)};
    document.mitres = {limit(kw::MINMITER), limit(kw::MAXMITER)};
    document.leastLengths = {limit(kw::MINNECKED), limit(kw::MINUNNECKED)};
    for (const int layer : elecLayers())
        document.layers.push_back({.layer = layerNumber(layer), .bias = biasOf(layerForm(layer))});
    addSpacings(document);
    addClassSpacings(document);
}

} // namespace torvane::qpxjxf
