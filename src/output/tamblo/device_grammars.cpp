// The keywords and tables of each kind of device, in the order in which a description file must give them.
#include "output/tamblo/description_reader.hpp"

#include <algorithm>

namespace torvane::tamblo {
namespace {

using enum PlotSymbol;

// Reads what follows TYP into a pen plotter, a photoplotter, an NC drill or a DXF device, with one
// function for each. The order of the statements is the grammar: key refuses a line that begins
// with another keyword, so moving a statement changes which files are accepted. The format decides
// which keywords are asked for and which fields get a fixed value instead. Tables come last, since
// those without a count run to the end of the file. Fields are set as they are read, so a refusal
// leaves the earlier ones changed.
constexpr TokenRow useTokens[] = {{0, "D"}, {1, "F"}, {2, "B"}};
constexpr TokenRow runoutTokens[] = {{Runout::neither, "NONE"}, {Runout::neither, "NON"}, {Runout::start, "START"},
                                     {Runout::start, "STA"},    {Runout::end, "END"},     {Runout::both, "BOTH"},
                                     {Runout::both, "BOT"}};
constexpr TokenRow manualTokens[] = {{0, "AUTOMATIC"}, {0, "AUTO"}, {0, "AUT"}, {1, "MANUAL"}, {1, "MAN"}};
constexpr TokenRow tableTokens[] = {{0, "GENERATE"}, {0, "GEN"}, {1, "TABLE"}, {1, "TAB"}};
// Both rows give 0: the word is still checked, but xFirst comes out false for either.
constexpr TokenRow axisTokens[] = {{0, "X"}, {0, "Y"}};
constexpr TokenRow lightTokens[] = {{0, "DARK"}, {0, "DAR"}, {1, "LIGHT"}, {1, "LIG"}};

/// By their digits in format 1.
constexpr PlotSymbol numberedShapes[] = {Finger, Circle, Square, Annulus, Diamond, Octagon, Rectangle, Bullet};
// Shapes in this list get a second size, and those in roundShapes get no rotation. A shape in
// neither, such as Square, gets a rotation only.
constexpr PlotSymbol longShapes[] = {Bullet,       Finger,    Rectangle, PwrBullet,   PwrFinger,
                                     PwrRectangle, IsoBullet, IsoFinger, IsoRectangle};
constexpr PlotSymbol roundShapes[] = {Annulus, Circle, PwrCircle, IsoCircle};

constexpr int longestCode = 19;

bool isAmong(PlotSymbol symbol, std::span<const PlotSymbol> symbols)
{
    return std::ranges::count(symbols, symbol) != 0;
}

PlotSymbol readShape(DescriptionReader& in)
{
    // The digit is an index into the table, so its order must stay: 3 is Annulus, 7 is Bullet, and
    // 8 is refused.
    if (in.format == 1)
        return numberedShapes[in.integer(0, std::size(numberedShapes) - 1)];
    const auto symbol = findPhotoPlotterSymbol(in.text(longestCode));
    if (!symbol)
        in.refuse();
    return *symbol;
}

Aperture readAperture(DescriptionReader& in)
{
    // Braces read from left to right: D code, shape, use, size. Rotation and second size stay at
    // none unless they are set below.
    Aperture aperture{in.integer(1, 999), readShape(in), ApertureUse{in.token(useTokens)}, in.coordinate()};
    const bool isLong = isAmong(aperture.symbol, longShapes);
    if (!isAmong(aperture.symbol, roundShapes)) {
        // Format 1 gives long shapes a count of quarter turns, so 2 is half a turn; other shapes
        // have no such word and get 0. Later formats take an optional angle for both.
        if (in.format == 1)
            aperture.rotation = isLong ? in.integer(0, 3) * quarterTurn : 0;
        else
            aperture.rotation = in.hasValue() ? in.angle() : 0;
    }
    // The rotation has been taken by now, so from format 2 on a line can give this length only
    // after an angle.
    if (isLong)
        aperture.secondSize = in.hasValue() ? in.coordinate() : 0;
    // An annulus has no rotation, so its hole follows the size directly.
    if (aperture.symbol == Annulus)
        aperture.secondSize = in.format > 1 && in.hasValue() ? in.coordinate() : standardAnnulusHole;
    // A diamond is kept as a square turned by a further half of a quarter turn: an angle of 10
    // degrees becomes 55. No Diamond leaves this function.
    if (aperture.symbol == Diamond) {
        aperture.symbol = Square;
        aperture.rotation += quarterTurn / 2;
    }
    return aperture;
}

// Reads the lines between SPA and AXI, which must all be there. BLO and CRO belong to format 1
// alone; later formats get 0 and false without a line being read.
void readTapeTexts(DescriptionReader& in, NcDrill& drill)
{
    drill.header = in.key("HEA").text(longestCode);
    drill.runout = in.key("RUN").token(runoutTokens);
    drill.runoutLength = in.key("RLE").integer(0, 127);
    drill.runoutCharacter = in.key("RCO").integer(0, 255);
    drill.rewindStop = in.key("RWS").bytes(4);
    drill.terminator = in.key("TER").text(longestCode);
    drill.afterTool = in.key("CBS").text(longestCode);
    drill.holeBeforeTool = in.key("BEF").yes();
    drill.reloadTool = in.key("TOO").text(longestCode);
    drill.afterReload = in.key("RES").text(longestCode);
    drill.offsetBeforeCode = in.key("SRB").yes();
    drill.repeatStart = in.key("SRS").text(longestCode);
    drill.startAfterOffset = in.key("SRA").yes();
    drill.repeatOffset = in.key("SRO").text(longestCode);
    drill.incrementalOffsets = in.key("SRI").yes();
    drill.repeatFinish = in.key("SRF").text(longestCode);
    drill.endLastOffset = in.key("SRE").yes();
    drill.repeatLabel = in.key("SRL").text(longestCode);
    drill.blockLength = in.format == 1 ? in.key("BLO").integer(128, 256) : 0;
    drill.endOfBlock = in.key("EOB").bytes(5);
    drill.carriageReturn = in.format == 1 && in.key("CRO").yes();
    drill.endOfToolFile = in.key("STO").bytes(4);
    drill.endOfTape = in.key("LAS").bytes(4);
}

void readTools(DescriptionReader& in, NcDrill& drill)
{
    drill.tools.clear();
    // toolsFromTable is tested first, so that no line is read when the tools are not listed. It
    // and highestTool must be set before this call.
    while (drill.toolsFromTable && in.nextLine()) {
        DrillTool tool{in.integer(0, drill.highestTool), in.integer(0, 512), in.text(21)};
        // Two tools may share a number, but not a size.
        if (std::ranges::count(drill.tools, tool.size, &DrillTool::size) != 0)
            in.refuse();
        drill.tools.push_back(std::move(tool));
    }
}

} // namespace

void readPenPlotter(DescriptionReader& in, PenPlotter& plotter)
{
    plotter.code = in.characterCode();
    plotter.metric = in.key("UNI").metric();
    in.fileUnits();
    // Neither factor can be 0, so the divisor can be divided by.
    plotter.multiplier = in.key("MUL").integer(1, INT16_MAX);
    plotter.divisor = in.key("DIV").integer(1, INT16_MAX);
    plotter.incremental = in.key("COO").incremental();
    plotter.area = in.area();
    plotter.highestPen = in.key("PEN").integer(1, 255);
    // A missing line means false; yes is called only once the keyword has been found.
    plotter.hardwareFill = in.optionalKey("HWF") && in.yes();
    plotter.hardwareArcs = in.optionalKey("HWA") && in.yes();
    plotter.pens.clear();
    if (in.format == 1) {
        plotter.baudFlag = in.key("BAU").baud();
        in.skipLineSettings(true);
        // Format 1 has no pen table, so pens 1 to 4 are made here, in black, red, green and blue,
        // each 5 thou wide.
        for (const Rgb colour : {rgbBlack, rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255)})
            plotter.pens.push_back({static_cast<int>(plotter.pens.size()) + 1, 5_thou, colour});
    } else {
        while (in.nextLine()) {
            const int number = in.integer(1, plotter.highestPen);
            // The colour stands before the width on the line but after it in PlotterPen, so it
            // must be read before the braces take the width.
            const Rgb colour = in.colour();
            plotter.pens.push_back({number, in.coordinate(), colour});
        }
    }
    // The language follows from MAC, which readDescription stored before it called this grammar.
    if (!plotter.machine.starts_with("HP") && !plotter.machine.starts_with("HO"))
        in.refuse();
    plotter.language = plotter.machine.starts_with("HP") ? PlotterLanguage::Hpgl : PlotterLanguage::Houston;
}

