// The display settings and views. None of them counts as a change to the design.
#include "database/stromel/layers.hpp"
#include "database/stromel/tables/palette.hpp"
#include "database/stromel/tables/slots.hpp"
#include "database/stromel/walks.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

// The categories form a table with a row for free items and one for each kind of symbol that has its own settings. The
// columns are the item classes, then the few pieces that are numbered beyond them, then one for all the rest.
constexpr int itemColumns = static_cast<int>(ItemClass::OffPageConnector) + 1;
// A class found here gets the column itemColumns plus its place in this list, so PadHole at place
// 2 lands in itemColumns + 2. A class that is not found gets place 4, which is the shared last
// column.
constexpr ItemClass pieceColumns[] = {ItemClass::PartName, ItemClass::PinNumber, ItemClass::PadHole,
                                      ItemClass::ViaHole};
// The final 1 is that shared column. Without it, a class missing from pieceColumns would spill
// into column 0 of the next row.
constexpr int columns = itemColumns + std::size(pieceColumns) + 1;
// None has to stay first, because categoryOf uses row 0 directly for whatever is not a placed
// symbol. Each kind that isSymbolKind accepts must come out of aliasOf as one of these, since a
// kind not listed would give row 4, past the end of the table.
constexpr SymbolKind rows[] = {ItemClass::None, ItemClass::Component, ItemClass::TestPoint, ItemClass::DocSymbol};

/// The class whose settings a class shares.
ItemClass aliasOf(ItemClass itemClass)
{
    using enum ItemClass;
    // No class returned by a case is itself a case label, so one pass is enough and callers may
    // pass a class that has already been through here. Both connectors turn into Component, which
    // is also how they find a row.
    switch (itemClass) {
    case AreaShape: return Area;
    case CopperShape: return Copper;
    case BusShape: return Bus;
    case SymbolCopper: return SymbolDetail;
    case OriginPoint: return Origin;
    case AttributeCategory: return Attribute;
    case TerminalSignal: return SignalName;
    case Teardrop: return Route;
    case SignalConnector:
    case OffPageConnector: return Component;
    default: return getUdaSequenceNumber(itemClass) != none ? Attribute : itemClass;
    }
}

// Returns a reference into the table, so the getters and setters below work on the same Category.
// Classes with a common alias therefore change together: hiding AreaShape hides Area too.
Category& categoryOf(SymbolKind kind, ItemClass itemClass)
{
    // A key that is not in the list gives the length of the list, not an error.
    const auto indexIn = [](const auto& list, ItemClass key) {
        return std::ranges::find(list, key) - std::begin(list);
    };
    const ItemClass key = aliasOf(itemClass);
    const int number = static_cast<int>(key);
    const auto column = isBetween(number, 0, itemColumns - 1) ? number : itemColumns + indexIn(pieceColumns, key);
    // In a design type that places no symbols, each kind falls back to row 0, so symbol settings
    // and free item settings are then the same ones.
    const bool isPlaced = isSymbolKind(kind) && placesSymbols(getDesignType());
    // The table is stored row by row: Component is row 1, so its entries start at index columns.
    // There is no bounds check, which is why isDisplayValid insists on the exact size.
    return tables().display.categories[(isPlaced ? indexIn(rows, aliasOf(kind)) : 0) * columns + column];
}

/// Categories of one colour keep it as their default entry.
Layer entryLayer(ItemClass key, Layer layer)
{
    // These three classes have one entry whatever the layer. When isDesignClassPcb is false, that
    // holds for all classes.
    const bool oneColour = key == ItemClass::Board || key == ItemClass::Origin || key == ItemClass::PinNumber;
    return oneColour || !isDesignClassPcb() ? PseudoLayer::DefaultEntry : layer;
}

/// Always true, for `return keep(...)`.
template <class Value>
bool keep(Value& setting, const Value& value)
{
    // Callers put this last in a chain of && so that a failed check leaves the setting as it was.
    setting = value;
    return true;
}

bool isPaletteIndex(int index)
{
    // Wraps the index in a DisplayEntry to apply the same rule as for stored entries. Since it
    // calls fail, even reads such as getColour and isDisColourPickable report BadValue for a bad
    // index.
    return isValid(DisplayEntry{index}) || fail(DatabaseError::BadValue);
}

