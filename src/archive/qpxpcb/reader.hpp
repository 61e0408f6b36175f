// What the reader's files share. Identifiers are opaque: each is looked up among the definitions read so far.
#pragma once

#include "ids.hpp"

#include "archive/qpx/header.hpp"
#include "archive/qpx/vocabulary.hpp"
#include "archive/qpxpcb/qpxpcb.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/catalogue/catalogue.hpp"

#include <unordered_map>

namespace torvane::qpxpcb {

using namespace qpx;
using stromel::Symbol;

/// Ends the reading, once its reason has been reported or put into the last error.
struct Refusal {
    SavedError error{ReadError::badArchive, {}};
};
/// Leaves the item in hand out; see `skippingUndefined`.
struct Undefined {};

/// Reports what is wrong, and in which form if one is given.
[[noreturn]] void refuse(VosEntity form, const std::string& reason);
/// Refuses the form with the database's reason, unless the database took what it says.
void require(bool accepted, VosEntity form);
/// The same for an add that gives a handle, code or layer.
Handle added(Handle handle, VosEntity form);

/// What the identifiers of one kind stand for.
template <class Meaning>
struct Names {
    std::unordered_map<std::uint32_t, Meaning> byId;

    void define(VosEntity form, Meaning meaning)
    {
        if (!byId.try_emplace(QEMformGetNmId(form).handle, std::move(meaning)).second)
            refuse(form, formatString(str::definedTwice, QEMnmformGetNmdfTxt(form)));
    }

    const Meaning* find(VosEntity id) const
    {
        const auto found = byId.find(id.handle);
        return found == byId.end() ? nullptr : &found->second;
    }
};

struct PlacedSymbol {
    SymbolKind kind;
    Handle handle;
};

/// One reading of one tree into the current design.
struct Reader {
    explicit Reader(VosEntity archive);

    const VosEntity root;
    const Category category = getQPXcategory(root);
    const Length unit; ///< Design units to one of the archive's.
    /// The design has tables of its own, which keep their values and only gain what they lack.
    bool adding = false;
    bool skipping = false;

    Names<Layer> layers;
    std::map<AssignmentKind, Names<Code>> codes;
    Names<ItemClass> attributeNames;
    Names<Handle> netClasses, symdefs, parts, groups;
    Names<PlacedSymbol> symbols;
    Names<std::map<int, NodeRef>> terminalsOfCopper;
};

// values.cpp

[[noreturn]] void refuseUndefined(const Reader& in, VosEntity form, VosEntity id);

template <class Meaning>
const Meaning& resolve(const Reader& in, const Names<Meaning>& names, VosEntity form, VosEntity id)
{
    const Meaning* meaning = names.find(id);
    if (!meaning)
        refuseUndefined(in, form, id);
    return *meaning;
}

/// In a library's archive, gives up the work quietly when it names something undefined.
void skippingUndefined(Reader& in, Callback<void()> work);

Layer layerOf(const Reader& in, VosEntity form, Word item = word::LAYERID);
Code codeOf(Reader& in, VosEntity form, AssignmentKind kind);
Length lengthOf(const Reader& in, VosEntity form, Term item, Reach reach = Reach::design);

/// A point of the archive in design units, refused where no design can hold it.
DsPoint scaled(const Reader& in, VosEntity form, DsPoint point, Reach reach);
DsPoint pointOf(const Reader& in, VosEntity form, Reach reach, Term item = word::START);
/// The bits that a list of identifiers stands for.
Flags bitsOf(std::span<const qem::Symbol> names, VosEntity list);

// pieces.cpp

/// A figure, board, area or copper, with its code, layer and outline.
Shape readShape(Reader& in, VosEntity form, ItemClass shapeClass);
/// The place and style of a text, label or attribute.
Text readLettering(Reader& in, VosEntity form);
void readAttributes(Reader& in, VosEntity form, ItemClass itemClass, Handle item);
/// Reads `FIX`, `GROUPREF` and the attributes.
void readCommonItems(Reader& in, VosEntity form, ItemClass itemClass, Handle item);

// The sections, and their larger parts

void readTechnology(const Reader& in);
void readGrids(const Reader& in);
void readLayers(Reader& in);
/// Also the attribute names and net classes.
void readCodes(Reader& in);
void readSpacings(const Reader& in);
void readDefaults(Reader& in);
void readDisplay(Reader& in);
void readViews(const Reader& in);
/// Gives the identifiers of layers, route codes and attribute names the design's own of the same name, or none.
void matchNames(Reader& in);

/// The definitions that are stubs come from the first of these designs that has them.
void readLibrary(Reader& in, std::span<const DesignHandle> lenders);
void readParts(Reader& in);
void readComponent(Reader& in, VosEntity form);
void readDocSymbol(Reader& in, VosEntity form);
void readCopper(Reader& in, VosEntity form);
void readNet(Reader& in, VosEntity form);

/// Whether a form of the layout is to be read.
using LayoutFilter = Callback<bool(VosEntity)>;
void readLayout(Reader& in, LayoutFilter wanted);

/// Builds the current, empty design.
void buildDesign(Reader& in, std::span<const DesignHandle> lenders, LayoutFilter wanted);
/// Adds to the current design; `lender` may be none.
void mergeArchive(VosEntity root, DesignHandle lender);

} // namespace torvane::qpxpcb
