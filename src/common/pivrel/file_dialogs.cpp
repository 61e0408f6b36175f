// Asks for the names of files to open or save.
#include "common/errors/browser.hpp"
#include "common/pivrel/ids.hpp"
#include "common/pivrel/pivrel.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/gui.hpp"

#include <algorithm>

namespace torvane::inline pivrel {
namespace {

constexpr std::size_t filterTextLimit = 500;

/// None when their texts, each with a separator, would reach the limit.
std::vector<FileDialogFilter> filtersOf(const std::vector<FileType>& types)
{
    std::vector<FileDialogFilter> filters;
    std::size_t length = 0;
    for (const FileType& type : types) {
        filters.push_back({loadString(type.description), type.patterns});
        length += filters.back().description.size() + type.patterns.size() + 2;
    }
    if (length >= filterTextLimit)
        filters.clear();
    return filters;
}

std::vector<std::string> askForFiles(Window owner, FileDialogKind kind, const FileQuery& query, int& typeNumber)
{
    const auto choice = runFileDialog(owner, {.kind = kind,
                                              .title = loadString(query.title),
                                              .initialName = query.initialName,
                                              .defaultExtension = query.defaultExtension,
                                              .filters = filtersOf(query.types),
                                              .filterIndex = std::max(typeNumber, 1),
                                              .checkBoxCaption = loadString(str::makeCurrentFolder)});
    if (!choice)
        return {};
    typeNumber = choice->filterIndex;
    if (choice->boxChecked && !choice->paths.empty())
        changeDirectory(decomposeFileName(choice->paths.front()).folder);
    return choice->paths;
}

std::optional<std::string> getBrowserSaveName(Window owner, StringId title, std::string_view extension,
                                              StringId fileType, std::string_view pattern)
{
    return getFileName(owner, {.title = title,
                               .defaultExtension = std::string{extension},
                               .types = {{fileType, std::string{pattern}}},
                               .save = true});
}

const struct BrowserLink {
    BrowserLink() { setSaveNameRoutine(getBrowserSaveName); }
} browserLink;

} // namespace

std::optional<std::string> getFileName(Window owner, const FileQuery& query)
{
    int typeNumber = 1;
    return getTypedFileName(owner, query, typeNumber);
}

std::optional<std::string> getTypedFileName(Window owner, const FileQuery& query, int& typeNumber)
{
    const auto paths = askForFiles(owner, query.save ? FileDialogKind::save : FileDialogKind::open, query, typeNumber);
    if (paths.empty())
        return {};
    return paths.front();
}

std::vector<std::string> getMultipleFileNames(Window owner, const FileQuery& query, int mostNames)
{
    int typeNumber = 1;
    return getTypedMultipleFileNames(owner, query, mostNames, typeNumber);
}

std::vector<std::string> getTypedMultipleFileNames(Window owner, const FileQuery& query, int mostNames, int& typeNumber)
{
    auto paths = askForFiles(owner, FileDialogKind::openSeveral, query, typeNumber);
    paths.resize(std::min(paths.size(), static_cast<std::size_t>(mostNames)));
    return paths;
}

} // namespace torvane::inline pivrel
