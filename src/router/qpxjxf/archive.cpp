// The current archive: its units, layers, codes and nets.
#include "writer.hpp"

namespace torvane::qpxjxf {
namespace {

// What initCurrentQPX() read from one root, shared by the functions below; a second call replaces
// it. Before the first, the unit is 1 and there are no layers.
struct {
    CurrentQpx forms;
    Length unit = 1; ///< File units to one of the archive's.
    // Ascending and without duplicates.
    std::vector<int> layers;
    std::map<int, VosEntity> layerForms;
    std::map<VosEntity, int> layersById;
} archive;

constexpr int highestLayer = 255;

} // namespace

void initCurrentQPX(VosEntity root)
{
    // The forms must be set before findElectricalLayerRange(), which reaches the layer definitions
    // through the root.
    archive.forms = {root,
                     get(root, kw::HEADER),
                     get(get(root, kw::ASSIGNMENTS), kw::CODEDEFS),
                     get(root, kw::LIBRARY),
                     get(root, kw::LAYOUT),
                     get(root, kw::DEFAULTS)};
    readResolution(archive.forms.header);
    findElectricalLayerRange();
}

const CurrentQpx& currentQPX()
{
    return archive.forms;
}

VosEntity assignment(Keyword section)
{
    return get(get(archive.forms.root, kw::ASSIGNMENTS), section);
}

void readResolution(VosEntity header)
{
    archive.unit = getQPXunit(header);
}

Length fromQPXunits(Length value)
{
    // Widened to 64 bits before multiplying, so that a large value is clamped instead of
    // overflowing.
    return clampedLength(std::int64_t{value} * archive.unit);
}

// Exact only for multiples of the unit: at a unit of 100, 300 gives 3, while 250 gives 2.5 and is
// rounded.
Length toQPXunits(Length value)
{
    return roundedAway(static_cast<double>(value) / archive.unit);
}

DsPoint ptFromQPXunits(DsPoint point)
{
    return {fromQPXunits(point.x), fromQPXunits(point.y)};
}

DsPoint ptToQPXunits(DsPoint point)
{
    return {toQPXunits(point.x), toQPXunits(point.y)};
}

Length lengthOf(VosEntity form, Term item)
{
    return fromQPXunits(getInteger(form, item));
}

DsPoint pointOf(VosEntity form, Term item)
{
    return ptFromQPXunits(getPoint(form, item));
}

void findElectricalLayerRange()
{
    archive.layers.clear();
    archive.layerForms.clear();
    archive.layersById.clear();
    for (const VosEntity form : items(assignment(kw::LAYERDEFS), kw::LAYER)) {
        // Zero stands for no layer in these functions, so forms that are not electrical fall to
        // the same test as numbers out of range.
        const int layer = isLayerFormElectrical(form) ? getInteger(get(form, word::LAYRTYPE), word::INDEX) : 0;
        if (layer < 1 || layer > highestLayer)
            continue;
        archive.layersById[QEMformGetNmId(form)] = layer;
        // The first form with a number speaks for the layer, while the later ones still have their
        // ids mapped to it: forms numbered 4, 1 and 4 give the layers 1 and 4.
        if (archive.layerForms.try_emplace(layer, form).second)
            archive.layers.push_back(layer);
    }
    std::ranges::sort(archive.layers);
}

int minElecLayer()
{
    return archive.layers.empty() ? 0 : archive.layers.front();
}

int maxElecLayer()
{
    return archive.layers.empty() ? 0 : archive.layers.back();
}

const std::vector<int>& elecLayers()
{
    return archive.layers;
}

bool isLayerFormElectrical(VosEntity layerForm)
{
    return has(layerForm, kw::ELEC) || has(layerForm, kw::POWER);
}

VosEntity layerForm(int layer)
{
    const auto found = archive.layerForms.find(layer);
    return found == archive.layerForms.end() ? VosEntity{} : found->second;
}

// A pair with an unknown layer is passed over, since its sum would be wrong. With 1 and 4 paired,
// 1 gives 1 + 4 - 1 = 4; a layer in no pair gives itself.
int swappedLayer(int layer)
{
    for (const VosEntity pair : items(assignment(kw::LAYERDEFS), kw::SWAPPAIR)) {
        const int first = layerIndex(get(pair, word::LAYERA));
        const int second = layerIndex(get(pair, word::LAYERB));
        if (first != 0 && second != 0 && (first == layer || second == layer))
            return first + second - layer;
    }
    return layer;
}

VosEntity layerRef(int layer)
{
    return get(layerForm(layer), word::LAYDEF);
}

int layerIndex(VosEntity layerId)
{
    const auto found = archive.layersById.find(layerId);
    return found == archive.layersById.end() ? 0 : found->second;
}

// Gives one layer, the whole electrical set for a form on all layers, or nothing for other layers,
// which callers take as a reason to skip the form.
std::vector<int> layersOf(VosEntity form)
{
    const VosEntity id = get(form, word::LAYERID);
    if (const int layer = layerIndex(id))
        return {layer};
    const VosEntity layer = findNamed(assignment(kw::LAYERDEFS), kw::LAYER, id);
    return has(layer, kw::ALLLAYER) || has(layer, kw::ALLELEC) ? archive.layers : std::vector<int>{};
}

// The lowest power layer that bears the net's signal name, or 0 when there is none.
int planeLayerOf(VosEntity net)
{
    for (const auto& [layer, form] : archive.layerForms)
        if (has(form, kw::POWER) && getText(form, word::NAME) == getText(net, kw::SIGNAME))
            return layer;
    return 0;
}

bool isPowerNet(VosEntity net)
{
    return planeLayerOf(net) != 0;
}

VosEntity codeOf(VosEntity form, Keyword kind, Word reference)
{
    return form ? findNamed(archive.forms.codeDefs, kind, get(form, reference)) : VosEntity{};
}

// The code itself holds the values for layers without a reassignment. Layer 0 must not match, as
// layerIndex() also gives 0 for a reassignment on an unknown layer.
VosEntity onLayer(VosEntity code, Keyword reassignment, int layer)
{
    for (const VosEntity form : items(code, reassignment))
        if (layer != 0 && layerIndex(get(form, word::LAYERID)) == layer)
            return form;
    return code;
}

VosEntity padShapeOn(VosEntity code, int layer)
{
    return get(onLayer(code, is(code, kw::VIACODE) ? kw::VIAREASSIGN : kw::PADREASSIGN, layer), word::PADSHAPE);
}

Length padSizeOnLayer(VosEntity padCode, int layer)
{
    return lengthOf(padShapeOn(padCode, layer), word::WIDTH);
}

// An unknown layer id becomes layer 0, and so gives the code's own widths.
TrackWidths getTrackCodeWidths(VosEntity routeCode, VosEntity layerId)
{
    return getTrackCodeWidths(routeCode, layerIndex(layerId));
}

TrackWidths getTrackCodeWidths(VosEntity routeCode, int layer)
{
    const VosEntity form = onLayer(routeCode, kw::ROUTEREASSIGN, layer);
    const Length width = lengthOf(form, word::WIDTH);
    return {width, has(form, kw::NECKWIDTH) ? lengthOf(form, kw::NECKWIDTH) : width};
}

// A code ranks above a null one, then the wider above the narrower, then the name that sorts
// later.
bool ranksAbove(VosEntity routeCode, VosEntity other)
{
    const auto rank = [](VosEntity code) {
        return std::tuple{bool{code}, getInteger(code, word::WIDTH), getText(code, word::NAME)};
    };
    return rank(routeCode) > rank(other);
}

std::vector<NetInfo> collateNetInfo()
{
    std::vector<NetInfo> nets;
    for (const VosEntity form : items(archive.forms.layout, kw::NET)) {
        const std::string prefix = std::to_string(nets.size());
        const std::string name{getText(form, kw::SIGNAME)};
        // The net's position goes in front, so that equal signal names stay apart: net 3 is
        // "3$GND", or "3$$3" without a name.
        NetInfo net{form, has(form, kw::VIA), {}, prefix + '$' + (name.empty() ? '$' + prefix : name)};
        for (const VosEntity connection : items(form, kw::CONN)) {
            net.rebuild = net.rebuild || has(connection, kw::ROUTE);
            const VosEntity code = codeOf(connection, kw::ROUTECODE, word::ROUCODID);
            if (code && std::ranges::find(net.routeCodes, code) == net.routeCodes.end())
                net.routeCodes.push_back(code);
        }
        nets.push_back(std::move(net));
    }
    return nets;
}

std::string netName(const NetInfo& net)
{
    // Cuts at the first '$' only, so "3$$3" gives "$3".
    return net.name.substr(net.name.find('$') + 1);
}

} // namespace torvane::qpxjxf
