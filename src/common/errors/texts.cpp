// Finding the text of an error code.

#include "errors.hpp"
#include "ids.hpp"
#include "platform/catalogue/catalogue.hpp"

#include <algorithm>

namespace torvane::inline errors {
namespace {

// Turns an error code into a text by trying three sources in turn. A module's own handler comes
// first, then this table, and last a general text with the code's numbers, so the result says
// something even for an unknown code. An empty string is the sign that a source has no answer. The
// table may name one text for several codes, as it does for the two kinds of denied access.
constexpr ErrorRow builtInErrors[] = {
    {SystemError::invalidParameter, errorText::invalidParameter},
    {SystemError::accessDenied, errorText::accessDenied},
    {SystemError::networkAccessDenied, errorText::accessDenied},
    {SystemError::alreadyExists, errorText::alreadyExists},
    {SystemError::fileExists, errorText::alreadyExists},
    {SystemError::arithmeticOverflow, errorText::arithmeticOverflow},
    {SystemError::badNetworkPath, errorText::badNetworkPath},
    {SystemError::badPathName, errorText::badPathName},
    {SystemError::cannotMake, errorText::cannotMake},
    {SystemError::discFull, errorText::discFull},
    {SystemError::handleDiscFull, errorText::discFull},
    {SystemError::handleEndOfFile, errorText::endOfFile},
    {SystemError::fileNotFound, errorText::fileNotFound},
    {SystemError::invalidHandle, errorText::invalidHandle},
    {SystemError::invalidName, errorText::invalidName},
    {SystemError::notReady, errorText::notReady},
    {SystemError::pathNotFound, errorText::pathNotFound},
    {SystemError::readFault, errorText::readFault},
    {SystemError::sharingViolation, errorText::sharingViolation},
    {SystemError::tooManyOpenFiles, errorText::tooManyOpenFiles},
    {SystemError::writeFault, errorText::writeFault},
    {SystemError::writeProtected, errorText::writeProtected},
    {SystemError::resourceNameNotFound, errorText::resourceNotFound},
    {SystemError::resourceTypeNotFound, errorText::resourceNotFound},
    {SystemError::resourceDataNotFound, errorText::resourceNotFound},
    {SystemError::outOfMemory, errorText::outOfMemory},
    {SystemError::notEnoughMemory, errorText::outOfMemory},
    {SystemError::libraryNotFound, errorText::programIncomplete},
    {SystemError::functionNotFound, errorText::programIncomplete},
    {SystemError::endOfFile, errorText::endOfFile},
    {SystemError::fileFailure, errorText::fileFailure},
    {SystemError::unknownFileFailure, errorText::general},
    {SystemError::timeOut, errorText::timeOut},
    {SystemError::badFormat, errorText::badFormat},
};

int moduleOf(ErrorCode code)
{
    // The bits above the low 16 hold the module: moduleErrorBase + 0x140005 gives 0x14, which is
    // 20. The code must not lie below the base.
    return static_cast<int>((code - moduleErrorBase) >> 16);
}

std::string modulesOwnText(ErrorCode code)
{
    // The test comes before moduleOf, as a system error's code holds no module number. Such a
    // code, like one whose module has no handler, gives an empty text.
    const ErrorTextHandler handler = code >= moduleErrorBase ? findErrorHandler(moduleOf(code)) : nullptr;
    return handler ? handler(code) : std::string{};
}

} // namespace

std::string scanErrorTable(ErrorTable table, ErrorCode code)
{
    // The search is linear, so the rows need no order.
    const auto row = std::ranges::find(table, code, &ErrorRow::code);
    return row != table.end() ? loadString(row->text) : std::string{};
}

std::string getErrorString(ErrorCode code)
{
    // Asking the module first lets its handler's wording take precedence over the table's.
    if (std::string text = modulesOwnText(code); !text.empty())
        return text;
    if (std::string text = scanErrorTable(builtInErrors, code); !text.empty())
        return text;
    const std::string& general = loadString(errorText::general);
    // An error of module 20 ends in "20-" and the low 16 bits of its code, while a system error
    // ends in its plain number.
    if (code > moduleErrorBase)
        return tsprintfNT("%s %d-%d", general, moduleOf(code), static_cast<std::uint16_t>(code));
    return tsprintfNT("%s %d", general, code);
}

std::string getLastErrorString()
{
    // The last error is read before the search for its text, which may set it again.
    return getErrorString(getLastError());
}

} // namespace torvane::inline errors
