// Writes and reads the intermediate drawing file.
#include "output/tamblo/drawing_file.hpp"

#include "database/stromel/display.hpp"
#include "output/tamblo/record_layout.hpp"
#include "platform/drevak/drevak.hpp"

namespace torvane::tamblo {
namespace {

struct RecordHead {
    std::int32_t length = 0; ///< With these two words.
    std::int32_t kind = 0;
};

/// The kind of the header, which no record has.
constexpr std::int32_t headerKind = -1;

struct FileHeader {
    RecordHead head{sizeof(RecordHead) + sizeof(std::int32_t), headerKind};
    std::int32_t version = 2;
};
static_assert(sizeof(FileHeader) == sizeof(RecordHead) + sizeof(std::int32_t));

struct DrawingFile {
    std::string path;
    bool madeUp = true;
    File file;
    int recordCount = 0;
    std::string body; ///< Of the record being written.
} drawing;

template <class Record>
bool write(const Record& record)
{
    ++drawing.recordCount;
    drawing.body.clear();
    layout::Packer packer{drawing.body};
    layout::lay(packer, record);
    if (!packer.sound)
        return fail(SystemError::invalidName);
    const RecordHead head{static_cast<std::int32_t>(sizeof head + drawing.body.size()), idfKindOf<Record>()};
    return writeFile(drawing.file, &head, sizeof head) && writeFile(drawing.file, drawing.body);
}

/// False for an unknown kind or a body that is too short. A record of the same kind as before keeps its storage.
template <std::size_t index = 0>
bool unpack(int kind, std::string_view body, IdfRecord& record)
{
    if constexpr (index == std::variant_size_v<IdfRecord>) {
        return false;
    } else {
        if (kind != index)
            return unpack<index + 1>(kind, body, record);
        layout::Unpacker unpacker{body};
        layout::lay(unpacker, record.index() == index ? std::get<index>(record) : record.emplace<index>());
        return unpacker.sound;
    }
}

bool abandonFile()
{
    drawing.file = {};
    return false;
}

} // namespace

void idfSetFileName(std::string_view path)
{
    drawing.path = path;
    drawing.madeUp = path.empty();
}

bool idfOpenFileWrite()
{
    if (drawing.madeUp)
        drawing.path = makeTempFile();
    drawing.file = openFile(drawing.path, FileMode::create);
    drawing.recordCount = 0;
    const FileHeader header;
    return (drawing.file && writeFile(drawing.file, &header, sizeof header)) || abandonFile();
}

bool idfOpenFileRead()
{
    drawing.file = openFile(drawing.path, FileMode::read);
    if (!drawing.file)
        return false;
    const FileHeader expected;
    FileHeader header;
    if (readFile(drawing.file, &header, sizeof header) && header.head.kind == expected.head.kind &&
        header.version == expected.version)
        return true;
    setLastError(SystemError::badFormat);
    return abandonFile();
}

bool idfCloseFile()
{
    return !drawing.file || closeFile(drawing.file);
}

bool idfEnumFile(int kind, Callback<bool(const IdfRecord&)> take)
{
    const auto fileSize = getFileSize(drawing.file);
    if (!fileSize || !seekFile(drawing.file, 0))
        return false;
    RecordHead head;
    std::string body;
    IdfRecord record;
    while (readFile(drawing.file, &head, sizeof head)) {
        if (head.length < std::int32_t{sizeof head})
            return fail(SystemError::badFormat);
        if (head.length > *fileSize)
            return true; // Like any record that is cut short.
        // Reading past a record is cheaper than seeking, which would empty the file's buffer.
        body.resize(head.length - sizeof head);
        if (!readFile(drawing.file, body.data(), body.size()))
            break;
        if (head.kind == FileHeader{}.head.kind || (kind != anyIdfKind && kind != head.kind))
            continue;
        if (!unpack(head.kind, body, record))
            return fail(SystemError::badFormat);
        if (!take(record))
            return false;
    }
    return getLastError() == SystemError::endOfFile;
}

Shape idfShapeToDsShape(const IdfShape& record)
{
    auto shape = newRecord<Shape>(ItemClass::Figure);
    shape.closed = record.closed;
    shape.points = record.points;
    return shape;
}

bool idfWriteLine(DsPoint from, DsPoint to, int colour, Length width)
{
    return write(IdfLine{from, to, getColourRgb(colour), width});
}

bool idfWriteArc(DsPoint from, DsPoint to, DsPoint centre, PointKind kind, int colour, Length width)
{
    return write(IdfArc{from, to, centre, !isClockwiseKind(kind), getColourRgb(colour), width});
}

bool idfWriteCircle(DsPoint centre, Length radius, int colour, Length width, bool filled)
{
    return write(IdfCircle{centre, radius, getColourRgb(colour), width, filled});
}

bool idfWriteShape(std::span<const SbPoint> points, bool closed, Fill fill, const Crosshatch& hatch, int colour,
                   Length width)
{
    IdfShape shape{.closed = closed,
                   .fill = fill == Fill::Solid ? IdfFill::Solid : IdfFill::Outline,
                   .colour = getColourRgb(colour),
                   .width = width,
                   .points = {points.begin(), points.end()}};
    if (fill == Fill::Hatched) {
        shape.fill = IdfFill::Hatched;
        shape.crossed = hatch.crossed;
        shape.firstHatch = {hatch.angle1, hatch.width1, hatch.step1};
        shape.secondHatch = {hatch.angle2, hatch.width2, hatch.step2};
    }
    return write(shape);
}

bool idfWritePad(IdfPad pad, int colour)
{
    pad.colour = getColourRgb(colour);
    return write(pad);
}

bool idfWriteSemi(DsPoint from, DsPoint to, PointKind kind, int colour, Length width)
{
    return write(IdfSemicircle{from, to, !isClockwiseKind(kind), getColourRgb(colour), width});
}

bool idfWriteText(IdfText text, int colour)
{
    text.colour = getColourRgb(colour);
    return write(text);
}

bool idfWriteFont(const IdfFont& font)
{
    return write(font);
}

bool idfWriteDrill(DsPoint position, Length size)
{
    return write(IdfDrill{position, size});
}

bool idfWriteView(const IdfView& view)
{
    return write(view);
}

bool idfWriteDesignInfo(std::string_view fileName, std::string_view title, Length isolationGap, Length thermalRelief)
{
    return write(IdfDesignInfo{std::string{fileName.substr(0, layout::designNameRoom - 1)}, thermalRelief, isolationGap,
                               drawing.recordCount + 1, std::string{title.substr(0, layout::titleRoom - 1)}});
}

bool idfWriteWindowsDevice(const WindowsPrinter& device)
{
    return write(device);
}

bool idfWritePenPlotterDevice(const PenPlotter& device)
{
    return write(device);
}

bool idfWritePhotoPlotterDevice(const PhotoPlotter& device)
{
    return write(device);
}

bool idfWriteNcDrillDevice(const NcDrill& device)
{
    return write(device);
}

bool idfWriteDXFDevice(const DxfDevice& device)
{
    return write(device);
}

} // namespace torvane::tamblo
