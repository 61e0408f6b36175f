// Everything that one manufacturing run needs to know, and the reading of description files into it.
#pragma once

#include "geometry/geometry/geometry.hpp"
#include "output/tamblo/devices.hpp"

#include <array>
#include <optional>

namespace torvane::tamblo {

enum class Device { Printer = 0, PenPlotter = 1, PhotoPlotter = 2, NcDrill = 3, Dxf = 4 };
enum class RunType { Artwork = 0, NcDrill = 1, CheckPlot = 2, DrillDrawing = 3, PowerPlane = 4, OutputSpool = 5 };

/// Which point of the plot the user gives the position of.
enum class PlacementType { Corner = 0, Centre = 1, Reference = 2 };

/// How a drill drawing marks its holes.
struct DrillLettering {
    std::array<Length, drillLetterCount> sizes{}; ///< The drill that gets each letter; 0 for none.
    Length offset = 0;
    Angle angle = 0; ///< The direction of the offset.
    bool mirrored = false;
    Length height = 0;
    Length width = 0;
    Length lineWidth = 0;

    bool hasSize() const { return height != 0 && width != 0 && lineWidth != 0; }
};

struct PPselections {
    Device device = Device::Printer;
    /// The device only stands in for the chosen one, which this kind of run cannot use; it is no choice to keep.
    bool standIn = false;
    std::string deviceName; ///< Empty while no device is described.
    Flags output = 0;       ///< `OutputTo` bits.
    std::string port;
    std::string outputFile;
    std::string spoolFile;
    bool plot = false; ///< False for a print.
    RunType runType = RunType::Artwork;

    DsRect bounds;
    PlacementType placement = PlacementType::Corner;
    DsPoint origin; ///< Where the centre of the bounds lands, from the low corner of the device's area.
    DsRect deviceArea;
    int pagesAcross = 1;
    int pagesDown = 1;
    bool autoScale = false;
    bool autoPosition = false;
    Ratio scale;
    Angle rotation = 0;
    bool mirrored = false;

    bool trueShapePads = false;
    bool excludeNames = false; ///< Leaves out the component names that begin with one of the next.
    std::string excludedInitials;
    bool mirrorNames = false;
    Length padAdjustment = 0;

    Code layerPair = throughLayerPair;
    bool equivalentPairs = false; ///< Other pairs that join the same layers count too.
    bool plated = false;
    Length drillSymbol = 0; ///< The diameter of the ring at each hole of a drill drawing.
    DrillLettering letters;

    bool fillIsolated = false;
    Length isolationGap = 0;
    bool negative = false;
    Length thermalRelief = 0;
    Handle planeNet = none;
    Layer planeLayer = none;

    // Each is made when its device is first chosen.
    std::optional<WindowsPrinter> printer;
    std::optional<PenPlotter> penPlotter;
    std::optional<PhotoPlotter> photoPlotter;
    std::optional<NcDrill> ncDrill;
    std::optional<DxfDevice> dxf;
};

/// The chosen device's description; null for the printer, or before it is made.
DescribedDevice* describedDeviceOf(PPselections& selections);
/// The same, but null for anything but a pen or photo plotter.
Plotter* plotterOf(PPselections& selections);

/// Reads the chosen device's description from its file. A failure empties its machine name.
bool readdescfile(PPselections& selections);
/// Asks for a description file and reads it. Reports a failure; a cancel changes nothing.
bool getdescfile(Window owner, PPselections& selections);

} // namespace torvane::tamblo
