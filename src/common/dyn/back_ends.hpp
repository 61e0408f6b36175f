// The calls of the back ends of manufacturing output. Those without arguments read the drawing file that was named to
// `idfSetFileName`.
#pragma once

#include "common/dyn/dyn.hpp"

#include <string>

namespace torvane::inline dyn {

using BackEnd = bool();
using FileBackEnd = bool(const std::string& drawingFile, const std::string& outputFile);
/// True when the check ran.
using DeviceCheck = bool(const std::string& drawingFile, const std::string& reportFile, bool& mayContinue);

inline constexpr auto dynWindowsBackEnd = wrapper<"GASTREL.DLL", "windowsBackEnd", BackEnd, Hourglass::shown>;
inline constexpr auto dynPenPlotterBackEnd = wrapper<"PENRIK.DLL", "penPlotterBackEnd", FileBackEnd, Hourglass::shown>;
inline constexpr auto dynPhotoPlotterBackEnd = wrapper<"LUMVET.DLL", "photoPlotterBackEnd", BackEnd, Hourglass::shown>;
inline constexpr auto dynSymbolCheck = wrapper<"LUMVET.DLL", "symbolCheck", DeviceCheck, Hourglass::shown>;
inline constexpr auto dynNcdBackEnd = wrapper<"NORVEL.DLL", "ncdBackEnd", FileBackEnd, Hourglass::shown>;
inline constexpr auto dynNcDrillCheck = wrapper<"NORVEL.DLL", "ncDrillCheck", DeviceCheck, Hourglass::shown>;
inline constexpr auto dynDxfBackEnd = wrapper<"PIRVO.DLL", "dxfBackEnd", BackEnd, Hourglass::shown>;

} // namespace torvane::inline dyn
