// Writes the drill tape, or one for each tool.
#include "output/norvel/drill_job.hpp"
#include "output/norvel/ids.hpp"
#include "output/norvel/norvel.hpp"

namespace torvane::norvel {
namespace {

/// In the device's own texts and files.
constexpr char endOfBlockMark = ':';
constexpr char endOfFileMark = '*';

struct Axes {
    AxisWriter x, y;
};

Axes axesOf(const NcDrill& device, bool incremental)
{
    const NumberFormat format{device.metricCoordinates, device.integerDigits, device.decimalDigits, device.zeros,
                              incremental};
    return {{"X", format}, {"Y", format}};
}

/// What carries on from one file of a run to the next.
struct Run {
    const NcDrill& device;
    DsRect bounds;
    ViewTransform view;
    Axes holeAxes = axesOf(device, device.incremental);
    Axes offsetAxes = axesOf(device, device.incrementalOffsets);
    // The size that each tool number last held; 0, the map's default, means not used yet.
    std::map<int, int> sizeInTool;
    // Cleared by the first trailer, so the user's file is copied once in a run.
    bool postDrillPending = device.postDrill;
    int drilled = 0;
};

/// One file.
struct Tape {
    Run& run;
    MachineFile& out;
    const NcDrill& device = run.device;
    /// Unknown at the start of each file, so that each tape of a tool change gives its first hole whole, even at 0.
    std::optional<DsPoint> lastHole;

    void endBlock() { out << device.endOfBlock; }

    /// Nothing for an empty text.
    void block(std::string_view text)
    {
        if (!text.empty())
            out << text << device.endOfBlock;
    }

    // The text "A:B" gives A, the device's end of block, then B.
    void writeMarked(std::string_view text)
    {
        for (const char& character : text)
            out << (character == endOfBlockMark ? device.endOfBlock : std::string_view{&character, 1});
    }

    // Copies up to the end mark: the line "M47*note" gives M47 and an end of block, and the rest
    // of the file is skipped. A line without that mark gets no end of block of its own; a ':' in
    // the text has to provide it.
    bool copyUserFile(const std::string& path)
    {
        File file = openTextFile(path, FileMode::read);
        if (!file)
            return false;
        for (std::string line; readTextFile(file, line);) {
            const std::size_t end = line.find(endOfFileMark);
            writeMarked(std::string_view{line}.substr(0, end));
            if (end != std::string::npos) {
                endBlock();
                return true;
            }
        }
        // Without a mark, reading to the end is a success, but a read error is not.
        return getLastError() == SystemError::endOfFile;
    }

    void runOut(Flags end)
    {
        // A negative length is taken as 0, because the string's count is unsigned and would become
        // huge.
        if (hasFlag(device.runout, end))
            out << std::string(std::max(device.runoutLength, 0), static_cast<char>(device.runoutCharacter));
    }

    // Opens the first file of a run; later ones get the device's header alone, from `write`.
    bool writeHeader()
    {
        runOut(Runout::start);
        block(device.rewindStop);
        if (device.preDrill && !copyUserFile(device.preDrillFile))
            return false;
        block(device.header);
        if (device.incremental)
            block(device.incrementalText);
        return true;
    }

    bool writeTrailer(std::string_view lastBlock)
    {
        if (std::exchange(run.postDrillPending, false) && !copyUserFile(device.postDrillFile))
            return false;
        block(lastBlock);
        runOut(Runout::end);
        return true;
    }

    void writeX(AxisWriter& axis, std::int64_t value)
    {
        axis.write(out, value);
        out << std::string(std::max(device.spaces, 0), ' ');
    }

    /// False when no word was needed.
    bool writePosition(DsPoint hole)
    {
        // Words that do not change are left out: going from (1000, 2000) to (1000, 2500) writes Y
        // alone. A hole at the same place as the last writes nothing, unless the device repeats
        // coordinates or the tape has just begun.
        const DsPoint at = run.view.placed(hole);
        const bool both = device.repeatCoordinates || !lastHole;
        const bool withX = both || at.x != lastHole->x;
        const bool withY = both || at.y != lastHole->y;
        lastHole = at;
        if (withX)
            writeX(run.holeAxes.x, at.x);
        if (withY)
            run.holeAxes.y.write(out, at.y);
        return withX || withY;
    }

    void writeOffset(std::int64_t x, std::int64_t y)
    {
        // The code stands before the offset, which the terminator then closes, or after it in the
        // terminator's place.
        out << (device.offsetBeforeCode ? "" : device.repeatOffset);
        writeX(run.offsetAxes.x, x);
        run.offsetAxes.y.write(out, y);
        out << (device.offsetBeforeCode ? device.repeatOffset : device.terminator);
    }

    // With manual tool change each file holds one tool and needs its own repeat. Both `writeTool`
    // and `write` ask this, so that the repeat comes from one of them and not from both.
    bool repeatsEachTool() const { return device.repeat.eachTool || device.manualToolChange; }

