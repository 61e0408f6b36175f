// What the drawers of items share: the place and mode of drawing, the rules of colour, and lines in design units.
#pragma once

#include "geometry/mavrel/appearance.hpp"
#include "scaling.hpp"

#include "geometry/vantrel/vantrel.hpp"

namespace torvane::vistrel {

/// One layer of a pin or via.
struct StackedPad {
    PadCode pad;
    Rgb colour = rgbBlack;
    bool padShows = false;
    bool drillMark = false;
};

/// All that decides how a pin or via looks, but for its place.
struct PadKey {
    ItemClass itemClass = ItemClass::None;
    SymbolKind kind = ItemClass::None;
    Code code = none;
    PadSide side = PadSide::Through;
    Code layerPair = none;
    bool first = false;
    bool selected = false;
    bool highlighted = false;

    bool operator==(const PadKey&) const = default;
};

struct PadStack {
    PadKey key;
    std::vector<StackedPad> pads; ///< The topmost first.
    bool filled = false;
    Length reach = 0; ///< From the pad's point, at any angle.
};

/// A device context made ready for drawing in one mode, while the design and its display settings stay as they are.
struct Easel {

    Easel(DeviceContext target, const Mapping& mapping, Flags drawingMode);

    bool has(Flags bits) const { return hasFlag(mode, bits); }
    bool isXor() const { return (mode & DrawMode::PenBits) == DrawMode::Xor; }
    bool isErasing() const { return (mode & DrawMode::PenBits) == DrawMode::Erase; }
    bool shows(const DsRect& bounds) const { return overlaps(bounds, clip); }

    DeviceContext context;
    Flags mode;
    DsRect clip;  ///< All that can show on the context.
    double pixel; ///< In design units.
    std::vector<PadStack> padStacks;
    std::vector<Point> path; ///< Reused by every polygon and stroke.
};

/// Whether grid dots this far apart, or text this high, would blur on the easel. The length is not rounded to
/// whole pixels first.
bool isTooSmallToRead(const Easel& easel, Length length);

// Colours

/// The colour that the easel's pen gives a colour of the palette.
Rgb inkOf(const Easel& easel, int index);
/// The colour of a highlight that is switched on, else the one given.
int highlightOr(Highlight highlight, int colour);

/// The state of an item or a segment.
struct PartState {
    bool selected = false;
    bool marked = false;
};

/// Whether the mode draws parts in this state.
bool admits(const Easel& easel, PartState state);
/// The ink for a part that the mode admits.
Rgb inkOf(const Easel& easel, int own, bool selected);
/// Nothing for an item that is hidden, or that the mode leaves out.
std::optional<Rgb> itemInk(const Easel& easel, const Look& look, bool selected);
/// Whether lines have their widths and shapes are filled.
bool isTrueSize(const Easel& easel, const Look& look);

// Lines, in the pen last taken

/// A width of 0 is one pixel. Shapes are hollow unless `filled`.
void takePen(const Easel& easel, Rgb ink, Length width = 0, bool filled = false);
void strokeLine(const Easel& easel, DsPoint from, DsPoint to);
/// False when it lies outside the clip, even with that width.
bool strokeSegment(const Easel& easel, const ShapeSegment& segment, Length width);
void strokeCircle(const Easel& easel, DsPoint centre, Length diameter);
void strokeCross(const Easel& easel, DsPoint centre, Length reach);

/// Coordinates relative to a point and turned about it.
struct LocalFrame {
    LocalFrame(DsPoint centre, Angle angle);
    DsPoint at(double x, double y) const;

    DsPoint origin;
    double cosine = 1;
    double sine = 0;
};

struct Corner {
    double x;
    double y;
};
void strokePolygon(Easel& easel, const LocalFrame& frame, std::initializer_list<Corner> corners);
/// The points are taken as corners, whatever their kinds.
void strokePolygon(Easel& easel, ShapePoints points);

// The drawers. Each tells whether anything of the item was drawn; `kind` is that of the symbol that it is a part of.

bool draw(Easel& easel, const Shape& shape, SymbolKind kind);
bool draw(Easel& easel, const Text& text, SymbolKind kind);
bool draw(Easel& easel, const Pin& pin, SymbolKind kind);
bool draw(Easel& easel, const Origin& origin, SymbolKind kind);
bool draw(Easel& easel, const Connection& connection);
bool draw(Easel& easel, const Via& via);
bool draw(Easel& easel, const Junction& junction);
bool draw(Easel& easel, const ErrorMarker& marker);
/// Any item; of a symbol, these `SymbolPart`s.
bool drawItem(Easel& easel, DrawnItem item, Flags parts = SymbolPart::All);

/// Hatches or fills a closed shape, in an ink, where it lies in the clip.
void fillShape(Easel& easel, const Shape& shape, Length width, Rgb ink);
/// How far a pad and its drill mark reach from its point, at any angle.
Length reachOf(const PadCode& pad);
void drawPadShape(Easel& easel, const PadCode& pad, DsPoint position, Angle angle, Rgb ink, bool filled);

// Whole pictures. `goOn` is asked between batches of items, and stops the drawing by giving false.

void drawGridDots(const Easel& easel);
void drawAllClasses(Easel& easel, Callback<bool()> goOn);
void drawSelectedItems(Easel& easel, Callback<bool()> goOn);
/// Where the selected items lie; `emptyRect` when nothing is selected.
DsRect selectionBounds();

} // namespace torvane::vistrel
