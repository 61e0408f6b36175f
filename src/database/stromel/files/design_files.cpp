// Design files: the tables, the settings, and then each shelf with a mark for every handle that it has ever given.

#include "database/stromel/files/container.hpp"
#include "database/stromel/files/stored_records.hpp"
#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

namespace store {

// Changing anything here needs a new format version.

void serialize(BodyArchive auto& archive, std::same_as<DesignSettings> auto& settings)
{
    // One list serves both directions, so its order is the order in the file.
    archive(settings.title, settings.area, settings.origin, settings.reference, settings.routerGrid,
            settings.routerViaGrid, settings.symbolReference, settings.symbolAlternate, settings.lastNetNumber);
}

void serialize(BodyArchive auto& archive, std::same_as<PinLabels> auto& labels)
{
    archive(labels.name, labels.number, labels.label, labels.signal);
}

namespace {

// Writer and reader both pass through here, which keeps the two in step. What is exchanged is
// picked at compile time from the item's type, so nothing in the file says which fields follow.
template <class T>
void exchangeItem(BodyArchive auto& archive, T& item)
{
    archive(item.fixed, item.group, item.attributes);
    if constexpr (WithRecord<T>)
        archive(item.record);
    if constexpr (requires { item.name; })
        archive(item.name);

    if constexpr (std::is_same_v<T, StoredShape>)
        archive(item.areaType, item.blockName, item.blockSheet, item.busSignals, item.nextBusSignal);
    else if constexpr (std::is_same_v<T, StoredNode>)
        archive(item.signal);
    else if constexpr (std::is_same_v<T, StoredSymbol>)
        archive(item.exceptions, item.pinLabels);
    else if constexpr (std::is_same_v<T, StoredSymdef>)
        archive(item.alternate);
    else if constexpr (std::is_same_v<T, StoredPart>)
        archive(item.pinNames);
    else if constexpr (std::is_same_v<T, StoredNet>)
        archive(item.netClass);
}

// An empty slot is written as a lone false. That keeps every later item at its position, which is
// its handle.
void writeShelf(BodyWriter& writer, const Shelf& shelf)
{
    writer(cereal::make_size_tag(shelf.slots.size()));
    for (const std::unique_ptr<Item>& item : shelf.slots) {
        writer(item != nullptr);
        // The net is kept by the connection's members, so the record gets it copied in just before
        // it is written.
        if (auto* connection = as<StoredConnection>(item.get()))
            connection->record.net = connection->members->net;
        if (item)
            withItem(*item, [&](auto& stored) { exchangeItem(writer, stored); });
    }
}

void readShelf(BodyReader& reader, const ShelfKind& kind)
{
    std::size_t handleCount = 0;
    reader(cereal::make_size_tag(handleCount));
    // Slot numbers become handles below, so the count is held to the 32-bit signed range.
    reader.require(handleCount <= INT32_MAX);
    Shelf& shelf = *findShelf(kind.itemClass);
    shelf.slots.resize(handleCount);
    if (kind.form == Form::Net)
        shelf.names.bearers.reserve(handleCount);
    for (std::size_t handle = 0; handle < handleCount; ++handle) {
        bool exists = false;
        reader(exists);
        // The slot stays empty, so the handles by which other items refer to their group still hit
        // the right one.
        if (!exists)
            continue;
        std::unique_ptr<Item> item = makeItem(kind.itemClass);
        // The handle is not in the file; it follows from the slot.
        item->handle = static_cast<Handle>(handle);
        withItem(*item, [&](auto& stored) { exchangeItem(reader, stored); });
        // An item is checked before it is shelved, so a faulty one never gets into the design and
        // the whole read is abandoned.
        reader.require(!findFault(*item));
        // Worked out anew from the record that was just read.
        if (auto* connection = as<StoredConnection>(item.get()))
            connection->record.hasTeardrops = hasTeardrops(connection->record);
        shelve(std::move(item));
    }
}

// The file holds only each item's group handle, and the member sets are rebuilt from that. It must
// run after all shelves are read and findGroupFault has found nothing, because the group is used
// here without a test.
void joinGroups()
{
    forEveryItem([](Item& item) {
        if (item.group != none)
            peek<StoredGroup>(ItemClass::Group, item.group)->members.insert(&item);
    });
}

/// Stands for the content of the current design.
struct CurrentDesign {
    void save(BodyWriter& writer) const
    {
        writer(design().tables, design().settings);
        for (const Shelf& shelf : design().shelves)
            writeShelf(writer, shelf);
    }

    // Fills whichever design is current, so the caller must have put a fresh one in place. Shelves
    // come in the order of shelfKinds, which has to match the order in which save walks them.
    void load(BodyReader& reader)
    {
        reader(design().tables, design().settings);
        reader.require(areSettingsValid(design().settings));
        for (const ShelfKind& kind : shelfKinds)
            readShelf(reader, kind);
        reader.require(!findGroupFault());
        joinGroups();
    }
};

bool checkDesignFileType(DesignType type)
{
    return (type >= DesignType::Pcb && type <= DesignType::DocSymbol) || fail(DatabaseError::WrongDesignType);
}

} // namespace

} // namespace store

using namespace store;

bool writeDesign(const std::string& path)
{
    return requireDesign() && checkDesignFileType(getDesignType()) &&
           writeContainer(path, getDesignType(), packBody(CurrentDesign{}));
}

bool readDesign(const std::string& path)
{
    if (!requireDesign())
        return false;
    const std::optional<Container> file = readContainer(path);
    if (!file || !checkDesignFileType(file->type))
        return false;

    // Loading works on the current design, so an empty one of the file's type takes its place
    // first. If anything fails, `restore` puts the earlier one back and the user's work is kept.
    std::unique_ptr<Design> earlier = exchangeDesign(std::make_unique<Design>(file->type));
    Finally restore{[&] { exchangeDesign(std::move(earlier)); }};
    CurrentDesign content;
    if (!unpackBody(file->body, content))
        return false;
    // From here on the new design stays. The earlier one is still held, so its file name can be
    // carried over before it is destroyed.
    restore.dismiss();
    design().fileName = std::move(earlier->fileName);
    noteChange();
    return true;
}

DesignType typeOfDesignFile(const std::string& path)
{
    return typeOfContainer(path);
}

} // namespace torvane::inline stromel
