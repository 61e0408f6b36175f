// Printers. A PDF printer is always offered, so there is always a default.
#pragma once

#include "platform/base/base.hpp"
#include "platform/gui/pixels.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace torvane::inline gui {

/// Paper, orientation, resolution, colour and copies, in a form that can be copied and kept in a file.
using PrinterMode = std::array<std::uint8_t, 124>;

struct PrinterChoice {
    std::string driver;
    std::string device;
    std::string port;
    PrinterMode mode{};
};

PrinterChoice getDefaultPrinter();
enum class PrinterDialog { print, setUp };
/// False with last error 0 when the user cancels.
bool runPrinterDialog(Window owner, PrinterDialog kind, PrinterChoice& choice);

struct PrinterFacts {
    Size printableMm;
    Size printablePixels;
    Size pixelsPerInch;
    bool colour = false;
};
std::optional<PrinterFacts> describePrinter(const PrinterChoice& choice);

/// A document being printed; it is abandoned unless it is finished. On its pages a pen of width 0 or 1 is a hairline,
/// and a line of no length a dot.
class PrintJob : Pinned {
public:
    /// Without an output file, the PDF printer asks for one; a cancel there leaves last error 0.
    PrintJob(const PrinterChoice& choice, std::string_view documentName, const std::string& outputFile = {});
    ~PrintJob();

    /// Whether the document could be started.
    explicit operator bool() const { return context != DeviceContext::none; }
    operator DeviceContext() const { return context; }
    bool startPage();
    bool finish();

private:
    DeviceContext context = DeviceContext::none;
};

} // namespace torvane::inline gui
