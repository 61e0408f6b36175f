// The archive writer: the current design, or a component library, as a PCB archive. It is loaded by name, so callers
// use common/dyn/pcbqpx.hpp. Its messages go to the message output; a failure without one leaves the last error set.
#pragma once

#include "forms/vos/entity.hpp"

#include <string>

namespace torvane::pcbqpx {

/// Which layers, codes and attribute names an archive defines.
enum class Definitions {
    all = 0,
    referenced = 1,     ///< Only those that its items name.
    usedAndDefault = 2, ///< The codes that the design uses or has as defaults, and all layers and attribute names.
};

/// What a partial archive holds. Groups are always written.
struct Categories {
    bool symdefs = false;
    bool parts = false;
    bool components = false;
    bool testPoints = false;
    bool nets = false;
    bool routes = false;
    bool copper = false;
    bool display = false;
    bool board = false;
    bool areas = false;
    bool figures = false;
    bool texts = false;
    bool docSymbols = false;
    bool errorMarkers = false;

    bool operator==(const Categories&) const = default;
};

extern "C" {

// The choice lasts until the next one, so every caller chooses before it writes.

/// Chooses a full archive.
void outputAllQPX();
/// Chooses a partial archive, which has no defaults; gives its first argument.
Definitions setQPXoutputCategories(Definitions definitions, const Categories& categories);

/// Builds the archive of the current board, component, documentation symbol or library. The caller owns the root.
bool transferPCBtoQPX(vos::VosEntity& root);
/// Builds it and replaces a file with its text.
bool writePCBtoQPX(const std::string& path);
/// Writes the display settings alone.
bool outputQPXcolourFile(const std::string& path);
/// Writes every definition of a component library, with placeholders for its layers and codes.
bool writeLibraryToQPX(const std::string& libraryPath, const std::string& path);
}

} // namespace torvane::pcbqpx
