// The numbers of a dialog's controls, which its template and its handler share.
#pragma once

namespace torvane::inline catalogue {

using ControlId = int;

inline constexpr ControlId noControl = -1;
inline constexpr ControlId okButton = 1;
inline constexpr ControlId cancelButton = 2;

} // namespace torvane::inline catalogue
