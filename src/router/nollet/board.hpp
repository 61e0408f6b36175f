// The board as the router sees it: nets with their copper, and everything that copper must keep clear of.
#pragma once

#include "geometry/geometry/geometry.hpp"
#include "geometry/geometry/spatial_index.hpp"
#include "router/jxf/jxf.hpp"

#include <deque>
#include <map>
#include <set>

namespace torvane::nollet {

using Track = jxf::RouteSegment;
using Via = jxf::NetVia;

/// What a job may touch. An empty name or list stands for all.
struct Scope {
    std::string area;
    std::set<int> layers;
    std::optional<std::set<std::string>> nets; ///< Without their prefixes; all when absent.
};

/// The edges of outlines and their cut-outs.
using Polygon = std::vector<std::pair<DsPoint, DsPoint>>;

/// All within a radius of a line, or the inside of a polygon.
struct Obstacle {
    enum class Kind { pad, via, track, copper, edge, fence, noTracks, noVias };

    Kind kind{};
    int net = none;
    int lowLayer = 0;
    int highLayer = 0;
    DsPoint from, to; ///< For a polygon, the corners of its bounds.
    Length radius = 0;
    bool yields = false; ///< It may be ripped up.
    const Polygon* inside = nullptr;

    auto key() const { return std::tie(net, kind, lowLayer, highLayer, from.x, from.y, to.x, to.y, radius, yields); }
    bool operator<(const Obstacle& other) const { return key() < other.key(); }
};

/// A straight track, or a via's land, that is tried on one layer.
struct Probe {
    int net = none;
    int layer = 0;
    DsPoint from, to;
    Length radius = 0;
    bool isVia = false;
};

/// A place on one layer.
struct Spot {
    DsPoint place;
    int layer = 0;
};

struct Terminal {
    DsPoint place;
    int lowLayer = 0;
    int highLayer = 0;
    const jxf::Pad* pad = nullptr;
};

struct Copper {
    std::vector<Track> tracks;
    std::vector<Via> vias;
};

struct Net {
    const jxf::Net* rules = nullptr;
    int netClass = 0;  ///< 0 is none.
    bool open = false; ///< The job may change it.
    std::vector<Terminal> terminals;
    Copper copper;                ///< Changed only by `setCopper`.
    std::set<Obstacle> obstacles; ///< Those of its copper.
};

/// It refers to the document that it was loaded from.
struct Board : Pinned {
    Board(const jxf::Document& source, const Scope& scope);

    const jxf::Document& document;
    std::vector<Net> nets;
    std::map<std::string, const jxf::Pad*> pads;
    std::set<int> chosenLayers;
    std::vector<jxf::RoutingLayer> routingLayers; ///< The chosen ones that take tracks.
    std::vector<const Polygon*> confines;         ///< The board and the area: copper lies inside each.
    DsRect bounds = emptyRect;

    std::map<std::tuple<int, int, int>, Length> classSpacings; ///< By lower class, higher class and layer.
    Length greatestSpacing = 0;
    std::deque<Polygon> polygons;
    std::deque<Obstacle> fixtures;
    SpatialIndex index;          ///< Its keys are the addresses of obstacles.
    std::vector<DsRect> changes; ///< Where copper has come or gone since the maze last looked.
};

// loading.cpp

/// Replaces the document's vias and routes.
void storeCopper(const Board& board, jxf::Document& document);

// pads.cpp

/// Null where the pad has no copper.
const jxf::Outline* landOn(const jxf::Pad* pad, int layer);
/// How far a via's land or hole reaches from its centre.
Length viaRadius(const Board& board, const std::string& via, int layer);
/// The shortest first segment that the rule check accepts for a track that leaves a terminal towards a point.
Length leastExit(const Terminal& terminal, int layer, Length width, DsPoint towards);

// clearance.cpp

bool isInside(DsPoint point, const Polygon& polygon);
bool isConfined(const Board& board, DsPoint point);
void addFixture(Board& board, const Obstacle& obstacle);
void setCopper(Board& board, int net, Copper copper);

/// Visits what lies too close, whatever its net.
void forEachTooClose(const Board& board, const Probe& probe, Callback<void(const Obstacle&)> visit);
/// Vias keep clear even of their own net's pads and vias.
bool barsOwnNet(const Obstacle& obstacle, const Probe& probe);
/// Visits what is in the way of the probe's net.
void forEachConflict(const Board& board, const Probe& probe, Callback<void(const Obstacle&)> visit);
std::vector<Probe> probesOf(int net, const Track& track);
std::vector<Probe> probesOf(const Board& board, int net, const Via& via);
/// Whether the track is clear of everything, and long enough for the pads that it ends on.
bool fits(const Board& board, int net, const Track& track);

bool isMovable(const Board& board, int net, const Track& track);
/// Not fixed, and inside the area.
bool isMovable(const Board& board, int net, const Via& via);

} // namespace torvane::nollet
