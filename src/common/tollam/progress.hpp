// The two dialogs that stay up during long work: one that runs a worker and can be cancelled, and one that runs steps.
#pragma once

#include "platform/gui/dialogs.hpp"

#include <functional>
#include <string_view>

namespace torvane::inline tollam {

/// Gives the dialog's result.
using ProcessRoutine = std::function<int(Dialog)>;

/// What a start routine gives to let the worker run.
inline constexpr int processGoesOn = 1;
/// The result, with the last error set, of a dialog that could not run.
inline constexpr int processFailed = -1;

/// What `isProcessDlgCancelled` throws. Unless the worker catches it, it closes the dialog and reaches the caller.
struct ProcessCancelled {
    int code;
};

/// Runs `start`, if there is one, as the dialog opens and then the worker, whose result it gives. The template needs a
/// Cancel button.
int displayProcessingDialog(Window owner, std::string_view templateName, const ProcessRoutine& start,
                            const ProcessRoutine& worker, int cancelCode = 0);
/// The worker's poll, which lets Cancel work. After Cancel it throws `ProcessCancelled`, unless the cancel code is 0.
bool isProcessDlgCancelled();

/// Paints a percentage bar in a painted area.
void setProgressBar(Dialog dialog, ControlId bar, int percent);

/// Calls a routine with 0, 1, 2 and so on under a bar, until it gives false. True when all the steps were made.
bool progressDialog(StringId title, int steps, Callback<bool(int step)> makeStep);
/// Shows a text above that bar at once.
void setProgressText(std::string_view text);
Dialog getProgressDlg();

} // namespace torvane::inline tollam
