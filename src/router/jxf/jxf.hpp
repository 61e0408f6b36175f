// The router interchange file, which carries a board to the router and its routes back. Reading and writing abort
// through the error trap, so call them inside `runTrapped`.
#pragma once

#include "router/jxf/document.hpp"

namespace torvane::jxf {

/// Also builds the cross reference of the net-class spacings.
void readJxfDocument(const std::string& path, Document& document, int errorBase = 0);
/// Replaces the file whole or not at all. A name too long for a token aborts.
void writeJxfDocument(const std::string& path, const Document& document, int errorBase = 0);
/// Empties every list.
void clearJxfDocument(Document& document);

// The spacings between two net classes, named in either order. One cross reference exists at a time.

void sclXrefBuild(const List<ClassSpacing>& spacings);
/// The last of the file comes first.
std::vector<LayerValue> sclXrefSpacings(std::string_view netClass, std::string_view partner);
/// 0 when the pair has none on the layer.
Length sclXrefSpacing(std::string_view netClass, std::string_view partner, int layer);
void sclXrefFree();

} // namespace torvane::jxf
