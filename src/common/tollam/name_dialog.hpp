// The dialogs that ask for a new name and for a change of name.
#pragma once

#include "platform/base/base.hpp"

#include <functional>
#include <optional>
#include <string>

namespace torvane::inline tollam {

/// What a name must satisfy.
struct NameRules {
    int longest = 0; ///< In characters.
    std::function<bool(const std::string&)> exists;
    std::function<bool(const std::string&)> isValid; ///< May be absent. A refusal sets the last error.
};

/// The two labels of the rename dialog; 0 keeps the usual one.
struct RenameLabels {
    StringId oldName = 0;
    StringId newName = 0;
};

// Each gives the accepted name, or nothing when the user cancels.

std::optional<std::string> displayNewNameDialog(Window owner, StringId prompt, HelpContext help,
                                                const NameRules& rules);
/// The field starts with `proposal`. The old name may be given again, in any case.
std::optional<std::string> displayRenameDialog(Window owner, HelpContext help, const std::string& oldName,
                                               const std::string& proposal, const NameRules& rules);
std::optional<std::string> displayCustomRenameDialog(Window owner, HelpContext help, const std::string& oldName,
                                                     const std::string& proposal, RenameLabels labels,
                                                     const NameRules& rules);
/// The same dialog, but the old name counts as taken.
std::optional<std::string> displayCustomNewNameDialog(Window owner, HelpContext help, const std::string& oldName,
                                                      const std::string& proposal, RenameLabels labels,
                                                      const NameRules& rules);

} // namespace torvane::inline tollam
