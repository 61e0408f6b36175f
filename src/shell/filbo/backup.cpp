// The automatic backup: a copy of a changed design, beside its file, with '!' before its name.

#include "design_files.hpp"

#include "automation/qunf/qunf.hpp"

namespace torvane::filbo {
namespace {

constexpr int backupIntervalMs = 2 * 60 * 1000;

/// A name that is too long to take the mark gives up its first character.
std::string backupPathOf(const std::string& path)
{
    FileName name = decomposeFileName(path);
    name.base.insert(0, "!");
    if (!validateFileName(composeFileName(name)) && name.base.size() > 1)
        name.base.erase(1, 1);
    return composeFileName(name);
}

void writeBackup()
{
    const BusyScope busy{str::backingUp};
    std::string path = getDesignName();
    if (path.empty())
        path = "untitled." + getDesignExtension(getDesignType());
    const std::string backup = backupPathOf(path);
    if (!validateFileName(backup) || !writeDesign(backup) || !qunf::appendChangesQunfToDesignQunf(path, backup, false))
        errorMessageBox(GUIgetMainWindow(), formatString(str::noBackup, backup, getLastErrorString()));
    putDesignStatus({.modified = getDesignStatus().modified, .changedSinceBackup = false});
}

} // namespace

void initSecurityDump()
{
    nominateSecurityDumpHandler(writeBackup);
    [[maybe_unused]] static const Timer timer =
        startTimer(backupIntervalMs, offerSecurityDump, TimerMoment::betweenCommands);
}

} // namespace torvane::filbo
