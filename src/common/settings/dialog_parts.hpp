// What the settings dialogs share: refusing a field, and a table that is edited in a copy until OK.
#pragma once

#include "ids.hpp"
#include "settings.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/tollam/tollam.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/gui/gui.hpp"

#include <algorithm>

namespace torvane::inline settings::detail {

using namespace ids;

/// What came of a dialog. A failure leaves the last error set.
enum class Outcome { Failed, Cancelled, Accepted };

Outcome runSettingsDialog(std::string_view templateName, Window owner, HelpContext topic, const DialogHandler& handler);
/// Reports a failure, and gives a command's result.
bool finishCommand(Outcome outcome);

/// Shows the message, selects the field and gives false.
bool refuse(Dialog dialog, ControlId field, std::string_view message);
bool readWholeNumber(Dialog dialog, ControlId field, int& value, int lowest, int highest);

/// The value of a combo's selected row.
template <class Value>
Value selectedOr(Dialog dialog, ControlId combo, Value fallback)
{
    return static_cast<Value>(getSelectedData(dialog, combo).value_or(static_cast<int>(fallback)));
}

void showName(Dialog dialog, std::string_view name, int longest);
bool readName(Dialog dialog, std::string& name, bool (*isValid)(std::string_view),
              Callback<bool(const std::string&)> isTaken);

/// Whether an entry other than the one being edited has the name.
template <class Entries>
bool isNameOfAnother(const Entries& entries, const std::string& name, const std::string& ownName)
{
    return name != ownName && std::ranges::any_of(entries, [&](const auto& entry) { return entry.name == name; });
}

/// Fills the dialog's table, whose headings are parted by '|', and selects the row nearest to `chosen`.
void showTable(Dialog dialog, StringId headings, const std::vector<std::vector<std::string>>& rows, int chosen);
/// The reactions of the table and its three buttons; `change` and `remove` get the selected row.
std::vector<Reaction> tableReactions(DialogRoutine add, std::function<void(Dialog, int)> change,
                                     std::function<void(Dialog, int)> remove);

// These work on the current design, which may hold a library's tables.

enum class Refresh { Offered, NotOffered };
Outcome editLayers(Window owner, Refresh refresh);
Outcome editAttributeNames(Window owner);

} // namespace torvane::inline settings::detail
