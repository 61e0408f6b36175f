// Pairing the file's nets with the archive's, and merging them one by one.
#include "router/jxfqpx/jxfqpx.hpp"

#include "net_merge.hpp"

#include "archive/qpx/header.hpp"
#include "router/jxf/jxf.hpp"

#include <ranges>

namespace torvane::jxfqpx {
namespace {

/// Marks a segment that only shows what is still to be routed.
constexpr Length guideWidth = 2;

/// What the file says about one net. Records and segments are taken from the last to the first.
struct NetRecords {
    const jxf::NetPins* pins = nullptr;
    const jxf::NetRoutes* routes = nullptr;
    std::vector<const jxf::NetVia*> vias;
};

// Keys and pointers refer into the document, which must outlive the map unchanged. If a net has
// two pin records or two route records, the last one counts.
std::unordered_map<std::string_view, NetRecords> recordsByNet(const jxf::Document& document)
{
    std::unordered_map<std::string_view, NetRecords> records;
    for (const jxf::NetPins& pins : document.netPins)
        records[pins.net].pins = &pins;
    for (const jxf::NetRoutes& routes : document.routes)
        records[routes.net].routes = &routes;
    for (auto via = document.vias.rbegin(); via != document.vias.rend(); ++via)
        records[via->net].vias.push_back(&*via);
    return records;
}

// The two maps point into nets, so that list must not change once they are filled.
struct ArchiveNets {
    std::vector<NetInfo> nets = collateNetInfo();
    std::unordered_map<std::string_view, const NetInfo*> byName;
    std::map<std::pair<std::string_view, int>, const NetInfo*> byPin; ///< Filled when it is first needed.
};

/// What follows the first "$".
std::string_view ownName(std::string_view name)
{
    // Without a "$", find gives npos and adding 1 wraps to 0, so the whole name comes back.
    // "A$B$C" gives "B$C".
    return name.substr(name.find('$') + 1);
}

const NetInfo* netOfPin(ArchiveNets& archive, const jxf::NetPins::Pin& wanted)
{
    if (archive.byPin.empty())
        for (const NetInfo& net : archive.nets)
            for (const VosEntity pin : items(net.form, kw::PIN)) {
                const VosEntity component = findNamed(currentQPX().layout, kw::COMP, get(pin, word::COMPID));
                // If two nets list the same pin, the first keeps it.
                archive.byPin.try_emplace({getText(component, word::NAME), getInteger(pin, word::PINNO)}, &net);
            }
    // For an unknown pin this enters and returns null, which findNet then reports.
    return archive.byPin[{wanted.component, wanted.number}];
}

/// A net without a name of its own is known by one of its pins.
const NetInfo& findNet(ArchiveNets& archive, std::string_view fileName, const NetRecords& records)
{
    const std::string_view name = ownName(fileName);
    const NetInfo* net = nullptr;
    // A file name without a "$" is not looked up at all and ends in the message below. Behind the
    // prefix, "GND" is looked up by name, while "$12" begins with another "$" and is traced
    // through the last pin of its record.
    if (name != fileName && !name.starts_with('$'))
        net = archive.byName[name];
    else if (name != fileName && records.pins && !records.pins->pins.empty())
        net = netOfPin(archive, records.pins->pins.back());
    if (!net)
        OXUoutputMessage(str::netNotFound, Severity::fatal, name);
    return *net;
}

void mergeNet(const NetInfo& net, const jxf::Net& fileNet, const NetRecords& records)
{
    NetMerge merge{net, fileNet};
    int errors = 0;
    // Terminals come before vias and vias before segments, since addVia and addSegment attach to
    // the nodes that they find.
    addTerminals(merge.graph, net.form);
    for (const jxf::NetVia* const via : records.vias) {
        errors += via->error;
        addVia(merge.graph, *via, viaCodeNamed(via->name));
    }
    if (records.routes)
        for (const jxf::RouteSegment& segment : records.routes->segments | std::views::reverse) {
            if (segment.width == guideWidth)
                continue;
            // An abort here comes before any form of this net is replaced, but the nets merged
            // earlier stay rewritten.
            if (!layerRef(segment.layer) || segment.width < 0)
                routekit::abortWork(AbortReason::badSyntax);
            errors += segment.error;
            addSegment(merge.graph, segment);
        }
    // This reads the codes of the old connections, which rewriteNet then replaces, so the two
    // calls cannot change places.
    settleCodesAndEnds(merge);
    rewriteNet(merge);
    if (errors > 0)
        OXUoutputMessage(str::errorsMarked, Severity::warning, errors, netName(net));
}

void mergeFile(const std::string& path)
{
    const CurrentQpx& current = currentQPX();
    readResolution(current.header);
    OXUsetExpectedProgress(QEMformCountType(getQPXdataModel(), current.layout, kw::NET));
    jxf::Document document;
    readJxfDocument(path, document);

    OXUshowProgressStage(str::merging);
    findElectricalLayerRange();
    ArchiveNets archive;
    for (const NetInfo& net : archive.nets)
        archive.byName.try_emplace(ownName(net.name), &net);
    auto recordsOf = recordsByNet(document);
    for (const jxf::Net& fileNet : document.nets | std::views::reverse) {
        if (!fileNet.fixed) {
            const NetRecords& records = recordsOf[fileNet.name];
            // The net is looked up before the test, so an unknown name is fatal even when it has
            // no routes. A known net without routes is left alone unless its rebuild flag is set.
            if (const NetInfo& net = findNet(archive, fileNet.name, records); records.routes || net.rebuild)
                mergeNet(net, fileNet, records);
        }
        OXUmadeSomeProgress();
    }
    // Put only after the last net, so a merge that fails on the way leaves the earlier generator
    // and time stamp in place.
    put(current.header, kw::GENERATOR, makeForm(kw::GENERATOR, "Add JXF to QPX, Version 1.1.1.1"));
    put(current.header, kw::TIMESTAMP, createQPXtimeStampForm());
}

} // namespace

StringId addJXFtoQPX(VosEntity archive, const std::string& path)
{
    // This stands if the progress call comes back without runTrapped having given a result.
    StringId result = AbortCode::cancelled;
    const auto merge = [&] {
        result = runTrapped([&] {
            initCurrentQPX(archive);
            mergeFile(path);
        });
    };
    try {
        OXUstartReportingProgress(str::reading, merge, 0);
    } catch (const std::bad_alloc&) {
        return AbortCode::noMemory;
    }
    return result;
}

} // namespace torvane::jxfqpx
