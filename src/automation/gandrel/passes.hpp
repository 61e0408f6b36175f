// One pass over all the candidates.
#pragma once

#include "report.hpp"

#include "platform/gui/dialogs.hpp"

namespace torvane::gandrel {

/// Shows what the run is doing in the progress dialog.
void showStatus(Dialog dialog, StringId status);

/// Counts the swaps that it keeps in `totals`, and writes them to the report and to the open back-annotation work file.
void doGateAndPinSwaps(const SwapPlan& plan, Dialog dialog, SwapReport& report, SwapTotals& totals);

} // namespace torvane::gandrel
