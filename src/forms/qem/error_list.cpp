// Error lists: forms whose integers identify the findings and texts that are kept here.
#include "forms/qem/error_list.hpp"

namespace torvane::qem {
namespace {

// An entry is used either for a finding or for a message text, and the other member then keeps its
// default.
struct Entry {
    vos::Place finding{{}, noPosition};
    std::string text;
};

struct ErrorLists {
    std::map<std::int32_t, Entry> entries;
    ErrorCollector* collector = nullptr;
} errorLists;

void addEntry(VosEntity error, Entry entry)
{
    auto& entries = errorLists.entries;
    // The new number is one above the highest in use, so entries 0, 1 and 5 are followed by 6.
    // Numbering starts at 0 again once the map is empty, so a number means something only while
    // its list exists.
    const std::int32_t id = entries.empty() ? 0 : entries.rbegin()->first + 1;
    entries.emplace(id, std::move(entry));
    vos::VOSformAddInt(error, atEnd, id);
}

const Entry& entryOf(VosEntity id)
{
    // An unknown number yields this empty entry, so callers get a blank text or no place instead
    // of a dangling reference.
    static const Entry missing;
    const auto found = errorLists.entries.find(vos::VOSintGetValue(id));
    return found == errorLists.entries.end() ? missing : found->second;
}

} // namespace

ErrorCollector::ErrorCollector() : current(errorLists.collector, this) {}

ErrorCollector::~ErrorCollector()
{
    // After releaseList the member is null and nothing is freed here; the new holder must then
    // call QEMfreeErrorLst to remove the texts as well.
    QEMfreeErrorLst(list);
}

void ErrorCollector::startError(VosEntity entity, Position position)
{
    // The list is made with the first finding, so a check that finds nothing leaves it null.
    if (!list)
        list = vos::VOSformCreate({}, reusedKey("ERRORLST"));
    // A full list takes no more; failing to add to it would only raise further messages.
    const bool full = !list || vos::VOSformEntityCount(list) == vos::maxEntities;
    // A null error makes collect drop the texts that follow, so they are not added to the previous
    // finding.
    error = full ? VosEntity{} : vos::VOSformAddForm(list, atEnd, reusedKey("ERROR"));
    if (error)
        addEntry(error, {.finding = {entity, position}});
}

void ErrorCollector::collect(std::string_view text, Severity)
{
    // The callback is static and reaches its object through the shared pointer. Texts go in after
    // the finding that startError entered, and QEMerrorQuery relies on that order.
    if (const VosEntity error = errorLists.collector->error)
        addEntry(error, {.text = std::string{text}});
}

std::vector<VosEntity> QEMerrorlstQuery(VosEntity list)
{
    const auto errors = vos::VOSformGetPtrEntities(list);
    return {errors.begin(), errors.end()};
}

Finding QEMerrorQuery(VosEntity error)
{
    const auto ids = vos::VOSformGetPtrEntities(error);
    if (ids.empty())
        return {};
    // The first integer of an error stands for the finding's place, and the remaining ones for its
    // texts.
    const vos::Place& place = entryOf(ids.front()).finding;
    return {place.form, place.position, {ids.begin() + 1, ids.end()}};
}

std::string_view QEMerrorMessQuery(VosEntity text)
{
    return entryOf(text).text;
}

void QEMfreeErrorLst(VosEntity list)
{
    // The tree must outlive the loops, which read the numbers from it; this owner destroys it when
    // the function returns.
    const Root doomed{list};
    for (const VosEntity error : items(list))
        for (const VosEntity id : items(error))
            errorLists.entries.erase(vos::VOSintGetValue(id));
}

} // namespace torvane::qem
