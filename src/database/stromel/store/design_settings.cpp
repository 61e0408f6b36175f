// A design's type, names, marks, area and reference points.

#include "database/stromel/store/store.hpp"
#include "geometry/geometry/rects.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

/// The least upper corner of a design area.
constexpr Length smallestMaxCoord = 3064;

// The value's type is taken from the member pointer alone, so the argument merely has to convert
// to it.
template <class Value>
bool putSetting(Value DesignSettings::*setting, const std::type_identity_t<Value>& value)
{
    // Without this test the value would be written into the blank design that `design()` hands out
    // while none is current, and later reads would find it there.
    if (!requireDesign())
        return false;
    DesignSettings& settings = design().settings;
    // Storing an equal value succeeds without marking the design as modified.
    if (settings.*setting == value)
        return true;
    // Validity is judged on a complete set of settings, so the new value is tried in a copy and a
    // refusal leaves the stored ones as they were.
    DesignSettings changed = settings;
    changed.*setting = value;
    if (!areSettingsValid(changed))
        return fail(DatabaseError::BadValue);
    settings = std::move(changed);
    noteChange();
    return true;
}

} // namespace

bool store::areSettingsValid(const DesignSettings& settings)
{
    const DsRect& area = settings.area;
    // Both upper coordinates must reach the minimum: 3064 by 5000 passes, 3063 by 5000 fails. The
    // origin and reference need only lie within `designRange`, not within the area. A grid of zero
    // is valid.
    return !isEmptyRect(area) && contains(designRange, area) && std::min(area.xmax, area.ymax) >= smallestMaxCoord &&
           contains(designRange, settings.origin) && contains(designRange, settings.reference) &&
           settings.routerGrid >= 0 && settings.routerViaGrid >= 0;
}

DesignType getDesignType()
{
    return design().type;
}

bool holdsOneSymbol(DesignType type)
{
    // Depends on the order of the enumerators: those from `Component` to `DocSymbol` must stay
    // together.
    return type >= DesignType::Component && type <= DesignType::DocSymbol;
}

bool placesSymbols(DesignType type)
{
    return type == DesignType::Pcb || type == DesignType::Schematic;
}

// Components and component libraries count as well as boards. `conform` for connections uses this
// to decide whether an unrouted one keeps its inner points.
bool isDesignClassPcb()
{
    const DesignType type = getDesignType();
    return type == DesignType::Pcb || type == DesignType::Component || type == DesignType::ComponentLibrary;
}

bool isDesignMetric()
{
    // Depends on the order of `Units`: the metric ones must come from `TenthMm` upwards.
    return tables().technology.units >= Units::TenthMm;
}

Technology getDesignTechnology()
{
    return tables().technology;
}

bool putDesignTechnology(const Technology& technology)
{
    if (!requireDesign())
        return false;
    if (technology.maxPhysicalLayer > maxPhysicalLayers)
        return fail(DatabaseError::TooManyLayers);
    // The new technology is put in place first because `areTablesValid` examines the tables as a
    // whole; `before` goes back if they fail.
    const Technology before = std::exchange(tables().technology, technology);
    if (!areTablesValid(tables())) {
        tables().technology = before;
        return fail(DatabaseError::BadValue);
    }
    if (technology.maxPhysicalLayer != before.maxPhysicalLayer)
        noteSizesChanged();
    if (technology != before)
        noteChange();
    return true;
}

std::string getDesignName()
{
    return design().fileName;
}

// The name isn't part of the settings, so changing it doesn't mark the design as modified.
void putDesignName(std::string_view path)
{
    if (requireDesign())
        design().fileName = path;
}

std::string getDesignTitle()
{
    return design().settings.title;
}

void putDesignTitle(std::string_view title)
{
    // The result is dropped, so a caller learns of a failure only from the last error.
    putSetting(&DesignSettings::title, std::string{title});
}

int getDesignTitleLength()
{
    return static_cast<int>(design().settings.title.size());
}

DesignStatus getDesignStatus()
{
    return design().status;
}

// Overwrites the flags that `noteChange` raises, so this is also how they are lowered, for
// instance after a save.
void putDesignStatus(DesignStatus status)
{
    if (requireDesign())
        design().status = status;
}

DsRect getDesignArea()
{
    return design().settings.area;
}

bool putDesignArea(const DsRect& area)
{
    return putSetting(&DesignSettings::area, area);
}

Length getDesignMaxCoord(Axis axis)
{
    return axis == Axis::X ? getDesignArea().xmax : getDesignArea().ymax;
}

DsPoint getDesignOrigin()
{
    return design().settings.origin;
}

bool putDesignOrigin(DsPoint origin)
{
    return putSetting(&DesignSettings::origin, origin);
}

DsPoint getDesignReference()
{
    return design().settings.reference;
}

bool putDesignReference(DsPoint reference)
{
    return putSetting(&DesignSettings::reference, reference);
}

Length getRouterGrid()
{
    return design().settings.routerGrid;
}

bool putRouterGrid(Length grid)
{
    return putSetting(&DesignSettings::routerGrid, grid);
}

Length getRouterViaGrid()
{
    return design().settings.routerViaGrid;
}

bool putRouterViaGrid(Length grid)
{
    return putSetting(&DesignSettings::routerViaGrid, grid);
}

std::string getSymRefName()
{
    return design().settings.symbolReference;
}

bool putSymRefName(std::string_view reference)
{
    // The length is tested first, so a name that is too long is refused before the settings are
    // looked at.
    return checkNameLength(reference, NameLimit::reference) &&
           putSetting(&DesignSettings::symbolReference, std::string{reference});
}

std::string getSymAltName()
{
    return design().settings.symbolAlternate;
}

bool putSymAltName(std::string_view alternate)
{
    return checkNameLength(alternate, NameLimit::alternate) &&
           putSetting(&DesignSettings::symbolAlternate, std::string{alternate});
}

} // namespace torvane::inline stromel
