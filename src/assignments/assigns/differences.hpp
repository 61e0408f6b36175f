// How the current design's codes and layer names differ from a library's. Finding them changes nothing.
#pragma once

#include "code_values.hpp"

namespace torvane::assigns {

struct FieldDifference {
    StringId label;
    std::string inDesign;
    std::string inLibrary;
};

/// One definition of a code that has a namesake in the library.
struct CodeDifference {
    Code code;
    Layer layer;
    CodeValue libraryValue;
    std::vector<FieldDifference> fields; ///< None for a layer that must only be kept as it is.
};

struct KindDifferences {
    AssignmentKind kind;
    std::vector<CodeDifference> codes;
    std::vector<std::string> notInLibrary;
};

std::vector<KindDifferences> findCodeDifferences(DesignHandle library);

struct LayerRename {
    Layer layer;
    std::string name;
};

/// The electrical layers whose physical layer has another name in the library.
std::vector<LayerRename> findLayerRenames(DesignHandle library);

// As the body of a report

std::string describe(const std::vector<KindDifferences>& kinds);
std::string describe(const std::vector<LayerRename>& renames);

} // namespace torvane::assigns
