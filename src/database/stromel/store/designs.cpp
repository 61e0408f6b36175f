// The open designs, which of them is current, and when a backup is due.

#include "database/stromel/store/store.hpp"
#include "database/stromel/tables/error_texts.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

struct Database {
    std::vector<std::unique_ptr<Design>> designs; ///< By handle. None is given twice, so a stale one fails.
    DesignHandle currentHandle = none;
    // Repeats what `designs` holds at `currentHandle`, to spare the lookup. Whatever changes that
    // slot or the handle must update this too, or it is left pointing at a destroyed design.
    Design* current = nullptr;
    int room = defaultDesignRoom;
    int scratchCount = 0;
    void (*backUp)() = nullptr;
    bool backupsEnabled = false;
    bool safeToDump = true;
};

// `constinit` guarantees initialisation before any dynamic one, so code that runs during start-up
// can already use it.
constinit Database database;

bool isOpen(DesignHandle handle)
{
    // A negative handle becomes a huge number in the cast and fails the size test. The slot of a
    // closed design is null.
    return static_cast<std::size_t>(handle) < database.designs.size() && database.designs[handle];
}

/// One that is not open leaves none current.
void makeCurrent(DesignHandle handle)
{
    database.currentHandle = isOpen(handle) ? handle : none;
    database.current = isOpen(handle) ? database.designs[handle].get() : nullptr;
}

// Shared by all readers while no design is current, so anything that writes must call
// `requireDesign` first.
[[gnu::cold]] Design& standIn()
{
    static Design blank{DesignType::NoDesign};
    return blank;
}

} // namespace

Design& store::design()
{
    return database.current ? *database.current : standIn();
}

bool store::requireDesign()
{
    return database.current || fail(DatabaseError::NoDesign);
}

std::unique_ptr<Design> store::exchangeDesign(std::unique_ptr<Design> content)
{
    // Needs a current design, as the handle indexes the list below. The pointer is taken before
    // `content` is moved from. Null content leaves `currentHandle` on an empty slot, which is why
    // `closeDesign` calls `makeCurrent` afterwards.
    database.current = content.get();
    return std::exchange(database.designs[database.currentHandle], std::move(content));
}

Tables& store::tables()
{
    return design().tables;
}

void store::noteChange()
{
    if (database.current)
        database.current->status = {.modified = true, .changedSinceBackup = true};
}

bool initDataStructure(int designs, Flags)
{
    if (designs < 1)
        return fail(DatabaseError::BadValue);
    registerErrorTexts();
    database.room = designs;
    return true;
}

void termDataStructure()
{
    closeLibrary();
    // Destroys all open designs and also returns the room, the backup routine and its switches to
    // their defaults. Handles start from 0 again.
    database = {};
}

DesignHandle newDesign(DesignType type)
{
    // Closed designs leave null slots behind, so the length of the list says nothing about how
    // many are open. After opening 0 and 1 and closing 0, the next handle is 2 although one design
    // is open.
    const auto openCount = std::ranges::count_if(database.designs, [](const auto& open) { return open != nullptr; });
    if (type < DesignType::Pcb || type > DesignType::DocSymbolLibrary) {
        setLastError(DatabaseError::WrongDesignType);
        return none;
    }
    if (openCount >= database.room) {
        setLastError(DatabaseError::TooManyDesigns);
        return none;
    }
    database.designs.push_back(std::make_unique<Design>(type));
    makeCurrent(static_cast<DesignHandle>(database.designs.size() - 1));
    return database.currentHandle;
}

DesignHandle getDesignHandle()
{
    return database.currentHandle;
}

bool selectDesign(DesignHandle design)
{
    if (!isOpen(design))
        return fail(DatabaseError::NoDesign);
    makeCurrent(design);
    return true;
}

bool closeDesign()
{
    if (!requireDesign())
        return false;
    // Empties the slot but keeps it, so the handle stays invalid. No other design becomes current
    // in its place.
    exchangeDesign(nullptr);
    makeCurrent(none);
    return true;
}

bool resetDesign()
{
    if (!requireDesign())
        return false;
    // The handle and type stay the same, but pointers to the old items or tables no longer hold.
    exchangeDesign(std::make_unique<Design>(design().type));
    return true;
}

// Sets the content aside and leaves a blank design of the same type under the same handle. Unless
// `restore` is called, the destructor discards the old content and the new stays.
KeptDesign::KeptDesign() : handle(getDesignHandle())
{
    if (requireDesign())
        kept = exchangeDesign(std::make_unique<Design>(design().type));
}

KeptDesign::~KeptDesign() = default;

// Works whichever design is current, since the scope switches to the kept one and back. What was
// built meanwhile is destroyed. A second call fails because `kept` is then null.
bool KeptDesign::restore()
{
    if (!kept || !isOpen(handle))
        return false;
    const DesignScope scope{handle};
    exchangeDesign(std::move(kept));
    return true;
}

// If the design isn't open, the current one simply stays current.
DesignScope::DesignScope(DesignHandle design) : earlier(getDesignHandle())
{
    if (isOpen(design))
        makeCurrent(design);
}

DesignScope::~DesignScope()
{
    makeCurrent(earlier);
}

// `earlier` has to be read before `newDesign` runs, since that makes its own design current.
ScratchDesign::ScratchDesign(DesignType type) : earlier(getDesignHandle()), handle(newDesign(type))
{
    // Counted even if `newDesign` failed, because the destructor always counts down.
    ++database.scratchCount;
}

ScratchDesign::~ScratchDesign()
{
    --database.scratchCount;
    // Emptied directly, as the scratch design may not be the current one. If it is, `current`
    // dangles until `makeCurrent` below.
    if (isOpen(handle))
        database.designs[handle].reset();
    makeCurrent(earlier);
}

bool doGarbageCollection()
{
    if (!requireDesign())
        return false;
    for (Shelf& shelf : design().shelves) {
        // Gives back only spare capacity; the number of slots, and so every handle, is unchanged.
        shelf.slots.shrink_to_fit();
        shelf.moved.shrink_to_fit();
    }
    return true;
}

void nominateSecurityDumpHandler(void (*routine)())
{
    database.backUp = routine;
}

void enableSecurityDump()
{
    database.backupsEnabled = true;
}

void disableSecurityDump()
{
    database.backupsEnabled = false;
}

void setDesignSafeToDump(bool safe)
{
    database.safeToDump = safe;
}

void offerSecurityDump()
{
    // Backups wait while a scratch design exists or the current design has a nonzero
    // `dynamicCount`. Nothing here lowers `changedSinceBackup`, so as long as it stays set the
    // next call runs the routine again.
    if (database.backUp && database.backupsEnabled && database.safeToDump && database.scratchCount == 0 &&
        design().status.changedSinceBackup && design().dynamicCount == 0)
        database.backUp();
}

} // namespace torvane::inline stromel
