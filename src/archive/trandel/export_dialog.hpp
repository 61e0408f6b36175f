// The dialog that asks what a board's archive is to hold.
#pragma once

#include "archive/pcbqpx/pcbqpx.hpp"

#include <optional>

namespace torvane::trandel {

struct ExportOptions {
    bool everything = true; ///< Nothing was left out, so the archive is a full one.
    pcbqpx::Definitions definitions = pcbqpx::Definitions::all;
    pcbqpx::Categories categories;
};

/// Nothing after Cancel.
std::optional<ExportOptions> askExportOptions(const std::string& path);

} // namespace torvane::trandel
