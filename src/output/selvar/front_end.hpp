// What the files of the front end share. A writer gives true for what is hidden; false means that the run has failed.
#pragma once

#include "database/stromel/stromel.hpp"
#include "geometry/mavrel/appearance.hpp"
#include "geometry/mavrel/mavrel.hpp"
#include "output/tamblo/tamblo.hpp"

#include <map>

namespace torvane::selvar {

using namespace tamblo;

/// The width of what is not drawn true size.
inline constexpr Length hairline = 1;

inline bool isTrueSize(const PPselections& run, const Look& look)
{
    return run.runType != RunType::CheckPlot && isShownTrueSize(look);
}

/// A pin or a via, whose pad may differ from layer to layer.
struct PadStack {
    NodeRef node;
    DsPoint position;
    Angle angle = 0;
    Code code = none;
    Code layerPair = throughLayerPair;
    std::span<const Layer> layers;

    bool isVia() const { return node.kind == ItemClass::Via; }
    PadCode padOn(Layer layer) const { return isVia() ? getAssVia(code, layer) : getAssPad(code, layer); }
    Look lookOn(Layer layer) const
    {
        return isVia() ? Look{ItemClass::Via, layer} : Look{ItemClass::Pin, layer, node.kind};
    }
};

PadStack stackOf(SymbolKind kind, Handle symbol, const Pin& pin);
PadStack stackOf(const Via& via);

bool writePads(const PPselections& run, const PadStack& stack);
bool writeConnection(const PPselections& run, const Connection& connection);

/// The number of holes of each size.
using DrillTally = std::map<Length, int>;

bool writeHole(const PPselections& run, const PadStack& stack, DrillTally& tally);
bool writeDrillTable(const PPselections& run, const DrillTally& tally, const std::string& path, bool& complete);

} // namespace torvane::selvar