// Calls isDisLayerVisible, which calls this function in turn for AllElectrical and
// AllDocumentation. The recursion ends because the layers passed from here are single ones.
bool isAnyLayerOfTypeShown(LayerType type)
{
    bool covered = false;
    for (const Layer layer : each(nextLayerItem))
        if (getLayerType(layer) == type) {
            if (isDisLayerVisible(layer))
                return true;
            covered = true;
        }
    // A type without any layers counts as shown. False needs at least one layer of the type, with
    // all of them hidden.
    return !covered;
}

// Takes the view by value, so that limiting the scale leaves the caller's record alone. A scale
// out of range is not an error: it is brought to the nearest limit and the view is stored.
bool keepView(ViewRecord& setting, ViewRecord view)
{
    constexpr std::int64_t mostReduction = 8;
    constexpr std::int64_t mostMagnification = 64;
    if (!isValid(view))
        return fail(DatabaseError::BadValue);
    // The scale is scaleMul / scaleDiv, compared by cross-multiplying in 64 bits to avoid
    // rounding. For 1/20, 1 * 8 is less than 20, so it becomes 1/8; for 200/2, 200 is more than 2
    // * 64, so it becomes 64/1. Exactly 1/8 or 64/1 passes unchanged.
    if (view.scaleMul * mostReduction < view.scaleDiv)
        view = {view.centre, 1, mostReduction, view.name};
    else if (view.scaleMul > view.scaleDiv * mostMagnification)
        view = {view.centre, mostMagnification, 1, view.name};
    return keep(setting, view);
}

} // namespace

DisplaySettings store::initialDisplay()
{
    DisplaySettings display;
    display.categories.resize(std::size(rows) * columns);
    setInitialColours(display);
    display.currentView.centre = {150_mm, 100_mm};
    // Copied after the centre is set, so that both views start out the same and going back before
    // any change leads to the same place.
    display.previousView = display.currentView;
    return display;
}

bool store::isDisplayValid(const DisplaySettings& display)
{
    // The inner lambda is generic, so each list is checked by the isValid that fits its element
    // type.
    const auto allValid = [](const auto& values) {
        return std::ranges::all_of(values, [](const auto& value) { return isValid(value); });
    };
    const auto entriesValid = [](const std::map<int, DisplayEntry>& entries) {
        return std::ranges::all_of(entries, [](const auto& entry) { return isValid(entry.second); });
    };
    // The size is compared first because categoryOf relies on it for its indexing. The background
    // is a bare palette index and is wrapped in a DisplayEntry to be checked like the other
    // colours.
    return display.categories.size() == std::size(rows) * columns &&
           std::ranges::all_of(display.categories, entriesValid, &Category::byLayer) &&
           entriesValid(display.connections) && allValid(display.attributes) && allValid(display.highlights) &&
           isValid(DisplayEntry{display.background}) && isValid(display.currentView) && isValid(display.previousView) &&
           allValid(display.userViews);
}

bool isDisCategoryVisible(ItemClass itemClass)
{
    // None selects row 0, the settings of free items, whatever the design type.
    return isDisSymbolVisible(ItemClass::None, itemClass);
}

bool setDisCategoryVisible(ItemClass itemClass, bool on)
{
    return setDisSymbolVisible(ItemClass::None, itemClass, on);
}

bool isDisCategoryTruesize(ItemClass itemClass)
{
    return isDisSymbolTruesize(ItemClass::None, itemClass);
}

bool setDisCategoryTruesize(ItemClass itemClass, bool on)
{
    return setDisSymbolTruesize(ItemClass::None, itemClass, on);
}

bool isDisSymbolVisible(SymbolKind kind, ItemClass itemClass)
{
    return categoryOf(kind, itemClass).visible;
}

bool setDisSymbolVisible(SymbolKind kind, ItemClass itemClass, bool on)
{
    return keep(categoryOf(kind, itemClass).visible, on);
}

bool isDisSymbolTruesize(SymbolKind kind, ItemClass itemClass)
{
    return categoryOf(kind, itemClass).trueSize;
}

bool setDisSymbolTruesize(SymbolKind kind, ItemClass itemClass, bool on)
{
    return keep(categoryOf(kind, itemClass).trueSize, on);
}

