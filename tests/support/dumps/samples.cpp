// Files of the earlier product.
#include "samples.hpp"

#include <stdexcept>

namespace torvane::test {
namespace {

using enum ds::Stroke;
using Kind = ds::CodeKind;

// The outline returns to its start, so a square takes five points. Each stroke belongs to the side
// that leaves its point: box(450, 400, 300) runs horizontally from 450,400 to 750,400, then
// vertically to 750,700. The other points keep the default stroke.
std::vector<ds::ShapePoint> box(int x, int y, int size)
{
    return {{{x, y}, horizontal}, {{x + size, y}, vertical}, {{x + size, y + size}}, {{x, y + size}}, {{x, y}}};
}

void storeCodes()
{
    ds::putTextCode(0, {8, 50});
    ds::putLineWidth(Kind::line, 0, 10);
    ds::putLineWidth(Kind::outline, 1, 6);
    ds::putLayerPair(0, {0, 15, true, 0});
    ds::putAssPad(1, ds::allLayers, {ds::PadOutline::round, 60}, 32);
    ds::putAssPad(1, 2, {ds::PadOutline::square, 70});
    ds::putAssPad(2, ds::allLayers, {ds::PadOutline::rectangle, 40, 10, 20, 1});
    ds::putAssVia(0, ds::allLayers, {ds::PadOutline::round, 40}, 20);
    ds::putAssTra(0, ds::allLayers, 12);
    ds::putAssTra(0, 15, 14);
    ds::putAssTra(ds::neckCodeOffset, ds::allLayers, 8);
    ds::putAssSpa(1, ds::allLayers, 9);
    ds::implodeAssignments();
    ds::getGeneralParameters() = {.routeLayers = {0, 15}, .textLayer = 17, .figureLayer = 17};
    ds::getDisplayInformation() = {.copperFill = ds::hatchedFill, .copperHatchStep = 40};
}

void storeCircuit()
{
    // The result is dropped because no component uses this item. The components below take the
    // value returned for number 7, not the number itself.
    ds::addLibItemToDS({.number = 3, .pads = {{{0, 0}, 1}}});
    const int item = ds::addLibItemToDS({.number = 7,
                                         .origin = {500, 500},
                                         .namePoint = {500, 700},
                                         .outlines = {{.code = 1, .points = box(450, 400, 300)}},
                                         .copper = {{.layer = 1, .filled = true, .points = box(560, 420, 40)}},
                                         .texts = {{"+", {420, 500}}},
                                         .pads = {{{500, 500}, 1}, {{700, 600}, 1}, {{600, 650}, 2}}});
    // The name is exactly twenty characters long, and the second of the three pin names is empty.
    // The inner call runs first, since the part needs its result.
    const int part = ds::addParItemToDS({"TWENTY-CHARACTERS-XY", ds::addPnamItemToDS({2, {"ANODES", "", "K"}})});
    ds::addComItemToDS({"ABCDEF", item, part, {1000, 1000}, 0, false, true, ds::Side::top});
    ds::addComItemToDS({"U2", item, part, {2000, 1000}, 1, true, false, ds::Side::top, {-10, 20}, 1});
    ds::addComItemToDS({"U3", item, none, {2000, 2000}, 3, false, false, ds::Side::bottom});

    // The first and last elements stay at their defaults, and only the points between them carry
    // coordinates. The same holds for the second route below.
    const ds::RouPoint twoVias[] = {{}, {{1400, 1100}, 15}, {{1600, 1100}, 15, slanted, true}, {{1700, 1000}, 0}, {}};
    ds::addRouItemToDS(ds::addConItemToDS({{0, 1}, {1, 1}}), twoVias);
    // A stroke tells how the route leaves its point. The arc from 2300,800 to 2400,900 has its
    // centre listed between its ends, 100 from both. The half circle to 2400,1100 lists none, and
    // the stretch after it is unrouted.
    const ds::RouPoint curvedAndBroken[] = {{},
                                            {{2300, 800}, 0, anticlockwiseArc},
                                            {{2300, 900}, 0, centre},
                                            {{2400, 900}, 0, clockwiseHalf},
                                            {{2400, 1100}, 0, unrouted},
                                            {{2400, 1500}, 0},
                                            {}};
    ds::addRouItemToDS(ds::addConItemToDS({{1, 1}, {2, 1}}), curvedAndBroken);
    ds::setTreeName(0, "CLOCK");
    ds::addConItemToDS({{0, 0}, {2, 0}});
}

} // namespace

// The store is shared, so it is initialised before anything is put into it.
void storeSampleLayout()
{
    ds::initialiseKELDDS();
    storeCodes();
    storeCircuit();
    // Unlike the outlines from box, this one does not repeat its first point.
    ds::addShapeToDS(ds::Array::boardShapes, {.points = {{{500, 500}}, {{3000, 500}}, {{3000, 2500}}, {{500, 2500}}}});
    ds::addShapeToDS(ds::Array::copperShapes, {.layer = 15, .filled = true, .points = box(700, 1800, 400)});
    ds::addShapeToDS(
        ds::Array::figureShapes,
        {.layer = 18,
         .points = {
             {{1400, 2000}, centre}, {{1500, 2000}, clockwiseArc}, {{1500, 2100}, clockwiseHalf}, {{1700, 2100}}}});
    ds::addTexItemToDS({"HELLO", {1000, 600}, 0, 17, 1, true});
    ds::addErrItemToDS({35, 0, {900, 900}});
    ds::addErrItemToDS({3, 15, {1500, 1100}});
}

// Fills the shared store as a side effect. Any result but 0 counts as a failure and throws.
std::string writeSampleLayout(std::string_view name)
{
    storeSampleLayout();
    const std::string path = getFullFileName(std::string{name});
    if (ds::storeKELDLayout(path) != 0)
        throw std::runtime_error{"The dump cannot be written"};
    return path;
}

// Each word gives two bytes, the low one first: 302, which is 0x012E, becomes 2E 01. Bits above
// the sixteenth are lost.
std::string bytesOf(const ds::Words& words)
{
    std::string bytes;
    for (const int word : words)
        bytes += {static_cast<char>(word & 0xFF), static_cast<char>(word >> 8)};
    return bytes;
}

std::string sampleLibraryBytes()
{
    // The index is filled up with zero bytes to 256, where the next words begin. Their first group
    // has 23 words, or 46 bytes, so the second begins at 302. Both positions stand in the index
    // and must change with the lengths.
    std::string bytes = bytesOf({1, 2, 0, 0, 4, 0, /* index */ 7, 302, 0, 9, 256, 0});
    bytes.resize(256);
    // clang-format off
    return bytes + bytesOf({
        23, 0, 100, 100, 100, 200, 0, 0, 0, 0, 20, 0x8001, 0, 0, 20, 0, 0, 0, 0, 0,
        100, 100, 1,
        34, 0, 100, 100, 100, 200, 0, 0, 0, 0, 28, 2, 0, 0, 20, 8, 0, 0, 0, 0,
        8, 1 << 5, 50, 50, /* line */ 3, 350, 150, /* close */ 6,
        100, 100, 2, 300, 100, 2});
    // clang-format on
}

} // namespace torvane::test
