// The earlier product's technology codes. Their layers count from 0.
#pragma once

#include "platform/base/base.hpp"

#include <utility>
#include <vector>

namespace torvane::keldds {

enum class CodeKind { text, outline, layerPair, pad, via, track, spacing, line };

constexpr int codeCount(CodeKind kind)
{
    constexpr int counts[] = {16, 16, 16, 128, 16, 32, 4, 16};
    return counts[static_cast<int>(kind)];
}

inline constexpr int electricalLayers = 16;
inline constexpr int numberedLayers = 32;
inline constexpr int allLayers = -1;
/// Items use only so many codes of the kinds other than pads and layer pairs.
inline constexpr int itemCodes = 8;
/// A track code's necked width is the track code this much higher.
inline constexpr int neckCodeOffset = 16;

// Which codes are defined

void markAssignmentSet(CodeKind kind, int code);
bool isAssignmentSet(CodeKind kind, int code);
/// Both concern every code of every kind.
void markAllAssignmentsSet();
void markAllAssignmentsUnset();

// Codes that are the same on all layers. Putting one marks it.

struct TextSize {
    int lineWidth = 0;
    int height = 0;
};

struct LayerSpan {
    int first = 0;
    int second = 0;
    bool automatic = false;
    int viaCode = none;
};

TextSize getTextCode(int code);
void putTextCode(int code, TextSize size);
LayerSpan getLayerPair(int code);
void putLayerPair(int code, LayerSpan pair);
/// Of a line or an outline code.
int getLineWidth(CodeKind kind, int code);
void putLineWidth(CodeKind kind, int code, int width);

// Codes with exceptions for layers

enum class PadOutline { finger, round, square, annulus, diamond, octagon, rectangle, bullet };

struct PadForm {
    PadOutline outline = PadOutline::finger;
    int width = 0;
    int left = 0;
    int right = 0;
    int turns = 0;

    bool operator==(const PadForm&) const = default;
};

template <class Value>
struct Layered {
    Value value{};
    std::vector<std::pair<int, Value>> exceptions;
    int drill = 0; ///< Of a pad or via; 0 is none.

    bool operator==(const Layered&) const = default;
};

/// A pad or via code of the packed table.
Layered<PadForm> getPadCode(CodeKind kind, int code);
/// A track or spacing code of the packed table.
Layered<int> getWidthCode(CodeKind kind, int code);

/// Unpacks the table for editing, and packs the edited codes into it. A new store starts with empty codes unpacked.
void explodeAssignments();
void implodeAssignments();

/// These edit and mark an unpacked code. `allLayers` also changes the layers that had the code's own value.
void putAssPad(int code, int layer, PadForm form, int drill = 0);
void putAssVia(int code, int layer, PadForm form, int drill = 0);
void putAssTra(int code, int layer, int width);
void putAssSpa(int code, int layer, int spacing);

} // namespace torvane::keldds