DisplayEntry getDisCategoryByLayer(ItemClass itemClass, Layer layer)
{
    return getDisSymbolByLayer(ItemClass::None, itemClass, layer);
}

bool putDisCategoryByLayer(ItemClass itemClass, Layer layer, const DisplayEntry& entry)
{
    return putDisSymbolByLayer(ItemClass::None, itemClass, layer, entry);
}

// Looks for the layer's own entry first, then for the default entry, and finally falls back on the
// initial colours. Reading adds nothing to the map.
DisplayEntry getDisSymbolByLayer(SymbolKind kind, ItemClass itemClass, Layer layer)
{
    const ItemClass key = aliasOf(itemClass);
    const auto& entries = categoryOf(kind, key).byLayer;
    const Layer wanted = entryLayer(key, layer);
    if (const auto own = entries.find(wanted); own != entries.end())
        return own->second;

    // Until the user chooses a default colour, each layer has one of its own.
    const DisplayEntry initial{initialColour(key)};
    DisplayEntry entry = valueOnLayer(entries, PseudoLayer::DefaultEntry, initial);
    // A default entry counts as not chosen as long as its colour equals the initial one, even if
    // it was stored explicitly. Only the colour is replaced, so its other settings still apply to
    // the layer.
    if (entry.colour == initial.colour)
        entry.colour = initialColourOnLayer(key, wanted);
    return entry;
}

bool putDisSymbolByLayer(SymbolKind kind, ItemClass itemClass, Layer layer, const DisplayEntry& entry)
{
    // The layer is redirected before it is checked. For Board, Origin and PinNumber the caller's
    // layer therefore plays no part, and the default entry is written.
    const Layer wanted = entryLayer(aliasOf(itemClass), layer);
    if (!isLayerDefined(wanted) && !isBetween(wanted, PseudoLayer::None, PseudoLayer::All))
        return fail(DatabaseError::NoSuchLayer);
    // The colour is tested before byLayer[wanted] is evaluated, because the subscript would
    // otherwise add an empty entry for a refused colour.
    return isPaletteIndex(entry.colour) && keep(categoryOf(kind, itemClass).byLayer[wanted], entry);
}

DisplayEntry getDisConnectionByWidth(Code routeCode)
{
    const auto& entries = tables().display.connections;
    // Uses find rather than a subscript, so that asking about a code without settings does not
    // create an entry for it.
    const auto found = entries.find(routeCode);
    return found != entries.end() ? found->second : DisplayEntry{initialColour(ItemClass::Connection)};
}

bool putDisConnectionByWidth(Code routeCode, const DisplayEntry& entry)
{
    // Only the range is tested, so settings can be kept for a code that the design does not use.
    if (!isBetween(routeCode, 0, maxCodes - 1))
        return fail(DatabaseError::NoSuchCode);
    return isPaletteIndex(entry.colour) && keep(tables().display.connections[routeCode], entry);
}

bool isDisplayedByWidth()
{
    return true;
}

DisplayEntry getDisUda(ItemClass nameId)
{
    const int slot = getUdaSequenceNumber(nameId);
    // A class without a sequence number is answered from its category's default entry, whereas
    // putDisUda refuses such a class with BadClass.
    return slot != none ? tables().display.attributes[slot] : getDisCategoryByLayer(nameId, PseudoLayer::DefaultEntry);
}

bool putDisUda(ItemClass nameId, const DisplayEntry& entry)
{
    const int slot = getUdaSequenceNumber(nameId);
    if (slot == none)
        return fail(DatabaseError::BadClass);
    return isPaletteIndex(entry.colour) && keep(tables().display.attributes[slot], entry);
}

DisplayEntry getDisHighlight(Highlight highlight)
{
    const bool known = isBetween(highlight, Highlight::FirstPad, Highlight::Owner);
    // An unknown highlight reads as an invisible entry without raising an error; only writing one
    // fails.
    return known ? tables().display.highlights[static_cast<int>(highlight)] : DisplayEntry{.visible = false};
}

bool putDisHighlight(Highlight highlight, const DisplayEntry& entry)
{
    if (!isBetween(highlight, Highlight::FirstPad, Highlight::Owner))
        return fail(DatabaseError::BadValue);
    return isPaletteIndex(entry.colour) && keep(tables().display.highlights[static_cast<int>(highlight)], entry);
}

