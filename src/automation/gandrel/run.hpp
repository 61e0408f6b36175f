// A whole run of passes, and the dialogs that it shows.
#pragma once

#include "report.hpp"

#include "platform/gui/dialogs.hpp"

namespace torvane::gandrel {

/// The name under which the main and the progress dialog share their place on the screen.
inline constexpr std::string_view dialogPlace = "GandrelDialog";

enum RunResult { runKept = 1, runUndone = 2 };

/// The worker of the progress dialog. It gives a `RunResult`, or `processFailed` with the last error set; unless the
/// run is kept, the design is as it was before.
int runSwaps(Dialog dialog, const SwapOptions& options);

/// True for another pass. Cancel throws `ProcessCancelled`.
bool askForNextPass(Window owner, const SwapTotals& pass);
/// Cancel throws `RunAbandoned`.
void confirmRun(Window owner, const SwapTotals& totals, SwapReport& report, const SwapPlan& plan);

} // namespace torvane::gandrel
