// What the writer's files share. All of it is about the current archive, and in file units.
#pragma once

#include "archive/qpx/header.hpp"
#include "geometry/geometry/geometry.hpp"
#include "router/jxf/jxf.hpp"
#include "router/qpxjxf/qpxjxf.hpp"

#include <map>

namespace torvane::qpxjxf {

using namespace qpx;

constexpr jxf::LayerNumber layerNumber(int layer)
{
    return static_cast<jxf::LayerNumber>(layer);
}

// archive.cpp

VosEntity assignment(Keyword section);
VosEntity layerForm(int layer);
/// The electrical layers that a form's `LAYERID` covers, which may name all of them.
std::vector<int> layersOf(VosEntity form);
Length lengthOf(VosEntity form, Term item);
DsPoint pointOf(VosEntity form, Term item = word::START);
/// The code of a kind that a form refers to.
VosEntity codeOf(VosEntity form, Keyword kind, Word reference);
/// The code's own form for a layer, or else the code.
VosEntity onLayer(VosEntity code, Keyword reassignment, int layer);
/// The `PADSHAPE` of a pad or via code.
VosEntity padShapeOn(VosEntity code, int layer);

// placing.cpp

/// How the pieces of a definition, or the letters of a text, come to lie on the board.
struct Placement {
    DsPoint origin;
    DsPoint position;
    Angle angle = 0;
    bool mirrored = false;
};

/// Its own name, or "*" and its identifier when it has none.
std::string componentName(VosEntity component);
VosEntity definitionOf(VosEntity component);
Placement placementOf(VosEntity component);
DsPoint placed(DsPoint point, const Placement& placement);

struct PlacedPad {
    Terminal terminal;
    VosEntity code;
    Angle angle = 0; ///< Beyond its code's.
};

PlacedPad placePad(VosEntity component, VosEntity pad);

// outlines.cpp

/// The segments of a shape, cut-out or route that starts at a point; `other` gets the forms between them.
void forEachStep(VosEntity form, DsPoint start, Callback<void(const jxf::ShapeSegment&)> visit,
                 Callback<void(VosEntity)> other);
jxf::Outline polygon(const std::vector<DsPoint>& corners);
jxf::Region regionOf(VosEntity shape, const Placement& placement = {});
/// What a line of some width covers along every edge of a region.
jxf::Region strokeOf(const jxf::Region& region, Length width);
/// About the pad's centre. Hollow and branched shapes are given by what encloses them.
jxf::Outline padOutline(VosEntity padShape, Angle angle);

// The sections

struct Writer {
    jxf::Document document;
    const std::vector<NetInfo> nets = collateNetInfo();
    std::map<VosEntity, std::string> netNames;                   ///< By `NETDEF`.
    std::map<std::pair<VosEntity, int>, std::string> netsOfPins; ///< By `CMPDEF` and pin number.
    std::map<std::tuple<VosEntity, Angle, int, int>, std::string> padNames;
    int copperTerminals = 0;
};

/// A length for all layers, with those that differ.
jxf::LayeredLength layered(Length usual, Callback<Length(int layer)> onLayer);
std::string netClassName(VosEntity id);
void addRules(jxf::Document& document);
void addNets(Writer& out);
void addViaPads(Writer& out);
/// Gives the name of the component that stands for a copper terminal.
std::string addCopperTerminal(Writer& out, const Terminal& terminal);
/// The board, areas, texts, copper and components; the nets come first.
void addLayout(Writer& out);

} // namespace torvane::qpxjxf
