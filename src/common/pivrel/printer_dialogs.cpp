// Asks for a printer and its settings.
#include "common/errors/errors.hpp"
#include "common/pivrel/pivrel.hpp"

namespace torvane::inline pivrel {

bool getPrintInformation(Window owner, PrinterChoice& choice)
{
    if (runPrinterDialog(owner, PrinterDialog::print, choice))
        return true;
    if (getLastError() != SystemError::none)
        reportLastError();
    return false;
}

bool setupPrinterDialog(Window owner, PrinterChoice& choice)
{
    return runPrinterDialog(owner, PrinterDialog::setUp, choice) || getLastError() == SystemError::none;
}

bool getPrinterDefaults(PrinterChoice& choice)
{
    choice = getDefaultPrinter();
    return true;
}

} // namespace torvane::inline pivrel
