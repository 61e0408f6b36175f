// Writes Gerber blocks, leaving out what the plotter remembers.
#include "output/lumvet/gerber.hpp"

namespace torvane::lumvet {

using namespace plotting;
using namespace tamblo;

namespace {

// Turns positions into Gerber blocks. `moveTo`, `drawTo` and `flashAt` all go through `operate`,
// which places the point and writes only the words that differ from what the plotter still holds.
// The members mirror the plotter's state, so blocks that change it must go through this class.
// `begin` comes first and `end` last, with `select` ahead of the strokes and flashes that use its
// aperture.
constexpr std::string_view drawCode = "D01";
constexpr std::string_view moveCode = "D02";
constexpr std::string_view flashCode = "D03";

NumberFormat formatOf(const PhotoPlotter& device)
{
    return {device.metric, device.integerDigits, device.decimalDigits, device.zeros, device.incremental};
}

} // namespace

GerberWriter::GerberWriter(MachineFile& file, const PhotoPlotter& plotter, const IdfView& placement)
    : out(file), device(plotter), view(transformOf(placement)), x{{"X", formatOf(plotter)}}, y{{"Y", formatOf(plotter)}}
{
}

void GerberWriter::endBlock()
{
    out << device.endOfBlock << (device.lineEnds ? "\r\n" : "");
}

void GerberWriter::begin()
{
    constexpr std::array characterCodes{"AS", "EB", "EI", "IS"};
    constexpr std::array zeroModes{"L", "T", "N"};
    if (!device.initialCode)
        return;
    out << device.parameterMark << "MO " << (device.metric ? "MM" : "IN");
    endBlock();
    // The arrays are indexed by the enum's value, so their order must follow the enum's; `at`
    // throws on a value beyond them.
    out << "IC " << characterCodes.at(static_cast<std::size_t>(device.code));
    endBlock();
    out << "FS " << zeroModes.at(static_cast<std::size_t>(device.zeros)) << (device.incremental ? "A" : "N");
    for (const char* axis : {"X", "Y"})
        out << axis << device.integerDigits << "." << device.decimalDigits;
    endBlock();
    out << device.parameterMark;
}

void GerberWriter::end()
{
    out << device.terminator;
    endBlock();
}

void GerberWriter::select(int dCode)
{
    if (std::exchange(aperture, dCode) == dCode)
        return;
    out << "D" << dCode;
    endBlock();
    // The first block after a change of aperture must name its operation again.
    standingOperation = {};
}

void GerberWriter::writeWord(Axis& axis, Length value)
{
    // The exchange stands first so that `last` is updated even when the device settings force the
    // word out.
    if (std::exchange(axis.last, value) != value || device.incremental || device.repeatCoordinates)
        axis.words.write(out, value);
}

void GerberWriter::operate(DsPoint point, std::string_view operation)
{
    position = point;
    const DsPoint placed = view.placed(point);
    writeWord(x, placed.x);
    writeWord(y, placed.y);
    // A second draw in a row omits D01, but D03 is written for each flash.
    if (std::exchange(standingOperation, operation) != operation || operation == flashCode)
        out << operation;
    endBlock();
}

void GerberWriter::moveTo(DsPoint point)
{
    // Without a position yet, the first move is always written.
    if (position != point)
        operate(point, moveCode);
}

void GerberWriter::drawTo(DsPoint point)
{
    operate(point, drawCode);
}

void GerberWriter::flashAt(DsPoint point)
{
    operate(point, flashCode);
}

} // namespace torvane::lumvet
