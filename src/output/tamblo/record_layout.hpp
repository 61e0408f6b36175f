// Where each field of a record lies in the drawing file. One description serves both writing and reading. Offsets count
// from the end of the two head words, and every number is a little-endian 32-bit word.
#pragma once

#include "output/tamblo/drawing_file.hpp"

#include <bit>
#include <cstring>

namespace torvane::tamblo::layout {

static_assert(std::endian::native == std::endian::little);

inline constexpr std::size_t wordSize = 4;
inline constexpr std::size_t pathRoom = 261;
inline constexpr std::size_t codeRoom = 20;
inline constexpr std::size_t designNameRoom = 20;
inline constexpr std::size_t titleRoom = 52;

/// Points and rectangles are runs of words; everything else is one.
template <class Value>
inline constexpr std::size_t sizeInFile = std::is_class_v<Value> ? sizeof(Value) : wordSize;

/// Puts fields into a body, which grows to hold them.
struct Packer {
    template <class Record>
    using Ref = const Record&;

    std::string& body;
    bool sound = true; ///< False once a text did not fit.

    void reach(std::size_t size) { body.resize(std::max(body.size(), size)); }

    template <class Value>
    void value(std::size_t at, const Value& field)
    {
        reach(at + sizeInFile<Value>);
        if constexpr (std::is_class_v<Value>) {
            std::memcpy(&body[at], &field, sizeof field);
        } else {
            const auto word = static_cast<std::int32_t>(field);
            std::memcpy(&body[at], &word, wordSize);
        }
    }

    void text(std::size_t at, std::size_t room, const std::string& field)
    {
        reach(at + room);
        sound = sound && field.size() < room;
        field.copy(&body[at], room - 1);
    }

    /// A text of any length, which ends the record but for a spare word.
    void lastText(std::size_t at, const std::string& field) { text(at, field.size() + 1 + wordSize, field); }

    template <class Row>
    void count(std::size_t at, std::size_t, const std::vector<Row>& rows)
    {
        value(at, rows.size());
    }
};

/// Takes fields out of a body.
struct Unpacker {
    template <class Record>
    using Ref = Record&;

    std::string_view body;
    bool sound = true; ///< False once the body was too short.

    bool reach(std::size_t size) { return sound = sound && size <= body.size(); }

    template <class Value>
    void value(std::size_t at, Value& field)
    {
        if (!reach(at + sizeInFile<Value>))
            return;
        if constexpr (std::is_class_v<Value>) {
            std::memcpy(&field, &body[at], sizeof field);
        } else {
            std::int32_t word = 0;
            std::memcpy(&word, &body[at], wordSize);
            field = static_cast<Value>(word);
        }
    }

    void text(std::size_t at, std::size_t room, std::string& field)
    {
        if (reach(at + room))
            field = body.substr(at, std::min(room, body.find('\0', at) - at));
    }

    void lastText(std::size_t at, std::string& field) { text(at, body.size() - std::min(at, body.size()), field); }

