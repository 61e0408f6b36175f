// Giving placed symbols another definition or part, from the design or from the libraries.
#pragma once

#include "form.hpp"

#include <set>

namespace torvane::quilden {

/// What one OK asks for, and what it has settled so far.
struct DefinitionChange {
    Dialog dialog = Window::none;
    std::optional<std::string> reference, alternate, part; ///< Empty where each symbol keeps its own.
    bool reload = false;                                   ///< From the library, even what the design has.

    Handle reloaded = none;
    std::set<Handle> acceptedThoughSmaller;
};

/// Makes the changes that concern a symbol; its pins keep their nets, but for those that it loses. False when the user
/// declined, or has been told why not.
bool changeDefinitionAndPart(const ItemRef& symbol, DefinitionChange& change);

/// The alternates of a reference name, in the design or in the library for this kind of symbol.
std::vector<std::string> alternatesOf(const std::string& reference, SymbolKind kind, bool inLibrary);
/// Empty for a symbol without a part.
std::string partNameOf(const ItemRef& symbol);
/// Writes a symbol, and brings the routes at its pins to where those now are.
bool putSymbolWithRoutes(const Symbol& symbol);

} // namespace torvane::quilden
