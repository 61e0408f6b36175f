// The technology codes that items refer to by number.
#pragma once

#include "database/stromel/numbers.hpp"

#include <array>
#include <string>
#include <string_view>

namespace torvane::inline stromel {

// In the layered records, `definedOnLayer` and `hasLayerDefinitions` are only read: the layer asked about has its own
// definition, and some layer has.

/// A pad or via code.
struct PadCode {
    Length width = 0; ///< 0 is nothing on that layer.
    PadShape shape = PadShape::Round;
    Angle angle = 0;
    Length drill = 0;        ///< Like the plating, it belongs to the code and not to a layer.
    Length firstLength = 0;  ///< The left length, or the inner size.
    Length secondLength = 0; ///< The right length, or a triangle's tip.
    bool definedOnLayer = false;
    bool hasLayerDefinitions = false;
    bool plated = true;
    bool filled = true;

    bool operator==(const PadCode&) const = default;
};

struct RouteCode {
    Length width = 0;
    Length neckWidth = 0;
    bool definedOnLayer = false;
    bool hasLayerDefinitions = false;

    bool operator==(const RouteCode&) const = default;
};

struct CopperCode {
    Length width = 0;
    bool definedOnLayer = false;
    bool hasLayerDefinitions = false;

    bool operator==(const CopperCode&) const = default;
};

struct SpacingValue {
    Length spacing = 0;
    bool definedOnLayer = false;
    bool hasLayerDefinitions = false;

    bool operator==(const SpacingValue&) const = default;
};

/// The size of one character.
struct TextCode {
    Length width = 0;
    Length height = 0;
    Length lineWidth = 0;

    bool operator==(const TextCode&) const = default;
};

/// Two physical layers, the lower number first.
struct LayerPair {
    int first = 0;
    int second = 0;
    bool manual = false;
    Code viaCode = none;

    bool operator==(const LayerPair&) const = default;
};

/// The second set of lines counts when it is crossed.
struct Crosshatch {
    bool crossed = false;
    Length step1 = 0;
    Length width1 = 0;
    Angle angle1 = 0;
    Length step2 = 0;
    Length width2 = 0;
    Angle angle2 = 0;

