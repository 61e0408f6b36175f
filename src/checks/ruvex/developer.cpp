// The developer's tools: dumps of the item tables, frames around the pairs being tested, and measuring.

#include "gaps.hpp"
#include "run.hpp"

#include "common/errors/errors.hpp"
#include "common/tollam/progress.hpp"
#include "database/stromel/stromel.hpp"
#include "display/vistrel/vistrel.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/boxes.hpp"

#include <bit>
#include <chrono>
#include <thread>

namespace torvane::ruvex {
namespace {

using namespace std::chrono_literals;

// Both dumps use this order for their counts and their records, so the two stay in step.
constexpr Form dumpOrder[] = {Form::arc, Form::line, Form::point};

// Returns copies in the sequence of tables.order, not in that of tables.items. The dumps count in
// tables.items, so counts and records agree only while the order names each item exactly once.
std::vector<CheckingItem> tableOf(const ItemTables& tables, Form form)
{
    std::vector<CheckingItem> table;
    for (const std::uint32_t index : tables.order)
        if (tables.items[index].form == form)
            table.push_back(tables.items[index]);
    return table;
}

/// The three counts, and then records of 60 bytes for arcs, 52 for lines and 56 for points.
std::string binaryDump(const ItemTables& tables)
{
    // Values are written as they lie in memory, so the byte order of the file is that of the
    // machine.
    static_assert(std::endian::native == std::endian::little);
    constexpr int startCapShift = 24, endCapShift = 28;
    std::string bytes;
    // Appends the values one after the other in the order of the arguments, with no padding
    // between them. The type of each argument therefore decides the record's layout, and changing
    // the type of a field changes the format.
    const auto put = [&](auto... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    for (const Form form : dumpOrder)
        put(static_cast<std::int32_t>(std::ranges::count(tables.items, form, &CheckingItem::form)));
    for (const Form form : dumpOrder)
        for (const CheckingItem& item : tableOf(tables, form)) {
            // The item type fills the low 24 bits, the start cap the next four and the end cap
            // those above. Cap kinds 1 and 2 add 0x21000000 to the type. This shared part takes 44
            // bytes.
            put(static_cast<Flags>(item.type) | static_cast<Flags>(item.startCap.kind) << startCapShift |
                    static_cast<Flags>(item.endCap.kind) << endCapShift,
                item.net, item.width, item.startCap.extent, item.endCap.extent, item.bounds, item.start);
            // Records carry no mark of their form, so a reader has to tell them apart by the
            // counts in front. An arc adds two points to the shared part and a line one.
            if (form == Form::arc)
                put(item.centre, item.end);
            else if (form == Form::line)
                put(item.end);
            else
                put(std::int32_t{0}, dsAngleToRadians(item.orientation));
        }
    return bytes;
}

std::string describeItem(const CheckingItem& item, int index)
{
    // These names are indexed by the values of the enums, so they must follow the order of Form
    // and CapKind and not that of dumpOrder.
    constexpr const char* formNames[] = {"LINE", "POINT", "ARC"};
    constexpr const char* capNames[] = {"FLAT", "ROUND", "TRIANGLE", "OCTAGON"};
    const auto place = [](const char* name, DsPoint at) { return tsprintfNT("    %s %d %d\n", name, at.x, at.y); };
    const auto cap = [&](const char* name, Cap value) {
        return tsprintfNT("    %s %s %d\n", name, capNames[static_cast<int>(value.kind)], value.extent);
    };
    // A point has one position and an orientation, where the other forms have a start and an end.
    const bool isPoint = item.form == Form::point;
    std::string text = tsprintfNT("%s\n    INDEX %d\n    TYPE %s\n    NET %d\n", formNames[static_cast<int>(item.form)],
                                  index, getItemClassName(item.type), item.net);
    text += place(isPoint ? "POSITION" : "START", item.start);
    if (item.form == Form::arc)
        text += place("CENTRE", item.centre);
    if (!isPoint)
        text += place("END", item.end);
    text += tsprintfNT("    WIDTH %d\n", item.width);
    if (isPoint)
        text += tsprintfNT("    ORIENT %f\n", dsAngleToRadians(item.orientation));
    return text + cap("STARTCAP", item.startCap) + cap("ENDCAP", item.endCap);
}

std::string nameOfCheckArea(const CheckOptions& options)
{
    switch (options.where) {
    case CheckWhere::design: return "DESIGN";
    case CheckWhere::board: return "BOARD";
    case CheckWhere::window: return "WINDOW";
    // Any other choice is a named area, the one case in which options.area is read.
    default: return getAreaName(options.area);
    }
}

std::string textLog(const Run& run)
{
    std::string text = tsprintfNT("SELECTIONS\n    CHECKAREA %s\n", nameOfCheckArea(run.options));
    for (const Layer layer : run.layers)
        text += tsprintfNT("    LAYER\n        INDEX %d\n        NAME %s\n        PHYSICALLAYER %d\n", layer,
                           getLayerName(layer), getLayerPhysicalLayer(layer));
    // Only the first character of a rule's name is logged, and only for selected rules.
    for (int rule = 0; rule < errorRuleCount; ++rule)
        if (run.rules[rule])
            text += tsprintfNT("    RULE %c\n", getErrorName(ErrorRule{rule})[0]);
    const auto count = [&](Form form) { return std::ranges::count(run.tables.items, form, &CheckingItem::form); };
    text += tsprintfNT("CURRENTLAYER %d\nCOUNTS\n    ARCS %d\n    LINES %d\n    POINTS %d\n", run.layer,
                       count(Form::arc), count(Form::line), count(Form::point));
    // The index starts again at zero for each form, so an item is identified by its form and index
    // together.
    for (const Form form : dumpOrder)
        for (int index = 0; const CheckingItem& item : tableOf(run.tables, form))
            text += describeItem(item, index++);
    return text;
}

/// A selected pin, or the selected segment of a route.
struct Measured {
    // For a pin both ends are its position, which lets it stand in for a segment when distances
    // are taken.
    ShapeSegment segment;
    bool isPin = false;
};

// Gives nothing when the item cannot be read, is neither a pin nor a routed connection, or when
// the segment number does not exist.
std::optional<Measured> findMeasured(const ItemRef& ref)
{
    SegmentBuffer record;
    if (!getDsItem(ref, record))
        return std::nullopt;
    if (const auto* pin = std::get_if<Pin>(&record))
        return Measured{{pin->position, pin->position}, true};
    std::optional<Measured> found;
    // sub3 counts the segments of the route from zero, so 2 means the third. The counter lives in
    // the lambda and goes up on every segment, found or not.
    if (const auto* route = std::get_if<Connection>(&record); route && route->routed && ref.sub3 >= 0)
        forEachSegment(route->points, [&, number = 0](const ShapeSegment& segment) mutable {
            if (number++ == ref.sub3)
                found = {segment};
        });
    return found;
}

std::string describeMeasured(const Measured& item)
{
    const auto row = [](DsPoint at) { return tsprintfNT("  %d %d\n", at.x, at.y); };
    const ShapeSegment& segment = item.segment;
    if (item.isPin)
        return "Pin:\n" + row(segment.start) + "\n";
    if (!segment.centre)
        return "Route line:\n" + row(segment.start) + row(segment.end) + "\n";
    // The radius is measured from the centre to the start of the arc.
    return "Route arc:\n" + row(segment.start) + row(*segment.centre) + row(segment.end) +
           tsprintfNT("  rad:%d\n\n", distFromPointToPoint(segment.start, *segment.centre));
}

} // namespace

void dumpItemTables(const Run& run)
{
    // The name carries the physical number of the layer, so physical layer 3 gives ruvex3.log and
    // ruvex3.dat. A failed write is reported and does not keep the other dump from being tried.
    const auto write = [&](std::string_view nameFormat, const std::string& content) {
        if (!replaceFile(tsprintfNT(nameFormat, getLayerPhysicalLayer(run.layer)), content))
            reportLastError();
    };
    if (run.options.debug.textLog)
        write("ruvex%d.log", textLog(run));
    if (run.options.debug.binaryDump)
        write("ruvex%d.dat", binaryDump(run.tables));
}

void showCandidate(const DebugSettings& debug, const DsRect& outer, const DsRect& grown, const DsRect& candidate)
{
    if (!debug.frames && !debug.shortPause && !debug.longPause)
        return;
    // The same call draws the frames and takes them off again, which relies on a second drawing
    // undoing the first. The two calls must therefore use the same rectangles and settings.
    const auto toggleFrames = [&] {
        if (debug.frames)
            for (const DsRect& rect : {outer, grown, candidate})
                vistrel::drawFrame(lowCorner(rect), highCorner(rect));
    };
    toggleFrames();
    // Runs whenever the function is left, also by an exception, so no frame stays on the screen.
    const Finally erase{toggleFrames};
    constexpr auto slice = 20ms;
    // The short pause wins when both are set. It takes 25 slices of 20 ms and the long one 250,
    // with a call to isProcessDlgCancelled in each. Without a pause the frames are erased at once.
    for (auto left = debug.shortPause ? 500ms : debug.longPause ? 5000ms : 0ms; left > 0ms; left -= slice) {
        isProcessDlgCancelled();
        std::this_thread::sleep_for(slice);
    }
}

void measureSelection(Window owner)
{
    std::vector<ItemRef> selection = getSelection(EnumFlag::AsSelected);
    // Only the first two selected items are measured, and the rest are ignored.
    selection.resize(std::min<std::size_t>(selection.size(), 2));
    std::vector<Measured> items;
    std::string text;
    for (const ItemRef& ref : selection)
        if (const auto item = findMeasured(ref)) {
            // A pin goes to the front so that the distance below can start from items[0],
            // whichever was selected first. The text keeps the order of the selection.
            items.insert(item->isPin ? items.begin() : items.end(), *item);
            text += describeMeasured(*item);
        }
    // The distance runs from the pin's position to the centre line and leaves out pad size and
    // route width. A pin at (0, 0) and a line from (30, -10) to (30, 40) give 30. Two pins work
    // too, as the second is a segment of no length. An arc gives no distance.
    if (items.size() == 2 && items[0].isPin && !items[1].segment.centre)
        text += tsprintfNT("Dist: %d", rounded(approachOf(items[0].segment.start, items[1].segment).distance));
    if (!text.empty())
        messageBox(owner, text, "RUVEX Measure", MessageIcon::information);
}

} // namespace torvane::ruvex
