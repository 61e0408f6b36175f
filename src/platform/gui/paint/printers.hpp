// What a printer's mode block holds, and the numbers of the printer dialog.
#pragma once

#include "platform/gui/printing.hpp"

#include <vector>

namespace torvane::inline gui::qt {

inline constexpr std::string_view pdfPrinter = "PDF file";

/// A block of zeros reads as these defaults.
struct PrintSettings {
    int paper = 0; ///< A place in `paperNames`.
    bool landscape = false;
    bool monochrome = false;
    int copies = 1;
    int pixelsPerInch = 600;
};

inline constexpr std::array paperNames{"A4", "A3", "A2", "A1", "A0", "A5", "Letter", "Legal", "Tabloid"};
inline constexpr int mostCopies = 99;

PrintSettings readMode(const PrinterMode& mode);
PrinterChoice makeChoice(std::string_view device, const PrintSettings& settings);
/// The desktop's printers, and the PDF printer last.
std::vector<std::string> printerNames();

namespace printerDialog {
inline constexpr std::string_view name = "GUI_PRINTER";
enum Control { printer = 101, paper, portrait, landscape, colour, copies };
} // namespace printerDialog

} // namespace torvane::inline gui::qt
