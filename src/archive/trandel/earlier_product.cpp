// The earlier product's files are read into its store, converted to an archive, and imported as that.
#include "earlier_product.hpp"

#include "archive/keldds/keldds.hpp"
#include "archive/keldini/keldini.hpp"
#include "archive/keldqpx/keldqpx.hpp"
#include "archive/qpx/qpx.hpp"
#include "common/dyn/qpxpcb.hpp"
#include "common/dyn/transfer.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/gui/gui.hpp"
#include "shell/filbo/filbo.hpp"

#include <cstdlib>

namespace torvane::trandel {
namespace {

/// Kept while the program runs.
ImportOptions options;

bool readDump(const std::string& path, bool (*read)(File&))
{
    File file = openFile(path, FileMode::read);
    return file && read(file);
}

/// Nothing after a cancel or a failure, and a file that is not open when no map is wanted.
std::optional<File> askForMap(const std::string& path, bool forLibrary)
{
    // `options` is passed in with the previous answers and keeps the new ones, which the
    // conversions read after this returns.
    if (!askImportOptions(path, forLibrary, options))
        return {};
    File map = options.useMap ? openTextFile(options.mapFile, FileMode::read) : File{};
    if (options.useMap && !map)
        return {};
    return map;
}

qem::Root convertLayout(const std::string& path, ImportKind kind, DesignHandle codeSource)
{
    // `codeSource` is the current design only until this function returns, so the import that
    // follows works on the caller's design again.
    const DesignScope source{codeSource};
    keldds::initialiseKELDDS();
    // The store is released on every way out, but only after the returned archive has been built
    // from it.
    const Finally release{keldds::terminateKELDDS};
    const bool read =
        kind == ImportKind::initialData ? keldini::readKELDInitialData(path) : readDump(path, keldds::readKELDLayout);
    // The user is asked only once the file has been read. An empty root stands for a failed
    // reading as well as for a cancel.
    auto map = read ? askForMap(path, false) : std::nullopt;
    if (!map)
        return {};
    const CursorScope busy;
    keldds::setKELDJobFile(setFileNameExtension(fileNameOf(path), filbo::getDesignExtension(getDesignType())));
    return qem::Root{keldqpx::convertKELDLayoutToQPX(std::move(*map), options.keepUnused)};
}

qem::Root convertLibrary(const std::string& path, ImportKind kind)
{
    keldds::initialiseKELDLibrary();
    const Finally release{keldds::terminateKELDDS};
    const bool read =
        kind == ImportKind::initialData ? keldini::readKELDIniLibrary(path) : readDump(path, keldds::readKELDLibrary);
    auto map = read ? askForMap(path, true) : std::nullopt;
    // The assignments file is named in the options, so it can be read only after they have been
    // asked for.
    if (!map || !readDump(options.assignmentsFile, keldds::readKELDassigns))
        return {};
    const CursorScope busy;
    return qem::Root{keldqpx::convertKELDLibraryToQPX(std::move(*map), options.keepUnused)};
}

void keepForDebugging(vos::VosEntity archive, const std::string& name)
{
    // The variable only has to exist; its value does not matter.
    if (std::getenv("DEBUG_QPX"))
        replaceFile(name, qem::formText(qpx::getQPXdataModel(), archive));
}

} // namespace

bool importEarlierLayout(std::string& path, ImportKind kind, DesignHandle codeSource, Arrival arrival)
{
    const qem::Root archive = convertLayout(path, kind, codeSource);
    if (!archive)
        return false;
    keepForDebugging(archive, "qpx.tmp");

    const CursorScope busy;
    dynTransferBeginBatch();
    dynTransferForceAutoAdd(true);
    // The batch is ended on success and on failure alike. The last error is saved around the
    // closing calls, which could otherwise replace the reason why the import failed.
    const Finally endBatch{[] {
        const SavedError error = saveLastError();
        dynTransferForceAutoAdd(false);
        dynTransferEndBatch();
        restoreLastError(error);
    }};
    // A merge checks the tree against the model itself, while the transfer has to be told to.
    if (!(arrival == Arrival::merging ? dynMergeQPXintoPCB(archive.get()) : dynTransferQPXintoPCB(archive.get(), true)))
        return false;
    // The caller's path gets the design's extension only after a successful import, and keeps its
    // old value otherwise.
    path = setFileNameExtension(path, filbo::getDesignExtension(getDesignType()));
    return true;
}

bool importEarlierLibrary(const std::string& path, ImportKind kind)
{
    const qem::Root archive = convertLibrary(path, kind);
    if (!archive)
        return false;
    keepForDebugging(archive, "qpxlib.tmp");
    const CursorScope busy;
    // The converted library takes the same way as a whole layout, again checked against the model,
    // but without a batch.
    return dynTransferQPXintoPCB(archive.get(), true);
}

} // namespace torvane::trandel
