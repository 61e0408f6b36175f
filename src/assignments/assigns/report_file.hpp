// The frame of this library's two reports.
#pragma once

#include "common/reports/reports.hpp"
#include "database/stromel/numbers.hpp"

namespace torvane::assigns {

/// Puts a header and a footer around a body, and shows or saves the report. A failure is reported.
void issueReport(const ReportOptions& options, StringId title, const std::string& libraryPath, std::string_view body);

const std::string& titleOf(AssignmentKind kind);

} // namespace torvane::assigns
