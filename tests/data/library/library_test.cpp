// The starter libraries agree with each other, and the sample board is sound.
#include "common/settings/settings.hpp"
#include "geometry/geometry/geometry.hpp"
#include "geometry/mavrel/mavrel.hpp"
#include "geometry/vantrel/vantrel.hpp"
#include "libraries/kelpra/kelpra.hpp"
#include "platform/cliven/cliven.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

using StarterLibraries = ProgramTest;

/// Negative when the library lacks the definition.
int countPins(LibraryType type, const std::string& reference, const std::string& alternate)
{
    // The library is closed before the scratch design goes, because locals are destroyed in
    // reverse order and close is declared last.
    const ScratchDesign scratch{designTypeOf(type)};
    const Finally close{closeLibrary};
    const std::string file = type == LibraryType::Component ? "pcb.lib" : "symbol.lib";
    EXPECT_TRUE(openLibraryRead(getLibraryDirectory() + file, type) && readLibrary());
    // The handle is valid only while the scratch design lives, so the pins are counted here and
    // only the number is returned. -1 keeps a lacking definition apart from one that has no pins.
    const Handle symdef = readSymdefFromLibrary(reference, alternate);
    return symdef == none ? -1 : getSymdefNumPins(symdef);
}

// Walks the parts library and holds each part against the other two: its package must be in
// pcb.lib, its gate symbols in symbol.lib, and its pin indexes must fit the package.
TEST_F(StarterLibraries, EveryPartHasItsPackageAndGateSymbols)
{
    const kelpra::PartsLibraryScope parts;
    ASSERT_TRUE(parts);
    for (const char* name : {"TESTPOINT", "EDGECONN", "SIGCONN", "OFFSHEET"})
        EXPECT_TRUE(kelpra::findPart(name)) << name;
    while (const auto record = kelpra::getNextPartName(kelpra::PartKind::any, false)) {
        SCOPED_TRACE(record->name);
        const auto header = kelpra::getPartHeaderData(record->location).value();
        // OFFSHEET is the one part whose header is looked up among the schematic symbols; the
        // others name a package.
        const int pins = countPins(record->name == "OFFSHEET" ? LibraryType::Symbol : LibraryType::Component,
                                   header.reference, header.alternate);
        // The lower bound is at least 1, so the -1 of a lacking definition fails here even for a
        // part without pin names. max<int> keeps the comparison signed; as an unsigned number -1
        // would pass as huge.
        EXPECT_GE(pins, std::max<int>(1, kelpra::getPartPinNameData(record->location)->size()));
        const auto gates = kelpra::getPartAllocData(record->location).value();
        for (const kelpra::Gate& gate : gates)
            for (const auto& instance : gate.instances) {
                // An instance has one entry for each pin of the gate's symbol, and the entry holds
                // the index of a package pin. Indexes count from 0, so a package of 8 pins allows
                // 0 to 7.
                EXPECT_THAT(instance, SizeIs(countPins(LibraryType::Symbol, gate.reference, gate.alternate)));
                EXPECT_THAT(instance, Each(Field(&kelpra::PartPin::pin, Lt(pins))));
            }
        const auto swapping = kelpra::getPartSwapData(record->location).value();
        for (const kelpra::SwapGroup& group : swapping.groups)
            EXPECT_THAT(group.elements, Each(Each(Lt(pins))));
        // A slot past the package's last pin must point to itself, which makes it a ring of one
        // that swaps with nothing. ASSERT stops at the first bad slot instead of reporting every
        // one up to maxPartPins.
        for (int pin = pins; pin < kelpra::maxPartPins; ++pin)
            ASSERT_EQ(swapping.pins[pin].next, pin);
    }
    std::vector<std::string> testPoints;
    // The first pass asks for a new walk and later passes continue it. The walk ends when no
    // record comes back, not at an empty name, so the nameless record is collected and expected
    // below.
    for (bool first = true; const auto record = kelpra::getNextPartName(kelpra::PartKind::testPoint, first);
         first = false)
        testPoints.push_back(record->name);
    EXPECT_THAT(testPoints, ElementsAre("TESTPAD", "TESTPOINT", ""));
}

