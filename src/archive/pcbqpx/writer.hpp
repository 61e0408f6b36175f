// What the writer's files share. The tree is built from the top down, so that an abort leaves only the root to destroy.
#pragma once

#include "archive/pcbqpx/pcbqpx.hpp"
#include "archive/qpx/header.hpp"
#include "archive/qpx/vocabulary.hpp"
#include "database/stromel/stromel.hpp"

#include <bitset>

namespace torvane::pcbqpx {

using namespace qpx;
using stromel::Symbol;

struct Selection {
    bool all = true;
    Definitions definitions = Definitions::all;
    Categories categories;
};

/// The items of one kind in the database's order, whose positions are their numbers in the archive.
struct Numbering {
    std::string_view prefix;
    std::vector<Handle> handles;

    /// Aborts for an item that is not among them.
    std::string idOf(Handle item) const;
};

/// One write.
struct Writer {
    Writer(const Selection& chosen, bool forLibrary);

    const Selection selection;
    const bool library; ///< Layers and codes are written as placeholders.
    const DesignType type = getDesignType();
    const Numbering groups, symdefs, parts, components, testPoints, nets, coppers;
    /// Where stubs go.
    VosEntity librarySection, partsSection, layoutSection;

    // What has been referred to so far.
    std::bitset<maxLayers + std::size(pseudoLayerForms)> usedLayers;
    std::map<AssignmentKind, std::bitset<maxCodes>> usedCodes;
    std::bitset<maxAttributeNames> usedAttributeNames;
};

// references.cpp. A `…Ref` marks its target as used, or makes a stub for it when its category was left out.

bool isQPXcategoryOn(const Writer& out, ItemClass itemClass);
std::string identifier(std::string_view prefix, std::size_t number);
/// Aborts the write.
void reportUnknownItem();

int layerNumber(Layer layer);
std::string layerId(Layer layer);
std::string layerRef(Writer& out, Layer layer);
std::string codeId(AssignmentKind kind, Code code);
std::string codeRef(Writer& out, AssignmentKind kind, Code code);
std::string attributeId(ItemClass nameId);
std::string attributeRef(Writer& out, ItemClass nameId);
std::string netClassId(Handle netClass);
std::string symdefRef(Writer& out, Handle symdef);
std::string symbolRef(Writer& out, SymbolKind kind, Handle symbol);
std::string netRef(Writer& out, Handle net);

// The required items of these, for the full form and its stub alike.
VosEntity addBareSymdef(Writer& out, Handle symdef, DsPoint origin);
VosEntity addBarePart(Writer& out, Handle part);
VosEntity addBareComponent(Writer& out, const Symbol& symbol);
VosEntity addBareNet(Writer& out, Handle net);

// pieces.cpp

void addFlag(VosEntity form, Keyword flag, bool on);
/// Adds nothing for an angle of 0.
void addOrient(VosEntity form, Angle angle);
/// Adds `MIRROR`, `ORIENT` and `FIX`.
void addPose(VosEntity form, const auto& record)
{
    addFlag(form, kw::MIRROR, record.mirrored);
    addOrient(form, record.angle);
    addFlag(form, kw::FIX, record.fixed);
}
Root makeExits(Flags exits);
Root makeUsage(Flags areaType);
Root makeShape(Writer& out, const Shape& shape);
VosEntity addFigure(Writer& out, VosEntity parent, int number, const Shape& figure);
VosEntity addText(Writer& out, VosEntity parent, int number, const Text& text);
void addGroupRef(Writer& out, VosEntity form, ItemClass itemClass, Handle item);
void addAttributes(Writer& out, VosEntity form, ItemClass itemClass, Handle item);
/// Adds `FIX`, `GROUPREF` and the attributes.
void addCommonItems(Writer& out, VosEntity form, ItemClass itemClass, Handle item);

// The sections, and their larger parts

void addLibrary(Writer& out, VosEntity root);
void addDefaults(Writer& out, VosEntity root);
void addDisplay(Writer& out, VosEntity root);
void addParts(Writer& out, VosEntity root);
void addLayout(Writer& out, VosEntity root);
void addComponents(Writer& out, SymbolKind kind);
void addNets(Writer& out);
/// Defines what has been referred to, so it comes last.
void addAssignments(Writer& out, VosEntity root);
void addCodeDefinitions(Writer& out, VosEntity assignments);

} // namespace torvane::pcbqpx