    bool operator==(const Crosshatch&) const = default;
};

// By kind

/// Walks the defined codes.
Code nextAssCode(AssignmentKind kind, Code previous);
bool isAssDefined(AssignmentKind kind, Code code);
/// Every defined code but the thin line width.
bool isAssAssignable(AssignmentKind kind, Code code);
bool isAssPredefined(AssignmentKind kind, Code code);
std::string getAssName(AssignmentKind kind, Code code);
bool putAssName(AssignmentKind kind, Code code, std::string_view name);
bool delAss(AssignmentKind kind, Code code);
Code findAssName(AssignmentKind kind, std::string_view name);
/// One past the highest code.
int getAssNumberCodes(AssignmentKind kind);

// The values. An undefined code reads as an empty record, and a layer without a definition as the code's own values.
// Putting those on a layer removes its definition. An add takes the lowest free number, or overwrites the predefined
// code of that name.

PadCode getAssPad(Code code, Layer layer = PseudoLayer::All);
bool putAssPad(Code code, Layer layer, const PadCode& value);
Code addAssPad(std::string_view name, const PadCode& value);

PadCode getAssVia(Code code, Layer layer = PseudoLayer::All);
bool putAssVia(Code code, Layer layer, const PadCode& value);
Code addAssVia(std::string_view name, const PadCode& value);

RouteCode getAssRou(Code code, Layer layer = PseudoLayer::All);
bool putAssRou(Code code, Layer layer, const RouteCode& value);
Code addAssRou(std::string_view name, const RouteCode& value);

CopperCode getAssCop(Code code, Layer layer = PseudoLayer::All);
bool putAssCop(Code code, Layer layer, const CopperCode& value);
Code addAssCop(std::string_view name, const CopperCode& value);

SpacingValue getAssSpc(Code code, Layer layer = PseudoLayer::All);
bool putAssSpc(Code code, Layer layer, const SpacingValue& value);
Code addAssSpc(std::string_view name, const SpacingValue& value);

Length getAssLwid(Code code);
bool putAssLwid(Code code, Length width);
Code addAssLwid(std::string_view name, Length width);

TextCode getAssTex(Code code);
bool putAssTex(Code code, const TextCode& value);
Code addAssTex(std::string_view name, const TextCode& value);

LayerPair getAssLpc(Code code);
bool putAssLpc(Code code, const LayerPair& value);
Code addAssLpc(std::string_view name, const LayerPair& value);

Crosshatch getAssCh(Code code);
bool putAssCh(Code code, const Crosshatch& value);
Code addAssCh(std::string_view name, const Crosshatch& value);

bool isAssSpcSpacingRule(Code code);
bool isAssPadDrilled(Code code);
/// Which kind of code gives the outline width of shapes of this class in the current design.
AssignmentKind getShapeCodeKind(ItemClass shapeClass);
Length getAssShapeWidth(ItemClass shapeClass, Code code, Layer layer);

/// The narrowest pair that spans two physical layers.
Code bestFitLpc(int lowest, int highest);

struct ViaChoice {
    Code layerPair = none;
    Code viaCode = none;
};
/// That pair, for the layers in either order, with its via code or else the default one.
ViaChoice bestFitVia(int physicalA, int physicalB, Code defaultViaCode);

struct UsedCodeTable {
    using Marks = std::array<bool, maxCodes>;
    Marks copper{}, crosshatch{}, lineWidth{}, layerPair{}, pad{}, text{}, route{}, via{};
};
/// Whether the table marks a code; spacing codes always count as used.
bool isCodeUsed(const UsedCodeTable& table, AssignmentKind kind, Code code);
/// The codes that items, definitions, pin exceptions and layer pairs use.
UsedCodeTable findUsedAss();
UsedCodeTable findUsedAndDefaultAss();

/// The calls by kind, for one kind.
template <AssignmentKind kind>
struct CodeCalls {
    static bool isDefined(Code code) { return isAssDefined(kind, code); }
    static std::string getName(Code code) { return getAssName(kind, code); }
    static bool putName(Code code, std::string_view name) { return putAssName(kind, code, name); }
    static bool del(Code code) { return delAss(kind, code); }
};

inline constexpr auto isAssPadDefined = CodeCalls<AssignmentKind::Pad>::isDefined;
inline constexpr auto getAssPadName = CodeCalls<AssignmentKind::Pad>::getName;
inline constexpr auto putAssPadName = CodeCalls<AssignmentKind::Pad>::putName;
inline constexpr auto delAssPad = CodeCalls<AssignmentKind::Pad>::del;

inline constexpr auto isAssViaDefined = CodeCalls<AssignmentKind::Via>::isDefined;
inline constexpr auto getAssViaName = CodeCalls<AssignmentKind::Via>::getName;
inline constexpr auto putAssViaName = CodeCalls<AssignmentKind::Via>::putName;
inline constexpr auto delAssVia = CodeCalls<AssignmentKind::Via>::del;

inline constexpr auto isAssRouDefined = CodeCalls<AssignmentKind::Route>::isDefined;
inline constexpr auto getAssRouName = CodeCalls<AssignmentKind::Route>::getName;
inline constexpr auto putAssRouName = CodeCalls<AssignmentKind::Route>::putName;
inline constexpr auto delAssRou = CodeCalls<AssignmentKind::Route>::del;

inline constexpr auto isAssCopDefined = CodeCalls<AssignmentKind::Copper>::isDefined;
inline constexpr auto getAssCopName = CodeCalls<AssignmentKind::Copper>::getName;
inline constexpr auto putAssCopName = CodeCalls<AssignmentKind::Copper>::putName;
inline constexpr auto delAssCop = CodeCalls<AssignmentKind::Copper>::del;

inline constexpr auto isAssSpcDefined = CodeCalls<AssignmentKind::Spacing>::isDefined;
inline constexpr auto getAssSpcName = CodeCalls<AssignmentKind::Spacing>::getName;
inline constexpr auto putAssSpcName = CodeCalls<AssignmentKind::Spacing>::putName;
inline constexpr auto delAssSpc = CodeCalls<AssignmentKind::Spacing>::del;

inline constexpr auto isAssLwidDefined = CodeCalls<AssignmentKind::LineWidth>::isDefined;
inline constexpr auto getAssLwidName = CodeCalls<AssignmentKind::LineWidth>::getName;
inline constexpr auto putAssLwidName = CodeCalls<AssignmentKind::LineWidth>::putName;
inline constexpr auto delAssLwid = CodeCalls<AssignmentKind::LineWidth>::del;

inline constexpr auto isAssTexDefined = CodeCalls<AssignmentKind::Text>::isDefined;
inline constexpr auto getAssTexName = CodeCalls<AssignmentKind::Text>::getName;
inline constexpr auto putAssTexName = CodeCalls<AssignmentKind::Text>::putName;
inline constexpr auto delAssTex = CodeCalls<AssignmentKind::Text>::del;

inline constexpr auto isAssLpcDefined = CodeCalls<AssignmentKind::LayerPair>::isDefined;
inline constexpr auto getAssLpcName = CodeCalls<AssignmentKind::LayerPair>::getName;
inline constexpr auto putAssLpcName = CodeCalls<AssignmentKind::LayerPair>::putName;
inline constexpr auto delAssLpc = CodeCalls<AssignmentKind::LayerPair>::del;

inline constexpr auto isAssChDefined = CodeCalls<AssignmentKind::Crosshatch>::isDefined;
inline constexpr auto getAssChName = CodeCalls<AssignmentKind::Crosshatch>::getName;
inline constexpr auto putAssChName = CodeCalls<AssignmentKind::Crosshatch>::putName;
inline constexpr auto delAssCh = CodeCalls<AssignmentKind::Crosshatch>::del;

} // namespace torvane::inline stromel