void readPhotoPlotter(DescriptionReader& in, PhotoPlotter& plotter)
{
    plotter.code = in.characterCode();
    plotter.metric = in.key("UNI").metric();
    in.fileUnits();
    plotter.incremental = in.key("COO").incremental();
    plotter.integerDigits = in.key("PRE").integer(0, 5);
    plotter.decimalDigits = in.key("SUC").integer(1, 5);
    plotter.zeros = in.key("ZER").zeros();
    plotter.repeatCoordinates = in.key("REP").included();
    plotter.gCodes = in.key("GCO").included();
    plotter.initialCode = in.key("INI").included();
    // A single 0 gives an empty string, because bytes cuts at the first zero; the same holds for
    // END.
    plotter.parameterMark = in.key("PAR").bytes(1);
    plotter.endOfBlock = in.key("END").bytes(1);
    plotter.lineEnds = in.key("CRL").included();
    plotter.terminator = in.key("TER").text(3);
    // Later formats leave baudFlag and stopBits as they were.
    if (in.format == 1) {
        plotter.baudFlag = in.key("BAU").baud();
        plotter.stopBits = in.optionalKey("STO") ? in.integer(1, 2) : 1;
        in.skipLineSettings(true);
    }
    plotter.area = in.area();
    plotter.apertures.clear();
    if (in.format > 1) {
        while (in.nextLine())
            plotter.apertures.push_back(readAperture(in));
        return;
    }
    const int count = in.key("SYM").integer(1, 255);
    in.skipLines(3);
    // Here the count rules, not the end of the file: too few lines are refused, and lines beyond
    // the count are not read.
    for (int line = 0; line < count; ++line) {
        if (!in.nextLine())
            in.refuse();
        plotter.apertures.push_back(readAperture(in));
    }
}

