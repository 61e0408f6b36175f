// The differences from the library, laid out in columns.

#include "differences.hpp"
#include "ids.hpp"
#include "report_file.hpp"

#include "platform/catalogue/catalogue.hpp"

namespace torvane::assigns {
namespace {

// Turns what was found to differ between the design and the library into plain text for a report.
// Each `describe` overload takes one sort of finding: codes give a titled section per kind with a
// row for each differing field, followed by the names the library lacks, while layer names give
// one sentence per rename. The column rows and the headings are built by `lineOf`, which sets
// texts at the offsets of `Column`, so values stand under their headings. Findings that are empty
// add nothing, so equal tables give an empty string.
enum Column : std::size_t { codeColumn = 5, layerColumn = 10, fieldColumn = 15, designColumn = 40, libraryColumn = 60 };

struct Placed {
    Column column;
    std::string text;
};

// Overwrites blanks instead of appending, so a short or missing text does not shift those to its
// right. A column must not lie beyond `reportWidth`, or `replace` throws.
std::string lineOf(std::initializer_list<Placed> texts)
{
    std::string line(reportWidth, ' ');
    for (const auto& [column, text] : texts)
        line.replace(column, text.size(), text);
    return std::string{trimBlanks(line, TextEnds::end)} + '\n';
}

// The two strings are joined with nothing between them, so the ending has to bring its own space.
std::string sectionTitle(AssignmentKind kind, StringId ending)
{
    const std::string title = titleOf(kind) + loadString(ending);
    return "\n\n" + title + '\n' + std::string(title.size(), '-') + '\n';
}

// A layered kind needs two lines: the name heading alone, then layer, design and library.
// Otherwise the name shares the one line.
std::string columnHeadings(bool layered)
{
    const Placed name{codeColumn, loadString(str::name)};
    const std::string last = lineOf({layered ? Placed{layerColumn, loadString(str::layer)} : name,
                                     {designColumn, loadString(str::inDesign)},
                                     {libraryColumn, loadString(str::inLibrary)}});
    // `last` ends in a line break, hence the 1 taken off. If it holds 70 characters and the break,
    // 71 - 1 - 5 gives 65 dashes, from column 5 to the end of the heading.
    return (layered ? lineOf({name}) : "") + last +
           lineOf({{codeColumn, std::string(last.size() - 1 - codeColumn, '-')}});
}

std::string describeCodes(const KindDifferences& found)
{
    const bool layered = found.kind == AssignmentKind::Pad || found.kind == AssignmentKind::Copper;
    std::string text = sectionTitle(found.kind, str::thatDiffer) + columnHeadings(layered);
    Code previous = none;
    for (const CodeDifference& difference : found.codes) {
        // Skipped before `previous` is set, so a code without rows neither prints its name nor
        // counts as the first one.
        if (difference.fields.empty())
            continue;
        // The name is printed once for a run of entries of the same code, such as one per layer,
        // so these must follow each other in `codes`.
        if (difference.code != previous)
            text += (previous == none ? "" : "\n") + lineOf({{codeColumn, getAssName(found.kind, difference.code)}});
        previous = difference.code;
        if (layered)
            text += lineOf({{layerColumn, difference.layer == PseudoLayer::All ? loadString(str::ownDefinition)
                                                                               : getLayerName(difference.layer)}});
        for (const FieldDifference& field : difference.fields)
            text += lineOf({{fieldColumn, loadString(field.label)},
                            {designColumn, field.inDesign},
                            {libraryColumn, field.inLibrary}});
    }
    return text;
}

} // namespace

std::string describe(const std::vector<KindDifferences>& kinds)
{
    std::string text;
    for (const KindDifferences& found : kinds) {
        if (!found.codes.empty())
            text += describeCodes(found);
        if (!found.notInLibrary.empty())
            text += sectionTitle(found.kind, str::notInLibrary);
        for (const std::string& name : found.notInLibrary)
            text += lineOf({{codeColumn, name}});
    }
    return text;
}

std::string describe(const std::vector<LayerRename>& renames)
{
    // The old name is looked up here and not kept in the finding, so this must run before the
    // renames are applied.
    std::string text;
    for (const LayerRename& rename : renames)
        text += tsprintfNT("renamed '%s' to '%s'\n", getLayerName(rename.layer), rename.name);
    return text;
}

} // namespace torvane::assigns
