// What one conversion builds and remembers, and its steps.
#pragma once

#include "ids.hpp"

#include "archive/keldds/keldds.hpp"
#include "archive/qpx/header.hpp"

#include <map>
#include <set>

namespace torvane::keldqpx {

using namespace qpx;
namespace ds = keldds;

/// A kind of code of the archive. In the kinds of 16, the upper eight are those of symbol definitions.
struct Family {
    Keyword form;
    std::string_view prefix;
    int count;
    ds::CodeKind source;
    const char* name = "%d";
    const char* symbolName = nullptr;

    bool isOfSymbols(int number) const { return symbolName && number >= ds::itemCodes; }
    /// The earlier product's code that gives this one its values.
    std::pair<ds::CodeKind, int> sourceOf(int number) const;
    bool isDefined(int number) const;
    std::string id(int number) const;
    std::string nameOf(int number) const;
};

inline constexpr Family lineCodes{kw::LINECODE, "LC", 16, ds::CodeKind::line, "%d", "Outline %d"};
inline constexpr Family textCodes{kw::TEXTCODE, "TC", 16, ds::CodeKind::text, "%d", "Comp Text %d"};
inline constexpr Family copperCodes{kw::COPPERCODE, "CC", 16, ds::CodeKind::track, "%d", "Comp Copper %d"};
inline constexpr Family routeCodes{kw::ROUTECODE, "W", 8, ds::CodeKind::track};
inline constexpr Family padCodes{kw::PADCODE, "PC", 128, ds::CodeKind::pad};
inline constexpr Family viaCodes{kw::VIACODE, "VC", 8, ds::CodeKind::via};
inline constexpr Family layerPairs{kw::LAYERPAIR, "LP", 16, ds::CodeKind::layerPair};
inline constexpr Family figureHatches{kw::HATCHCODE, "FH", 8, ds::CodeKind::line, "Figure Hatching %d"};
inline constexpr Family copperHatches{kw::HATCHCODE, "CH", 8, ds::CodeKind::track, "Copper Hatching %d"};
inline constexpr std::string_view boardCode = "BRD";

/// Each type of spacing, with the earlier product's spacing code that gives it.
inline constexpr std::pair<qem::Symbol, int> spacingSources[] = {
    {sym::T_P, 1}, {sym::T_V, 1}, {sym::V_C, 1}, {sym::V_B, 1}, {sym::P_C, 1}, {sym::P_B, 1}, {sym::T_T, 0},
    {sym::T_C, 0}, {sym::T_B, 0}, {sym::P_P, 2}, {sym::P_V, 2}, {sym::V_V, 2}, {sym::C_C, 0}, {sym::C_B, 1}};

/// Those beside the earlier product's 1 to 32.
namespace LayerNumber {
enum : int { allElectrical = 0, allDocumentation = 33, topSilk = 34, bottomSilk = 35, firstOfMap = 36 };
}
inline constexpr std::string_view topSilkName = "Top silk";
inline constexpr std::string_view bottomSilkName = "Bottom silk";

/// Ends a conversion whose messages have said why.
struct Abandoned {};

/// A library item, and the symbol definition that was made of it.
struct Definition {
    VosEntity form;
    ds::Side side;
    Offset nameDistance;
};

struct Conversion {
    Category category;
    bool keepUnused;
    Root root;
    std::set<std::string, std::less<>> used; ///< The ids of codes and layers.
    std::map<int, Definition> definitions;   ///< By the offset of the item.
    bool hasStubItems = false;
    int nextLayer = LayerNumber::topSilk;

    bool isLayout() const { return category == Category::layout; }
    VosEntity codes() const { return get(get(root, kw::ASSIGNMENTS), kw::CODEDEFS); }
    VosEntity layers() const { return get(get(root, kw::ASSIGNMENTS), kw::LAYERDEFS); }
    VosEntity findCode(const Family& family, int number) const;

    /// The id by which an item refers to a code or layer, which is then used. A number that names none is bad data.
    std::string code(const Family& family, int number);
    std::string layer(int number);
    /// Marks the form as a stub, and so the archive as partial.
    void makeStub(VosEntity form) const;
};

std::string numbered(std::string_view prefix, int number);
/// Adds a form without items when it is wanted.
void addFlag(VosEntity form, Keyword flag, bool wanted);
void addTurns(VosEntity form, int turns);
/// Writes a tree and closes the file, reporting a close that fails.
bool writeAndClose(const QemDataModel& model, VosEntity root, File file);

// Technology

void buildDefaults(Conversion& work);
/// Comes after all that refers to codes.
void buildAssignments(Conversion& work);
void buildCodes(Conversion& work);
VosEntity addPadCode(Conversion& work, int number);
std::string layerId(int number);
std::string layerName(int number);
/// Non-electrical layers for the top and the bottom, which swap; only one when the names are the same.
void addLayerPair(Conversion& work, std::string_view top, std::string_view bottom);
void dropUnusedLayers(const Conversion& work);
/// Takes the codes that the store does not define from the current design.
void settleCodes(Conversion& work);

// Items

enum class Closing { asDrawn, forced };
/// A filled shape is hatched when it is given a hatch code.
Root shapeForm(const ds::ShapeItem& shape, Closing closing = Closing::asDrawn, const std::string& hatchCode = {});
void addText(Conversion& work, VosEntity owner, const std::string& id, const ds::TextItem& text, int code, int layer);

void buildLibrary(Conversion& work);
void buildParts(Conversion& work);
void buildLayout(Conversion& work);
void buildNets(Conversion& work);
/// These two need the final pad codes.
void setSurfacePads(const Conversion& work);
void addPadExceptions(const Conversion& work);

std::string componentId(int index);
/// Both the id of the definition at an offset, and the name of the one with a number.
std::string libraryName(int number);
std::string partId(int offset);

} // namespace torvane::keldqpx
