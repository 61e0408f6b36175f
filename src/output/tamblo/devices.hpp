// The descriptions of output devices. A comment in capitals is the field's keyword in a description file.
#pragma once

#include "output/tamblo/utilities.hpp"
#include "platform/gui/printing.hpp"

#include <string>
#include <vector>

namespace torvane::tamblo {

/// Where a plotter's output goes.
namespace OutputTo {
enum : Flags { file = 1, port = 2, portAndFile = port | file };
}

/// What every device that is described by a file has.
struct DescribedDevice {
    std::string machine; ///< MAC; empty when the file could not be read.
    std::string descriptionFile;
    CharacterCode code = CharacterCode::Ascii; ///< COD

    bool operator==(const DescribedDevice&) const = default;
};

/// What pen and photo plotters share.
struct Plotter : DescribedDevice {
    Flags output = 0;
    std::string port;
    int baudFlag = 0;         ///< BAU
    bool incremental = false; ///< COO
    bool metric = false;      ///< UNI
    DsRect area;              ///< XLO, YLO, XHI, YHI

    bool operator==(const Plotter&) const = default;
};

enum class PlotterLanguage : std::int32_t { Hpgl = 0, Houston = 1 };

struct PlotterPen {
    int number = 0;
    Length width = 0;
    Rgb colour = rgbBlack;

    bool operator==(const PlotterPen&) const = default;
};

struct PenPlotter : Plotter {
    PlotterLanguage language = PlotterLanguage::Hpgl;
    bool hardwareFill = false; ///< HWF
    bool hardwareArcs = false; ///< HWA
    bool oneColour = false;    ///< Pens are chosen by width alone.
    int multiplier = 0;        ///< MUL
    int divisor = 0;           ///< DIV
    int highestPen = 0;        ///< PEN
    bool lastPlot = false;     ///< The plotter's end sequence follows the plot.
    int velocity = 0;          ///< 0 leaves the plotter's own.
    std::vector<PlotterPen> pens;

    bool operator==(const PenPlotter&) const = default;
};

/// The letter by which a Houston plotter is told the size of its steps, for its plot file and its port alike.
std::string_view houstonStepLetter(const PenPlotter& plotter);

enum class ApertureUse : std::int32_t { Draw = 0, Flash = 1, Both = 2 };

struct Aperture {
    int dCode = 0;
    PlotSymbol symbol = PlotSymbol::Circle;
    ApertureUse use = ApertureUse::Draw;
    Length size = 0;
    Angle rotation = none; ///< Both are -1 where they do not apply.
    Length secondSize = none;

    bool operator==(const Aperture&) const = default;
};

struct PhotoPlotter : Plotter {
    std::string outputFile;
    int integerDigits = 0;              ///< PRE
    int decimalDigits = 0;              ///< SUC
    bool initialCode = false;           ///< INI
    ZeroMode zeros = ZeroMode::Leading; ///< ZER
    bool repeatCoordinates = false;     ///< REP
    bool gCodes = false;                ///< GCO
    std::string endOfBlock;             ///< END; at most one byte, like the next.
    std::string parameterMark;          ///< PAR
    bool lineEnds = false;              ///< CRL
    int stopBits = 0;                   ///< STO
    std::string terminator;             ///< TER
    std::vector<Aperture> apertures;

    bool operator==(const PhotoPlotter&) const = default;
};

/// The ends of a tape that get a run of blank characters.
namespace Runout {
enum : Flags { neither = 0, start = 1, end = 2, both = start | end };
}

struct DrillTool {
    int number = 0;
    int size = 0; ///< In whole thou or millimetres, as DUN says.
    std::string text;

    bool operator==(const DrillTool&) const = default;
};

/// The user's choices for a panel of several boards.
struct StepAndRepeat {
    bool on = false;
    bool eachTool = false;
    int columns = 0;
    int rows = 0;
    Length xStep = 0;
    Length yStep = 0;

    bool operator==(const StepAndRepeat&) const = default;
};

struct NcDrill : DescribedDevice {
    bool preDrill = false; ///< A file is copied in front of the tape.
    std::string preDrillFile;
    bool postDrill = false; ///< And one behind it.
    std::string postDrillFile;
    StepAndRepeat repeat;

    bool metricDrills = false;          ///< DUN
    bool metricCoordinates = false;     ///< CUN
    bool incremental = false;           ///< COO
    std::string incrementalText;        ///< INC
    int integerDigits = 0;              ///< PRE
    int decimalDigits = 0;              ///< SUC
    ZeroMode zeros = ZeroMode::Leading; ///< ZER
    bool repeatCoordinates = false;     ///< REP
    int spaces = 0;                     ///< SPA
    std::string header;                 ///< HEA
    Flags runout = Runout::neither;     ///< RUN
    int runoutLength = 0;               ///< RLE
    int runoutCharacter = 0;            ///< RCO
    std::string rewindStop;             ///< RWS
    std::string terminator;             ///< TER
    std::string afterTool;              ///< CBS
    bool holeBeforeTool = false;        ///< BEF
    std::string reloadTool;             ///< TOO
    std::string afterReload;            ///< RES
    bool offsetBeforeCode = false;      ///< SRB
    std::string repeatStart;            ///< SRS
    bool startAfterOffset = false;      ///< SRA
    std::string repeatOffset;           ///< SRO
    bool incrementalOffsets = false;    ///< SRI
    std::string repeatFinish;           ///< SRF
    bool endLastOffset = false;         ///< SRE
    std::string repeatLabel;            ///< SRL
    int blockLength = 0;                ///< BLO
    std::string endOfBlock;             ///< EOB
    bool carriageReturn = false;        ///< CRO
    std::string endOfToolFile;          ///< STO
    std::string endOfTape;              ///< LAS
    bool xFirst = false;                ///< AXI; a description file never sets it.
    int highestTool = 0;                ///< NUMTOOLS
    DsRect area;                        ///< XLO, YLO, XHI, YHI
    bool manualToolChange = false;      ///< TOOLCHANGE; each tool gets a file of its own.
    bool toolsFromTable = false;        ///< TOOLALLOC
    std::vector<DrillTool> tools;

    bool operator==(const NcDrill&) const = default;
};

struct DxfColour {
    int number = 0;
    Rgb colour = rgbBlack;

    bool operator==(const DxfColour&) const = default;
};

struct DxfDevice : DescribedDevice {
    std::string outputFile;
    std::string headerFile;
    bool lightBackground = false; ///< BACKGROUND
    std::vector<DxfColour> colours;

    bool operator==(const DxfDevice&) const = default;
};

struct WindowsPrinter {
    PrinterChoice printer;
    bool useBlack = false;
    bool monochrome = false;
};

} // namespace torvane::tamblo
