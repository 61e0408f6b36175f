// New components and symbols: what can be chosen, and how a choice becomes a placed symbol.
#pragma once

#include "tools.hpp"

#include "common/tollam/tollam.hpp"

namespace torvane::fendal {

/// What sets one kind of symbol apart, in the current design.
struct KindTraits {
    AddSymbolKind kind;
    std::string_view templateName;
    StringId title;
    HelpContext help;
    SymbolKind symbolKind;
    std::string_view fixedName = {}; ///< Kinds that have one differ only by their alternate names.
};

struct SymdefName {
    std::string reference;
    std::string alternate;

    bool operator==(const SymdefName&) const = default;
};

struct SymbolFields {
    SymdefName definition;
    std::string part;
    std::string name;
    std::string pinName;
    bool pinIsNumber = false;
    Angle angle = 0;
    ScaleRatio scale;
    Layer layer = PseudoLayer::None;
    bool mirrored = false;
    bool fixed = false;
};

// symbol_choices.cpp

KindTraits traitsOf(AddSymbolKind kind);
/// Whether a definition of this name may be added as such a symbol.
bool symbolFitsKind(const KindTraits& traits, const SymdefName& name, bool fromLibrary);
/// Whether the design has a definition that may be added as such a symbol.
bool holdsDefinitionsFor(const KindTraits& traits);

/// What the list offers. It is kept in the profile.
struct ListModes {
    bool bySymbol = true;
    bool fromDesign = false;
    bool showAlternates = false;
    std::string symbolsFilter;
    std::string partsFilter;
};
ListModes loadListModes();
void saveListModes(const ListModes& modes);
/// The search options dialog; true when it has changed the modes.
bool changeListModes(Dialog owner, const KindTraits& traits, ListModes& modes);

struct Choice {
    std::string text;
    SymdefName definition; ///< Empty for a part.
};
/// Nothing, after a report, when a library cannot be opened.
std::optional<std::vector<Choice>> listChoices(Dialog owner, const KindTraits& traits, const ListModes& modes);

struct PartChoice {
    SymdefName definition;
    std::string stem;
};
PartChoice describePart(const std::string& part, bool fromDesign);

enum class Found { Nothing, OtherAlternate, Definition };
/// Nothing, after a report, when the library cannot be opened.
std::optional<Found> lookForDefinition(Dialog owner, const KindTraits& traits, const SymdefName& name, bool fromDesign);
SymdefName nameOfSymdef(Handle symdef);
/// The caller closes it.
bool openKindLibrary(const KindTraits& traits);

// new_symbol.cpp

/// A symbol that is in the design, but hidden from the painter until it is placed or dropped.
struct MadeSymbol {
    Symbol symbol;
    SymbolFields fields;
    Handle copiedSymdef = none; ///< The definition, if it was fetched for this symbol.
};

/// Nothing, with the last error set and the design as it was, on failure.
std::optional<MadeSymbol> makeNewSymbol(const KindTraits& traits, const SymbolFields& fields, DsPoint position);
/// Gives it its part and pin name, and selects it alone. After a failure, which is reported, it is gone.
bool placeNewSymbol(MadeSymbol made);
/// Hangs it on the pointer.
void runSymbolPlacement(const KindTraits& traits, const MadeSymbol& made, std::optional<DsPoint> relativeTo);

} // namespace torvane::fendal
