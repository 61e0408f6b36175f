// The list of spaces, their keys, and the reporting of failures.
#include "forms/vos/space.hpp"

#include <list>

namespace torvane::vos {
namespace {

constexpr std::size_t maxSpaceName = 31;

struct Store {
    std::list<Space> spaces;
    Space standIn;
    Space* current = &standIn;
    ErrorRoutine errorRoutine;
    StoreError lastError = StoreError::none;
    bool checking = true;
} store;

std::list<Space>::iterator locate(const Space* wanted, std::string_view name)
{
    return std::ranges::find_if(store.spaces, [&](const Space& each) {
        return wanted ? &each == wanted : each.name == name.substr(0, maxSpaceName);
    });
}

KeyRecord* keyRecord(Key key, std::string_view routine)
{
    const auto index = static_cast<std::size_t>(key);
    if (index < space().keys.size())
        return &space().keys[index];
    if (key != Key::none)
        badArgument(routine, StoreError::badKey);
    return nullptr;
}

} // namespace

Space& space()
{
    return *store.current;
}

ErrorRoutine VOSerrorHandler(ErrorRoutine routine)
{
    return std::exchange(store.errorRoutine, std::move(routine));
}

bool VOSsetCheck(bool on)
{
    return store.checking = on;
}

StoreError lastStoreError()
{
    return store.lastError;
}

std::string_view storeErrorText(StoreError code)
{
    static constexpr std::string_view texts[] = {"No error",
                                                 "Unknown error",
                                                 "Can't allocate work space",
                                                 "Unknown data structure identifier",
                                                 "No data in file",
                                                 "Unexpected data before first form",
                                                 "Bad point",
                                                 "Bad string",
                                                 "Unexpected data after last form",
                                                 "Bad form",
                                                 "Can't open file",
                                                 "Unexpected end-of-file",
                                                 "Incompatible binary file",
                                                 "Too many forms",
                                                 "Bad form position",
                                                 "Too many entities in form",
                                                 "Bad length",
                                                 "Too many keywords",
                                                 "Bad key",
                                                 "Too many large integers",
                                                 "Too many real values",
                                                 "Bad integer",
                                                 "Bad real",
                                                 "Too many points",
                                                 "Too many strings"};
    const auto entry = std::abs(static_cast<std::int64_t>(code));
    return entry < std::ssize(texts) ? texts[entry] : storeErrorText(StoreError::unknown);
}

bool storeFailure(std::string_view routine, StoreError code)
{
    store.lastError = code;
    if (store.errorRoutine)
        store.errorRoutine(routine, code);
    return false;
}

bool badArgument(std::string_view routine, StoreError code)
{
    return store.checking && storeFailure(routine, code);
}

Space* VOSnew(std::string_view name)
{
    if (locate(nullptr, name) != store.spaces.end())
        return nullptr;
    store.spaces.emplace_back().name = name.substr(0, maxSpaceName);
    return store.current = &store.spaces.back();
}

bool VOSkill(Space* doomed, std::string_view name)
{
    const auto found = locate(doomed, name);
    if (found == store.spaces.end())
        return storeFailure("VOSkill", StoreError::unknownSpace);
    const bool wasCurrent = &*found == store.current;
    store.spaces.erase(found);
    if (wasCurrent)
        selectSpace();
    return true;
}

bool VOSset(Space* wanted, std::string_view name)
{
    const auto found = locate(wanted, name);
    if (found == store.spaces.end())
        return storeFailure("VOSset", StoreError::unknownSpace);
    store.current = &*found;
    return true;
}

Space* findSpace(std::string_view name)
{
    const auto found = locate(name.empty() ? store.current : nullptr, name);
    return found == store.spaces.end() ? nullptr : &*found;
}

Space* selectSpace(Space* wanted)
{
    store.current = wanted ? wanted : store.spaces.empty() ? &store.standIn : &store.spaces.front();
    return findSpace();
}

Key appendKey(Space& space, std::string_view keyword)
{
    space.keys.emplace_back();
    return static_cast<Key>(space.keywords.add(space.keywordStorage.emplace_back(keyword)));
}

Key findKey(std::string_view keyword)
{
    const auto index = space().keywords.find(keyword.substr(0, keyword.find('\0')));
    return index ? static_cast<Key>(*index) : Key::none;
}

Key VOSkeyCreate(std::string_view keyword)
{
    if (const Key known = findKey(keyword); known != Key::none)
        return known;
    if (space().keys.size() < maxKeys)
        return appendKey(space(), keyword.substr(0, keyword.find('\0')));
    storeFailure("VOSkeyCreate", StoreError::tooManyKeys);
    return Key::none;
}

std::string_view VOSkeyGetPtrValue(Key key)
{
    return keyRecord(key, "VOSkeyGetPtrValue") ? space().keywords[static_cast<std::size_t>(key)] : "";
}

bool VOSkeyReuse(Key key, bool on)
{
    KeyRecord* record = keyRecord(key, "VOSkeyReuse");
    if (record)
        record->reuse = on;
    return record || key == Key::none;
}

} // namespace torvane::vos
