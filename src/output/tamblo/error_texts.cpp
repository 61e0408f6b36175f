// What the errors of manufacturing output mean.
#include "common/errors/errors.hpp"
#include "output/tamblo/ids.hpp"
#include "output/tamblo/utilities.hpp"

namespace torvane::tamblo {
namespace {

// A coordinate too large for the device has no text of its own, and is shown by the general one with its numbers.
constexpr ErrorRow errorTable[] = {
    {OutputError::cancelled, str::cancelled},
    {OutputError::unknownDeviceType, str::unknownDeviceType},
    {OutputError::wrongDeviceType, str::wrongDeviceType},
};

int faultyLine = 0;

std::string errorText(ErrorCode code)
{
    return code == OutputError::badDescriptionLine ? formatString(str::badLine, faultyLine)
                                                   : scanErrorTable(errorTable, code);
}

} // namespace

void registerErrorTexts()
{
    registerErrorHandler(tambloModule, errorText);
}

bool failAtLine(int line)
{
    faultyLine = line;
    return fail(OutputError::badDescriptionLine);
}

} // namespace torvane::tamblo
