// The order of an interchange file's sections, and reading and writing it whole.
#include "router/jxf/jxf.hpp"

#include "records.hpp"

#include <algorithm>
#include <bitset>

namespace torvane::jxf {
namespace {

// The writer finds a word by its position, so the order must be that of the `SpacingKind` values.
// A shorter table uses only the first entries, hence the kinds it lacks have to stay at the end.
constexpr TokenKeyword spacingKinds[] = {
    {"T-P", SpacingKind::trackPad},    {"T-V", SpacingKind::trackVia},  {"T-T", SpacingKind::trackTrack},
    {"T-C", SpacingKind::trackCopper}, {"T-R", SpacingKind::trackEdge}, {"V-P", SpacingKind::viaPad},
    {"V-V", SpacingKind::viaVia},      {"V-C", SpacingKind::viaCopper}, {"V-R", SpacingKind::viaEdge},
    {"P-P", SpacingKind::padPad},      {"P-C", SpacingKind::padCopper}, {"P-R", SpacingKind::padEdge}};

/// Each kind comes once, in any order.
void spacingTable(Input& in, std::span<LayeredLength> spacings)
{
    // A kind is demanded until all have been seen. One more round then looks for an optional
    // keyword, which catches a repeated kind and ends the table when something else follows.
    std::bitset<SpacingKind::count> seen;
    for (;;) {
        // "OPT" is accepted in the full table only, and its value is read and dropped.
        if (LayeredLength dropped; spacings.size() == SpacingKind::count && TOKaccept(in.stream, "OPT")) {
            field(in, dropped);
            continue;
        }
        const auto kind = TOKreadKeyword(in.stream, std::span{spacingKinds}.first(spacings.size()),
                                         seen.count() == spacings.size() ? Need::optional : Need::required);
        if (!kind)
            return;
        if (seen[*kind])
            TOKfail(in.stream, AbortReason::badSyntax);
        seen.set(*kind);
        field(in, spacings[*kind]);
    }
}

void spacingTable(Output& out, std::span<LayeredLength> spacings)
{
    // Writes each kind even when its spacing is 0, because the reader aborts if one is missing.
    for (std::size_t kind = 0; kind < spacings.size(); ++kind) {
        tagged(out, spacingKinds[kind].text, spacings[kind], true);
        out.endLine();
    }
}

/// A section's keyword stands on a line of its own.
bool opens(auto& io, std::string_view keyword, bool present)
{
    // Tells the caller whether to go on with the body: on reading, whether the keyword came next;
    // on writing, whether `present` was set.
    io.endLine();
    const bool found = io.word(keyword, present);
    io.endLine();
    return found;
}

void required(auto& io, std::string_view keyword)
{
    if (!opens(io, keyword, true))
        TOKfail(io.stream, AbortReason::badSyntax);
}

void once(auto& io, std::string_view keyword, auto& record)
{
    if (opens(io, keyword, record.has_value()))
        field(io, filled(record));
}

// The keyword is repeated before each record, unlike a list under one keyword such as ".rol".
void any(auto& io, std::string_view keyword, auto& list, auto each)
{
    entries(
        io, list, [&](bool more) { return opens(io, keyword, more); }, each);
}

void any(auto& io, std::string_view keyword, auto& list)
{
    any(io, keyword, list, [&](auto& record) { field(io, record); });
}

/// These may be mixed in any order.
void obstacles(auto& io, Document& document)
{
    const auto keepout = [&](Keepout& area) {
        dropText(io);
        field(io, area);
    };
    constexpr std::string_view keywords[] = {".trn", ".vin", ".txt", ".cop", ".pro", ".pop"};
    // Reading goes round again while one of the keywords comes next. With ".cop", ".trn", ".cop"
    // the first round takes one copper, the second the keepout and the other copper. Order is kept
    // within a list but not between lists. Writing passes `false` below and makes a single round.
    do {
        any(io, ".trn", document.noTracks, keepout);
        any(io, ".vin", document.noVias, keepout);
        any(io, ".txt", document.texts, [&](LayerShape& text) {
            dropText(io);
            sequence(io, text.layer, text.region);
        });
        any(io, ".cop", document.coppers, [&](LayerShape& copper) {
            // The net must be read before the optional text is dropped, since the net would
            // otherwise be taken for that text.
            io.value(copper.net);
            dropText(io);
            sequence(io, copper.layer, copper.region);
        });
        any(io, ".pro", document.profiles, keepout);
        any(io, ".pop", document.pours, [&](LayerShape& pour) { sequence(io, pour.net, pour.layer, pour.region); });
    } while (io.sees(Words{keywords}, false));
}

void rules(auto& io, Document& document)
{
    // The sections come in a fixed order. Three are required here, and the others may be missing.
    required(io, ".btp");
    field(io, document.parameters);
    required(io, ".rol");
    repeated(io, Opening::integer, document.layers);
    required(io, ".spc");
    spacingTable(io, document.spacings);
    if (opens(io, ".osp", document.optimalSpacings.has_value()))
        spacingTable(io, filled(document.optimalSpacings));
    once(io, ".boa", document.board);
    any(io, ".rar", document.areas);
    once(io, ".mtr", document.mitres);
    once(io, ".fat", document.leastLengths);
    once(io, ".uni", document.units);
    any(io, ".cla", document.classes);
    // The optional is filled before the rows are read, so a section without rows still counts as
    // present.
    if (opens(io, ".mlc", document.couplings.has_value()))
        couplingRows(io, filled(document.couplings), 0);
    any(io, ".scl", document.classSpacings);
}

void wholeFile(auto& io, Document& document)
{
    required(io, ".jxf");
    io.value(document.version);
    // Checked before anything that depends on the version is read. Writing goes through the same
    // test, so a document with a version outside the range aborts too.
    if (document.version < oldestVersion || document.version > currentVersion)
        abortWork(AbortReason::badVersion);
    rules(io, document);
    any(io, ".net", document.nets);
    obstacles(io, document);
    any(io, ".pad", document.pads);
    any(io, ".sym", document.footprints);
    any(io, ".pak", document.packages);
    if (opens(io, ".sas", document.substitutions.has_value()))
        repeated(io, Opening::text, filled(document.substitutions));
    any(io, ".par", document.parts);
    any(io, ".com", document.components);
    any(io, ".con", document.netPins);
    any(io, ".via", document.vias, [&](NetVia& via) { viaFields(io, via, false); });
    any(io, ".bpd", document.bondPads, [&](NetVia& pad) { viaFields(io, pad, true); });
    // `any` ends at the first entry for which its condition is false, so on writing a net without
    // segments would cut off the nets after it. The loop skips such nets instead.
    if (io.reading)
        any(io, ".rou", document.routes);
    else
        for (NetRoutes& routes : document.routes)
            if (opens(io, ".rou", !routes.segments.empty()))
                field(io, routes);
    // A file cut short between sections aborts here rather than passing for a smaller board.
    required(io, ".eof");
}

} // namespace

Length valueOnLayer(const LayeredLength& length, int layer)
{
    // The first exception for the layer wins. With value 8 and the exception 2: 12, layer 2 gives
    // 12 and the other layers 8.
    const auto found = std::ranges::find(length.exceptions, layer, &LayerValue::layer);
    return found == length.exceptions.end() ? length.value : found->value;
}

void readJxfDocument(const std::string& path, Document& document, int errorBase)
{
    // Values absent from the file keep their defaults, so nothing may remain from an earlier
    // board. The document is filled in place, and an abort leaves it partly read.
    clearJxfDocument(document);
    TokenStream stream = TOKopen(path, "r", errorBase);
    Input in{stream};
    wholeFile(in, document);
    TOKclose(stream);
    // For the oldest version `markD` follows from whether the net has a class, whatever was read
    // for it.
    if (document.version == oldestVersion)
        for (Net& net : document.nets)
            net.markD = !net.netClass.empty();
    sclXrefBuild(document.classSpacings);
}

void writeJxfDocument(const std::string& path, const Document& document, int errorBase)
{
    // Set once the callback runs, which tells a file that could not be opened from one that failed
    // later.
    bool opened = false;
    const bool written = replaceFile(path, [&](File& file) {
        opened = true;
        TokenStream stream = TOKwriteInto(file, errorBase);
        Output out{stream};
        // One grammar serves both directions, and this one changes nothing.
        wholeFile(out, const_cast<Document&>(document));
        TOKflush(stream);
        return true;
    });
    if (!written)
        abortWork(errorBase + (opened ? AbortReason::cannotWrite : AbortReason::cannotOpen));
}

void clearJxfDocument(Document& document)
{
    // Assigns a fresh document, so single values go back to their defaults as well. The cross
    // reference of the spacings is left alone.
    document = {};
}

} // namespace torvane::jxf
