// Each record of the drawing as DXF entities, behind the user's header file.
#include "common/errors/errors.hpp"
#include "output/pirvo/entities.hpp"
#include "output/pirvo/ids.hpp"
#include "output/pirvo/pirvo.hpp"

namespace torvane::pirvo {
namespace {

using enum PlotSymbol;

/// The front end writes diamonds as turned squares, but a drawing file may hold this.
constexpr auto isolatedDiamond = static_cast<PlotSymbol>(206);

// Two clockwise half circles, from the lowest point to the highest and back. The kind of a start
// point tells how its segment runs, and the centre follows it; the last point only closes the
// circle.
Outline circleOutline(DsPoint centre, Length radius)
{
    const DsPoint low = centre + Offset{0, -radius}, high = centre + Offset{0, radius};
    const SbPoint middle = pointOf(centre, PointKind::ArcCentre);
    return {pointOf(low, PointKind::HalfCw), middle, pointOf(high, PointKind::HalfCw), middle, pointOf(low)};
}

// Turns the records of one drawing into DXF entities. The draw overloads write through dxf, whose
// calls return nothing, so a failure in writing is noticed only in dxf.out.sound, which each
// overload passes on as its result.
struct Draughtsman {
    DxfWriter dxf;
    const DxfDevice& device;
    const Setup& setup;

    /// A polyline's ends are square, so each segment gets a disc at both.
    bool withRoundEnds(ShapePoints outline, Length width, Rgb ink)
    {
        const int colour = dxfColourOf(device, ink);
        const auto cap = [&](DsPoint end) {
            // A line of no width has no square ends to cover, and a disc of size zero would add
            // nothing.
            if (width > 0)
                dxf.insert(block::disc, end, width, colour);
        };
        const auto write = [&](const ShapeSegment& segment) {
            // Rebuilds the segment as an outline of its own: the start with its original kind, the
            // centre if it is an arc, and the end. The centre is the point right after the start,
            // hence index + 1.
            Outline alone{pointOf(segment.start, kindOf(outline[segment.index]))};
            if (segment.centre)
                alone.push_back(outline[segment.index + 1]);
            alone.push_back(pointOf(segment.end));
            cap(segment.start);
            dxf.polyline(alone, width, colour);
            cap(segment.end);
        };
        return walkOutline(outline, write) && dxf.out.sound;
    }

    bool drawCurve(const auto& record, PointKind clockwise, PointKind anticlockwise)
    {
        const DsArc arc = plotting::arcOf(record);
        // withRoundEnds only views these points. The array is a temporary that lives until the
        // call has returned, so the view must not be kept beyond it.
        return withRoundEnds(std::array{pointOf(arc.start, arc.clockwise ? clockwise : anticlockwise),
                                        pointOf(arc.centre, PointKind::ArcCentre), pointOf(arc.end)},
                             record.width, record.colour);
    }

    bool draw(const IdfLine& line)
    {
        return withRoundEnds(std::array{pointOf(line.from, PointKind::Slanted), pointOf(line.to)}, line.width,
                             line.colour);
    }

    bool draw(const IdfArc& arc) { return drawCurve(arc, PointKind::ArcCw, PointKind::ArcAcw); }
    bool draw(const IdfSemicircle& half) { return drawCurve(half, PointKind::HalfCw, PointKind::HalfAcw); }

    bool draw(const IdfCircle& circle)
    {
        if (!circle.filled)
            return withRoundEnds(circleOutline(circle.centre, circle.radius), circle.width, circle.colour);
        // The size of a block is its full breadth, so a circle of radius 50 asks for a disc of
        // 100.
        dxf.insert(block::disc, circle.centre, 2 * circle.radius, dxfColourOf(device, circle.colour));
        return dxf.out.sound;
    }

    bool draw(const IdfShape& shape)
    {
        const int colour = dxfColourOf(device, shape.colour);
        const auto linesOf = [&](Length width) {
            // Captures width and colour by value, because the returned function is used after
            // linesOf has ended.
            return [this, width, colour](DsPoint from, DsPoint to) { dxf.line(from, to, width, colour); };
        };
        dxf.polyline(shape.points, shape.width, colour);
        // Only a closed shape has an inside to fill or hatch; an open one is left as its line.
        if (shape.closed) {
            if (shape.fill == IdfFill::Solid)
                solidFill(shape, shape.width, linesOf(shape.width));
            for (const IdfHatch& hatch : hatchesOf(shape))
                hatchFill(shape, hatch, linesOf(hatch.width));
        }
        return dxf.out.sound;
    }

