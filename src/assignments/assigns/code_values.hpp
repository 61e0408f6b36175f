// The values of a code of any kind, so that editing, refreshing and reporting are each written once.
#pragma once

#include "database/stromel/stromel.hpp"

namespace torvane::assigns {

/// A line-width code is a bare length.
using CodeValue = std::variant<PadCode, RouteCode, CopperCode, SpacingValue, TextCode, Length, LayerPair, Crosshatch>;

/// Kinds without layer definitions ignore the layer.
CodeValue getCode(AssignmentKind kind, Code code, Layer layer = PseudoLayer::All);
bool putCode(AssignmentKind kind, Code code, Layer layer, const CodeValue& value);
Code addCode(AssignmentKind kind, std::string_view name, const CodeValue& value);

/// Whether the layer that the value was read for has a definition of its own.
bool isDefinedOnLayer(const CodeValue& value);

/// Which of a pad's fields its shape uses.
struct PadFields {
    bool orientation = false;
    bool rightLength = false;
    bool leftLength = false;
    bool innerSize = false;
};
PadFields fieldsOf(PadShape shape);

std::string yesOrNo(bool value);

} // namespace torvane::assigns
