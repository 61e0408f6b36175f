// The report of all codes, kind by kind.

#include "code_values.hpp"
#include "dialog_parts.hpp"
#include "editors.hpp"
#include "report_file.hpp"

namespace torvane::assigns {
namespace {

using Kind = AssignmentKind;

/// The choice of the options dialog, which lasts as long as the program.
bool reportAllCodes = true;

// A short name for the cell functions below, which show sizes in the user's units.
constexpr auto length = dsuToUserUnitString;

/// A kind's table. `cells` gives a row's values after its name and, in a layered kind, its layer.
struct Table {
    Kind kind;
    // Used for the headings as well as the rows, so it has only string conversions. Their number
    // must equal that of the headings, and that of the name, the layer if there is one, and the
    // cells together.
    std::string_view format;
    // `str::layer` in second place marks a layered kind; `rowOf` goes by that and by no other
    // flag. There must be at least two headings.
    std::vector<StringId> headings;
    std::vector<std::string> (*cells)(const CodeValue&);
};

// Takes its arguments from a list, so that one function serves tables with different numbers of
// columns.
std::string formatRow(std::string_view format, const std::vector<std::string>& cells)
{
    return vtsprintfNT(format, std::vector<FormatArgument>(cells.begin(), cells.end()));
}

// Nine cells, which become eleven with name and layer: six on the first line of `padFormat` and
// five on the second. The two empty ones fill the places under name and layer on the second line.
std::vector<std::string> padCells(const CodeValue& value)
{
    // The kind of the table must match the value it is given, here and in the other cell
    // functions, as `std::get` throws for another alternative.
    const auto& pad = std::get<PadCode>(value);
    // Measures that the shape does not use stay blank, but keep their cell so that the later ones
    // do not move. The angle is shown under the same condition as the right length.
    const PadFields fields = fieldsOf(pad.shape);
    return {length(pad.width),
            getPadShapeName(pad.shape),
            length(pad.drill),
            yesOrNo(pad.plated),
            "",
            "",
            fields.rightLength ? angleToAngleString(pad.angle) : "",
            fields.leftLength ? length(pad.firstLength) : "",
            fields.rightLength ? length(pad.secondLength) : ""};
}

std::vector<std::string> textCells(const CodeValue& value)
{
    const auto& text = std::get<TextCode>(value);
    return {length(text.height), length(text.width), length(text.lineWidth)};
}

// The second angle is listed even if the hatch is not crossed; the last cell tells whether it is.
std::vector<std::string> hatchCells(const CodeValue& value)
{
    const auto& hatch = std::get<Crosshatch>(value);
    return {length(hatch.step1), angleToAngleString(hatch.angle1), angleToAngleString(hatch.angle2),
            yesOrNo(hatch.crossed)};
}

std::vector<std::string> routeCells(const CodeValue& value)
{
    return {length(std::get<RouteCode>(value).width), length(std::get<RouteCode>(value).neckWidth)};
}

std::vector<std::string> pairCells(const CodeValue& value)
{
    const auto& pair = std::get<LayerPair>(value);
    // A pair without a via code gets an empty cell, and no name is looked up for it.
    return {std::to_string(pair.first), std::to_string(pair.second),
            pair.viaCode == none ? "" : getAssViaName(pair.viaCode), yesOrNo(pair.manual)};
}

// The order here is the order of the sections in the report. Headings are kept as ids and loaded
// by `sectionOf`.
std::vector<Table> tables()
{
    // Stands for an empty heading, which `sectionOf` does not try to load.
    constexpr StringId blank = 0;
    // Two lines per code, as the values would make one line too wide. Pads and vias share the
    // format, the headings and the cells.
    constexpr std::string_view padFormat = "  %-20s %-20s %12s %12s %12s %12s\n  %-20s %-20s %12s %12s %12s\n";
    const std::vector<StringId> padHeadings{str::name,        str::layer,      str::padWidth,   str::shape,
                                            str::drill,       str::plated,     blank,           blank,
                                            str::orientation, str::leftLength, str::rightLength};
    return {
        {Kind::LineWidth,
         "  %-20s %12s\n",
         {str::name, str::lineWidth},
         [](const CodeValue& value) { return std::vector{length(std::get<Length>(value))}; }},
        {Kind::Text, "  %-20s %12s %12s %12s\n", {str::name, str::height, str::width, str::lineWidth}, textCells},
        {Kind::Copper,
         "  %-20s %-20s %12s\n",
         {str::name, str::layer, str::lineWidth},
         [](const CodeValue& value) { return std::vector{length(std::get<CopperCode>(value).width)}; }},
        {Kind::Crosshatch,
         "  %-20s %12s %12s %12s %12s\n",
         {str::name, str::step, str::firstAngle, str::secondAngle, str::crossed},
         hatchCells},
        {Kind::Route, "  %-23s %-20s %12s %12s\n", {str::name, str::layer, str::width, str::neckWidth}, routeCells},
        {Kind::LayerPair,
         "  %-20s %12s %12s %-20s %12s\n",
         {str::name, str::firstLayer, str::secondLayer, str::viaCode, str::manual},
         pairCells},
        {Kind::Spacing,
         "  %-23s %-20s %12s\n",
         {str::name, str::layer, str::spacing},
         [](const CodeValue& value) { return std::vector{length(std::get<SpacingValue>(value).spacing)}; }},
        {Kind::Pad, padFormat, padHeadings, padCells},
        {Kind::Via, padFormat, padHeadings, padCells},
    };
}

// Line widths, texts and crosshatches are listed for each design type, pads and copper for all but
// document symbols, and the remaining kinds for a PCB only.
bool isReported(Kind kind)
{
    if (kind == Kind::Copper || kind == Kind::Pad)
        return getDesignType() != DesignType::DocSymbol;
    return kind == Kind::LineWidth || kind == Kind::Text || kind == Kind::Crosshatch ||
           getDesignType() == DesignType::Pcb;
}

std::string rowOf(const Table& table, Code code, Layer layer)
{
    std::vector cells = table.cells(getCode(table.kind, code, layer));
    // Both inserts go to the front, so the layer must come before the name. A copper row grows
    // from {width} to {layer, width} and then {name, layer, width}.
    if (table.headings[1] == str::layer)
        cells.insert(cells.begin(), getLayerName(layer));
    cells.insert(cells.begin(), getAssName(table.kind, code));
    // An extra line break after each pad or via keeps its two lines together and apart from the
    // next code's.
    return formatRow(table.format, cells) + (table.cells == padCells ? "\n" : "");
}

// A kind with no code to list still gets its title and headings.
std::string sectionOf(const Table& table, const UsedCodeTable& used)
{
    std::vector<std::string> headings;
    for (const StringId heading : table.headings)
        headings.push_back(heading ? loadString(heading) : "");
    std::string text = titleOf(table.kind) + "\n\n" + formatRow(table.format, headings);
    for (const Code code : each(nextAssCode, table.kind)) {
        // The choice made in `chooseCodes` is applied to the whole code, so its rows for single
        // layers are left out with it.
        if (!reportAllCodes && !isCodeUsed(used, table.kind, code))
            continue;
        // The general definition comes first and is listed for each code; a layer adds a row only
        // where it has a definition of its own.
        text += rowOf(table, code, PseudoLayer::All);
        for (const Layer layer : each(nextLayerItem))
            if (isDefinedOnLayer(getCode(table.kind, code, layer)))
                text += rowOf(table, code, layer);
    }
    return text + "\n\n";
}

// Opened from within the report dialog. It changes only `reportAllCodes`, which
// `reportAssignments` reads once that dialog has been accepted.
void chooseCodes(Window owner)
{
    const auto show = [](Dialog dialog) {
        setChecked(dialog, reportAllCodes ? report::allCodes : report::usedCodes, true);
    };
    const auto store = [](Dialog dialog) {
        // Asking one button is enough, as the two exclude each other.
        reportAllCodes = isChecked(dialog, report::allCodes);
        endDialog(dialog, true);
    };
    runWithHelp("ASSIGNS_REPORT_OPTIONS", HelpTopic::reportOptions, owner, {.opened = show, .accepted = store});
}

} // namespace

const std::string& titleOf(AssignmentKind kind)
{
    switch (kind) {
    case Kind::Pad: return loadString(str::padCodes);
    case Kind::Via: return loadString(str::viaCodes);
    case Kind::Route: return loadString(str::routeCodes);
    case Kind::Copper: return loadString(str::copperCodes);
    case Kind::Spacing: return loadString(str::spacingCodes);
    case Kind::Text: return loadString(str::textCodes);
    case Kind::LineWidth: return loadString(str::lineWidthCodes);
    case Kind::LayerPair: return loadString(str::layerPairCodes);
    // Takes crosshatches and also any kind without a case above, so a new kind needs its own case
    // to get its own title.
    default: return loadString(str::crosshatchCodes);
    }
}

void issueReport(const ReportOptions& options, StringId title, const std::string& libraryPath, std::string_view body)
{
    // Declared before the file and alive until the end, so the path holds while `processReport`
    // works on it.
    const TempFile temporary;
    // An empty path means a report on the whole design; any other selects the library layout, with
    // the units.
    const Flags layout = libraryPath.empty() ? ReportLayout::wholeDesign : ReportLayout::library | ReportLayout::units;
    File file = openTextFile(temporary.path, FileMode::create);
    // Each step runs only if the one before succeeded. Closing is part of the chain, so the report
    // is passed on only after it has been written out in full, and a failure at any point leads to
    // the error message.
    if (file && reportHeader(file, layout, title, libraryPath) && writeFile(file, body) && reportFooter(file) &&
        closeTextFile(file))
        processReport(temporary.path, options);
    else
        reportLastError();
}

void reportAssignments(Window owner, const UsedCodeTable& used, const std::string& libraryPath)
{
    // Made anew for each call, so these options start the same each time, while the choice between
    // all and used codes is remembered.
    ReportOptions options{.view = false, .copy = true, .fileName = "ASSIGNS.REP"};
    if (!displayReportDialog(owner, str::allCodesReport, HelpTopic::report, options, chooseCodes))
        return;
    // Built after the dialog, because the user may have changed the choice of codes in it.
    std::string body;
    for (const Table& table : tables())
        if (isReported(table.kind))
            body += sectionOf(table, used);
    issueReport(options, reportAllCodes ? str::allCodesReport : str::usedCodesReport, libraryPath, body);
}

} // namespace torvane::assigns
