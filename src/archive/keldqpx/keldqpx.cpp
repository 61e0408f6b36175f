// The order in which an archive is built, and what a failure leaves behind.
#include "keldqpx.hpp"

#include "map.hpp"

namespace torvane::keldqpx {
namespace {

// Runs a whole conversion inside one trap: `build` fills a `Conversion` in a fixed order, and
// `convert` releases its root only when the trap returns 0. Definitions and parts come before the
// layout, which looks them up, and the map is applied to the finished forms, before codes and pad
// sides are settled.
VosEntity makeHeader(Category category)
{
    return makeForm(kw::HEADER, createQPXformatForm(category), makeForm(kw::JOBFILE, ds::getJobFile()),
                    makeForm(kw::JOBTITLE, ds::getJobTitle()), makeForm(kw::GENERATOR, "KELD to QPX, Version 1.1.1.1"),
                    makeForm(kw::RESOLUTION, makeForm(kw::IMPERIAL)), createQPXtimeStampForm());
}

void build(Conversion& work, File mapFile)
{
    Root map;
    if (mapFile && !(map = readMap(std::move(mapFile))))
        throw Abandoned{};
    // Stands after `readMap`, which leaves the checking on.
    QEMallCheckingOff();
    // Set before `makeHeader` runs, as that copies the job title into the header.
    if (!work.isLayout())
        ds::setKELDJobTitle("Transferred Torvane 7 library");
    work.root = Root{makeForm(kw::TORVANEPCB, makeHeader(work.category))};
    buildLibrary(work);
    if (work.isLayout()) {
        buildDefaults(work);
        buildParts(work);
        buildLayout(work);
        buildNets(work);
    }
    buildAssignments(work);
    if (map)
        applyMap(work, map);
    settleCodes(work);
    setSurfacePads(work);
    // Exceptions are measured against the sides that `setSurfacePads` has just written.
    if (work.isLayout())
        addPadExceptions(work);
    dropUnusedLayers(work);
}

VosEntity convert(Category category, File map, bool keepUnused)
{
    Conversion work{category, keepUnused};
    try {
        if (runTrapped([&] { build(work, std::move(map)); }) == 0)
            return work.root.release();
    } catch (const ds::BadData&) {
        setLastError(SystemError::badFormat);
        return {};
    } catch (const Abandoned&) {
    }
    // A run that the trap stopped and a refused map both end here.
    setLastError(SystemError::invalidData);
    return {};
}

} // namespace

VosEntity convertKELDLayoutToQPX(File map, bool keepUnused)
{
    return convert(Category::layout, std::move(map), keepUnused);
}

VosEntity convertKELDLibraryToQPX(File map, bool keepUnused)
{
    return convert(Category::library, std::move(map), keepUnused);
}

bool writeKELDLayoutToQPX(File output, File map, bool keepUnused)
{
    const Root root{convertKELDLayoutToQPX(std::move(map), keepUnused)};
    return writeAndClose(getQPXdataModel(), root, std::move(output));
}

bool writeKELDLibraryToQPX(File output, File map, bool keepUnused)
{
    const Root root{convertKELDLibraryToQPX(std::move(map), keepUnused)};
    return writeAndClose(getQPXdataModel(), root, std::move(output));
}

} // namespace torvane::keldqpx
