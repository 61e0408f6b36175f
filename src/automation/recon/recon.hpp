// Rearranges the unrouted connections of nets into shortest trees, measures connections, and shows the connections that
// a moving item would get. It keeps its own working storage, so nothing needs setting up or freeing.
#pragma once

#include "common/tollam/choose_nets.hpp"
#include "database/stromel/records.hpp"
#include "platform/hovrel/hovrel.hpp"

#include <optional>
#include <vector>

namespace torvane::recon {

// Marks

/// In the workspace flags of a net.
namespace NetMark {
enum : Flags { chosen = 1, weighted = 2 };
}

bool hasNetMark(Handle net, Flags mark = NetMark::chosen);
void setNetMark(Handle net, Flags mark, bool on);
void markAllNets(Flags mark, bool on);
/// Lets the user choose the nets that bear a mark; true after OK.
bool chooseMarkedNets(Window owner, Flags mark, NetFilter& filter);

// The area

/// Only what lies in this shape is measured, or offered to a moving item. It is copied; null lifts the limit.
void setReconArea(const Shape* area);
bool isInReconArea(DsPoint point);
/// The distance between two points of the area; 0 when either lies outside.
double lengthInReconArea(DsPoint a, DsPoint b);

/// Sets the area until the scope ends; afterwards there is none.
struct [[nodiscard]] ReconAreaScope : Pinned {
    explicit ReconAreaScope(const Shape* area) { setReconArea(area); }
    ~ReconAreaScope() { setReconArea(nullptr); }
};

// Reconnecting

/// The direction that connections should rather take.
enum class Weighting { none = 0, alongX = 1, alongY = 2 };

struct ReconRequest {
    Weighting weighting = Weighting::none;
    bool rewrite = false;      ///< Otherwise the tree is only measured.
    bool selectedOnly = false; ///< Only selected connections are replaced, and the new ones are selected.
    bool includeGrouped = false;
};

struct ReconResult {
    bool reconnected = false; ///< There was a tree to build.
    double length = 0;        ///< Of its edges within the area, without the connections that were kept.
    int deleted = 0;          ///< Connections that proved needless.
};

/// Whether it runs from pin to pin and is not routed, fixed or grouped, so that reconnection may replace it.
bool isConLoose(Handle connection, bool includeGrouped = false);

/// Replaces the loose connections, joining wider route codes first. Without a request it only measures.
ReconResult reconnectNet(Handle net, const ReconRequest& request = {});
/// The same for every chosen net; only weighted ones get the weighting.
ReconResult reconnectMarkedNets(const ReconRequest& request);
/// Marks every net as chosen, and rewrites them all.
ReconResult reconnectDesign();

// Lengths

/// Straight distances between the ends of connections. The last three are the shares of `insideBoard`.
struct ConnectionLengths {
    double total = 0;
    double insideBoard = 0;
    double other = 0; ///< Unrouted, with no end on a via or junction.
    double routed = 0;
    double viaOrJunction = 0;
};

ConnectionLengths getDesignConnectionLength(bool markedOnly);
/// Such a sum in the design's units and precision.
std::string lengthToUserUnitString(double length);

// Connections for a moving item. The caller marks its nets as chosen, marks the moving ends of their connections and
// prepares them. At each movement it sets every moving node's position, calculates and draws.

/// In the workspace flags of a connection.
namespace MovingEnd {
enum : Flags { start = 1, end = 2 };
}

/// From a moving node to the nearest of its net that stands still.
struct OptimisedCon {
    Handle net = none;
    NodeRef moving;
    NodeRef fixed;
    Code routeCode = none;
    DsPoint movingPosition;
    DsPoint fixedPosition;
};

/// Forgets the prepared nets.
void resetOptimiseBuffers();
/// In place of those prepared before.
void prepareMarkedNetsForOptimise();
void prepareNetForOptimise(Handle net);
void setMovingNodePosition(Handle net, const NodeRef& node, DsPoint position);
void calculateOptimisedCons();
/// Gives one net's connection after another. A net with a route to the moving item has none.
bool nextOptimisedCon(bool first, OptimisedCon& connection);
void drawOptimisedCons(Flags drawMode);
/// Inverted when there are no such nodes.
DsRect getOptimisedStaticNodesBounds();

// Commands

bool runReconnect(EventRecord& event);
bool connectionLength(EventRecord& event);
bool highlightNet(EventRecord& event);

} // namespace torvane::recon
