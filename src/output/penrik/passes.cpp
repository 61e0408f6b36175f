// One pass over the drawing for each pen, in which it draws the items that it suits best.
#include "output/penrik/carriage.hpp"
#include "output/penrik/ids.hpp"
#include "output/penrik/penrik.hpp"

namespace torvane::penrik {
namespace {

using enum PlotSymbol;

/// The pen of the nearest colour; among equals the widths decide.
const PlotterPen& choosePen(const PenPlotter& device, const ViewTransform& view, Length width, Rgb colour)
{
    // On a device with one colour each item is compared as if it were black, so its own colour has
    // no say in the choice.
    const auto distance = [&](const PlotterPen& pen) {
        return colourDistance(device.oneColour ? rgbBlack : colour, pen.colour);
    };
    const auto excess = [&](const PlotterPen& pen) { return std::int64_t{view.unscaled(pen.width)} - width; };
    // There has to be at least one pen. The calls come from passes that plot starts inside its
    // loop over the pens, so the list is not empty here.
    const PlotterPen* choice = &device.pens.front();
    for (const PlotterPen& pen : std::span{device.pens}.subspan(1)) {
        const bool widthWins = excess(*choice) <= 0 ? excess(pen) >= excess(*choice) : excess(pen) <= excess(*choice);
        if (distance(pen) < distance(*choice) || (distance(pen) == distance(*choice) && widthWins))
            choice = &pen;
    }
    return *choice;
}

// The work of a single pen. Each draw overload finds the width and colour that its record asks for
// and gives withPen the strokes to make; withPen carries them out only if choosePen settles on
// this pen. Since the choice depends on nothing but the device, the view, the width and the
// colour, the same item gets the same pen in each pass and is drawn in just one of them.
struct PenPass {
    Carriage& carriage;
    const Setup& setup;
    const PlotterPen& pen;
    // The pen's width in design units: strokes this far apart just touch. The initializer reads
    // carriage and pen, so it has to stay below both.
    Length spacing = carriage.view.unscaled(pen.width);

    /// Does the work if the item is this pen's. The work may give false for a failure.
    bool withPen(Length width, Rgb colour, auto work)
    {
        // Compares addresses, not values. pen must therefore refer to the element of device.pens
        // itself; a copy would never match and its items would be left out. An item of another pen
        // counts as success, so that the pass goes on.
        if (&choosePen(carriage.device, carriage.view, width, colour) != &pen)
            return true;
        // The loops that step by spacing, such as those in rings and spiral, would not end with a
        // step of zero.
        if (spacing <= 0)
            return fail(SystemError::invalidParameter);
        carriage.selectPen(pen.number);
        // Work that returns nothing can still fail while writing, which shows in the file's sound
        // flag below.
        if constexpr (std::is_void_v<decltype(work())>)
            work();
        else if (!work())
            return false;
        return carriage.out.sound;
    }

    auto lineOf(Length width)
    {
        return [this, width](DsPoint from, DsPoint to) { thickLine(carriage, from, to, width, spacing); };
    }

    bool trace(ShapePoints outline, Length width)
    {
        return walkOutline(outline, [&](const ShapeSegment& segment) {
            if (segment.centre)
                thickArc(carriage, vantrel::arcOf(segment), isHalfCircle(outline[segment.index]), width, spacing);
            else
                thickLine(carriage, segment.start, segment.end, width, spacing);
        });
    }

    /// Circles inwards from one radius, and a last one of the other.
    void rings(DsPoint centre, Length outer, Length inner)
    {
        // From 50 to 20 with spacing 12 the circles have radii 50, 38 and 26, and then 20. The
        // separate last circle keeps the inner edge exact when the steps do not meet it. With
        // outer equal to inner it is the only one.
        inner = std::max(inner, 0);
        for (Length radius = outer; radius > inner; radius -= spacing)
            carriage.circle(centre, radius);
        carriage.circle(centre, inner);
    }

    /// The pad's outline and, without lifting the pen, smaller ones while they are above `inner`.
    void spiral(const IdfPad& pad, Length outer, Length inner)
    {
        // The test for outer lets the first outline through even when inner is just as large,
        // which is how an unfilled pad gets its single outline. From 50 to 0 with spacing 20 the
        // outlines lie at 50, 30 and 10.
        for (Length half = outer; half == outer || half > inner; half -= spacing) {
            const Outline outline = padOutline(pad, half);
            const DsPoint start = positionOf(outline.front());
            half == outer ? carriage.moveTo(start) : carriage.drawTo(start);
            carriage.follow(outline);
        }
    }

    void drawBetween(const IdfPad& pad, Length outer, Length inner)
    {
        pad.symbol == Circle || pad.symbol == Annulus ? rings(pad.centre, outer, inner) : spiral(pad, outer, inner);
    }

