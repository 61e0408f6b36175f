// Fills the selections from the profile and the device descriptions, and saves them again.
#include "output/morvik/driver.hpp"
#include "platform/palmor/palmor.hpp"

namespace torvane::morvik {
namespace {

constexpr std::string_view runSection = "Morvikess";
/// By `Device`; also the values of the Device key.
constexpr std::string_view deviceSections[] = {"Windows", "PenPlot", "PhotoPlot", "NCdrill", "DXF"};
constexpr Length usualGap = 15_thou;

std::string_view sectionOf(Device device)
{
    return deviceSections[static_cast<int>(device)];
}

/// Carries the keys of a section in one direction, so that one list of keys serves both loading and saving.
struct Keys {
    bool saving;
    std::string_view section;

    // The limits and the fallback count in loading alone; a save writes the value as it stands.
    // The casts let enumerations, flags and lengths share this path.
    template <class Value>
    void number(std::string_view key, Value& value, int lowest, int highest, int fallback) const
    {
        if (saving)
            putTorvaneProfileIntWithSection(section, key, static_cast<int>(value));
        else
            value = static_cast<Value>(getTorvaneProfileIntWithSection(section, key, fallback, lowest, highest));
    }

    /// A missing key leaves the value.
    template <class Value>
    void number(std::string_view key, Value& value, int lowest, int highest) const
    {
        number(key, value, lowest, highest, static_cast<int>(value));
    }

    // Unlike the shorter `number`, a missing key gives the fallback here, whatever the value was
    // before.
    void flag(std::string_view key, bool& value, bool fallback) const { number(key, value, 0, 1, fallback); }

    /// A shipped path that has not changed stays out of the user's profile, and so moves with the program.
    void text(std::string_view key, std::string& value) const
    {
        const std::string present = getTorvaneProfileStringWithSection(section, key);
        if (!saving)
            value = present;
        else if (value != present)
            putTorvaneProfileStringWithSection(section, key, value);
    }

