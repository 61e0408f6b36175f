// Printers, their modes, and documents on their way to a printer or a PDF file.

#include "printers.hpp"

#include "page_device.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/boxes.hpp"
#include "platform/gui/windows.hpp"

#include <QPrinter>
#include <QPrinterInfo>
#include <QtWidgets>

namespace torvane::inline gui {
namespace qt {
namespace {

/// Where the mode block keeps each setting; the rest of it is zero.
enum ModeByte { paperByte, landscapeByte, monochromeByte, copiesByte, resolutionLowByte, resolutionHighByte };

/// In pixels to the inch; a stored mode outside them is brought within.
constexpr int coarsestResolution = 72;
constexpr int finestResolution = 2400;

/// In the order of `paperNames`.
constexpr std::array paperSizes{QPageSize::A4, QPageSize::A3,     QPageSize::A2,    QPageSize::A1,     QPageSize::A0,
                                QPageSize::A5, QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid};
// Catches a size added to one list only; the order must still be matched by hand.
static_assert(paperSizes.size() == paperNames.size());

constexpr double mmPerInch = 25.4;
/// Wide enough for the edge that any printer leaves blank.
constexpr double marginMm = 6;

// The layout itself has no margins; factsOf and Document::open allow for them. The paper index
// must be in range, which readMode ensures.
QPageLayout layoutOf(const PrintSettings& settings)
{
    return {
        QPageSize{paperSizes[settings.paper]}, settings.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}};
}

// Upright A4 is 210 by 297 mm, so 198 by 285 mm are printable, or 4677 by 6732 pixels at 600 to
// the inch.
PrinterFacts factsOf(const PrintSettings& settings)
{
    const QSizeF paper = layoutOf(settings).fullRect(QPageLayout::Millimeter).size();
    // Whole millimetres, so that the two sizes agree on the scale.
    const Size mm{qFloor(paper.width() - 2 * marginMm), qFloor(paper.height() - 2 * marginMm)};
    const auto pixels = [&](int length) { return qRound(length * settings.pixelsPerInch / mmPerInch); };
    return {mm,
            {pixels(mm.width), pixels(mm.height)},
            {settings.pixelsPerInch, settings.pixelsPerInch},
            !settings.monochrome};
}

/// A PDF file is built in memory and then replaces the old one whole.
class Document : public PageDevice {
public:
    ~Document() override
    {
        // An active painter means that finish has not ended the document, so a printer job is
        // aborted rather than sent half done. The painter belongs to the base class and would
        // outlive pages, so it must end here, before its device is destroyed.
        if (painter.isActive()) {
            if (auto* printer = dynamic_cast<QPrinter*>(pages.get()))
                printer->abort();
            painter.end();
        }
    }

    bool open(const PrinterChoice& choice, const QString& title, const std::string& outputFile)
    {
        const PrintSettings settings = readMode(choice.mode);
        file = outputFile;
        // An empty file name means a real printer; with a name, the output is a PDF whatever the
        // device.
        pages = file.empty() ? makePrinter(toQt(choice.device), settings, title) : makePdf(settings, title);
        pages->setPageLayout(layoutOf(settings));
        if (!painter.begin(pages.get()))
            return fail(SystemError::notReady);
        // A printer may have kept a resolution of its own.
        const double scale = static_cast<double>(pages->logicalDpiX()) / settings.pixelsPerInch;
        // The margin is in pixels of the settings' resolution, about 142 at 600 to the inch,
        // because the translation comes after the scaling.
        const double margin = marginMm * settings.pixelsPerInch / mmPerInch;
        // Callers draw at the resolution that describePrinter reported. If the device runs at 1200
        // where 600 was asked for, everything is doubled.
        painter.scale(scale, scale);
        painter.translate(margin, margin);
        const Size size = factsOf(settings).printablePixels;
        // This becomes bounds(), to which drawing is clipped when no clip is set.
        printable = {size.width, size.height};
        return true;
    }

    /// The first page is there from the start. Each begins unclipped.
    bool startPage()
    {
        clip.reset();
        // The first call finds started false and skips newPage, which would leave a blank sheet in
        // front; later calls do ask for a new page.
        return (painter.isActive() && (!std::exchange(started, true) || pages->newPage())) ||
               fail(SystemError::writeFault);
    }

    bool finish()
    {
        // Ending the painter completes the PDF in the buffer, so it must come before the data is
        // read. It also leaves the painter inactive, so a second finish or a later startPage
        // fails.
        if (!painter.isActive() || !painter.end())
            return fail(SystemError::writeFault);
        return file.empty() || replaceFile(file, std::string_view(pdf.data().constData(), pdf.data().size()));
    }

private:
    static std::unique_ptr<QPagedPaintDevice> makePrinter(const QString& name, const PrintSettings& settings,
                                                          const QString& title)
    {
        auto printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
        printer->setDocName(title);
        // The origin is then the corner of the paper, and the margin added in open is the only
        // one.
        printer->setFullPage(true);
        printer->setResolution(settings.pixelsPerInch);
        printer->setCopyCount(settings.copies);
        printer->setColorMode(settings.monochrome ? QPrinter::GrayScale : QPrinter::Color);
        return printer;
    }

