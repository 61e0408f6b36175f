// What the dialogs of both commands share.
#pragma once

#include "renvo.hpp"

#include "platform/gui/dialogs.hpp"

namespace torvane::renvo {

/// The check box is grey while no component is selected.
void showFilter(Dialog dialog, ControlId selectedOnly, RenameFilter filter);
RenameFilter readFilter(Dialog dialog, ControlId selectedOnly);

/// True after OK; a dialog that cannot be opened is reported.
bool runRenameDialog(std::string_view templateName, HelpContext context, const DialogHandler& handler);

/// Runs a renaming, whose report lasts while its summary is shown.
void renameAndSummarise(Callback<RenameSummary(const std::string& reportPath)> rename);

} // namespace torvane::renvo
