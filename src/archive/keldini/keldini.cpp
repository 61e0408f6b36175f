// Recognises the two kinds of file, and reads them line by line.
#include "keldini.hpp"

#include "records.hpp"

#include "common/oxu/oxu.hpp"

namespace torvane::keldini {
namespace {

// Tells initial data files from libraries by their first line and reads either into the store. The
// public readers call read, which opens the file and runs readRecords; that checks the heading,
// hands the lines that have content to readRecord and finishes off at the end of the file. A Fault
// ends the read and is reported with its line number.
constexpr std::string_view dataHeading = "KELD INITIAL DATA";
constexpr std::string_view libraryHeading = "KELD INITIAL LIBRARY";

bool takeHeading(File& file, std::string_view heading)
{
    std::string text;
    // Takes a line whose first quote, if it has one, comes after a #. With neither character both
    // finds give npos and the test passes.
    return readTextFile(file, text) && text.find('"') >= text.find('#') &&
           splitLine(toUpper(text), 1).words == splitLine(heading, 1).words;
}

bool startsWith(File& file, std::string_view heading)
{
    const bool found = takeHeading(file, heading);
    return seekFile(file, 0) && found;
}

/// The defaults name code 0 of these kinds, so those must be defined even when the file uses none of them.
void setDefaults()
{
    constexpr int width = 10;
    constexpr int textHeight = 75;
    constexpr int viaWidth = 50;
    constexpr int viaDrill = 28;
    ds::putTextCode(0, {.lineWidth = width, .height = textHeight});
    ds::putLineWidth(ds::CodeKind::line, 0, width);
    ds::putAssTra(0, ds::allLayers, width);
    ds::putAssVia(0, ds::allLayers, {.outline = ds::PadOutline::round, .width = viaWidth}, viaDrill);
    ds::putLayerPair(0, {.second = ds::electricalLayers - 1, .automatic = true});

    constexpr int gridStep = 25;
    // Fields not named here become 0, so the current codes point at the code 0 entries defined
    // above.
    ds::getGeneralParameters() = {.workingGrid = {gridStep, gridStep},
                                  .screenGrid = {4 * gridStep, 4 * gridStep},
                                  .routeLayers = {0, ds::electricalLayers - 1},
                                  .textLayer = ds::electricalLayers + 1,
                                  .figureLayer = ds::electricalLayers + 1};
}

bool readRecords(File& file, Reading& in)
{
    Line line{1};
    if (const std::string_view heading = in.library ? libraryHeading : dataHeading; !takeHeading(file, heading))
        line.refuse(str::wrongFirstLine, heading);
    for (std::string text; readTextFile(file, text);) {
        // Counts blank lines too, so a fault names the line as it stands in the file.
        line = splitLine(text, line.number + 1);
        if (!line.atEnd())
            readRecord(in, line);
    }
    // A false from readTextFile may mean the end or a failure, so the error is checked before
    // anything else can change it.
    if (getLastError() != SystemError::endOfFile)
        return false;
    if (in.symbol)
        line.refuse(str::notEnded);
    finishNet(in);
    ds::implodeAssignments();
    return true;
}

bool read(const std::string& path, Reading in)
{
    File file = openTextFile(path, FileMode::read);
    try {
        return file && readRecords(file, in);
    } catch (const Fault& fault) {
        // Records stored before the fault stay in the store; nothing here takes them out.
        OXUoutputMessage(str::faultInLine, Severity::error, fault.line, fault.reason);
        return fail(SystemError::invalidData);
    }
}

} // namespace

bool isKELDInitialData(File& file)
{
    return startsWith(file, dataHeading);
}

bool isKELDIniLibrary(File& file)
{
    return startsWith(file, libraryHeading);
}

bool readKELDInitialData(const std::string& path)
{
    // Comes before the read, so that it does not overwrite what the file sets.
    setDefaults();
    return read(path, {.library = false});
}

bool readKELDIniLibrary(const std::string& path)
{
    return read(path, {.library = true});
}

} // namespace torvane::keldini
