// The earlier product's items. Records of a fixed size are known by their index, the others by their word offset.
#pragma once

#include "platform/base/base.hpp"

#include <span>
#include <string>
#include <vector>

namespace torvane::keldds {

using Words = std::vector<std::uint16_t>;

namespace Array {
enum : int {
    codes = 0,
    libraryItems = 1,
    boardShapes = 2, ///< Each kind of shape has two arrays.
    components = 4,
    texts = 5,
    copperShapes = 6,
    errors = 8,
    parts = 10,
    signalNames = 11,
    figureShapes = 12,
    pinNames = 18,
    nets = 19,
    firstConnections = 20,
    lastConnections = 22,
    firstRoutes = 23,
    lastRoutes = 37,
    count = 39,
};
}

inline constexpr int arrayWords = 32768;
inline constexpr std::size_t shortNameLength = 6; ///< Of components and pins.
inline constexpr std::size_t partNameLength = 20;
inline constexpr int mostPins = 256;
inline constexpr int mostPads = 1023;
inline constexpr int mostInnerPoints = 255;

/// The offsets of the library items, texts or parts, in the order of their array.
std::vector<int> recordOffsets(int array);

// Shapes

/// How a shape or route leaves a point.
enum class Stroke {
    end,
    vertical,
    horizontal,
    slanted,
    centre, ///< In a shape the next point is an arc's centre, and has the arc's stroke. In a route this point is.
    clockwiseArc,
    anticlockwiseArc,
    clockwiseHalf,
    anticlockwiseHalf,
    unrouted,
};

struct ShapePoint {
    DsPoint at;
    Stroke stroke = Stroke::slanted;

    bool operator==(const ShapePoint&) const = default;
};

struct ShapeItem {
    int code = 0;
    int layer = 0; ///< From 0 for a layout's copper, else from 1.
    bool filled = false;
    std::vector<ShapePoint> points;
    int number = none; ///< Of one that was read.
};

/// Gives a straight stroke the kind that fits the way to the next point.
void resetAngle(ShapePoint& from, DsPoint to);
/// Adds to the first of a pair of arrays, or to the second when that is full, and gives the shape's number.
int addShapeToDS(int array, const ShapeItem& shape);
/// Those of both arrays of a pair.
std::vector<ShapeItem> getShapes(int array);

// Texts and error markers

struct TextItem {
    std::string text;
    DsPoint position;
    int code = 0;
    int layer = 0;
    int turns = 0;
    bool mirrored = false;
};

int addTexItemToDS(const TextItem& text);
TextItem getTexItem(int offset);

struct ErrorItem {
    int type = 0;
    int layer = 0; ///< From 0.
    DsPoint position;
};

int addErrItemToDS(const ErrorItem& error);
std::vector<ErrorItem> getErrItems();

// Library items

struct PadItem {
    DsPoint position;
    int code = 0;
};

struct LibItem {
    int number = 0;
    DsPoint origin;
    DsPoint namePoint;
    std::vector<ShapeItem> outlines;
    std::vector<ShapeItem> copper;
    std::vector<TextItem> texts;
    std::vector<PadItem> pads;
    bool stub = false; ///< Only its number is known.
};

int addLibItemToDS(const LibItem& item);
int addLibItemStubToDS(int number);
/// Appends an item that is already packed.
int insertLibItemIntoDS(const Words& item);
int findLibItem(int number);
LibItem getLibItem(int offset);
bool isLibItemStubbed(int offset);

// Parts

struct ParItem {
    std::string name;
    int pinNames = none;
};

int addParItemToDS(const ParItem& part);
int findParIndex(std::string_view name);
ParItem getParItem(int offset);

struct PnamItem {
    int firstPin = 1;
    std::vector<std::string> names; ///< Empty for a pin that has none.
};

int addPnamItemToDS(const PnamItem& pins);
PnamItem getPnamItem(int offset);

// Components

enum class Side { neither, top, bottom, both };

struct ComItem {
    std::string name;
    int libItem = none;
    int part = none;
    DsPoint position;
    int turns = 0;
    bool mirrored = false;
    bool fixed = false;
    Side padSide = Side::neither;
    DsPoint nameOffset;
    int nameTurns = 0;
    bool nameFixed = false;
    bool stub = false; ///< Only its name is known.
};

int addComItemToDS(const ComItem& component);
int addComItemStubToDS(std::string_view name);
int getNumberComs();
ComItem getComItem(int index);
int findComItem(std::string_view name);
bool isComponentStubbed(int index);

/// Where a point at this distance from the origin of its library item lies in the layout: mirrored, then turned.
DsPoint placeInLayout(const ComItem& component, Offset distance);
/// `none` when the component's library item is missing or a stub.
int getNumPads(int component);
/// A pad's position in the layout.
DsPoint getPadItem(int component, int pad);

// Connections, nets and routes

struct ConEnd {
    int component = 0;
    int pin = 0; ///< From 0.

    auto operator<=>(const ConEnd&) const = default;
};

struct ConItem {
    ConEnd from;
    ConEnd to;
    int code = 0;
    int net = none; ///< Of one that was read.
};

/// It joins the net of the latest connection when it shares an end with that net, and else starts a new one.
int addConItemToDS(const ConItem& connection);
int getNumberCons();
ConItem getConItem(int index);
int findConItem(ConEnd a, ConEnd b);

struct TreeItem {
    int firstConnection = none; ///< `none` in an unused record.
    int connections = 0;
    std::string name;
};

int getNumberTrees();
TreeItem getTreeItem(int net);
bool setTreeName(int net, std::string_view name);

struct RouPoint {
    DsPoint at;
    int layer = 0; ///< From 0.
    Stroke stroke = Stroke::slanted;
    bool necked = false;
    int viaCode = 0;
    int layerPair = 0;
};

/// The points include the two ends, whose positions are not kept.
bool addRouItemToDS(int connection, std::span<const RouPoint> points);
/// The start, without its position, and the inner points; nothing for a connection that has no route.
std::vector<RouPoint> getRouItem(int connection);

} // namespace torvane::keldds
