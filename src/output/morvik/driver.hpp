// What the files of the output commands share.
#pragma once

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/pivrel/pivrel.hpp"
#include "common/tollam/tollam.hpp"
#include "database/stromel/stromel.hpp"
#include "output/morvik/ids.hpp"
#include "output/morvik/morvik.hpp"
#include "output/tamblo/tamblo.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::morvik {

using namespace tamblo;

inline constexpr int mostPages = 5;
inline constexpr Length largestGap = 500_thou;
inline constexpr Length smallestAdjustment = 1 - largestGap;
inline constexpr Length largestDrillSymbol = 1000_thou;
inline constexpr Length largestLetter = 2000_thou;

// Settings

/// Makes a device the chosen one, and makes or reads its description.
void loadDevice(PPselections& selections, Device device);
/// Copies the name, output, port and area of the chosen device from its description.
void takeOverDevice(PPselections& selections);
void saveSettings(PPselections& selections);

/// Plots and prints each keep a printer of their own. Null when there is none.
PrinterChoice* printerDefaults(bool plot);
void setUpPrinter(Window owner, bool plot);
void forgetPrinters();
/// From now on, what is kept from run to run follows the closing and changing of designs.
void followDesigns();
std::optional<PPselections>& printSelections();

// Before a run. Each gives false when the run is not to go on.

/// Finds the plane's layer and net.
bool checkPowerPlane(Window owner, PPselections& selections);
bool checkTrueSize(Window owner);

// The run

void runChain(Window owner, PPselections& selections, const ReportOptions* report);
/// Sends a file to the port of the selections' plotter.
bool sendSpoolFile(Window owner, PPselections& selections, const std::string& path);

// Dialogs

/// Runs a dialog in its help context and reports a failure to open it. True for OK.
bool ask(std::string_view templateName, HelpContext helpContext, Window owner, const DialogHandler& handler);
/// Shows a text, or that there is none yet.
void showValue(Dialog dialog, ControlId control, std::string_view value);
/// Replaces the name by the user's choice, and reports a failure.
bool chooseFile(Window owner, FileQuery query, std::string& path);
/// Reads a whole number that is not negative, if the dialog has the field; reports any other text.
bool getCount(Dialog dialog, ControlId field, int& count);

bool runMainDialog(Window owner, PPselections& selections, ReportOptions& report);
void runDeviceSetup(Window owner, PPselections& selections);
void runPrinterOptions(Window owner, PPselections& selections);
void runOptionsDialog(Window owner, PPselections& selections);
void runDrillLettersDialog(Window owner, DrillLettering& letters);
void runPlacementDialog(Window owner, PPselections& selections);

} // namespace torvane::morvik
