// Finds the help file of a context and shows its page.
#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/help/tables.hpp"
#include "common/help/unpacking.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/gui/gui.hpp"

#include <algorithm>

namespace torvane::inline help {
namespace {

/// The last record holds the file for the contexts that no other covers.
std::vector<HelpRange> loadedIndex;

/// Until an index is loaded, the program's own help file serves every context.
const std::vector<HelpRange>& currentIndex()
{
    // Even the fallback needs the closing record, because showPage sets the last one apart as the
    // file for all other contexts.
    static const std::vector<HelpRange> fallback{{1, INT16_MAX, "torvane"},
                                                 {endOfHelpIndex, endOfHelpIndex, "torvane"}};
    return loadedIndex.empty() ? fallback : loadedIndex;
}

std::string folderOf(const HelpRange& range)
{
    return getProgramPath() + "help/" + range.file;
}

bool showPage(HelpContext context)
{
    const auto& index = currentIndex();
    if (context == noHelpContext)
        return showHelpPage(folderOf(index.front()), {});
    // The last record is left out of the search and doubles as the sign that no range matched.
    // This relies on the index never being empty, which currentIndex ensures.
    const auto last = index.end() - 1;
    // Both ends of a range belong to it, and where ranges overlap the earlier one wins.
    const auto range = std::find_if(index.begin(), last, [&](const HelpRange& candidate) {
        return candidate.lowest <= context && context <= candidate.highest;
    });
    if (range == last)
        return showHelpPage(folderOf(*last), {});
    if (!showHelpPage(folderOf(*range), context))
        return false;
    // The contents stay those of the first file, even when the page came from another.
    setHelpContentsFolder(folderOf(index.front()));
    return true;
}

bool endHelp(EventRecord&)
{
    closeHelpViewer();
    loadedIndex.clear();
    return false;
}

} // namespace

bool initHelp()
{
    GUIsetHelpHandler(handleHelpMessage);
    hookEvent(EV_APP_CLOSING, Window::any, endHelp);
    return true;
}

void showHelpTopic(HelpContext context)
{
    if (!showPage(context))
        reportLastError();
}

void handleHelpMessage()
{
    showHelpInContext();
}

void showHelpInContext()
{
    showHelpTopic(getHelpContext());
}

void showHelpContents()
{
    showHelpTopic(noHelpContext);
}

bool loadHelpIndex(std::string_view prefix)
{
    // Clearing first means that a failed load brings back the fallback, not the previous index.
    loadedIndex.clear();
    auto bytes = findData(DataType::helpIndex, std::string{prefix} + "helpIndex");
    if (!bytes)
        return false;
    while (const auto words = takeWordPair(*bytes)) {
        // Without a closing zero byte the name takes all the remaining bytes, and the minimum
        // below keeps the removal within them. For "torvane" 8 bytes go, the zero included.
        const std::string_view file = bytes->substr(0, bytes->find('\0'));
        bytes->remove_prefix(std::min(file.size() + 1, bytes->size()));
        // The casts restore the sign: the end mark -1 is packed as the bytes FF FF and would not
        // be recognised as 65535.
        loadedIndex.push_back(
            {static_cast<std::int16_t>(words->first), static_cast<std::int16_t>(words->second), std::string{file}});
        if (loadedIndex.back().lowest == endOfHelpIndex)
            break;
    }
    return true;
}

} // namespace torvane::inline help
