// The store of everything that the resource library declares.

#include "templates.hpp"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

namespace torvane::templates {
namespace {

// Resources are declared into one shared store, by number or by name, and looked up there later.
// The declaring functions go through enter, which keeps the first of two entries with one key and
// notes the other as a duplicate. The lookups go through find, which gives a pointer into the
// store, or null with the last error set. Strings differ: loadString answers a miss with an empty
// text and remembers the number until takeMissingStringsAsked collects it. Names match whatever
// their case.
struct IgnoringCase {
    bool operator()(const std::string& a, const std::string& b) const { return compareIgnoringCase(a, b) < 0; }
};

template <class T>
using ByName = std::map<std::string, T, IgnoringCase>;

struct Store {
    std::unordered_map<StringId, std::string> strings;
    std::map<int, Picture> bitmaps;
    std::map<int, Picture> icons;
    std::map<DataType, ByName<std::string>> data;
    ByName<std::vector<DropDown>> menus;
    ByName<std::vector<Accelerator>> accelerators;
    ByName<DialogTemplate> dialogs;
    std::vector<std::string> duplicates;
};

Store& store()
{
    // Built on the first call, so declarations made while other files' static objects are being
    // initialised already find it ready.
    static Store all;
    return all;
}

template <class Map>
void enter(Map& map, std::string_view kind, const typename Map::key_type& key, typename Map::mapped_type value)
{
    // try_emplace leaves an existing entry untouched, so the later value is dropped. The key's
    // type picks the format, giving notes such as "bitmap 12" or "menu Main".
    if (!map.try_emplace(key, std::move(value)).second)
        store().duplicates.push_back(
            tsprintfNT(std::is_same_v<decltype(key), const int&> ? "%s %d" : "%s %s", kind, key));
}

template <class Map>
const typename Map::mapped_type* find(const Map& map, const typename Map::key_type& key)
{
    if (const auto found = map.find(key); found != map.end())
        return &found->second;
    setLastError(SystemError::resourceNameNotFound);
    return nullptr;
}

} // namespace

void strings(std::initializer_list<StringEntry> entries)
{
    for (const StringEntry& entry : entries)
        enter(store().strings, "string", entry.id, std::string{entry.text});
}

void bitmap(int id, std::string_view file, std::string_view tip)
{
    enter(store().bitmaps, "bitmap", id, {std::string{file}, std::string{tip}});
}

void icon(int id, std::string_view file)
{
    enter(store().icons, "icon", id, {std::string{file}, {}});
}

void data(DataType type, std::string_view name, std::string bytes)
{
    // Each data type has its own table, made here on first use, so one name may serve several
    // types without being a duplicate.
    enter(store().data[type], "data", std::string{name}, std::move(bytes));
}

void menu(std::string_view name, std::vector<DropDown> dropDowns)
{
    enter(store().menus, "menu", std::string{name}, std::move(dropDowns));
}

void accelerators(std::string_view name, std::vector<Accelerator> keys)
{
    enter(store().accelerators, "accelerators", std::string{name}, std::move(keys));
}

void dialog(std::string_view name, std::string_view caption, Node content)
{
    // The name is stored twice, as the key and inside the template, so that a found template still
    // knows its name.
    enter(store().dialogs, "dialog", std::string{name}, {std::string{name}, std::string{caption}, std::move(content)});
}

const DialogTemplate* findDialog(std::string_view name)
{
    return find(store().dialogs, std::string{name});
}

const std::vector<DropDown>* findMenu(std::string_view name)
{
    return find(store().menus, std::string{name});
}

const std::vector<Accelerator>* findAccelerators(std::string_view name)
{
    return find(store().accelerators, std::string{name});
}

const Picture* findBitmap(int id)
{
    return find(store().bitmaps, id);
}

const Picture* findIcon(int id)
{
    return find(store().icons, id);
}

std::vector<std::string> dialogNames()
{
    std::vector<std::string> names;
    // The map's order makes the list alphabetical, ignoring case.
    for (const auto& entry : store().dialogs)
        names.push_back(entry.first);
    return names;
}

std::vector<std::string> duplicateResources()
{
    return store().duplicates;
}

} // namespace torvane::templates

namespace torvane::inline catalogue {

namespace {

// Holds each number once, in the order first asked for.
std::vector<StringId> missingAsked;

} // namespace

const std::string& loadString(StringId id)
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string missing;
    const auto& strings = templates::store().strings;
    const auto found = strings.find(id);
    if (found != strings.end())
        return found->second;
    // Number 0 gives the empty text too but is not noted as missing. A miss leaves the last error
    // alone, unlike the other lookups.
    if (id != 0 && std::ranges::find(missingAsked, id) == missingAsked.end())
        missingAsked.push_back(id);
    return missing;
}

std::vector<StringId> takeMissingStringsAsked()
{
    // Empties the list as it hands it over, so a number asked for again later is reported again.
    return std::exchange(missingAsked, {});
}

std::optional<std::string_view> findData(DataType type, std::string_view name)
{
    // Asking for a type without data makes an empty table for it, and the search then fails as for
    // an unknown name. The view returned refers to the stored bytes, not to a copy.
    if (const std::string* bytes = templates::find(templates::store().data[type], std::string{name}))
        return *bytes;
    return std::nullopt;
}

} // namespace torvane::inline catalogue
