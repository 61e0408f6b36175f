// Numbered messages, and the two routines that can receive them: the standard output and the collector.
#include "common/errors/browser.hpp"
#include "common/oxu/ids.hpp"
#include "common/oxu/oxu.hpp"
#include "platform/catalogue/catalogue.hpp"

#include <cstdio>

namespace torvane::inline oxu {
namespace {

constexpr int stringsPerModule = 1000;

std::string withPrefix(std::string_view text, Severity severity)
{
    static constexpr std::pair<Severity, StringId> prefixes[] = {
        {Severity::finding, str::findingPrefix}, {Severity::fatal, str::fatalPrefix},
        {Severity::severe, str::severePrefix},   {Severity::error, str::errorPrefix},
        {Severity::warning, str::warningPrefix}, {Severity::note, str::notePrefix},
    };
    for (const auto& [candidate, prefix] : prefixes)
        if (candidate == severity)
            return loadString(prefix) + std::string{text};
    return std::string{text};
}

void printMessage(std::string_view text, Severity severity)
{
    std::puts(withPrefix(text, severity).c_str());
}

struct Channel {
    MessageOutput output = printMessage;
    std::vector<std::string> collected;
} channel;

void collectMessage(std::string_view text, Severity severity)
{
    channel.collected.push_back(withPrefix(text.substr(0, text.find_first_of("\r\n")), severity));
}

} // namespace

bool OXUvaOutputMessage(StringId message, Severity severity, FormatArguments arguments)
{
    const std::string& format = loadString(message);
    if (format.empty()) {
        const int number = message % stringsPerModule;
        channel.output(tsprintfNT("OXU: Bad Resource ID %d-%d", message - number, number), severity);
        return false;
    }
    // A damaged file's bytes are shown for what they are.
    channel.output(escapeInvalidText(vtsprintfNT(format, arguments)), severity);
    if (severity == Severity::fatal)
        OXUfatalError(message);
    return true;
}

MessageOutput OXUsetErrOutput(MessageOutput output)
{
    return std::exchange(channel.output, output);
}

void OXUinitBrowser()
{
    channel.output = collectMessage;
    channel.collected.clear();
}

bool OXUbrowseErrorList(Window owner, std::string_view caption)
{
    if (channel.collected.empty())
        return false;
    browseErrors(owner, caption, std::exchange(channel.collected, {}));
    setLastError(SystemError::none);
    return true;
}

} // namespace torvane::inline oxu
