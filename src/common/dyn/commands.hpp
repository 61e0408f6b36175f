// The commands of the tool libraries. Each wrapper can stand in a network's row as an action.
#pragma once

#include "common/dyn/dyn.hpp"
#include "platform/hovrel/hovrel.hpp"

namespace torvane::inline dyn {

// Gives a library function, named by two strings, the signature of an event action. Both names are
// template arguments, so a different pair makes a different constant, and the routine needs no
// argument to know what it calls. The strings are not checked against the library when this header
// is compiled, so they must match the exported name letter for letter: designRuleCheck in
// RUVEX.DLL is the extern "C" function that ruvex.hpp declares with this same signature.
template <BoundName library, BoundName function>
inline constexpr EventRoutine toolCommand = wrapper<library, function, bool(EventRecord&), Hourglass::shown>;

// Display and editing
inline constexpr auto dynDisplayOptions = toolCommand<"DORVIX.DLL", "displayOptions">;
// The constants here are the function's name with dyn in front and its first letter raised. Only
// the string decides what is called, so renaming a constant leaves the call unchanged, while
// renaming the function means changing the string too.
inline constexpr auto dynSetupViews = toolCommand<"DORVIX.DLL", "setupViews">;
inline constexpr auto dynEditableQuery = toolCommand<"QUILDEN.DLL", "editableQuery">;
inline constexpr auto dynEditableQueryPickedItem = toolCommand<"QUILDEN.DLL", "editableQueryPickedItem">;
inline constexpr auto dynEditableQuerySelection = toolCommand<"QUILDEN.DLL", "editableQuerySelection">;

// Libraries and assignments
inline constexpr auto dynComponentLibraryManager = toolCommand<"SHELVO.DLL", "componentLibraryManager">;
// The library managers are separate functions of one library, so a network's row picks one by its
// wrapper and not by an argument.
inline constexpr auto dynSymbolLibraryManager = toolCommand<"SHELVO.DLL", "symbolLibraryManager">;
inline constexpr auto dynDocumentationLibraryManager = toolCommand<"SHELVO.DLL", "documentationLibraryManager">;
inline constexpr auto dynPartsLibraryManager = toolCommand<"SHELVO.DLL", "partsLibraryManager">;
inline constexpr auto dynPartsList = toolCommand<"QUENDO.DLL", "partsList">;
// The wrappers in assigns.hpp name this library too, so a change of its file name must be made in
// both headers.
inline constexpr auto dynChangeAssignments = toolCommand<"ASSIGNS.DLL", "changeAssignments">;
inline constexpr auto dynChangeDefaults = toolCommand<"ASSIGNS.DLL", "changeDefaults">;
inline constexpr auto dynChangeShapeDefaults = toolCommand<"ASSIGNS.DLL", "changeShapeDefaults">;

// Checks
inline constexpr auto dynDesignRuleCheck = toolCommand<"RUVEX.DLL", "designRuleCheck">;
inline constexpr auto dynConnectionCheck = toolCommand<"NETTAR.DLL", "connectionCheck">;
inline constexpr auto dynBoardStatusReport = toolCommand<"BOLVAK.DLL", "boardStatusReport">;

// Automation
inline constexpr auto dynPlazenement = toolCommand<"PLAZEN.DLL", "plazenement">;
inline constexpr auto dynGateAndPinSwap = toolCommand<"GANDREL.DLL", "gateAndPinSwap">;
inline constexpr auto dynMaximiseCopper = toolCommand<"FULVAR.DLL", "maximiseCopper">;
inline constexpr auto dynPulmarnections = toolCommand<"PULMAR.DLL", "pulmarnections">;
inline constexpr auto dynPositionalRename = toolCommand<"RENVO.DLL", "positionalRename">;
inline constexpr auto dynMultipleRename = toolCommand<"RENVO.DLL", "multipleRename">;

// Archives and the router
inline constexpr auto dynExportDesign = toolCommand<"TRANDEL.DLL", "exportDesign">;
inline constexpr auto dynImportDesign = toolCommand<"TRANDEL.DLL", "importDesign">;
// The file name is repeated in all four router rows, and they must change together.
inline constexpr auto dynRunRouteEditor = toolCommand<"VEMBRIC.DLL", "runRouteEditor">;
inline constexpr auto dynRunBatchRouter = toolCommand<"VEMBRIC.DLL", "runBatchRouter">;
inline constexpr auto dynImportRoutes = toolCommand<"VEMBRIC.DLL", "importRoutes">;
inline constexpr auto dynExportToRouter = toolCommand<"VEMBRIC.DLL", "exportToRouter">;

// Output
inline constexpr auto dynDesignReference = toolCommand<"MORVIK.DLL", "designReference">;
inline constexpr auto dynMorvikArtwork = toolCommand<"MORVIK.DLL", "morvikArtwork">;
inline constexpr auto dynMorvikCheckPlot = toolCommand<"MORVIK.DLL", "morvikCheckPlot">;
inline constexpr auto dynMorvikDrillDrawing = toolCommand<"MORVIK.DLL", "morvikDrillDrawing">;
inline constexpr auto dynMorvikNcDrill = toolCommand<"MORVIK.DLL", "morvikNcDrill">;
inline constexpr auto dynMorvikOutputSpool = toolCommand<"MORVIK.DLL", "morvikOutputSpool">;
inline constexpr auto dynMorvikPowerPlane = toolCommand<"MORVIK.DLL", "morvikPowerPlane">;
inline constexpr auto dynPrintDesign = toolCommand<"MORVIK.DLL", "printDesign">;
// The last row of this library with the event signature. The spooler wrapper below takes an int
// instead of an event, so it is built from wrapper directly and does not have the type of an
// action.
inline constexpr auto dynPrintSetup = toolCommand<"MORVIK.DLL", "printSetup">;
/// Takes the spooler's result code.
inline constexpr auto dynPlotSpoolerEvent = wrapper<"MORVIK.DLL", "plotSpoolerEvent", bool(int), Hourglass::shown>;

} // namespace torvane::inline dyn
