// The intermediate drawing file: all that a run is to put out, as a sequence of records. The front end writes it, and
// the back ends read nothing else. One is open at a time.
#pragma once

#include "database/stromel/record_geometry.hpp"
#include "geometry/geometry/geometry.hpp"
#include "output/tamblo/devices.hpp"

#include <span>
#include <variant>

namespace torvane::tamblo {

struct IdfLine {
    DsPoint from;
    DsPoint to;
    Rgb colour = rgbBlack;
    Length width = 0;
};

struct IdfView {
    DsRect bounds;
    DsPoint origin; ///< Where the centre of the bounds lands on the device.
    Ratio scale;
    Angle rotation = 0;
    bool mirrored = false;
    Length inch = unitsPerInch;
    Length millimetre = unitsPerMm;
    bool plot = true; ///< False for a print.
    int pagesAcross = 1;
    int pagesDown = 1;
};

struct IdfArc {
    DsPoint from;
    DsPoint to;
    DsPoint centre;
    bool anticlockwise = false;
    Rgb colour = rgbBlack;
    Length width = 0;
};

struct IdfCircle {
    DsPoint centre;
    Length radius = 0;
    Rgb colour = rgbBlack;
    Length width = 0;
    bool filled = false;
};

enum class IdfFill : std::int32_t { Outline = 0, Hatched = 1, Solid = 2 };

struct IdfHatch {
    Angle angle = 0;
    Length width = 0;
    Length spacing = 0;
};

struct IdfShape {
    bool closed = false;
    IdfFill fill = IdfFill::Outline;
    bool crossed = false; ///< The second hatch counts too.
    IdfHatch firstHatch;
    IdfHatch secondHatch;
    Rgb colour = rgbBlack;
    Length width = 0;
    std::vector<SbPoint> points;
};

struct IdfPad {
    DsPoint centre;
    PlotSymbol symbol = PlotSymbol::Circle;
    Length size = 0;
    Length size2 = 0; ///< The pad code's two lengths.
    Length size3 = 0;
    Angle rotation = 0;
    bool filled = false;
    Rgb colour = rgbBlack;
};

struct IdfSemicircle {
    DsPoint from;
    DsPoint to;
    bool anticlockwise = false;
    Rgb colour = rgbBlack;
    Length width = 0;
};

struct IdfText {
    DsPoint origin;
    Angle angle = 0;
    bool mirrored = false;
    Length height = 0;
    Length width = 0; ///< Of a character.
    Length lineWidth = 0;
    Rgb colour = rgbBlack;
    std::string text;
};

using IdfFont = FontSettings;

struct IdfDrill {
    DsPoint position;
    Length size = 0;
};

struct IdfDesignInfo {
    std::string fileName;
    Length thermalRelief = 0;
    Length isolationGap = 0;
    int recordCount = 0; ///< This one included.
    std::string title;
};

/// A record's kind in the file is its place in this list.
using IdfRecord = std::variant<WindowsPrinter, IdfLine, IdfView, IdfArc, IdfCircle, IdfShape, IdfPad, IdfSemicircle,
                               IdfText, IdfFont, IdfDrill, NcDrill, PenPlotter, PhotoPlotter, IdfDesignInfo, DxfDevice>;

inline constexpr int anyIdfKind = -1;

template <class Record>
int idfKindOf()
{
    return static_cast<int>(IdfRecord{std::in_place_type<Record>}.index());
}

/// Without a name, opening for writing makes up a temporary one.
void idfSetFileName(std::string_view path);
bool idfOpenFileWrite();
/// Fails with `badFormat` for anything but a drawing file.
bool idfOpenFileRead();
/// Fails when anything written did not reach the file; a success leaves the last error alone.
bool idfCloseFile();

// Reading

/// Hands over, from the start of the open file, every record of a kind. A false from the routine ends the pass, which
/// then fails and leaves the last error as the routine left it.
bool idfEnumFile(int kind, Callback<bool(const IdfRecord&)> take);

/// The first record of a type; fails with `invalidData` when there is none.
template <class Record>
std::optional<Record> idfFindRecord()
{
    std::optional<Record> found;
    const auto capture = [&](const IdfRecord& record) {
        found = std::get<Record>(record);
        return false;
    };
    if (idfEnumFile(idfKindOf<Record>(), capture))
        setLastError(SystemError::invalidData);
    return found;
}

/// A figure of the record's points, for the shape routines.
Shape idfShapeToDsShape(const IdfShape& record);

// Writing. `colour` is an index of the current design's palette.

bool idfWriteLine(DsPoint from, DsPoint to, int colour, Length width);
bool idfWriteArc(DsPoint from, DsPoint to, DsPoint centre, PointKind kind, int colour, Length width);
bool idfWriteCircle(DsPoint centre, Length radius, int colour, Length width, bool filled);
bool idfWriteShape(std::span<const SbPoint> points, bool closed, Fill fill, const Crosshatch& hatch, int colour,
                   Length width);
/// The colour takes the place of the record's own, as in `idfWriteText`.
bool idfWritePad(IdfPad pad, int colour);
bool idfWriteSemi(DsPoint from, DsPoint to, PointKind kind, int colour, Length width);
bool idfWriteText(IdfText text, int colour);
bool idfWriteFont(const IdfFont& font);
bool idfWriteDrill(DsPoint position, Length size);
bool idfWriteView(const IdfView& view);
/// Cuts the two texts to fit.
bool idfWriteDesignInfo(std::string_view fileName, std::string_view title, Length isolationGap, Length thermalRelief);

// A description with a text that is too long for its record is refused with `invalidName`.

bool idfWriteWindowsDevice(const WindowsPrinter& device);
bool idfWritePenPlotterDevice(const PenPlotter& device);
bool idfWritePhotoPlotterDevice(const PhotoPlotter& device);
bool idfWriteNcDrillDevice(const NcDrill& device);
bool idfWriteDXFDevice(const DxfDevice& device);

} // namespace torvane::tamblo