TEST_F(StarterLibraries, EveryPadHasTheShapeThatItsNameSays)
{
    // An oblong is a bar with round ends, as a finger is.
    const std::pair<std::string_view, PadShape> shapes[] = {
        {"Round ", PadShape::Round},
        {"Square ", PadShape::Square},
        {"Oblong ", PadShape::Finger},
        {"Finger ", PadShape::Finger},
    };
    // Checks the pad table of whichever design is current and returns how many names began with a
    // listed word. Callers want more than 0, or a table without such names would pass with nothing
    // checked.
    const auto expectNamedShapes = [&] {
        int named = 0;
        for (Code code = 0; code < getAssNumberCodes(AssignmentKind::Pad); ++code) {
            if (!isAssDefined(AssignmentKind::Pad, code))
                continue;
            const std::string name = getAssPadName(code);
            // Each word ends in a blank, so a longer word that merely starts the same does not
            // match, and a name matches one entry at most.
            for (const auto& [word, shape] : shapes)
                if (name.starts_with(word)) {
                    ++named;
                    EXPECT_EQ(getAssPad(code).shape, shape) << name;
                    // A pad can differ by layer, so the shape must also hold for the code as each
                    // layer sees it.
                    for (const Layer layer : each(nextLayerItem))
                        EXPECT_EQ(getAssPad(code, layer).shape, shape) << name << " on " << getLayerName(layer);
                }
        }
        return named;
    };
    SCOPED_TRACE("the design");
    EXPECT_GT(expectNamedShapes(), 0);

    // readLibrary brings the library's pad table into this scratch design, and the second run of
    // the lambda then reads that table.
    const ScratchDesign scratch{designTypeOf(LibraryType::Component)};
    const Finally close{closeLibrary};
    ASSERT_TRUE(openLibraryRead(getLibraryDirectory() + "pcb.lib", LibraryType::Component) && readLibrary());
    SCOPED_TRACE("the library");
    EXPECT_GT(expectNamedShapes(), 0);
}

TEST_F(StarterLibraries, PackagesHaveTheirMakersPinSpacing)
{
    struct Span {
        const char* package;
        // Pin numbers as printed on the drawing, from 1; getSymdefPin counts from 0, hence the - 1
        // below.
        int from, to;
        double mm; ///< From the package's drawing.
    };
    // Distances run between pad centres. DIP14 from 1 to 7 spans six pitches of 2.54, which is
    // 15.24, while 1 to 14 crosses between the rows, 7.62.
    const Span spans[] = {
        {"DIP8", 1, 2, 2.54},      {"DIP8", 1, 8, 7.62},       {"DIP14", 1, 7, 15.24},   {"DIP14", 1, 14, 7.62},
        {"DIP16", 1, 16, 7.62},    {"DIP28", 1, 14, 33.02},    {"DIP40", 1, 40, 15.24},  {"DIP40", 1, 20, 48.26},
        {"AXIAL400", 1, 2, 10.16}, {"DO35", 1, 2, 7.62},       {"DO41", 1, 2, 10.16},    {"LED3MM", 1, 2, 2.54},
        {"LED5MM", 1, 2, 2.54},    {"HC49", 1, 2, 4.88},       {"TO92", 1, 3, 5.08},     {"TO220", 1, 3, 5.08},
        {"BUTTON6MM", 1, 2, 6.5},  {"BUTTON6MM", 1, 3, 4.5},   {"HEADER8", 1, 8, 17.78}, {"SO8", 1, 4, 3.81},
        {"SO14", 1, 7, 7.62},      {"SO16", 1, 8, 8.89},       {"SOT23", 1, 2, 1.9},     {"QFP32", 1, 8, 5.6},
        {"QFP32", 9, 16, 5.6},     {"EDGECONN", 1, 10, 22.86},
    };
    const ScratchDesign scratch{designTypeOf(LibraryType::Component)};
    const Finally close{closeLibrary};
    ASSERT_TRUE(openLibraryRead(getLibraryDirectory() + "pcb.lib", LibraryType::Component) && readLibrary());
    for (const Span& span : spans) {
        SCOPED_TRACE(tsprintfNT("%s %d-%d", span.package, span.from, span.to));
        // Comparing through string_view compares the characters; two const char pointers would
        // compare addresses. EDGECONN is the one package here read under a named alternate.
        const std::string_view alternate = span.package == std::string_view{"EDGECONN"} ? "10WAY" : "";
        const Handle symdef = readSymdefFromLibrary(span.package, std::string{alternate});
        Pin from, to;
        // The order matters: the pins are asked for only once the definition is known to exist.
        ASSERT_TRUE(symdef != none && getSymdefPin(symdef, span.from - 1, from) &&
                    getSymdefPin(symdef, span.to - 1, to));
        EXPECT_NEAR(std::hypot(to.position.x - from.position.x, to.position.y - from.position.y) / unitsPerMm, span.mm,
                    0.01);
    }
}

/// All copper within a radius of a line.
struct Stroke {
    // Equal ends make a disc, which is how a round pad is kept.
    DsPoint from, to;
    Length radius;
    Handle net;
};

// A round pad becomes one stroke of no length; any other shape becomes the edges of its bounding
// box, with radius 0. The box holds the whole pad, so a gap measured from outside it is never too
// large. A square pad 200 wide at 45 degrees gets a box reaching 141 from its centre instead of
// 100, so the check is then stricter than the copper needs.
void addPad(std::vector<Stroke>& strokes, const PadCode& pad, DsPoint at, Angle angle, Handle net)
{
    if (pad.shape == PadShape::Round) {
        strokes.push_back({at, at, pad.width / 2, net});
        return;
    }
    const DsRect box = getPadBounds(pad, at, angle);
    const auto corners = rectangleOutline(box);
    for (std::size_t i = 1; i < corners.size(); ++i)
        strokes.push_back({positionOf(corners[i - 1]), positionOf(corners[i]), 0, net});
}

