// Lays the drawing over sheets of paper, and prints them from the lower left, row by row.
#include "database/stromel/units.hpp"
#include "output/gastrel/gastrel.hpp"
#include "output/gastrel/ids.hpp"
#include "output/gastrel/page_painter.hpp"
#include "platform/palmor/palmor.hpp"

namespace torvane::gastrel {
namespace {

// Prints a drawing over as many sheets as it takes. `print` asks the printer for its sheet,
// `layOut` turns view and sheet into two `Division`s measured in grains, and each page then gets a
// drawing pass of its own. What lands on a page is decided by the mapping and clip that `mapPage`
// sets, not by the records. One `Grain` serves the layout and the painter, so their coordinates
// agree.
std::string overridingName;

/// How the drawing is divided in one direction, in grains from 0.
struct Division {
    std::int64_t page = 1;
    std::int64_t world = 1;
    int pagePixels = 0;

    // Rounds up: a world of 2500 on pages of 1000 takes 3 pages. They start at 0, 1000 and 2000,
    // and `start(3)` is held to 2500, the end of the last.
    std::int64_t count() const { return (world + page - 1) / page; }
    Length start(std::int64_t index) const { return clampedLength(std::min(index * page, world)); }

    /// How much of the sheet the page uses.
    int pixelsOf(std::int64_t index) const
    {
        // With 501 grains left of 1000 and 600 pixels to a page, 300.6 pixels become 301, so the
        // edge is not cut off.
        const std::int64_t used = std::min(page, world - index * page);
        return static_cast<int>((used * pagePixels + page - 1) / page);
    }

    /// Pixels to grains, in terms that fit however small the scale is.
    Ratio density() const
    {
        // Dividing both terms by one number keeps the ratio, apart from rounding. A page of
        // exactly `largestLength` gives 2, which halves both.
        const std::int64_t common = page / largestLength + 1;
        return {static_cast<int>(std::max<std::int64_t>(pagePixels / common, 1)), static_cast<int>(page / common)};
    }
};

struct Layout {
    ViewTransform view;
    Division across, up;
};

Layout layOut(const IdfView& record, const PrinterFacts& sheet, Grain grain)
{
    DsRect bounds = rectBetween(grain(lowCorner(record.bounds)), grain(highCorner(record.bounds)));
    ViewTransform view = transformOf(record);
    view.centre = centreOfRect(bounds);
    view.target = {view.unscaled(grain(record.origin.x)), view.unscaled(grain(record.origin.y))};
    // Dropped only after `unscaled` has used it on the origin. From here the scale is carried by
    // the page size that `divide` works out.
    view.scale = {};

    if (view.rotation != 0)
        rotateRect(dsAngleToRadians(view.rotation), view.centre, bounds);
    const DsPoint reach = clampedOffset((highCorner(bounds) - view.centre) + view.target);

    const auto divide = [&](std::int64_t millimetres, int pixels, int pages, Length extent) {
        const std::int64_t mul = std::max(record.scale.mul, 1);
        // At a scale of 2 to 1 a page holds half the sheet's length. Adding `mul / 2` rounds to
        // the nearest, and the minimum of 1 keeps `count` from dividing by 0.
        const auto page =
            std::max<std::int64_t>(grain((millimetres * record.millimetre * record.scale.div + mul / 2) / mul), 1);
        return Division{page, record.plot ? pages * page : std::max(extent, 1), pixels};
    };
    return {view, divide(sheet.printableMm.width, sheet.printablePixels.width, record.pagesAcross, reach.x),
            divide(sheet.printableMm.height, sheet.printablePixels.height, record.pagesDown, reach.y)};
}

/// Puts the page's lower left corner into that of the sheet, and gives the part of the drawing that it shows.
DsRect mapPage(DeviceContext context, const Layout& layout, std::int64_t column, std::int64_t row)
{
    const auto& [view, across, up] = layout;
    const DsRect page{across.start(column), up.start(row), across.start(column + 1), up.start(row + 1)};
    // Grains grow upwards and pixels downwards, hence the negative extent and the origin at the
    // bottom edge.
    setMapping(context, {.windowOrigin = {page.xmin, page.ymin},
                         .windowExtent = {across.density().div, -up.density().div},
                         .viewportOrigin = {0, up.pagePixels},
                         .viewportExtent = {across.density().mul, up.density().mul}});
    clipTo(context, {0, up.pagePixels - up.pixelsOf(row), across.pixelsOf(column), up.pagePixels});
    return page;
}

bool print(const WindowsPrinter& device, const Setup& setup, Dialog)
{
    const auto sheet = describePrinter(device.printer);
    if (!sheet)
        return false;
    const Grain grain{.reduces = !isWindowsNT()};
    const Layout layout = layOut(setup.view, *sheet, grain);
    const std::int64_t columns = layout.across.count();
    const std::int64_t pages = columns * layout.up.count();
    setMorvikessProgressMax(pages * setup.design.recordCount);

    PrintJob job{device.printer, "Torvane - " + setup.design.fileName, overridingName};
    if (!job)
        return false;
    std::int64_t done = 0;
    for (std::int64_t page = 0; page < pages; ++page) {
        if (!job.startPage())
            return false;
        // With 3 columns, page 4 is column 1 of row 1, counting from 0.
        PagePainter painter{job,
                            setup,
                            grain,
                            layout.view,
                            mapPage(job, layout, page % columns, page / columns),
                            device.useBlack || device.monochrome};
        if (!drawingPass<WindowsPrinter>(painter, done))
            return false;
    }
    return job.finish();
}

} // namespace

bool windowsBackEnd()
{
    return runBackEnd<WindowsPrinter>(str::printing, print);
}

void overrideWindowsSpoolFileName(const std::string& path)
{
    overridingName = path;
}

} // namespace torvane::gastrel
