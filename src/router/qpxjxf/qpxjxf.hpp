// The interchange writer: a board's archive as the file that the router reads. It also answers the questions about an
// archive that the writer and the merge must answer alike. Layers are physical numbers from 1, and 0 is none.
#pragma once

#include "forms/vos/entity.hpp"
#include "platform/base/types.hpp"

#include <string>
#include <vector>

namespace torvane::qpxjxf {

using vos::VosEntity;

/// Gives 0, or a string that `displayError` can show; a file failure also sets the last error. Warnings go to the
/// message output. The archive becomes the current one.
StringId writeQPXtoJXF(VosEntity root, const std::string& path);

// Changing the grids of an existing, perhaps routed, file and nothing else. The results are as above.

StringId readJXF(const std::string& path);
void setJXFgrids(Length routerGrid, Length viaGrid);
/// Writes what `readJXF` read, and forgets it.
StringId writeJXF(const std::string& path);

// The current archive, which all that follows is about

struct CurrentQpx {
    VosEntity root, header, codeDefs, library, layout, defaults;
};

/// Also reads the archive's resolution and finds its layers.
void initCurrentQPX(VosEntity root);
const CurrentQpx& currentQPX();

// Units. The file's are design units, so nothing changes for the archives that we write.

void readResolution(VosEntity header);
Length fromQPXunits(Length value);
Length toQPXunits(Length value);
DsPoint ptFromQPXunits(DsPoint point);
DsPoint ptToQPXunits(DsPoint point);

// Layers

void findElectricalLayerRange();
int minElecLayer();
int maxElecLayer();
/// The electrical layers and power planes, ascending.
const std::vector<int>& elecLayers();
bool isLayerFormElectrical(VosEntity layerForm);
/// The layer that faces this one after mirroring.
int swappedLayer(int layer);
/// The `LAYERID` of an electrical layer; no entity when there is no such layer.
VosEntity layerRef(int layer);
/// 0 for a `LAYERID` that names no single electrical layer.
int layerIndex(VosEntity layerId);
/// The power plane that bears the name of a `NET`, or 0.
int planeLayerOf(VosEntity net);
bool isPowerNet(VosEntity net);

// Codes. Sizes are in file units.

/// The width of a `PADCODE` or `VIACODE`: not 0 when it has copper on the layer.
Length padSizeOnLayer(VosEntity padCode, int layer);

struct TrackWidths {
    Length width = 0;
    Length necked = 0;

    bool operator==(const TrackWidths&) const = default;
};

/// Of a `ROUTECODE`, on a layer given by `layerRef` or by number.
TrackWidths getTrackCodeWidths(VosEntity routeCode, VosEntity layerId);
TrackWidths getTrackCodeWidths(VosEntity routeCode, int layer);
/// Whether a `ROUTECODE` is wider than another or, at equal widths, has the greater name. No entity ranks lowest.
bool ranksAbove(VosEntity routeCode, VosEntity other);

/// Names a via of no particular code; no code can have this name.
inline constexpr std::string_view routerViaName = "*";

// Nets

struct NetInfo {
    VosEntity form;
    bool rebuild = false;              ///< It has routes or vias, which go when the file has none.
    std::vector<VosEntity> routeCodes; ///< The `ROUTECODE` forms of its connections, each once.
    std::string name;                  ///< As in the file: its position, "$" and its own name.
};

/// A record for each `NET` of the layout, in order.
std::vector<NetInfo> collateNetInfo();
/// The net's own name, for messages.
std::string netName(const NetInfo& net);

/// Where a route can end, in file units.
struct Terminal {
    DsPoint place;
    int lowLayer = 0;
    int highLayer = 0;
};

/// Of a net's `PIN` or `COPTERM`.
Terminal terminalOf(VosEntity node);

} // namespace torvane::qpxjxf
