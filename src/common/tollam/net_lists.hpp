// The work behind Choose Nets: which nets a filter offers, and list files of net names.
#pragma once

#include "common/tollam/choose_nets.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/dialog_controls.hpp"

#include <span>

namespace torvane::inline tollam {

/// In database order.
std::vector<Handle> findCandidateNets(const NetFilter& filter);
/// Fills a list with the nets' names, and their handles as data.
void listNets(Dialog dialog, ControlId list, const std::vector<Handle>& nets);

/// The nets that the lines of a list file match as patterns, line by line; nothing when reading fails.
std::optional<std::vector<Handle>> readNetList(File& file);
bool writeNetList(const std::string& path, std::span<const Handle> nets);

} // namespace torvane::inline tollam
