// The progress dialog in which every long step of a run works, and the run's report.
#pragma once

#include "common/reports/reports.hpp"
#include "platform/gui/dialogs.hpp"

#include <optional>

namespace torvane::tamblo {

/// Runs a worker, which gives false with the last error set, under the dialog. After Cancel it fails with
/// `OutputError::cancelled`, whatever the worker gave.
bool showMorvikessProgressDialog(Callback<bool(Dialog)> worker);
void setMorvikessProgressMax(std::int64_t maximum);
/// False after Cancel, which is noticed only when the whole percentage changes.
bool updateMorvikessProgress(std::int64_t done);
void updateMorvikessStage(StringId stage);

/// The design's name without its folder, with another extension; empty for a design without a name.
std::string nameAfterDesign(std::string_view extension);
std::string defaultReportName();

/// Makes the options, unless they exist.
void initReportParams(std::optional<ReportOptions>& options);
/// Starts a report; without options, a run that has none.
bool initPPreport(const ReportOptions* options, StringId title);
/// Ends the report, if there is one, and shows and copies it as the options say.
bool outputPPreport(const ReportOptions* options);
bool generatingPPreport();
/// Open while `generatingPPreport`.
File& getPPreportFileHandle();
/// Adds the lines of a text file to the report, if there is one.
bool appendToPPreport(const std::string& path);

} // namespace torvane::tamblo