bool isDisLayerVisible(Layer layer)
{
    switch (layer) {
    case PseudoLayer::All:
    case PseudoLayer::DefaultEntry:
    case PseudoLayer::None: return true;
    case PseudoLayer::AllElectrical: return isAnyLayerOfTypeShown(LayerType::Electrical);
    case PseudoLayer::AllDocumentation: return isAnyLayerOfTypeShown(LayerType::Documentation);
    default:
        // The definition is checked first, so that layerHidden is not indexed with an unknown
        // layer. In a schematic the layer is a sheet: only the current one is visible, and the
        // hidden flags are not consulted.
        return isLayerDefined(layer) &&
               (getDesignType() == DesignType::Schematic ? layer == getCurrentSheet()
                                                         : !tables().display.layerHidden[layer]);
    }
}

bool setDisLayerVisible(Layer layer, bool on)
{
    // Layers from None to All have no flag of their own. The call succeeds and changes nothing,
    // even when asked to hide one.
    if (isBetween(layer, PseudoLayer::None, PseudoLayer::All))
        return true;
    // The table stores hidden rather than visible, hence the negation here and in
    // isDisLayerVisible.
    return isLayerDefined(layer) ? keep(tables().display.layerHidden[layer], !on) : fail(DatabaseError::NoSuchLayer);
}

PaletteColour getColour(int index)
{
    return isPaletteIndex(index) ? tables().display.palette[index] : PaletteColour{};
}

Rgb getColourRgb(int index)
{
    return rgbOf(getColour(index));
}

bool putColour(int index, PaletteColour colour)
{
    // White has all bits of the three channels set, so ~white stands for the bits that no colour
    // may use.
    constexpr PaletteColour white = paletteColour(255, 255, 255);
    if (!isPaletteIndex(index) || hasFlag(colour, ~white))
        return fail(DatabaseError::BadValue);
    // The first fixedColours entries cannot be altered, but writing the value they already have
    // succeeds, so a palette that was read can be written back whole. The index has been checked
    // by now, so getColour returns a real entry.
    if (index < fixedColours)
        return colour == getColour(index) || fail(DatabaseError::Predefined);
    return keep(tables().display.palette[index], colour);
}

bool isDisColourPickable(int index)
{
    // The flag is stored the other way round, as unpickable. A bad index gives false and reports
    // BadValue as well.
    return isPaletteIndex(index) && !tables().display.unpickable[index];
}

bool setDisColourPickable(int index, bool on)
{
    return isPaletteIndex(index) && keep(tables().display.unpickable[index], !on);
}

int getDisBackgroundColour()
{
    return tables().display.background;
}

bool putDisBackgroundColour(int index)
{
    return isPaletteIndex(index) && keep(tables().display.background, index);
}

ViewRecord getDisCurrentView()
{
    return tables().display.currentView;
}

bool putDisCurrentView(const ViewRecord& view)
{
    return keepView(tables().display.currentView, view);
}

ViewRecord getDisPreviousView()
{
    return tables().display.previousView;
}

bool putDisPreviousView(const ViewRecord& view)
{
    return keepView(tables().display.previousView, view);
}

bool changeDisCurrentView(const ViewRecord& view)
{
    // The old view has to be saved first; after the next call it would already be overwritten by
    // the new one.
    putDisPreviousView(getDisCurrentView());
    return putDisCurrentView(view);
}

ViewRecord getDisUserView(int slot)
{
    // A slot out of range reads as an empty record without an error, while putDisUserView reports
    // NoSuchItem.
    return isBetween(slot, 0, maxUserViews - 1) ? tables().display.userViews[slot] : ViewRecord{};
}

bool putDisUserView(int slot, const ViewRecord& view)
{
    return isBetween(slot, 0, maxUserViews - 1) ? keepView(tables().display.userViews[slot], view)
                                                : fail(DatabaseError::NoSuchItem);
}

int findDisUserView(std::string_view name)
{
    const auto& views = tables().display.userViews;
    // Names are not kept unique by putDisUserView, so the lowest slot with the name wins. An empty
    // name finds the first slot whose name is empty.
    const auto found = std::ranges::find(views, name, &ViewRecord::name);
    return found != views.end() ? static_cast<int>(found - views.begin()) : none;
}

} // namespace torvane::inline stromel
