// The steps that the commands share. Each shows its own failures.
#pragma once

#include "database/stromel/stromel.hpp"
#include "forms/qem/forms.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/gui/processes.hpp"

namespace torvane::vembric {

enum class Strategy { simple, singlePass, multiPass, smooth, mitre, fatten, check, unroute, noChange, interactive };

/// How often a running router is asked whether it has ended.
inline constexpr int pollMilliseconds = 500;

/// The full archive of the design; none after a failure.
qem::Root archiveDesign();
/// Writes the archive as text when DEBUG_QPX is set.
void dumpArchive(vos::VosEntity archive, const std::string& path);
/// Shows the last error, if there is one, and clears it.
void reportAnyError();
/// The design's own name, or "untitled", with another extension.
std::string designFileWith(std::string_view extension);

/// The design as it was before a merge, in a file of its own until the merge has succeeded.
struct SafetyCopy {
    std::string path;
    std::string name;
    DesignStatus status;
};
/// Writes the copy; none, with the last error set, when it cannot be written.
std::optional<SafetyCopy> makeSafetyCopy();
/// Brings the design back with its name and modified state. When the copy cannot be read, it is kept beside the
/// design, the user is told where, and the result is false.
bool restoreDesign(const SafetyCopy& copy);

/// Writes the design's interchange file beside it. The result must be merged into the same archive.
bool writeRouterFile(std::string& path, qem::Root& archive);
/// Rebuilds the design with the routes of the file. After a failure the design is as it was.
bool mergeRouterResult(const std::string& path, vos::VosEntity archive);

struct RouterRun {
    Strategy strategy = Strategy::interactive;
    std::string interchangeFile; ///< The result replaces it.
    std::string commandFile;
    Window owner = Window::none; ///< Of the report.
    int netCount = 0;
    int layerCount = 0;
    std::string program = getProgramPath() + "nollet";
};

/// Runs the router and waits for it.
bool startRouteEditor(const RouterRun& run);

enum class ReportResult { accepted = 0, failed = 1, abandoned = 3 };

/// Shows the progress of a batch run until the user closes the dialog.
ReportResult runRouterReport(const RouterRun& run, Process router, const std::string& statusFile);

} // namespace torvane::vembric