    bool draw(const IdfLine& line)
    {
        return withPen(line.width, line.colour, [&] { lineOf(line.width)(line.from, line.to); });
    }

    template <OneOf<IdfArc, IdfSemicircle> Arc>
    bool draw(const Arc& arc)
    {
        const bool half = std::same_as<Arc, IdfSemicircle>;
        return withPen(arc.width, arc.colour,
                       [&] { thickArc(carriage, plotting::arcOf(arc), half, arc.width, spacing); });
    }

    bool draw(const IdfCircle& circle)
    {
        // If the pen covers the whole width, inner equals the radius and rings draws one circle.
        const Length inner = circle.radius - (spacing < circle.width ? circle.width : 0);
        return withPen(circle.width, circle.colour, [&] { rings(circle.centre, circle.radius, inner); });
    }

    bool drawOutlineAndSolid(const IdfShape& shape)
    {
        if (!trace(shape.points, shape.width))
            return false;
        if (shape.fill != IdfFill::Solid)
            return true;
        if (carriage.device.hardwareFill)
            return carriage.fill(shape.points, spacing);
        solidFill(shape, shape.width, lineOf(shape.width));
        return true;
    }

    bool draw(const IdfShape& shape)
    {
        // Hatches have widths of their own and may suit another pen than the outline does. Each
        // goes through withPen by itself, and an outline that is not this pen's gives true, so the
        // hatches still get their turn.
        return withPen(shape.width, shape.colour, [&] { return drawOutlineAndSolid(shape); }) &&
               std::ranges::all_of(hatchesOf(shape), [&](const IdfHatch& hatch) {
                   return withPen(hatch.width, shape.colour, [&] { hatchFill(shape, hatch, lineOf(hatch.width)); });
               });
    }

    bool draw(const IdfPad& pad)
    {
        const Length gap = setup.design.isolationGap;
        const Length half = pad.size / 2;
        const auto between = [&](Length penWidth, Length outer, Length inner) {
            return withPen(penWidth, pad.colour, [&] { drawBetween(plainPad(pad), outer, inner); });
        };
        // A thermal pad is drawn as its relief outline alone, with the isolation gap as the width
        // of the stroke.
        if (isThermal(pad.symbol))
            return withPen(gap, pad.colour, [&] { return trace(reliefOutline(pad, setup.design), gap); });
        if (isIsolated(pad.symbol))
            return between(gap, half + gap, pad.symbol == IsoCircle && !pad.filled ? half : 0);
        switch (pad.symbol) {
        // The last ring of a filled annulus lies half a stroke outside the hole. With size2 40 and
        // spacing 10 it has radius 25, so its inner edge runs at 20, the radius of the hole.
        case Annulus:
        case Box: return between((pad.size - pad.size2) / 2, half, pad.filled ? (spacing + pad.size2) / 2 : half);
        case Bullet:
        case Circle:
        case Finger:
        case Octagon:
        case Rectangle:
        case Square: return between(half, half, pad.filled ? 0 : half);
        // These two draw nothing and still succeed, whereas a symbol that the switch does not know
        // fails the plot.
        case Plus:
        case Pointer: return true;
        default: return fail(SystemError::invalidData);
        }
    }

    bool draw(const IdfText& text)
    {
        const auto move = [&](DsPoint to) { carriage.moveTo(to); };
        return withPen(text.lineWidth, text.colour,
                       [&] { strokeText(text, setup.font, move, lineOf(text.lineWidth)); });
    }
};

bool plot(MachineFile& out, const PenPlotter& device, const Setup& setup)
{
    // Each pen goes through the records again, so the full count is records times pens; done runs
    // on from pass to pass to match.
    setMorvikessProgressMax(std::ssize(device.pens) * setup.design.recordCount);
    // One carriage serves all passes, so that the selected pen and the position are still known
    // when the next pass begins.
    Carriage carriage{out, device, transformOf(setup.view, lowCorner(device.area))};
    carriage.begin();
    std::int64_t done = 0;
    for (const PlotterPen& pen : device.pens)
        if (PenPass pass{carriage, setup, pen}; !drawingPass<PenPlotter>(pass, done))
            return false;
    carriage.end();
    return true;
}

} // namespace

bool penPlotterBackEnd(const std::string& drawingFile, const std::string& outputFile)
{
    // The drawing's name has to be set first, because runBackEnd is not given it.
    idfSetFileName(drawingFile);
    return runBackEnd<PenPlotter>(str::plotting, [&](const PenPlotter& device, const Setup& setup, Dialog) {
        return writeMachineFile(outputFile, device.code, [&](MachineFile& out) { return plot(out, device, setup); });
    });
}

} // namespace torvane::penrik