    std::unique_ptr<QPagedPaintDevice> makePdf(const PrintSettings& settings, const QString& title)
    {
        // The buffer must be open before the painter begins, since the writer sends its output
        // there.
        pdf.open(QIODevice::WriteOnly);
        auto writer = std::make_unique<QPdfWriter>(&pdf);
        writer->setTitle(title);
        writer->setCreator("Torvane");
        writer->setResolution(settings.pixelsPerInch);
        return writer;
    }

    std::string file;
    // Declared before pages, so that the writer is destroyed before the buffer it points to.
    QBuffer pdf;
    std::unique_ptr<QPagedPaintDevice> pages;
    bool started = false;
};

std::string askForPdfName()
{
    const auto chosen = runFileDialog(GUIgetMainWindow(), {.kind = FileDialogKind::save,
                                                           .title = "Print to PDF File",
                                                           .defaultExtension = "pdf",
                                                           .filters = {{"PDF files", "*.pdf"}}});
    // Empty when no file was chosen, which the PrintJob constructor takes as giving up.
    return chosen ? chosen->paths.front() : std::string{};
}

Document* documentOf(DeviceContext context)
{
    // The cast is unchecked, so the context must be one that PrintJob opened with a Document.
    return static_cast<Document*>(deviceOf(context));
}

} // namespace

PrintSettings readMode(const PrinterMode& mode)
{
    // The resolution takes two bytes, low one first: 600 is stored as 88 and 2, and 88 + 2 * 256
    // gives it back.
    const int resolution = mode[resolutionLowByte] | mode[resolutionHighByte] << 8;
    // Any block gives usable settings: an unknown paper becomes the first one, no copies become
    // one, and a resolution of zero becomes the default.
    return {.paper = mode[paperByte] < paperSizes.size() ? mode[paperByte] : 0,
            .landscape = mode[landscapeByte] != 0,
            .monochrome = mode[monochromeByte] != 0,
            .copies = std::clamp<int>(mode[copiesByte], 1, mostCopies),
            .pixelsPerInch = resolution ? std::clamp(resolution, coarsestResolution, finestResolution)
                                        : PrintSettings{}.pixelsPerInch};
}

PrinterChoice makeChoice(std::string_view device, const PrintSettings& settings)
{
    const bool pdf = device == pdfPrinter;
    PrinterChoice choice{pdf ? "PDF" : "CUPS", std::string{device}, pdf ? "FILE:" : "CUPS:"};
    // Nothing is checked here, so values must already fit: the paper must be a valid index, and
    // copies must fit in a byte.
    choice.mode[paperByte] = settings.paper;
    choice.mode[landscapeByte] = settings.landscape;
    choice.mode[monochromeByte] = settings.monochrome;
    choice.mode[copiesByte] = settings.copies;
    choice.mode[resolutionLowByte] = settings.pixelsPerInch & 0xFF;
    choice.mode[resolutionHighByte] = settings.pixelsPerInch >> 8;
    return choice;
}

std::vector<std::string> printerNames()
{
    std::vector<std::string> names;
    // Qt is asked for printers only when the application object exists; otherwise the PDF printer
    // is the whole list.
    if (qApp)
        for (const QString& name : QPrinterInfo::availablePrinterNames())
            names.push_back(toBytes(name));
    names.emplace_back(pdfPrinter);
    return names;
}

} // namespace qt

using namespace qt;

PrinterChoice getDefaultPrinter()
{
    const QPrinterInfo usual = qApp ? QPrinterInfo::defaultPrinter() : QPrinterInfo{};
    if (usual.isNull())
        return makeChoice(pdfPrinter, {});
    const auto paper = std::ranges::find(paperSizes, usual.defaultPageSize().id());
    // Paper that is not in the list becomes the first size. Orientation, copies and resolution
    // keep the defaults of PrintSettings.
    return makeChoice(toBytes(usual.printerName()),
                      {.paper = paper == paperSizes.end() ? 0 : static_cast<int>(paper - paperSizes.begin()),
                       .monochrome = usual.defaultColorMode() == QPrinter::GrayScale});
}

std::optional<PrinterFacts> describePrinter(const PrinterChoice& choice)
{
    // The PDF printer is tested first, which saves asking the desktop for its printers.
    if (choice.device == pdfPrinter || std::ranges::count(printerNames(), choice.device))
        return factsOf(readMode(choice.mode));
    setLastError(SystemError::notReady);
    return {};
}

PrintJob::PrintJob(const PrinterChoice& choice, std::string_view documentName, const std::string& outputFile)
{
    if (!startToolkit()) {
        setLastError(SystemError::notReady);
        return;
    }
    const bool needsName = choice.device == pdfPrinter && outputFile.empty();
    const std::string file = needsName ? askForPdfName() : outputFile;
    // Gives up when the user named no PDF file, or when a real printer is unknown, for which
    // describePrinter has set the error. A job with an output file needs no such printer, as it
    // only writes a PDF.
    if (file.empty() && (needsName || !describePrinter(choice)))
        return;
    // The context is set only once the document has opened; if open fails, the document is
    // destroyed here.
    if (auto document = std::make_unique<Document>(); document->open(choice, toQt(documentName), file))
        context = openContext(std::move(document));
}

PrintJob::~PrintJob()
{
    closeContext(context);
}

bool PrintJob::startPage()
{
    return *this ? documentOf(context)->startPage() : fail(SystemError::invalidHandle);
}

bool PrintJob::finish()
{
    return *this ? documentOf(context)->finish() : fail(SystemError::invalidHandle);
}

} // namespace torvane::inline gui
