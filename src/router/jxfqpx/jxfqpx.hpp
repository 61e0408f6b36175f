// Merges the router's result into the archive from which its interchange file was written.
#pragma once

#include "forms/vos/entity.hpp"
#include "platform/base/types.hpp"

#include <string>

namespace torvane::jxfqpx {

/// Replaces the vias, junctions and connections of every net that the file does not mark as fixed. Gives 0, an
/// `AbortCode`, which nobody has shown yet, or the number of a fatal message. A failure leaves the archive half merged.
StringId addJXFtoQPX(vos::VosEntity archive, const std::string& path);

} // namespace torvane::jxfqpx