    /// Saves this text, or gives the profile's.
    std::string exchange(std::string_view key, std::string value) const
    {
        // For settings kept as text: the caller composes the text from its field and parses what
        // comes back. In saving that is the same text, so one expression serves both directions.
        text(key, value);
        return value;
    }
};

/// What a kind of run fixes for itself: a spool file always goes to the port, and a drill tape is made at 1:1. A fixed
/// setting is the run's own, as is a device that only stands in for the chosen one: it is neither taken from the
/// profile nor saved there, and the user's choice stays as it was.
struct Fixed {
    bool output = false;
    bool scale = false;
};

Fixed fixedBy(RunType runType)
{
    return {.output = runType == RunType::OutputSpool, .scale = runType == RunType::NcDrill};
}

void carryPlotter(const Keys& keys, Plotter& plotter, RunType runType)
{
    keys.text("Port", plotter.port);
    // Without this return, a save would write the port that `loadDevice` forced on the plotter
    // over the user's own Output.
    if (fixedBy(runType).output)
        return;
    const std::string output = keys.exchange("Output", plotter.output == OutputTo::port          ? "Port"
                                                       : plotter.output == OutputTo::portAndFile ? "Port & File"
                                                                                                 : "File");
    // Text that matches neither name, such as an empty one, means a file.
    plotter.output = equalsIgnoringCase(output, "Port")          ? OutputTo::port
                     : equalsIgnoringCase(output, "Port & File") ? OutputTo::portAndFile
                                                                 : OutputTo::file;
}

// A key that the profile lacks keeps the value the description already has. The counts may be 0,
// which gives a panel without further boards.
void carryNcDrill(const Keys& keys, NcDrill& drill)
{
    constexpr int mostRepeats = 100;
    keys.number("PreDrill", drill.preDrill, 0, 1);
    keys.text("PreDrillName", drill.preDrillFile);
    keys.number("PostDrill", drill.postDrill, 0, 1);
    keys.text("PostDrillName", drill.postDrillFile);
    keys.number("StepAndRepeat", drill.repeat.on, 0, 1);
    keys.number("EachTool", drill.repeat.eachTool, 0, 1);
    keys.number("XCount", drill.repeat.columns, 0, mostRepeats);
    keys.number("YCount", drill.repeat.rows, 0, mostRepeats);
    keys.number("XStep", drill.repeat.xStep, 0, maxCoordinate);
    keys.number("YStep", drill.repeat.yStep, 0, maxCoordinate);
}

// The description of the current device must exist, because its fields are reached without a test;
// `loadDevice` makes it first. The device's own section holds what belongs to it alone, and the
// shared one holds the spool file and the drill settings.
void carryDeviceKeys(bool saving, PPselections& selections)
{
    const Keys own{saving, sectionOf(selections.device)};
    const Keys shared{saving, runSection};
    if (DescribedDevice* description = describedDeviceOf(selections))
        own.text("File", description->descriptionFile);
    if (Plotter* plotter = plotterOf(selections)) {
        carryPlotter(own, *plotter, selections.runType);
        shared.text("InputSpool", selections.spoolFile);
    }
    switch (selections.device) {
    case Device::Printer:
        own.flag("UseBlack", selections.printer->useBlack, false);
        own.number("PagesX", selections.pagesAcross, 1, mostPages, 1);
        own.number("PagesY", selections.pagesDown, 1, mostPages, 1);
        break;
    case Device::PenPlotter: own.flag("LastPlot", selections.penPlotter->lastPlot, true); break;
    case Device::PhotoPlotter: break;
    case Device::NcDrill: carryNcDrill(shared, *selections.ncDrill); break;
    case Device::Dxf: own.text("Header", selections.dxf->headerFile); break;
    }
}

void carryLetters(const Keys& keys, DrillLettering& letters)
{
    for (int index = 0; index < drillLetterCount; ++index)
        keys.number(tsprintfNT("DrillLetter%d", index), letters.sizes[index], 0, largestLetter);
    keys.number("dlHeight", letters.height, 0, largestLetter);
    keys.number("dlWidth", letters.width, 0, largestLetter);
    keys.number("dlLineWidth", letters.lineWidth, 0, largestGap);
    keys.number("dlOffset", letters.offset, 0, largestLetter);
    keys.number("dlAngle", letters.angle, 0, fullTurn);
    keys.flag("dlMirror", letters.mirrored, false);
}

void carryPlacement(const Keys& keys, PPselections& run)
{
    keys.number("PlacementType", run.placement, 0, static_cast<int>(PlacementType::Reference));
    const std::string origin = keys.exchange("Origin", tsprintfNT("%d,%d", run.origin.x, run.origin.y));
    const auto halves = splitAt(origin, ',');
    // A half that is missing or not a number becomes 0, and one out of range goes to the nearest
    // limit. So "1200,x" gives (1200, 0).
    const auto half = [&](std::size_t index) {
        const int value = index < halves.size() ? parseInteger(halves[index]).value_or(0) : 0;
        return std::clamp(value, -maxCoordinate, maxCoordinate);
    };
    run.origin = {half(0), half(1)};
    keys.flag("AutoPosition", run.autoPosition, false);
    // A drill run resets the scale, in saving too, and leaves the AutoScale and Scale keys alone.
    if (fixedBy(run.runType).scale) {
        run.autoScale = false;
        run.scale = {};
    } else {
        keys.flag("AutoScale", run.autoScale, false);
        const auto scale =
            decomposeScaleString(keys.exchange("Scale", composeScaleString({run.scale.mul, run.scale.div})));
        // A ratio with a zero or negative part is refused, so a scale taken from text has a
        // divisor above 0. Text that cannot be read gives the default ratio as well.
        const bool usable = scale && scale->numerator > 0 && scale->denominator > 0;
        run.scale = usable ? Ratio{scale->numerator, scale->denominator} : Ratio{};
    }
    keys.number("Rotation", run.rotation, 0, fullTurn);
    keys.flag("Mirrored", run.mirrored, false);
}

void carryRunKeys(bool saving, PPselections& run)
{
    const Keys keys{saving, runSection};
    carryLetters(keys, run.letters);
    keys.number("DrillSymbol", run.drillSymbol, 0, largestDrillSymbol);
    // The layer pair is stored by its name, not its code. A name that is not found gives the
    // through pair.
    const Code pair = findAssName(AssignmentKind::LayerPair, keys.exchange("LPC", getAssLpcName(run.layerPair)));
    run.layerPair = pair != none ? pair : throughLayerPair;
    keys.flag("EquivalentLPCs", run.equivalentPairs, false);
    keys.flag("FillIsolated", run.fillIsolated, false);
    keys.number("IsolationGap", run.isolationGap, 0, largestGap);
    keys.number("ThermalRelief", run.thermalRelief, 0, largestGap);
    // Uses `number` rather than `flag`, so a missing key leaves the value, which
    // `initPPselections` first sets to true.
    keys.number("Negative", run.negative, 0, 1);
    keys.number("PadAdjustment", run.padAdjustment, smallestAdjustment, largestGap);
    keys.flag("TrueShapePads", run.trueShapePads, true);
    carryPlacement(keys, run);
    keys.flag("Plated", run.plated, true);
}

/// The device that the user chose for plots, or the printer for a print.
Device chosenDevice(bool plot)
{
    const std::string key = plot ? getTorvaneProfileStringWithSection(runSection, "Device") : std::string{};
    Device device = Device::Printer;
    // The NC drill is left out, as `deviceFor` picks it by the run type. A name not listed here,
    // or the empty key of a print, leaves the printer.
    for (const Device named : {Device::PenPlotter, Device::PhotoPlotter, Device::Dxf})
        if (equalsIgnoringCase(key, sectionOf(named)))
            device = named;
    return device;
}

/// A check plot is drawn with pens, and a spool file goes to a plotter: the pen plotter stands in for the rest.
Device deviceFor(RunType runType, Device chosen)
{
    if (runType == RunType::NcDrill)
        return Device::NcDrill;
    // The comparison depends on the chosen device. With a photo plotter, a check plot goes to the
    // pen plotter, while a spool file stays with the photo plotter. With a printer or DXF, a spool
    // file goes to the pen plotter, while a check plot stays with the chosen device.
    if (runType == (chosen == Device::PhotoPlotter ? RunType::CheckPlot : RunType::OutputSpool))
        return Device::PenPlotter;
    return chosen;
}

/// True when the chosen device had no description yet.
bool makeDescription(PPselections& selections)
{
    const auto make = [](auto& description) { return !description && (description.emplace(), true); };
    switch (selections.device) {
    case Device::Printer: return make(selections.printer);
    case Device::PenPlotter: return make(selections.penPlotter);
    case Device::PhotoPlotter: return make(selections.photoPlotter);
    case Device::NcDrill: return make(selections.ncDrill);
    case Device::Dxf: return make(selections.dxf);
    }
    return false;
}

// The printer's description must exist already. If no printer can be described, the name becomes
// empty, while the port and the area keep their former values.
void takeOverPrinter(PPselections& selections)
{
    const PrinterChoice* choice = printerDefaults(selections.plot);
    const auto facts = choice ? describePrinter(*choice) : std::nullopt;
    // Neither file nor port: the run ends with the back end, and nothing is sent afterwards.
    selections.output = 0;
    selections.deviceName = facts ? choice->device : std::string{};
    if (!facts)
        return;
    selections.port = choice->port;
    selections.deviceArea = {0, 0, facts->printableMm.width * unitsPerMm, facts->printableMm.height * unitsPerMm};
    selections.printer->printer = *choice;
    selections.printer->monochrome = !isWindowsNT() && !facts->colour;
}

} // namespace

void takeOverDevice(PPselections& selections)
{
    if (selections.device == Device::Printer)
        return takeOverPrinter(selections);
    selections.deviceName = describedDeviceOf(selections)->machine;
    selections.output = OutputTo::file;
    if (const Plotter* plotter = plotterOf(selections)) {
        selections.output = plotter->output;
        selections.port = plotter->port;
        selections.deviceArea = plotter->area;
    } else if (selections.device == Device::NcDrill) {
        selections.deviceArea = selections.ncDrill->area;
    }
}

// The device is set first because the helpers go by it. Profile, description file, fixed output
// and takeover then follow in that order, as each may change what the next one uses.
void loadDevice(PPselections& selections, Device device)
{
    const CursorScope hourglass;
    selections.device = device;
    selections.standIn = false;
    // The device's keys are read when its description is first made. Coming back to a device later
    // keeps what has been changed in it since.
    if (makeDescription(selections)) {
        carryDeviceKeys(false, selections);
        if (device == Device::Dxf)
            selections.outputFile.clear();
    }
    // Comes after the keys, since the File key names the description to read.
    if (device != Device::Printer)
        readdescfile(selections);
    if (device != Device::Printer && device != Device::Dxf)
        selections.pagesAcross = selections.pagesDown = 1;
    // Must precede `takeOverDevice`, which copies the plotter's output to the selections.
    if (Plotter* plotter = plotterOf(selections); plotter && fixedBy(selections.runType).output)
        plotter->output = OutputTo::port;
    takeOverDevice(selections);
}

// The selections live on between runs: the defaults are given once, but the run's keys are read
// again at each call.
void initPPselections(std::optional<PPselections>& selections, RunType runType, bool plot)
{
    if (!selections)
        selections = PPselections{.outputFile = nameAfterDesign("SPL"),
                                  .isolationGap = usualGap,
                                  .negative = true,
                                  .thermalRelief = usualGap};
    // Set before anything is loaded, as the fixed settings are worked out from it.
    selections->runType = runType;
    selections->plot = plot;
    const Device chosen = chosenDevice(plot);
    loadDevice(*selections, deviceFor(runType, chosen));
    // Has to follow `loadDevice`, which clears it. A check plot with the photo plotter chosen runs
    // on the pen plotter and gives true. A drill run gives false, though its device is not the
    // chosen one.
    selections->standIn = runType != RunType::NcDrill && selections->device != chosen;
    carryRunKeys(false, *selections);
}

// The selections are not const because saving runs through the same code as loading, which assigns
// the parsed text back to the fields.
void saveSettings(PPselections& selections)
{
    if (selections.device != Device::NcDrill && !selections.standIn)
        putTorvaneProfileStringWithSection(runSection, "Device", sectionOf(selections.device));
    carryDeviceKeys(true, selections);
    carryRunKeys(true, selections);
}

} // namespace torvane::morvik
