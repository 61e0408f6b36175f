// Open designs, their files and their own settings. Every call of the database acts on the current design.
#pragma once

#include "database/stromel/numbers.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace torvane::inline stromel {

namespace store {
struct Design;
}

/// How many designs may be open at once when the start-up does not say.
inline constexpr int defaultDesignRoom = 8;

/// Starts the database, with room for so many open designs.
bool initDataStructure(int designs = defaultDesignRoom, Flags options = 0);
/// Closes everything; harmless when the database never started.
void termDataStructure();

/// Makes an empty design and makes it current; on failure the old one stays.
DesignHandle newDesign(DesignType type);
DesignHandle getDesignHandle();
bool selectDesign(DesignHandle design);
/// Afterwards no design is current.
bool closeDesign();
/// Makes the design as new, without a file name or modified marks. It keeps its handle and type.
bool resetDesign();

/// Empties the current design as `resetDesign` does, but keeps what it held until the scope ends, so that a
/// replacement that fails can give the design back whole: its items, name and marks.
class [[nodiscard]] KeptDesign : Pinned {
public:
    KeptDesign();
    ~KeptDesign();
    /// Puts the kept content back in place of whatever the design holds now; false when nothing was kept or the
    /// design is no longer open. Either way the last error stays, since it tells why the replacement failed.
    bool restore();

private:
    DesignHandle handle;
    std::unique_ptr<store::Design> kept;
};

/// Makes a design current, if one is given, and the earlier one again when the scope ends. The last error is kept.
class [[nodiscard]] DesignScope : Pinned {
public:
    explicit DesignScope(DesignHandle design = none);
    ~DesignScope();

private:
    DesignHandle earlier;
};

/// A new design that is current until the scope ends; then it is closed and the earlier one is current again. The last
/// error is kept.
class [[nodiscard]] ScratchDesign : Pinned {
public:
    explicit ScratchDesign(DesignType type);
    ~ScratchDesign();
    explicit operator bool() const { return handle != none; }

    const DesignHandle earlier;
    const DesignHandle handle;
};

/// Replaces the whole content and the type, or nothing. It counts as a change, and leaves the name alone.
bool readDesign(const std::string& path);
/// Replaces the file atomically; changes neither the name nor the marks.
bool writeDesign(const std::string& path);
/// Tells by the content; `None`, with the last error set, for a missing or foreign file.
DesignType typeOfDesignFile(const std::string& path);

DesignType getDesignType();
/// Whether the design is a board, a component or a component library.
bool isDesignClassPcb();
/// Whether a design of this type holds one symbol that is being drawn: a component, a symbol or a documentation
/// symbol.
bool holdsOneSymbol(DesignType type);
/// Whether symbols are placed in a design of this type: a board or a schematic. A library design only keeps
/// definitions.
bool placesSymbols(DesignType type);
bool isDesignMetric();

/// The full path of the design's file; empty when it is untitled.
std::string getDesignName();
void putDesignName(std::string_view path);
/// CR LF parts the lines.
std::string getDesignTitle();
void putDesignTitle(std::string_view title);
int getDesignTitleLength();

/// The database sets both marks on every change. Selection, highlighting, views and display settings are no changes.
struct DesignStatus {
    bool modified = false;
    bool changedSinceBackup = false;
};
DesignStatus getDesignStatus();
void putDesignStatus(DesignStatus status);

struct Technology {
    Units units = Units::Thou;
    int precision = 1; ///< Decimal places.
    int maxPhysicalLayer = 2;

    bool operator==(const Technology&) const = default;
};
Technology getDesignTechnology();
bool putDesignTechnology(const Technology& technology);

DsRect getDesignArea();
bool putDesignArea(const DsRect& area);
enum class Axis { Y = 0, X = 1 };
Length getDesignMaxCoord(Axis axis);
DsPoint getDesignOrigin();
bool putDesignOrigin(DsPoint origin);
DsPoint getDesignReference();
bool putDesignReference(DsPoint reference);
/// A router grid of 0 is not set.
Length getRouterGrid();
bool putRouterGrid(Length grid);
Length getRouterViaGrid();
bool putRouterViaGrid(Length grid);

/// Gives back storage that is no longer needed; handles and the selection stay.
bool doGarbageCollection();

/// The routine that writes the automatic backup. It is called from a timer, between commands, when the design has
/// changed since the last backup, dumps are enabled, it is safe to dump and no item is dynamic.
void nominateSecurityDumpHandler(void (*routine)());
void enableSecurityDump();
void disableSecurityDump();
void setDesignSafeToDump(bool safe);
/// What the timer calls: runs the nominated routine if a backup is due.
void offerSecurityDump();

/// Describes the first rule of the database that the current design breaks; empty when it is sound.
std::string checkInvariants();

} // namespace torvane::inline stromel
