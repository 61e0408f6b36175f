// Walks the design, kind by kind, in the order in which things are plotted.
#include "output/selvar/front_end.hpp"

#include "common/tollam/questions.hpp"
#include "output/selvar/ids.hpp"
#include "output/selvar/selvar.hpp"
#include "platform/catalogue/catalogue.hpp"

#include <algorithm>

namespace torvane::selvar {
namespace {

using Class = ItemClass;

// Writes a design into a drawing file as a chain of steps, each of which runs only if the ones
// before it gave true. The entry point opens the file under the progress dialog, writeRecords puts
// down the device, view, picture, holes and design information in that order, and the walk helpers
// fetch records and hand them to a writer. The writers share the unchanging selections and one
// drill tally, which must be filled before the drill table is made from it. An item without a
// colour or a width is passed over with true.
bool writeText(const PPselections& run, const Text& text, const Look& look)
{
    const auto colour = ownColour(look);
    const TextCode size = getAssTex(text.code);
    return !colour || size.lineWidth <= 0 ||
           idfWriteText({.origin = text.position,
                         .angle = text.angle,
                         .mirrored = text.mirrored,
                         .height = size.height,
                         .width = size.width,
                         .lineWidth = isTrueSize(run, look) ? size.lineWidth : hairline,
                         .text = text.text},
                        *colour);
}

// A caller that names no kind passes Class::None, as writeAttributes does even for the attributes
// of a symbol.
bool writeText(const PPselections& run, const Text& text, SymbolKind kind = Class::None)
{
    return writeText(run, text, lookOf(text, kind));
}

// Outside true size a shape shrinks to its bare outline. A closed, hatched shape of width 12 is
// written hatched at 12 when shown true size, but clear and at width 1 in a check plot.
bool writeShape(const PPselections& run, const Shape& shape, SymbolKind kind = Class::None)
{
    const Look look = lookOf(shape, kind);
    const auto colour = ownColour(look);
    const Length width = getAssShapeWidth(shape.itemClass, shape.code, shape.layer);
    // A missing colour or a zero width counts as written. The test has to come before the colour
    // is dereferenced below.
    if (!colour || width == 0)
        return true;
    const bool trueSize = isTrueSize(run, look);
    // An open shape has no inside, so its fill is dropped even at true size.
    const Fill fill = trueSize && shape.closed ? shape.fill : Fill::Clear;
    return idfWriteShape(shape.points, shape.closed, fill,
                         fill == Fill::Hatched ? getAssCh(shape.crosshatch) : Crosshatch{}, *colour,
                         trueSize ? width : hairline);
}

bool writeAttributes(const PPselections& run, Class itemClass, Handle item)
{
    Text attribute;
    for (const Class nameId : each(nextExtraAttrib, itemClass, item))
        if (!getExtraAttrib(itemClass, item, nameId, attribute) || !writeText(run, attribute))
            return false;
    return true;
}

/// Offers the record of each item of a class, as a stage of the progress dialog.
template <class Record>
bool walk(Class itemClass, StringId stage, Callback<bool(Record&)> write)
{
    std::vector<Handle> items;
    // The handles are gathered first because the progress maximum needs their number before the
    // first item is written.
    for (const Handle item : each(nextItem, itemClass))
        items.push_back(item);
    setMorvikessProgressMax(std::ssize(items));
    updateMorvikessStage(stage);
    Record record;
    int done = 0;
    // Stops at the first false, whether from reading the record, from the writer or from the
    // progress update. The count rises only after an item is written, so three items report 1, 2
    // and 3.
    return std::ranges::all_of(items, [&](Handle item) {
        return getItem(itemClass, item, record) && write(record) && updateMorvikessProgress(++done);
    });
}

// A hidden class gives true at once, without reading an item or setting a progress stage.
template <class Record>
bool walkIfVisible(Class itemClass, StringId stage, Callback<bool(Record&)> write)
{
    return !isDisCategoryVisible(itemClass) || walk<Record>(itemClass, stage, write);
}

bool writeShapes(const PPselections& run, Class itemClass, StringId stage)
{
    return walkIfVisible<Shape>(itemClass, stage, [&](const Shape& shape) {
        // The attributes are looked for only when the record says that there are some, which
        // spares a query for each plain shape.
        return writeShape(run, shape) && (!shape.hasAttributes || writeAttributes(run, itemClass, shape.handle));
    });
}

bool writeAreas(const PPselections& run)
{
    return walkIfVisible<Shape>(Class::Area, str::areas, [&](const Shape& shape) { return writeShape(run, shape); });
}

bool writeBlocks(const PPselections& run)
{
    Shape shape;
    Text name;
    // Only the children of the current sheet are visited. A block whose name cannot be got is
    // simply written without one, while a failure to get its shape ends the run.
    if (isDisCategoryVisible(Class::Block))
        for (const Handle block : each(nextChildBlock, getCurrentSheet()))
            if (!getBlockShape(block, shape) || !writeShape(run, shape) ||
                (getBlockName(block, name) && !writeText(run, name)) || !writeAttributes(run, Class::Block, block))
                return false;
    return true;
}

// The outline comes first, then the name of each signal, then the attributes. One name record is
// refilled for each signal, so it must be written before the next is read.
bool writeBus(const PPselections& run, Handle bus)
{
    if (Shape shape; !getBusShape(bus, shape) || !writeShape(run, shape))
        return false;
    Text name;
    for (const Handle signal : each(nextBusSignal, bus))
        if (!getBusSignal(bus, signal, name) || !writeText(run, name))
            return false;
    return writeAttributes(run, Class::Bus, bus);
}

bool writeBuses(const PPselections& run)
{
    if (isDisCategoryVisible(Class::Bus))
        for (const Handle bus : each(nextItem, Class::Bus))
            if (!writeBus(run, bus))
                return false;
    return true;
}

bool writeConnections(const PPselections& run)
{
    // Visibility is asked for each connection and not once for the class, because a routed one
    // goes by Class::Route and an unrouted one by Class::Connection. Hiding one of them leaves the
    // other in the drawing.
    return walk<Connection>(Class::Connection, str::connections, [&](const Connection& connection) {
        return !isDisCategoryVisible(connection.routed ? Class::Route : Class::Connection) ||
               (writeConnection(run, connection) &&
                (!connection.hasAttributes || writeAttributes(run, Class::Connection, connection.handle)));
    });
}

bool writeErrorMarkers(const PPselections& run)
{
    // The line's colour and width are the same for each marker, so they are looked up once before
    // the loop.
    const DisplayEntry line = getDisHighlight(Highlight::PositionLine);
    const Length width = getAssLwid(thinLineWidth);
    ErrorMarker marker;
    if (isDisCategoryVisible(Class::ErrorMarker))
        for (const Handle item : each(nextItem, Class::ErrorMarker)) {
            if (!getErrorItem(item, marker) || !writeText(run, marker.label, {Class::ErrorMarker, marker.layer}))
                return false;
            // The label has been written by now. The line is added only if its highlight is
            // visible, its ends differ and its width is not zero; otherwise the marker is complete
            // with the label alone.
            if (line.visible && marker.from != marker.to && width != 0 &&
                !idfWriteLine(marker.from, marker.to, line.colour, width))
                return false;
        }
    return true;
}

// Takes the text by value, since the mirroring is changed below and the symbol's own record has to
// stay as it was read.
bool writeName(const PPselections& run, Text name, SymbolKind kind)
{
    // A name is left out by its first character: with "RC" excluded, "R12" and "C3" are skipped
    // and "U1" is kept. The empty test must precede front(), which needs at least one character.
    if (run.excludeNames && !name.text.empty() && run.excludedInitials.find(name.text.front()) != std::string::npos)
        return true;
    // The inequality works as an exclusive or: a name already mirrored is turned back when the run
    // mirrors names.
    name.mirrored = name.mirrored != run.mirrorNames;
    return writeText(run, name, kind);
}

bool writeSymbols(const PPselections& run, SymbolKind kind)
{
    using std::ranges::all_of;
    return walkIfVisible<Symbol>(kind, str::symbols, [&](const Symbol& symbol) {
        // The pieces are drawn with the look of the symbol's kind, so that kind is handed on with
        // each of them.
        const auto shape = [&](const Shape& piece) { return writeShape(run, piece, kind); };
        const auto pads = [&](const Pin& pin) { return writePads(run, stackOf(kind, symbol.handle, pin)); };
        const auto text = [&](const Text& piece) { return writeText(run, piece, kind); };
        // The absent name or part name is skipped. Only the name goes through writeName, so the
        // exclusion by initial and the mirroring do not touch the part name.
        return all_of(symbol.outlines, shape) && all_of(symbol.details, shape) && all_of(symbol.pins, pads) &&
               all_of(symbol.texts, text) && (!symbol.name || writeName(run, *symbol.name, kind)) &&
               (!symbol.partName || text(*symbol.partName)) && writeAttributes(run, kind, symbol.handle);
    });
}

bool writePicture(const PPselections& run)
{
    // The array's order is the order of drawing.
    constexpr SymbolKind kinds[] = {Class::DocSymbol, Class::OffPageConnector, Class::SignalConnector, Class::Component,
                                    Class::TestPoint};
    // The chain fixes the order in which records reach the file, so moving a term changes what is
    // drawn later. Areas and error markers are left out of a plot and appear only in a print.
    return idfWriteFont(getFontSettings()) && (run.plot || writeAreas(run)) && writeBlocks(run) &&
           writeShapes(run, Class::Board, str::board) && writeBuses(run) && writeConnections(run) &&
           writeShapes(run, Class::Copper, str::copper) && (run.plot || writeErrorMarkers(run)) &&
           writeShapes(run, Class::Figure, str::figures) &&
           std::ranges::all_of(kinds, [&](SymbolKind kind) { return writeSymbols(run, kind); }) &&
           walkIfVisible<Text>(Class::Text, str::text, [&](const Text& text) { return writeText(run, text); }) &&
           walkIfVisible<Via>(Class::Via, str::vias, [&](const Via& via) { return writePads(run, stackOf(via)); });
}

bool writeHoles(const PPselections& run, DrillTally& tally)
{
    // Holes use walk and not walkIfVisible, so hiding components or vias does not remove them
    // here.
    const auto ofPins = [&](SymbolKind kind) {
        return walk<Symbol>(kind, str::pinDrills, [&](const Symbol& symbol) {
            return std::ranges::all_of(
                symbol.pins, [&](const Pin& pin) { return writeHole(run, stackOf(kind, symbol.handle, pin), tally); });
        });
    };
    // Both kinds of pin and the vias add to the same tally, so a size used by pins and vias alike
    // ends up as one entry.
    return ofPins(Class::Component) && ofPins(Class::TestPoint) &&
           walk<Via>(Class::Via, str::viaDrills, [&](const Via& via) { return writeHole(run, stackOf(via), tally); });
}

template <class Description>
bool writeDescription(const std::optional<Description>& description, bool (*write)(const Description&))
{
    // The description is optional in the selections, so one that is missing for the chosen device
    // fails the run as an invalid parameter.
    return description ? write(*description) : fail(SystemError::invalidParameter);
}

bool writeDevice(const PPselections& run)
{
    switch (run.device) {
    case Device::Printer: return writeDescription(run.printer, idfWriteWindowsDevice);
    case Device::PenPlotter: return writeDescription(run.penPlotter, idfWritePenPlotterDevice);
    case Device::PhotoPlotter: return writeDescription(run.photoPlotter, idfWritePhotoPlotterDevice);
    case Device::NcDrill: return writeDescription(run.ncDrill, idfWriteNcDrillDevice);
    case Device::Dxf: return writeDescription(run.dxf, idfWriteDXFDevice);
    }
    // Reached when the device value matches none of the cases.
    return fail(SystemError::invalidParameter);
}

bool writeRecords(const PPselections& run, const std::string& title, DrillTally& tally)
{
    const bool tape = run.runType == RunType::NcDrill;
    // A print has holes whatever its run type; a plot has them only for a tape or a drill drawing.
    const bool withHoles = !run.plot || tape || run.runType == RunType::DrillDrawing;
    const IdfView view{.bounds = run.bounds,
                       .origin = run.origin,
                       .scale = run.scale,
                       .rotation = run.rotation,
                       .mirrored = run.mirrored,
                       .plot = run.plot,
                       .pagesAcross = run.pagesAcross,
                       .pagesDown = run.pagesDown};
    // The device comes first and the design information last. A tape skips the picture and holds
    // drills alone, while a plot that is neither a tape nor a drill drawing skips the holes.
    return writeDevice(run) && idfWriteView(view) && (tape || writePicture(run)) &&
           (!withHoles || writeHoles(run, tally)) &&
           idfWriteDesignInfo(fileNameOf(getDesignName()), title, run.isolationGap, run.thermalRelief);
}

} // namespace

bool plotterFrontEnd(const PPselections& selections, const std::string& drawingFile, const std::string& drillTableFile,
                     bool& drillTableComplete)
{
    idfSetFileName(drawingFile);
    return showMorvikessProgressDialog([&](Dialog dialog) {
        const StringId title = selections.plot ? str::plotTitle : str::printTitle;
        setWindowString(dialog, title);
        if (!idfOpenFileWrite())
            return false;
        // Closes the file on the paths that leave early, such as a writer that fails.
        const Finally close{idfCloseFile};
        DrillTally tally;
        // The file is closed explicitly as well, so that a failure to close fails the run, and
        // before the drill table is begun. The table is made only for a drill drawing, and
        // drillTableComplete is left untouched otherwise.
        return writeRecords(selections, loadString(title), tally) && idfCloseFile() &&
               (selections.runType != RunType::DrillDrawing ||
                writeDrillTable(selections, tally, drillTableFile, drillTableComplete));
    });
}

} // namespace torvane::selvar
