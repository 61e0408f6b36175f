// Puts a file, or a defaults design, into the current design.

#include "design_files.hpp"

#include "automation/qunf/qunf.hpp"
#include "common/dyn/trandel.hpp"
#include "common/settings/settings.hpp"
#include "display/vistrel/vistrel.hpp"

namespace torvane::filbo {
namespace {

void announceDesign()
{
    postEvent(EV_DESIGN_LOADED);
    postEvent(EV_UNITS_CHANGED);
    postEvent(EV_GRID_CHANGED);
}

/// The menus follow the design's type, and reading a file may change it: only a design of the current type is read.
bool readDesignOfItsType(const std::string& path)
{
    const DesignType type = typeOfDesignFile(path);
    return type != DesignType::None && mayReplaceDesign(type, getDesignType()) && readDesign(path);
}

/// Gives the file's path the name that the design is to have.
bool importFile(DesignFile& file)
{
    if (!dynImportDesignFile(file.path, file.type, file.importKind, getDesignHandle()))
        return false;
    const vistrel::RepaintSuspended suspended;
    vistrel::zoomToFit();
    return true;
}

} // namespace

void setDesignModified(bool modified)
{
    putDesignStatus({.modified = modified, .changedSinceBackup = modified});
}

bool makeEmptyDesign(DesignType type)
{
    return sendEvent(EV_CREATE_EMPTY_DESIGN, static_cast<int>(type)) != 0;
}

void reportUnopened(const std::string& path)
{
    errorMessageBox(GUIgetMainWindow(), formatString(str::cannotOpen, path, getLastErrorString()));
}

bool openDefaults(DesignType type, std::string_view name, Announce announce)
{
    forgetFileType();
    const bool read =
        readDesignOfItsType(getDefaultsDirectory() + (name.empty() ? standardDefaultsName(type) : std::string{name}));
    if (read) {
        putDesignName({});
        setDesignModified(false);
        noteDesignFile(true);
        if (announce == Announce::yes)
            announceDesign();
    } else {
        errorMessageBox(GUIgetMainWindow(), loadString(str::noDefaults) + '\n' + getLastErrorString());
        resetDesign();
    }
    enableSecurityDump();
    sendEvent(EV_DESIGN_CHANGED);
    return read;
}

bool startFromDefaults(DesignType type, std::string_view name)
{
    qunf::deleteQunfChangesFile();
    if (openDefaults(type, name, Announce::yes))
        return true;
    // The old design is gone even so, and the window must stop showing it.
    announceDesign();
    return false;
}

bool openDesignFile(DesignFile file)
{
    const std::string source = file.path;
    const bool imported = file.importKind != trandel::ImportKind::designFile;
    const bool opened = imported ? importFile(file) : readDesignOfItsType(file.path);
    if (opened) {
        putDesignName(file.path);
        setDesignModified(imported);
        enableSecurityDump();
        noteDesignFile(!imported);
    } else {
        const SavedError error = saveLastError();
        resetDesign();
        if (error.code != SystemError::none) {
            restoreLastError(error);
            reportUnopened(source);
        }
        openDefaults(file.type, {}, Announce::yes);
    }
    announceDesign();
    sendEvent(EV_DESIGN_CHANGED);
    qunf::deleteQunfChangesFile();
    return opened;
}

} // namespace torvane::filbo