// Gathers pads, vias and routed tracks of one layer as strokes, so that one distance formula
// serves every pair. Vias are added whatever the layer.
std::vector<Stroke> strokesOn(Layer layer)
{
    std::vector<Stroke> strokes;
    Pin pin;
    for (const SymbolKind kind : {ItemClass::Component, ItemClass::TestPoint})
        for (const Handle symbol : each(nextSymbolItem, kind))
            for (int i = 0; getSymbolPin(kind, symbol, i, pin); ++i)
                if (padOnLayer(pin.side, layer))
                    addPad(strokes, getAssPad(pin.padCode), pin.position, pin.angle, getNodeNet({symbol, i, kind}));
    Via via;
    for (const Handle handle : each(nextItem, ItemClass::Via))
        if (getItem(ItemClass::Via, handle, via))
            addPad(strokes, getAssVia(via.viaCode), via.position, 0, getNodeNet({none, handle, ItemClass::Via}));
    Connection route;
    for (const Handle handle : each(nextItem, ItemClass::Connection))
        if (getConItem(handle, route) && route.routed && route.layer == layer) {
            // A route of n points gives n - 1 strokes, each as thick as the route's line code
            // says.
            for (std::size_t i = 1; i < route.points.size(); ++i)
                strokes.push_back({positionOf(route.points[i - 1]), positionOf(route.points[i]),
                                   getAssRou(route.code).width / 2, route.net});
            // This has to be EXPECT: ASSERT returns without a value, which a function with a
            // result cannot do.
            EXPECT_EQ(offsetRoute(route), RouteEndsFit{});
        }
    return strokes;
}

// Smallest clearance between a stroke and the drawn edges of a shape, less the stroke's radius and
// half the edge's line width. It is negative where they overlap. Only edges are measured, so a
// stroke well inside a filled shape still gets a positive gap; the caller must test for that
// itself.
Length gapToEdges(const Stroke& stroke, const Shape& shape)
{
    Length gap = maxCoordinate;
    // A point's kind describes the edge that leaves it. A straight edge needs the next point too,
    // an arc the next two: its centre, then its end.
    for (auto point = shape.points.begin(); point != shape.points.end(); ++point) {
        const PointKind kind = kindOf(*point);
        if (isStraightKind(kind))
            gap = std::min(gap, distFromLineToLine(stroke.from, stroke.to, positionOf(point[0]), positionOf(point[1])));
        else if (isArcKind(kind))
            gap = std::min(gap, distFromLineToArc(stroke.from, stroke.to,
                                                  {positionOf(point[0]), positionOf(point[1]), positionOf(point[2]),
                                                   isClockwiseKind(kind)}));
    }
    return gap - stroke.radius - getAssShapeWidth(shape.itemClass, shape.code, shape.layer) / 2;
}

using SampleBoard = ProgramTest;

TEST_F(SampleBoard, KeepsItsSpacings)
{
    openFile(getProgramPath() + "samples/sample.pcb");
    Shape outline, pour;
    ASSERT_TRUE(getItem(ItemClass::Board, nextItem(ItemClass::Board, none), outline) &&
                getItem(ItemClass::Copper, nextItem(ItemClass::Copper, none), pour));
    EXPECT_TRUE(validShape(pour));
    const Length spacing = getAssSpc(SpacingCode::RoutePad).spacing;
    for (const Layer layer : {findLayerName("Top Copper"), findLayerName("Bottom Copper")}) {
        const std::vector<Stroke> strokes = strokesOn(layer);
        // Guards against a board or layer name that yields next to nothing, where the loops below
        // would pass unchecked.
        EXPECT_GT(strokes.size(), 100U);
        for (const Stroke& a : strokes) {
            SCOPED_TRACE(PrintToString(a.from));
            EXPECT_GE(gapToEdges(a, outline), getAssSpc(SpacingCode::RouteBoard).spacing);
            // GND copper may touch the pour, and the pour matters on its own layer only.
            if (layer == pour.layer && a.net != findNetName("GND")) {
                // Both tests are needed. The gap cannot tell inside from outside, and one end is
                // enough for the inside test because a stroke that crosses the edge has no gap
                // left.
                EXPECT_TRUE(!pointInShape(a.from, pour) && gapToEdges(a, pour) >= spacing);
            }
            for (const Stroke& b : strokes)
                if (a.net != b.net) {
                    ASSERT_GE(distFromLineToLine(a.from, a.to, b.from, b.to) - a.radius - b.radius, spacing);
                }
        }
    }
}

} // namespace
} // namespace torvane::test
