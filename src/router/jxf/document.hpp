// What an interchange file holds. Lists keep the order of the file, and an absent text is empty. Fields that none of
// our programs gives a meaning are carried as they were read.
#pragma once

#include "platform/base/types.hpp"
#include "router/routekit/allocator.hpp"

#include <array>
#include <optional>
#include <string>

namespace torvane::jxf {

using routekit::List;

inline constexpr int oldestVersion = 2;
inline constexpr int currentVersion = 6;

/// A physical layer, from 1.
using LayerNumber = std::uint8_t;
/// The signed sweep of an arc, positive anticlockwise; 0 is straight.
using ArcValue = std::int16_t;
inline constexpr ArcValue halfTurnArc = 16383;

struct LayerValue {
    LayerNumber layer = 0;
    Length value = 0;

    bool operator==(const LayerValue&) const = default;
};

/// A length with exceptions on some layers.
struct LayeredLength {
    Length value = 0;
    List<LayerValue> exceptions;
};

Length valueOnLayer(const LayeredLength& length, int layer);

struct LayerRange {
    LayerNumber first = 0;
    LayerNumber last = 0;
};

struct ShapeSegment {
    DsPoint start, end;
    std::int32_t arc = 0;
};
using Outline = List<ShapeSegment>;

struct Region {
    List<Outline> outlines;
    List<Outline> cutouts;
};

struct Limits {
    Length first = 0;
    Length second = 0;
};

/// .btp
struct BoardParameters {
    LayerNumber highestLayer = 0;
    std::int16_t spare = 0;
    Length routerGrid = 0;
    Length viaGrid = 0;
    bool markP = false;
    struct BuriedVias {
        bool listed = false; ///< "A" with its pairs, else "U".
        List<LayerRange> pairs;
        char answer = 'N';
    };
    std::optional<BuriedVias> buriedVias;
    std::array<std::int32_t, 2> values{};
    std::optional<std::int32_t> valueG;
    std::int32_t valueW = 0;
    std::optional<Limits> valuesM;
    std::optional<LayerValue> valuesC;
};

/// An entry of .rol
struct RoutingLayer {
    LayerNumber layer = 0;
    std::string name;
    char bias = 'U'; ///< X, Y, U (none), A (anti-track), N (obstacle), P (power plane) or B.
    LayerNumber valueS = 0;
};

/// Indexes .spc; .osp has only the first three.
namespace SpacingKind {
enum : int {
    trackPad,
    trackVia,
    trackTrack,
    trackCopper,
    trackEdge,
    viaPad,
    viaVia,
    viaCopper,
    viaEdge,
    padPad,
    padCopper,
    padEdge,
    count,
    optimalCount = trackCopper,
};
}

/// .rar
struct RoutingArea {
    std::string name;
    bool markD = false;
    Region region;
};

/// .uni
struct Units {
    bool metric = false;
    double scale = 0;
    std::string name;
    std::int32_t precision = 0;
};

/// .cla
struct NetClass {
    struct Coupling {
        std::string first, second;
        std::array<double, 2> values{};
    };
    struct Delay {
        std::int32_t layer = 0;
        double value = 0;
    };
    struct LayerCoupling {
        std::array<std::int32_t, 2> layers{};
        double value = 0;
    };

    std::string name;
    std::int32_t valueMSL = -1;
    std::string textSPO;
    List<Coupling> listDC;
    List<Delay> listDL;
    double valueSD = 0, valuePD = 0;
    List<LayerCoupling> listLCD;
    double valueVA = 0, valueRT = 0;
    std::optional<std::array<double, 3>> valuesXTR;
};

/// A row of .mlc, which nests victim layers, their widths, inducer layers, their widths and separations. Only victim
/// widths and separations have limits.
struct CouplingRow {
    std::int32_t key = 0;
    std::array<double, 4> limits{};
    List<CouplingRow> rows;
};

/// .scl
struct ClassSpacing {
    std::string classA, classB;
    LayerNumber layer = 0;
    Length spacing = 0;
};

struct TextPair {
    std::string first, second;
};

/// .net
struct Net {
    struct ViaException {
        LayerRange layers;
        std::string via;
    };