    /// The boards of the panel are visited to and fro, row by row.
    void writeStepAndRepeat()
    {
        const StepAndRepeat& panel = device.repeat;
        if (!panel.on)
            return;
        if (!device.startAfterOffset)
            out << device.repeatStart << device.endOfBlock;
        const std::int64_t boards = std::int64_t{panel.columns} * panel.rows;
        // Board 0 is the one already drilled. With 0 columns there are no boards, so the divisions
        // by the column count are not reached.
        for (std::int64_t board = 1; board < boards && out.sound; ++board) {
            const std::int64_t row = board / panel.columns;
            const std::int64_t step = board % panel.columns;
            // With 3 columns and 2 rows, boards 1 to 5 lie at column and row (1,0), (2,0), (2,1),
            // (1,1) and (0,1). The values are measured from the first board.
            writeOffset((row % 2 == 0 ? step : panel.columns - 1 - step) * panel.xStep, row * panel.yStep);
            if (board == 1 && device.startAfterOffset)
                out << device.repeatStart;
            // The last offset may stay in one block with the finish text.
            if (board + 1 < boards || device.endLastOffset)
                endBlock();
        }
        writeMarked(device.repeatFinish);
        endBlock();
    }

    void selectTool(int number, bool reloaded)
    {
        out << "T" << number << device.endOfBlock;
        if (device.repeat.on && device.repeat.eachTool)
            block(device.repeatLabel);
        if (reloaded)
            block(device.afterReload);
    }

    void writeFirstHole(const ToolUse& tool, DsPoint hole)
    {
        const bool automatic = !device.manualToolChange;
        // Reads the old size and stores the new one in one step. With automatic change, a tool
        // that held 800 and now gets 1000 counts as reloaded, if the device has a text for that.
        const int before = std::exchange(run.sizeInTool[tool.number], tool.size);
        const bool reloaded = automatic && before != 0 && before != tool.size && !device.reloadTool.empty();
        if (reloaded)
            block(device.reloadTool);
        if (automatic && !device.holeBeforeTool)
            selectTool(tool.number, reloaded);
        writePosition(hole);
        // Written even when no coordinate was needed: a new tool may begin where the last one
        // ended, and its block still needs the terminator.
        out << device.terminator;
        if (automatic && device.holeBeforeTool)
            selectTool(tool.number, reloaded);
        else
            endBlock();
    }

    bool writeTool(const ToolUse& tool, std::vector<DsPoint>& holes)
    {
        // A size without holes leaves nothing on the tape, not even the text after a tool.
        if (holes.empty())
            return true;
        orderInBands(holes, run.bounds, device.xFirst);
        for (const DsPoint& hole : holes) {
            if (&hole == holes.data())
                writeFirstHole(tool, hole);
            else if (writePosition(hole))
                out << device.terminator << device.endOfBlock;
            if (!out.sound || !updateMorvikessProgress(++run.drilled))
                return false;
        }
        block(device.afterTool);
        if (repeatsEachTool())
            writeStepAndRepeat();
        return true;
    }

    bool write(std::span<const ToolUse> tools, HolesBySize& holes, bool first, bool last)
    {
        if (!first)
            out << device.header << device.endOfBlock;
        else if (!writeHeader())
            return false;
        if (!std::ranges::all_of(tools, [&](const ToolUse& tool) { return writeTool(tool, holes[tool.size]); }))
            return false;
        if (!repeatsEachTool())
            writeStepAndRepeat();
        return writeTrailer(last ? device.endOfTape : device.endOfToolFile);
    }
};

// Size 800 turns the base name "board" into "board0800".
std::string nameForSize(const std::string& path, int size)
{
    FileName name = decomposeFileName(path);
    name.base += tsprintfNT("%04d", size);
    return composeFileName(name);
}

bool writeTapes(const DrillJob& job, HolesBySize& holes, const std::string& outputFile)
{
    const NcDrill& device = job.device;
    Run run{device, normalised(job.view.bounds), transformOf(job.view, lowCorner(device.area))};
    // Puts the scale back to its default, as a tape does not follow that of the drawing.
    run.view.scale = {};

    std::vector<std::string> written;
    std::span<const ToolUse> left = job.tools;
    // Runs at least once, so a job without tools still gives one file.
    do {
        const auto tools = device.manualToolChange && !left.empty() ? left.first(1) : left;
        // Moved on before the writing, because an empty rest marks the last file and so chooses
        // its closing text.
        left = left.subspan(tools.size());
        const std::string path =
            device.manualToolChange ? nameForSize(outputFile, tools.empty() ? 0 : tools.front().size) : outputFile;
        const auto write = [&](MachineFile& out) {
            return Tape{run, out}.write(tools, holes, written.empty(), left.empty());
        };
        if (!writeMachineFile(path, device.code, write)) {
            // Discards the files already finished, so that a failed run does not leave part of a
            // set.
            std::ranges::for_each(written, discardOutput);
            return false;
        }
        written.push_back(path);
    } while (!left.empty());
    return true;
}

} // namespace

bool ncdBackEnd(const std::string& drawingFile, const std::string& outputFile)
{
    // A job can be taken once, so each call needs a check before it.
    const auto job = takeCheckedJob();
    if (!job)
        return fail(SystemError::invalidParameter);
    idfSetFileName(drawingFile);
    return showMorvikessProgressDialog([&](Dialog) {
        updateMorvikessStage(str::writing);
        setMorvikessProgressMax(job->totalHoles);
        HolesBySize holes;
        return withDrawingFile([&] { return collectHoles(*job, holes); }) && writeTapes(*job, holes, outputFile);
    });
}

} // namespace torvane::norvel
