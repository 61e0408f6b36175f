// The commands of manufacturing output and printing. Each asks for the choices of a run, has the front end write the
// drawing file, and hands that to the device's back end. The library is loaded by name.
#pragma once

#include "output/tamblo/selections.hpp"
#include "platform/hovrel/hovrel.hpp"

namespace torvane::morvik {

extern "C" {

// The event's window owns the dialogs. A command reports its own failures, and always gives true.

bool morvikArtwork(EventRecord& event);
bool morvikCheckPlot(EventRecord& event);
bool morvikDrillDrawing(EventRecord& event);
bool morvikPowerPlane(EventRecord& event);
bool morvikNcDrill(EventRecord& event);
/// Sends a file of an earlier run to a plotter.
bool morvikOutputSpool(EventRecord& event);
bool designReference(EventRecord& event);
bool printDesign(EventRecord& event);
bool printSetup(EventRecord& event);

/// Takes the spooler's result; true unless that is 0.
bool plotSpoolerEvent(int result);

/// Makes the selections, unless they exist, and fills them from the profile. A device that cannot be loaded leaves them
/// without a device name.
void initPPselections(std::optional<tamblo::PPselections>& selections, tamblo::RunType runType, bool plot);
}

} // namespace torvane::morvik