    void writePlainPad(const IdfPad& pad, int colour)
    {
        // A pad drawn as a thick line with a block on each end. The line runs from size2 behind
        // the centre to size3 in front of it: with 30 and 50 it is 80 long. The blocks sit centred
        // on its ends and so reach half the pad's size beyond them.
        const auto bar = [&](std::string_view backEnd, std::string_view frontEnd) {
            const DsPoint back = onPad(pad, {-pad.size2, 0});
            const DsPoint front = onPad(pad, {pad.size3, 0});
            dxf.insert(backEnd, back, pad.size, colour, pad.rotation);
            dxf.line(back, front, pad.size, colour);
            dxf.insert(frontEnd, front, pad.size, colour, pad.rotation);
        };
        switch (pad.symbol) {
        // With size 100 and size2 40 the line has radius 35 and width 30, and so covers the radii
        // from 20 to 50.
        case Annulus:
            // The ring's line runs midway between the hole and the edge, so that its width fills exactly the copper.
            return dxf.polyline(circleOutline(pad.centre, (pad.size + pad.size2) / 4), (pad.size - pad.size2) / 2,
                                colour);
        case Bullet: return bar(block::square, block::disc);
        case Finger: return bar(block::disc, block::disc);
        case Rectangle: return bar(block::square, block::square);
        case Circle: return dxf.insert(block::disc, pad.centre, pad.size, colour);
        case Octagon: return dxf.insert(block::octagon, pad.centre, pad.size, colour, pad.rotation);
        case Square: return dxf.insert(block::square, pad.centre, pad.size, colour, pad.rotation);
        case Diamond: return dxf.insert(block::diamond, pad.centre, pad.size, colour, pad.rotation);
        default: return;
        }
    }

    bool draw(const IdfPad& pad)
    {
        const int colour = dxfColourOf(device, pad.colour);
        const Length gap = setup.design.isolationGap;
        // A thermal pad consists of its relief outline only, so it is finished before the plain
        // pad is worked out.
        if (isThermal(pad.symbol)) {
            dxf.polyline(reliefOutline(pad, setup.design), gap, colour);
            return dxf.out.sound;
        }
        IdfPad plain = plainPad(pad);
        // Has to come before the comparison below, which takes a changed symbol as the sign that
        // the pad is an isolated one.
        if (pad.symbol == isolatedDiamond)
            plain.symbol = Diamond;
        if (plain.symbol != pad.symbol)
            plain.size += gap;
        writePlainPad(plain, colour);
        return dxf.out.sound;
    }

    void writeTextLine(const IdfText& text, std::string_view line, Length baseline)
    {
        const int colour = dxfColourOf(device, text.colour);
        std::string shown;
        std::optional<DsPoint> barStart;
        // Gives the place above the end of the characters gathered so far. Toggles are not added
        // to shown and take up no room: after two characters of width 60 the bar begins or ends at
        // 120. The result depends on the moment of the call, so it has to be called as the toggle
        // is met.
        const auto barHere = [&] {
            return onText(text, {clampedLength(std::ssize(shown) * text.width),
                                 baseline + heightAnd(text, setup.font.barOffset)});
        };
        for (const char character : line) {
            // Where the font allows no barred text, the toggle is an ordinary character and is
            // printed.
            if (character != barToggle || !setup.font.barredTextAllowed)
                shown += character;
            else if (!barStart)
                barStart = barHere();
            else
                dxf.line(*std::exchange(barStart, std::nullopt), barHere(), text.lineWidth, colour);
        }
        dxf.text(text, onText(text, {0, baseline}), shown, colour);
        // A bar that is still open at the end of the line runs to the last character.
        if (barStart)
            dxf.line(*barStart, barHere(), text.lineWidth, colour);
    }

    bool draw(const IdfText& text)
    {
        std::string_view rest = text.text;
        // The baseline moves down by one line space each turn, since y grows upwards. The loop
        // ends only after a piece without a line break, so an empty text still writes one line.
        for (Length baseline = 0;; baseline -= heightAnd(text, setup.font.interLineSpace)) {
            const std::size_t end = rest.find_first_of("\n\r");
            writeTextLine(text, rest.substr(0, end), baseline);
            if (end == std::string_view::npos)
                return dxf.out.sound;
            rest.remove_prefix(end + 1);
        }
    }
};

bool copyHeader(MachineFile& out, File& header)
{
    for (std::string line; readTextFile(header, line);)
        out << line << "\n";
    // The loop stops both at the end of the file and on a failure to read, and only the last error
    // tells them apart. Nothing that could change that error may come between the loop and this
    // test.
    return getLastError() == SystemError::endOfFile;
}

bool writeDxf(const DxfDevice& device, const Setup& setup, Dialog progress)
{
    File header = openTextFile(device.headerFile, FileMode::read);
    // Saved at once, because showing the message and writing the file may replace the last error.
    // It is put back at the end, so that the caller learns why the header could not be opened.
    const std::optional<SavedError> missing = header ? std::nullopt : std::optional{saveLastError()};
    if (!header)
        displayError(progress, str::noHeader);
    // Without its header the run has failed, but its file is still ended as a drawing, so that no reader is left
    // hanging in the middle of a section.
    const bool written = writeMachineFile(device.outputFile, CharacterCode::Ascii, [&](MachineFile& out) {
        Draughtsman draughtsman{{out}, device, setup};
        if (header) {
            if (!copyHeader(out, header))
                return false;
            // beginEntities starts by ending a section, so the header file has to leave its last
            // section open.
            draughtsman.dxf.beginEntities();
            // A drawing cut short is not ended as a whole one but left out, as every plot is, so that no one takes
            // it for the board.
            if (!drawingPass<DxfDevice>(draughtsman))
                return false;
        }
        draughtsman.dxf.endFile();
        return true;
    });
    if (!written)
        return false;
    if (missing)
        restoreLastError(*missing);
    return !missing;
}

} // namespace

// Takes no file names: the header and the output file are both named in the device record.
bool dxfBackEnd()
{
    return runBackEnd<DxfDevice>(str::writing, writeDxf);
}

} // namespace torvane::pirvo
