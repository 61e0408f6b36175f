// What the rectangle, circle and polygon tools draw.

#include "assigns.hpp"
#include "dialog_parts.hpp"
#include "editors.hpp"

#include <algorithm>

namespace torvane::assigns {
namespace {

// Runs the dialog that sets the defaults for newly drawn shapes, driven by a table with one row
// per type button. On opening, the stored shape type checks its button, and showType then refills
// and enables the other controls from that button's row. A click on another type button runs
// showType again, which replaces entries not yet accepted with the stored defaults of the new
// type. The controls themselves are the only state between events, so each step asks chosenType
// afresh. On acceptance, store writes the enabled controls back under the chosen type.
struct ShapeType {
    ControlId button;
    ItemClass itemClass;
    bool mayBeOpen;
    bool mayBeFilled;
    std::optional<AssignmentKind> codeKind;
};

// clang-format off
constexpr ShapeType shapeTypes[] = {
    {shapes::cutout,       ItemClass::Cutout,        false, false, std::nullopt},
    {shapes::area,         ItemClass::AreaShape,     false, true,  AssignmentKind::LineWidth},
    {shapes::block,        ItemClass::BlockShape,    true,  true,  AssignmentKind::LineWidth},
    {shapes::board,        ItemClass::Board,         false, false, AssignmentKind::LineWidth},
    {shapes::bus,          ItemClass::BusShape,      false, false, AssignmentKind::LineWidth},
    {shapes::symbolCopper, ItemClass::SymbolCopper,  true,  true,  AssignmentKind::Copper},
    {shapes::copper,       ItemClass::CopperShape,   true,  true,  AssignmentKind::Copper},
    {shapes::detail,       ItemClass::SymbolDetail,  true,  true,  AssignmentKind::LineWidth},
    {shapes::figure,       ItemClass::Figure,        true,  true,  AssignmentKind::LineWidth},
    {shapes::outline,      ItemClass::SymbolOutline, true,  true,  AssignmentKind::LineWidth},
};

// showType and storeAreaType both walk this table, so a box added here is shown, enabled and
// stored without further code.
constexpr std::pair<ControlId, Flags> areaBoxes[] = {
    {shapes::placement, AreaType::Placement}, {shapes::routing,  AreaType::Routing},  {shapes::profile, AreaType::Profile},
    {shapes::keepOut,   AreaType::KeepOut},   {shapes::noTracks, AreaType::NoTracks}, {shapes::noVias,  AreaType::NoVias},
};
// clang-format on

const ShapeType* chosenType(Dialog dialog)
{
    const auto found =
        std::ranges::find_if(shapeTypes, [&](const ShapeType& type) { return isChecked(dialog, type.button); });
    return found != std::end(shapeTypes) ? found : nullptr;
}

void followClosed(Dialog dialog)
{
    const ShapeType* type = chosenType(dialog);
    enableControl(dialog, shapes::fill, type && type->mayBeFilled && isChecked(dialog, shapes::closed));
}

void showType(Dialog dialog)
{
    const ShapeType* chosen = chosenType(dialog);
    // With no button checked the cut-out row stands in; it has no codes, no fill and no open form,
    // so those controls end up disabled.
    const ShapeType& type = chosen ? *chosen : shapeTypes[0];
    for (const ControlId combo : {shapes::code, shapes::layer, shapes::fill})
        clearRows(dialog, combo);

    if (type.codeKind) {
        refreshAssCombo(dialog, shapes::code, *type.codeKind, getActualDefaultCode(type.itemClass),
                        CodeSet::assignable);
        refreshLayerCombo(dialog, shapes::layer, defaultLayerSet(type.itemClass), getDefaultLayer(type.itemClass));
    }
    if (type.mayBeFilled)
        refreshFillStyleCombo(dialog, shapes::fill, getDefaultShapeFill(type.itemClass),
                              getDefaultShapeCrosshatch(type.itemClass));
    enableControl(dialog, shapes::code, type.codeKind.has_value());
    // A cut-out's layer combo was cleared above and not refilled, so its row count of 0 disables
    // it.
    enableControl(dialog, shapes::layer, countRows(dialog, shapes::layer) > 0);
    enableControl(dialog, shapes::closed, type.mayBeOpen);
    setChecked(dialog, shapes::closed, !type.codeKind || getDefaultShapeClosed(type.itemClass));

    const bool isArea = type.itemClass == ItemClass::AreaShape;
    enableControl(dialog, shapes::areaGroup, isArea);
    for (const auto& [box, bit] : areaBoxes) {
        enableControl(dialog, box, isArea);
        setChecked(dialog, box, isArea && hasFlag(getDefaultAreaType(), bit));
    }
    // This must come last, as it reads the closed box set above: a figure stored as open gets its
    // fill rows, but the combo is disabled.
    followClosed(dialog);
}

void open(Dialog dialog)
{
    // The buttons must be set before showType, which learns the type from them and not from the
    // stored default.
    for (const ShapeType& type : shapeTypes)
        setChecked(dialog, type.button, type.itemClass == getDefaultShapeType());
    showType(dialog);
}

std::optional<int> enabledChoice(Dialog dialog, ControlId combo)
{
    // A disabled combo yields nothing, so store leaves that default alone: an open copper shape
    // keeps its stored fill.
    return isControlEnabled(dialog, combo) ? getSelectedData(dialog, combo) : std::nullopt;
}

void storeFill(ItemClass itemClass, Code row)
{
    // A row of 0 or more is itself the crosshatch to store; a negative row leaves the stored
    // crosshatch as it was.
    if (row >= 0)
        putDefaultShapeCrosshatch(itemClass, row);
    putDefaultShapeFill(itemClass, row == FillRow::solid   ? Fill::Solid
                                   : row == FillRow::clear ? Fill::Clear
                                                           : Fill::Hatched);
}

bool storeAreaType(Dialog dialog)
{
    // Placement and keep-out exclude each other. The false result makes store return before
    // endDialog, so the dialog stays open for a correction.
    if (isChecked(dialog, shapes::placement) && isChecked(dialog, shapes::keepOut)) {
        focusControl(dialog, shapes::placement);
        displayError(dialog, str::placementAndKeepOut);
        return false;
    }
    Flags type = 0;
    for (const auto& [box, bit] : areaBoxes)
        type = withFlag(type, bit, isChecked(dialog, box));
    putDefaultAreaType(type);
    return true;
}

void store(Dialog dialog)
{
    const ShapeType* type = chosenType(dialog);
    if (!type)
        return;
    putDefaultShapeType(type->itemClass);
    if (const auto code = enabledChoice(dialog, shapes::code))
        putDefaultCode(type->itemClass, *code);
    if (const auto layer = enabledChoice(dialog, shapes::layer))
        putDefaultLayer(type->itemClass, *layer);
    if (const auto fill = enabledChoice(dialog, shapes::fill))
        storeFill(type->itemClass, *fill);
    if (isControlEnabled(dialog, shapes::placement) && !storeAreaType(dialog))
        return;
    // Types that must be closed have this box disabled, and their stored setting is not written.
    if (type->mayBeOpen)
        putDefaultShapeClosed(type->itemClass, isChecked(dialog, shapes::closed));
    endDialog(dialog, true);
}

} // namespace

bool changeShapeDefaults(EventRecord& event)
{
    DialogHandler handler{.opened = open, .accepted = store, .on = {clicked(shapes::closed, followClosed)}};
    for (const ShapeType& type : shapeTypes)
        handler.on.push_back(clicked(type.button, showType));
    runWithHelp("ASSIGNS_DEFAULTS_SHAPES_" + templateSuffix(), HelpTopic::shapeDefaults, event.window, handler);
    return true;
}

} // namespace torvane::assigns