    std::string name;
    bool fixed = false;
    bool power = false;
    LayeredLength necked;
    LayeredLength normal;
    std::string via;
    bool driverTerminated = false, receiverTerminated = false;
    List<ViaException> viaExceptions;
    std::int32_t valueG = 0, valueM = 0;
    std::string netClass;
    std::string textS;
    bool markD = false;
    std::int32_t maxStub = -1;
    double maxDelay = -1, cost = -1, maxNoise = -1;
    List<TextPair> attributes;
};

/// .trn, .vin and .pro
struct Keepout {
    LayerRange layers;
    Region region;
};

/// .cop and .pop; a .txt has no name.
struct LayerShape {
    std::string net;
    LayerNumber layer = 0;
    Region region;
};

/// .pad
struct Pad {
    struct Land {
        LayerRange layers;
        Outline outline; ///< About the centre.
    };

    std::string name;
    Length drill = 0;
    List<Land> lands;
    List<Land> swappedLands;
};

/// .sym
struct Footprint {
    struct Item {
        enum class Kind { profile, noTracks, noVias, text, copper } kind{};
        Keepout shape;
    };
    struct Variant {
        std::string name;
        List<DsPoint> pins; ///< `pinCount` of them.
        List<Item> items, swappedItems;
    };

    std::string name;
    std::int32_t pinCount = 0;
    List<Variant> variants;
};

/// .pak
struct Package {
    struct Pin {
        std::string pad;
        std::int16_t value = 0;
        bool markB = false;
    };
    struct Variant {
        std::string name;
        List<Pin> pins; ///< `pinCount` of them.
    };

    std::string name, footprint;
    std::int32_t pinCount = 0;
    bool markN = false;
    List<Variant> variants;
};

/// .par
struct Part {
    enum class Ban { all, none, componentLayer };

    std::string name, package;
    std::int32_t value = 0;
    bool markN = false;
    Ban noTrack = Ban::all, noVia = Ban::all;
};

/// .com
struct Component {
    struct BondPad {
        std::int32_t pin = 0;
        DsPoint place;
        double angle = 0;
        bool fixed = false;
    };
    struct Pin {
        std::optional<std::int32_t> number;
        std::string pad;
    };

    std::string name, footprint, variant;
    DsPoint place;
    double angle = 0;
    std::int32_t side = 0;
    bool fixed = false;
    List<BondPad> bondPads;
    List<Pin> pins;
};

/// .con
struct NetPins {
    static constexpr double noMaximum = 1.7e308;
    struct Pin {
        std::string component;
        std::int32_t number = 0; ///< From 1.
        std::string textO, textB;
        double valueD = -1, minimum = 0, maximum = noMaximum;
        std::string textDEL, pair;
    };

    std::string net;
    List<Pin> pins;
};

enum class RouteState : char { fixed = 'F', unrouted = 'U', routed = 'R', partial = 'P' };

/// .via, and with its angle .bpd
struct NetVia {
    std::string net, name;
    DsPoint place;
    LayerRange layers;
    RouteState state = RouteState::routed;
    bool error = false;
    double angle = 0;
};

struct RouteSegment {
    std::int32_t layer = 0;
    Length width = 0;
    RouteState state = RouteState::routed;
    bool error = false;
    DsPoint start, end;
    ArcValue arc = 0;
};

/// .rou; one without segments is not written.
struct NetRoutes {
    std::string net;
    List<RouteSegment> segments;
};

struct Document {
    std::int32_t version = currentVersion;
    BoardParameters parameters;                                                          // .btp
    List<RoutingLayer> layers;                                                           // .rol
    std::array<LayeredLength, SpacingKind::count> spacings;                              // .spc
    std::optional<std::array<LayeredLength, SpacingKind::optimalCount>> optimalSpacings; // .osp
    std::optional<Region> board;                                                         // .boa
    List<RoutingArea> areas;                                                             // .rar
    std::optional<Limits> mitres;                ///< .mtr: the least and the greatest.
    std::optional<Limits> leastLengths;          ///< .fat: necked and unnecked.
    std::optional<Units> units;                  // .uni
    List<NetClass> classes;                      // .cla
    std::optional<List<CouplingRow>> couplings;  // .mlc
    List<ClassSpacing> classSpacings;            // .scl
    List<Net> nets;                              // .net
    List<Keepout> noTracks, noVias, profiles;    // .trn, .vin, .pro
    List<LayerShape> texts, coppers, pours;      // .txt, .cop, .pop
    List<Pad> pads;                              // .pad
    List<Footprint> footprints;                  // .sym
    List<Package> packages;                      // .pak
    std::optional<List<TextPair>> substitutions; // .sas
    List<Part> parts;                            // .par
    List<Component> components;                  // .com
    List<NetPins> netPins;                       // .con
    List<NetVia> vias, bondPads;                 // .via, .bpd
    List<NetRoutes> routes;                      // .rou
};

} // namespace torvane::jxf