void readNcDrill(DescriptionReader& in, NcDrill& drill)
{
    drill.code = in.characterCode();
    drill.metricDrills = in.key("DUN").metric();
    drill.metricCoordinates = in.key("CUN").metric();
    in.fileUnits();
    drill.incremental = in.key("COO").incremental();
    drill.incrementalText = in.key("INC").text(longestCode);
    drill.integerDigits = in.key("PRE").integer(0, 6);
    drill.decimalDigits = in.key("SUC").integer(0, 4);
    drill.zeros = in.key("ZER").zeros();
    drill.repeatCoordinates = in.key("REP").included();
    drill.spaces = in.key("SPA").integer(0, 4);
    readTapeTexts(in, drill);
    drill.xFirst = in.key("AXI").token(axisTokens);
    drill.highestTool = in.key(in.format == 1 ? "#TO" : "NUMTOOLS").integer(1, 32);
    // The word must be a known one, but its value is dropped.
    if (in.format < 3 && in.optionalKey("ALL"))
        in.token(manualTokens);
    drill.area = in.area();
    if (in.format == 1) {
        if (in.optionalKey("BAU"))
            in.baud();
        // BLO and CRO are left out here, as readTapeTexts has already taken them in format 1.
        in.skipLineSettings(false);
        in.skipLines(2);
    }
    drill.manualToolChange = in.format > 1 && in.key("TOOLCHANGE").token(manualTokens);
    // Before format 3 the tools always come from the table. In format 3, GENERATE leaves the list
    // empty.
    drill.toolsFromTable = in.format < 3 || in.key("TOOLALLOC").token(tableTokens);
    readTools(in, drill);
}

void readDxfDevice(DescriptionReader& in, DxfDevice& device)
{
    device.code = in.characterCode();
    // Format 2 has no such line and counts as dark.
    device.lightBackground = in.format > 2 && in.key("BACKGROUND").token(lightTokens);
    device.colours.clear();
    while (in.nextLine())
        device.colours.push_back({in.integer(0, 255), in.colour()});
}

} // namespace torvane::tamblo