    template <class Row>
    void count(std::size_t at, std::size_t rowSize, std::vector<Row>& rows)
    {
        std::uint32_t number = 0;
        value(at, number);
        rows.resize(reach(at + wordSize + number * rowSize) ? number : 0);
    }
};

template <class Io, class Record>
using Ref = typename Io::template Ref<Record>;

/// Fields that follow each other.
template <class Io, class... Values>
void words(Io& io, std::size_t at, Values&... fields)
{
    ((io.value(at, fields), at += sizeInFile<std::remove_const_t<Values>>), ...);
}

/// A count, and then so many rows.
template <class Io, class Rows, class LayRow>
void table(Io& io, std::size_t at, std::size_t rowSize, Rows& rows, LayRow layRow)
{
    io.count(at, rowSize, rows);
    for (std::size_t index = 0; index < rows.size(); ++index)
        layRow(at + wordSize + index * rowSize, rows[index]);
}

template <class Io>
void lay(Io& io, Ref<Io, IdfLine> line)
{
    words(io, 0, line.from, line.to, line.colour, line.width);
}

template <class Io>
void lay(Io& io, Ref<Io, IdfView> view)
{
    words(io, 0, view.bounds, view.origin, view.scale, view.rotation, view.mirrored, view.inch, view.millimetre,
          view.plot, view.pagesAcross, view.pagesDown);
}

template <class Io>
void lay(Io& io, Ref<Io, IdfArc> arc)
{
    words(io, 0, arc.from, arc.to, arc.centre, arc.anticlockwise, arc.colour, arc.width);
}

template <class Io>
void lay(Io& io, Ref<Io, IdfCircle> circle)
{
    words(io, 0, circle.centre, circle.radius, circle.colour, circle.width, circle.filled);
}

template <class Io>
void lay(Io& io, Ref<Io, IdfShape> shape)
{
    words(io, 0, shape.closed, shape.fill, shape.crossed, shape.firstHatch, shape.secondHatch, shape.colour,
          shape.width);
    table(io, 44, 12, shape.points, [&](std::size_t at, auto& point) { words(io, at, point); });
}

template <class Io>
void lay(Io& io, Ref<Io, IdfPad> pad)
{
    words(io, 0, pad.centre, pad.symbol, pad.size, pad.size2, pad.size3, pad.rotation, pad.filled, pad.colour);
}

template <class Io>
void lay(Io& io, Ref<Io, IdfSemicircle> half)
{
    words(io, 0, half.from, half.to, half.anticlockwise, half.colour, half.width);
}

template <class Io>
void lay(Io& io, Ref<Io, IdfText> text)
{
    words(io, 0, text.origin, text.angle, text.mirrored, text.height, text.width, text.lineWidth, text.colour);
    io.lastText(32, text.text);
}

template <class Io>
void lay(Io& io, Ref<Io, IdfFont> font)
{
    words(io, 0, font.interLineSpace, font.barredTextAllowed, font.barOffset);
}

template <class Io>
void lay(Io& io, Ref<Io, IdfDrill> drill)
{
    words(io, 0, drill.position, drill.size);
    io.reach(16);
}

template <class Io>
void lay(Io& io, Ref<Io, IdfDesignInfo> info)
{
    io.text(0, designNameRoom, info.fileName);
    words(io, 20, info.thermalRelief, info.isolationGap, info.recordCount);
    io.text(32, titleRoom, info.title);
}

template <class Io>
void lay(Io& io, Ref<Io, WindowsPrinter> device)
{
    io.text(0, pathRoom, device.printer.device);
    io.text(261, pathRoom, device.printer.driver);
    io.text(522, pathRoom, device.printer.port);
    words(io, 784, device.useBlack, device.monochrome);
    words(io, 796, device.printer.mode);
}

template <class Io>
void layNames(Io& io, Ref<Io, DescribedDevice> device)
{
    io.text(4, pathRoom, device.machine);
    io.text(265, pathRoom, device.descriptionFile);
}

template <class Io>
void layConnection(Io& io, Ref<Io, Plotter> plotter)
{
    layNames(io, plotter);
    words(io, 528, plotter.output);
    io.text(532, pathRoom, plotter.port);
}

template <class Io>
void lay(Io& io, Ref<Io, PenPlotter> plotter)
{
    layConnection(io, plotter);
    words(io, 796, plotter.language, plotter.hardwareFill, plotter.hardwareArcs, plotter.oneColour, plotter.baudFlag,
          plotter.incremental, plotter.metric, plotter.code, plotter.multiplier, plotter.divisor, plotter.area,
          plotter.highestPen, plotter.lastPlot, plotter.velocity);
    table(io, 864, 12, plotter.pens, [&](std::size_t at, auto& pen) { words(io, at, pen); });
}

template <class Io>
void lay(Io& io, Ref<Io, PhotoPlotter> plotter)
{
    layConnection(io, plotter);
    io.text(793, pathRoom, plotter.outputFile);
    words(io, 1056, plotter.integerDigits, plotter.decimalDigits, plotter.initialCode, plotter.zeros,
          plotter.repeatCoordinates, plotter.gCodes);
    io.text(1080, wordSize, plotter.endOfBlock);
    words(io, 1084, plotter.incremental, plotter.metric, plotter.code);
    io.text(1096, wordSize, plotter.parameterMark);
    words(io, 1100, plotter.lineEnds, plotter.baudFlag, plotter.stopBits);
    io.text(1112, wordSize, plotter.terminator);
    words(io, 1116, plotter.area);
    table(io, 1132, 24, plotter.apertures, [&](std::size_t at, auto& aperture) { words(io, at, aperture); });
}

template <class Io>
void lay(Io& io, Ref<Io, NcDrill> drill)
{
    layNames(io, drill);
    words(io, 528, drill.preDrill);
    io.text(532, pathRoom, drill.preDrillFile);
    words(io, 796, drill.postDrill);
    io.text(800, pathRoom, drill.postDrillFile);
    words(io, 1064, drill.blockLength);
    io.text(1068, codeRoom, drill.terminator);
    words(io, 1088, drill.highestTool);
    io.text(1092, codeRoom, drill.incrementalText);
    io.text(1112, codeRoom, drill.header);
    words(io, 1132, drill.runout, drill.runoutLength, drill.runoutCharacter, drill.integerDigits, drill.decimalDigits,
          drill.zeros, drill.repeatCoordinates, drill.xFirst);
    io.text(1164, 8, drill.rewindStop);
    words(io, 1172, drill.offsetBeforeCode);
    io.text(1176, codeRoom, drill.afterTool);
    io.text(1196, codeRoom, drill.reloadTool);
    words(io, 1216, drill.holeBeforeTool, drill.carriageReturn);
    io.text(1224, codeRoom, drill.afterReload);
    words(io, 1244, drill.startAfterOffset, drill.incrementalOffsets);
    io.text(1252, codeRoom, drill.repeatLabel);
    io.text(1272, codeRoom, drill.repeatStart);
    io.text(1292, codeRoom, drill.repeatOffset);
    io.text(1312, codeRoom, drill.repeatFinish);
    io.text(1332, 8, drill.endOfBlock);
    words(io, 1340, drill.endLastOffset);
    io.text(1344, 5, drill.endOfToolFile);
    io.text(1349, 7, drill.endOfTape);
    words(io, 1356, drill.manualToolChange, drill.code, drill.metricCoordinates, drill.metricDrills, drill.incremental,
          drill.spaces, drill.repeat.eachTool, drill.repeat.on, drill.repeat.columns, drill.repeat.rows,
          drill.repeat.xStep, drill.repeat.yStep, drill.area, drill.toolsFromTable);
    table(io, 1424, 32, drill.tools, [&](std::size_t at, auto& tool) {
        words(io, at, tool.number, tool.size);
        io.text(at + 8, 24, tool.text);
    });
}

template <class Io>
void lay(Io& io, Ref<Io, DxfDevice> device)
{
    layNames(io, device);
    io.text(526, pathRoom, device.outputFile);
    io.text(787, pathRoom, device.headerFile);
    words(io, 1048, device.code, device.lightBackground);
    table(io, 1056, 8, device.colours, [&](std::size_t at, auto& colour) { words(io, at, colour); });
}

} // namespace torvane::tamblo::layout
