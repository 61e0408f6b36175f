// Exposes each record of the drawing by draws and flashes.
#include "output/lumvet/apertures.hpp"
#include "output/lumvet/gerber.hpp"
#include "output/lumvet/ids.hpp"
#include "output/lumvet/lumvet.hpp"

namespace torvane::lumvet {
namespace {

using enum PlotSymbol;

/// Neighbouring lines of a solid fill overlap by this much.
constexpr Length fillOverlap = 1_thou;

std::string overridingName;

/// A long aperture is centred on the whole shape, which a pad need not be.
DsPoint flashPointOf(const IdfPad& pad)
{
    const PlotSymbol shape = plainPad(pad).symbol;
    const bool isLong = shape == Bullet || shape == Finger || shape == Rectangle;
    // A pad reaching 100 back and 60 forward gives 80 - 100 = -20, the middle between -100 and 60.
    return isLong ? onPad(pad, {(pad.size2 + pad.size3) / 2 - pad.size2, 0}) : pad.centre;
}

// Draws each kind of record with the apertures that the wheel picks. Every overload selects its
// aperture before it moves, and those that expose something end with `gerber.sound()`, so that a
// failed write reaches the drawing pass.
struct Exposure {
    GerberWriter gerber;
    ApertureWheel wheel;
    const Setup& setup;

    void takeLine(Length width) { gerber.select(wheel.forLine(width).dCode); }

    void line(DsPoint from, DsPoint to)
    {
        // Dropped by the writer when the last stroke ended here, so connected segments become one
        // run of draws.
        gerber.moveTo(from);
        gerber.drawTo(to);
    }

    auto lines()
    {
        return [this](DsPoint from, DsPoint to) { line(from, to); };
    }

    void curve(const DsArc& arc)
    {
        // Arcs are exposed as chords between the points from `genarc`; fewer than two points draw
        // nothing.
        const std::vector<DsPoint> points = genarc(arc);
        for (std::size_t index = 1; index < points.size(); ++index)
            line(points[index - 1], points[index]);
    }

    void ring(DsPoint centre, Length radius)
    {
        for (const DsArc& half : halvesOf(centre, radius))
            curve(half);
    }

    bool trace(ShapePoints outline)
    {
        return walkOutline(outline, [&](const ShapeSegment& segment) {
            segment.centre ? curve(vantrel::arcOf(segment)) : line(segment.start, segment.end);
        });
    }

    bool draw(const IdfLine& record)
    {
        takeLine(record.width);
        line(record.from, record.to);
        return gerber.sound();
    }

    bool draw(const OneOf<IdfArc, IdfSemicircle> auto& arc)
    {
        takeLine(arc.width);
        curve(plotting::arcOf(arc));
        return gerber.sound();
    }

    bool draw(const IdfCircle& circle)
    {
        gerber.select((circle.filled ? wheel.forDisc(circle) : wheel.forLine(circle.width)).dCode);
        // Must follow the same test as the selection above, since a disc's aperture is a flash and
        // a ring's is a draw.
        circle.filled ? gerber.flashAt(circle.centre) : ring(circle.centre, circle.radius);
        return gerber.sound();
    }

    bool draw(const IdfShape& shape)
    {
        takeLine(shape.width);
        if (!trace(shape.points))
            return false;
        if (shape.fill == IdfFill::Solid)
            solidFill(shape, shape.width > fillOverlap ? shape.width - fillOverlap : shape.width / 2, lines());
        for (const IdfHatch& hatch : hatchesOf(shape)) {
            takeLine(hatch.width);
            hatchFill(shape, hatch, lines());
        }
        return gerber.sound();
    }

    /// Builds a pad for which there is no flash, with the draw aperture that is selected.
    void build(const IdfPad& pad, const std::optional<ApertureChoice>& squareEnd)
    {
        // The middle of the cleared band. For a size of 60 and a gap of 10 it is 35, and a stroke
        // 10 wide then clears from 30 to 40, just outside the pad.
        const Length clearedHalf = (pad.size + setup.design.isolationGap) / 2;
        if (isThermal(pad.symbol)) {
            trace(reliefOutline(pad, setup.design));
        } else if (pad.symbol == IsoCircle) {
            ring(pad.centre, clearedHalf);
        } else if (isIsolated(pad.symbol)) {
            trace(padOutline(plainPad(pad), clearedHalf));
        } else {
            const DsPoint back = onPad(pad, {-pad.size2, 0});
            const DsPoint front = onPad(pad, {pad.size3, 0});
            // Drawn before the square is selected, because the stroke needs the aperture that the
            // caller chose. Its round ends are all that a finger needs.
            line(back, front);
            if (!squareEnd)
                return;
            gerber.select(squareEnd->dCode);
            gerber.flashAt(back);
            // A bullet is squared at the back only, a rectangle at both ends.
            if (pad.symbol == Rectangle)
                gerber.flashAt(front);
        }
    }

    bool draw(const IdfPad& pad)
    {
        const auto [stroke, flash] = wheel.forPad(pad);
        gerber.select(stroke ? stroke->dCode : flash->dCode);
        // When both are set, the flash is not the pad itself but the square that `build` puts on
        // its ends.
        stroke ? build(pad, flash) : gerber.flashAt(flashPointOf(pad));
        return gerber.sound();
    }

    bool draw(const IdfText& text)
    {
        takeLine(text.lineWidth);
        strokeText(
            text, setup.font, [&](DsPoint to) { gerber.moveTo(to); }, lines());
        return gerber.sound();
    }

    /// Holes, for one, leave no mark on a film.
    bool draw(const auto&) { return true; }
};

bool plot(const PhotoPlotter& device, const Setup& setup, Dialog)
{
    const std::string& path = overridingName.empty() ? device.outputFile : overridingName;
    return writeMachineFile(path, device.code, [&](MachineFile& out) {
        // A new writer for each file starts with no aperture, position or operation remembered, as
        // a plotter does with a new film.
        Exposure exposure{{out, device, setup.view}, {device, setup}, setup};
        exposure.gerber.begin();
        // A failed pass leaves the file without its terminator and makes the writing report
        // failure.
        if (!drawingPass<PhotoPlotter>(exposure))
            return false;
        exposure.gerber.end();
        return true;
    });
}

} // namespace

bool photoPlotterBackEnd()
{
    return runBackEnd<PhotoPlotter>(str::plotting, plot);
}

void overridePhotoSpoolFileName(const std::string& path)
{
    overridingName = path;
}

} // namespace torvane::lumvet
