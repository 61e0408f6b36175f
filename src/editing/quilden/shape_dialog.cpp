// The properties of shapes: areas, the board, copper, figures, blocks, buses and what symbols are drawn with.

#include "dialogs.hpp"
#include "writing.hpp"

#include "common/utility/utility.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "geometry/vantrel/vantrel.hpp"

#include <cmath>

namespace torvane::quilden {
namespace {

// Two points would only run out and back along one line. The count is taken before a closing point
// is added.
constexpr std::size_t fewestPointsToClose = 3;

// What the selected shapes have in common, gathered by note, offered by fill and written back by
// write. A field's wanted value is what the user asked for, and without one the shapes keep their
// own.
struct ShapeFields {
    ItemClass itemClass = ItemClass::None;
    SymbolKind owner = ItemClass::None; ///< Of pieces of placed symbols, which are only shown.
    AssignmentKind codeKind = AssignmentKind::LineWidth;
    Field<bool> fixed, closed;
    // The fill is kept as a row of the fill list, not as a Fill value; see fillRowOf.
    Field<Code> code, fill;
    Field<Layer> layer;
    // The pin is numbered from 1 as the user sees it, with none for a shape that is attached to no
    // pin.
    Field<int> drawRule, pin;
    Field<std::string> areaName;
    BitFields areaType{{{id::placementArea, AreaType::Placement},
                        {id::keepOutArea, AreaType::KeepOut},
                        {id::routingArea, AreaType::Routing},
                        {id::noTracksArea, AreaType::NoTracks},
                        {id::profileArea, AreaType::Profile},
                        {id::noViasArea, AreaType::NoVias}}};
    NetFields net;
    double length = 0;
    // These three start true, and a single shape that does not qualify clears them for the whole
    // selection.
    bool closable = true;
    bool openable = true;
    bool allHaveNets = true;

    bool is(ItemClass other) const { return itemClass == other; }
};

/// Whether it is part of the component that the design holds.
bool isComponentShape(const ShapeFields& fields)
{
    return getDesignType() == DesignType::Component &&
           (fields.is(ItemClass::SymbolDetail) || fields.is(ItemClass::SymbolOutline));
}

bool hasLayer(const ShapeFields& fields)
{
    // Figures have a layer only in a PCB design. For shapes not named here the layer list stays
    // hidden.
    return fields.is(ItemClass::Area) || fields.is(ItemClass::Copper) || isComponentShape(fields) ||
           (fields.is(ItemClass::Figure) && getDesignType() == DesignType::Pcb);
}

StringId titleOf(const ShapeFields& fields)
{
    // The titles are given by position and all have the same type, so two swapped entries would
    // still compile. A detail of the component being designed has no owner, and KindTitles::of
    // then decides by the design class alone.
    const KindTitles details{str::componentCopper,       str::symbolDetail,
                             str::testPointDetail,       isDesignClassPcb() ? str::docSymbolDetail : str::symbolDetail,
                             str::signalConnectorDetail, str::offPageConnectorDetail};
    const KindTitles outlines{str::componentOutline, str::symbolOutline,          str::testPointOutline,
                              str::docSymbolOutline, str::signalConnectorOutline, str::offPageConnectorOutline};
    switch (fields.itemClass) {
    case ItemClass::Area: return str::area;
    case ItemClass::Board: return str::board;
    case ItemClass::Figure: return str::figure;
    case ItemClass::Block: return str::block;
    case ItemClass::Bus: return str::bus;
    case ItemClass::Copper: return str::copper;
    case ItemClass::SymbolOutline: return outlines.of(fields.owner);
    default: return details.of(fields.owner);
    }
}

/// The points of an open shape once it is closed; nothing when they would cross.
std::optional<std::vector<SbPoint>> closedPoints(std::vector<SbPoint> points)
{
    // The points are a copy, so note can use this as a mere test while applyTo keeps the result.
    if (points.size() < fewestPointsToClose)
        return {};
    // An end that already lies on the start gets no second point there. For (0,0), (4,0), (4,3) a
    // fourth point (0,0) is added, and the angle is reset at index 4 - 2 = 2, the former end.
    if (positionOf(points.back()) != positionOf(points.front())) {
        points.push_back(pointAt<SbPoint>(positionOf(points.front()), PointKind::End));
        resetAngle(points, points.size() - 2);
    }
    return selfIntersectingShape(points) ? std::nullopt : std::optional{points};
}

Code fillRowOf(const Shape& shape)
{
    // A hatched shape is listed under its crosshatch code, so one number tells both the style and
    // the pattern. applyTo turns it back.
    return shape.fill == Fill::Hatched ? shape.crosshatch : shape.fill == Fill::Solid ? FillRow::solid : FillRow::clear;
}

void note(ShapeFields& fields, const ItemRef& item)
{
    const auto shape = recordOf<Shape>(item);
    fields.codeKind = getShapeCodeKind(shape.itemClass);
    fields.fixed.note(shape.fixed && !fields.is(ItemClass::Block));
    fields.closed.note(shape.closed);
    fields.code.note(shape.code);
    fields.fill.note(fillRowOf(shape));
    fields.layer.note(shape.layer);
    fields.drawRule.note(static_cast<int>(shape.drawRule));
    // The record counts pins from 0 and has a negative number for no pin, so 0 is noted as 1 and
    // -1 as none.
    fields.pin.note(shape.pin < 0 ? none : shape.pin + 1);
    // A closed shape passes without a test. An open one has to be closable without crossing
    // itself.
    fields.closable &= shape.closed || closedPoints(shape.points);
    fields.openable &= !hasCutouts(shape.points);
    fields.length = 0;
    // Only selected segments count, and each loses its fraction before it is added: 10.7 and 5.6
    // give 15, not 16.
    forEachSegment(shape.points, [&](const ShapeSegment& segment) {
        if (hasFlag(shape.points[segment.index].flags, ShapePointFlag::Selected))
            fields.length += std::trunc(segmentLength(segment));
    });
    if (fields.is(ItemClass::Area)) {
        fields.areaName.note(getAreaName(item.handle));
        fields.areaType.note(getAreaType(item.handle));
    } else if (fields.is(ItemClass::Copper)) {
        // Copper on a net may not be opened, and copper without a net keeps the name and net class
        // disabled for the whole selection.
        const Handle net = getCopperNet(item.handle);
        fields.net.note(net);
        (net == none ? fields.allHaveNets : fields.openable) = false;
    }
}

void bindPin(Form& form, Field<int>& number, const Items& items)
{
    const auto format = [](int value) { return value == none ? std::string{} : std::to_string(value); };
    // The reader holds a reference to the items, so the list must live until the dialog has ended.
    form.edit(id::pinNumber, number, format, [&items](const std::string& typed) -> std::optional<int> {
        // An empty field is a valid answer that detaches the shape. It returns the value none,
        // which differs from the empty result of a refusal.
        if (trimmed(typed).empty())
            return none;
        const std::optional<int> value = parseCount(trimmed(typed), countLoosePins());
        Pin pin;
        const auto holdsPin = [&](const ItemRef& item) { return pointInShape(pin.position, recordOf<Shape>(item)); };
        // The order matters: the number is used only once it has parsed, and getPinItem fills in
        // the pin before its position is tested. The pin has to lie inside every selected shape.
        return value && getPinItem(findPinNumber(*value), pin) && std::ranges::all_of(items, holdsPin)
                   ? value
                   : refuse(str::pinOutsideShape);
    });
}

void bindArea(Form& form, ShapeFields& fields)
{
    form.check(fields.areaType);
    // The form is accepted when mayBeSet rules out either box, or when both are undecided.
    // Placement on with keep-out undecided is refused if mayBeSet holds for both, since an area
    // that already is a keep-out would become both.
    form.readers.push_back([&form] {
        if (!form.mayBeSet(id::placementArea) || !form.mayBeSet(id::keepOutArea) ||
            (getCheck(form.dialog, id::placementArea) == Check::undecided &&
             getCheck(form.dialog, id::keepOutArea) == Check::undecided))
            return true;
        refuse(str::placementAndKeepOut);
        focusControl(form.dialog, id::placementArea);
        return false;
    });
    setWindowString(form.dialog, id::nameLabel, str::areaNameLabel);
    // No two areas may share a name, so areas with different names cannot be given one together.
    setReadOnly(form.dialog, id::name, !fields.areaName.same);
    // The present name is accepted first, because findAreaItem would find the area itself and
    // refuse it.
    form.text(id::name, fields.areaName, [&fields](const std::string& typed) -> std::optional<std::string> {
        return typed == fields.areaName.first || (validAreaName(typed) && findAreaItem(typed) == none)
                   ? std::optional{typed}
                   : refuse(str::badAreaName);
    });
}

void fill(Form& form, ShapeFields& fields, const Items& items)
{
    const bool isArea = fields.is(ItemClass::Area), isCopper = fields.is(ItemClass::Copper);
    const bool hasPin = isComponentShape(fields) && fields.is(ItemClass::SymbolDetail);
    // The result is passed on so that a control is filled only when it is shown.
    const auto showIf = [&](ControlId control, bool shown) {
        showControl(form.dialog, control, shown);
        return shown;
    };
    form.length(fields.length);
    // Pieces of placed symbols are only shown, so code and layer appear as text and nothing is
    // bound for editing.
    if (fields.owner != ItemClass::None) {
        form.codeAndLayerAsText(fields.code, fields.codeKind, fields.layer);
        return form.hide({id::name, id::nameLabel, id::netClass, id::drawRule, id::pinNumber, id::fill, id::closed,
                          id::areaType, id::fixed});
    }

    form.check(id::fixed, fields.fixed);
    if (fields.codeKind == AssignmentKind::Copper)
        setWindowString(form.dialog, id::codeLabel, str::copperCodeLabel);
    form.code(fields.code, fields.codeKind);
    if (showIf(id::drawRule, isComponentShape(fields)))
        form.drawRule(fields.drawRule);
    if (showIf(id::layer, hasLayer(fields)))
        form.layer(fields.layer, fields.itemClass);
    if (showIf(id::netClass, isCopper))
        fields.net.bindClass(form);
    form.check(id::closed, fields.closed);
    showIf(id::closed, !isArea && !fields.is(ItemClass::Board));
    // The list needs its rows before choice can pick one of them.
    if (showIf(id::fill, !fields.is(ItemClass::Board))) {
        refreshFillStyleCombo(form.dialog, id::fill, Fill::Clear, none);
        form.choice(id::fill, fields.fill);
    }
    if (showIf(id::pinNumber, hasPin))
        bindPin(form, fields.pin, items);
    // The inner call shows or hides the name, and its label follows. Areas and copper share this
    // field, which bindArea or bindName then fills.
    showIf(id::nameLabel, showIf(id::name, isArea || isCopper));
    if (showIf(id::areaType, isArea))
        bindArea(form, fields);
    if (isCopper)
        fields.net.bindName(form);
}

void enable(const Form& form, const ShapeFields& fields, bool free)
{
    const Check closed = getCheck(form.dialog, id::closed);
    // Blocks keep these controls even when the selection is not free.
    form.enable({id::code, id::codeLabel, id::layer, id::pinNumber, id::drawRule, id::areaType},
                free || fields.is(ItemClass::Block));
    form.enable({id::name, id::nameLabel, id::netClass}, fields.is(ItemClass::Copper) ? fields.allHaveNets : free);
    // A change already asked for can be taken back. Otherwise the box needs a way to go: an open
    // shape that would cross itself has closed off and closable false, so the box is disabled.
    form.enable({id::closed}, fields.closed.wanted || (closed != Check::off && fields.openable) ||
                                  (closed != Check::on && fields.closable));
    form.enable({id::fill}, closed != Check::off && fields.closable);
}

void applyTo(Shape& shape, const ShapeFields& fields)
{
    fields.code.apply(shape.code);
    if (fields.drawRule.wanted)
        shape.drawRule = static_cast<DrawRule>(*fields.drawRule.wanted);
    // Areas and copper get their layer in writeArea and writeCopper, through calls of their own.
    if (!fields.is(ItemClass::Area) && !fields.is(ItemClass::Copper))
        fields.layer.apply(shape.layer);
    if (fields.closed.wanted == true && !shape.closed) {
        const auto points = closedPoints(shape.points);
        // The code and the layer are set by now, but a shape that cannot be closed keeps its
        // points and its fill.
        if (!points)
            return;
        shape.points = *points;
        shape.closed = true;
    } else if (fields.closed.wanted == false && fields.openable) {
        shape.closed = false;
    }
    // This comes after the closing, so the test for crossings sees the final points.
    if (fields.fill.changes(fillRowOf(shape)) && !selfIntersectingShape(shape.points)) {
        const Code row = *fields.fill.wanted;
        shape.fill = row == FillRow::solid ? Fill::Solid : row == FillRow::clear ? Fill::Clear : Fill::Hatched;
        // For solid and clear the old crosshatch stays in the record.
        if (shape.fill == Fill::Hatched)
            shape.crosshatch = row;
    }
}

bool writeArea(const ShapeFields& fields, const ItemRef& item)
{
    const Handle area = item.handle;
    const Repainted repainted{item};
    // Starting from the area's present bits lets areas of different types keep whatever the user
    // left alone.
    Flags type = getAreaType(area);
    fields.areaType.apply(type);
    // Each value is put only when it differs, and a failed put keeps the later ones from being
    // tried.
    return stored((!fields.layer.changes(getAreaLayer(area)) || putAreaLayer(area, *fields.layer.wanted)) &&
                  (!fields.areaName.changes(getAreaName(area)) || putAreaName(area, *fields.areaName.wanted)) &&
                  (type == getAreaType(area) || putAreaType(area, type)));
}

bool writeCopper(const ShapeFields& fields, const ItemRef& item, RenameLog& log)
{
    const Handle copper = item.handle;
    if (fields.layer.changes(getCopperLayer(copper))) {
        const Repainted repainted{item};
        if (!stored(putCopperLayer(copper, *fields.layer.wanted)))
            return false;
        // The terminals are dealt with after the copper has its new layer, so that what is
        // connected to them can follow it.
        for (const Handle terminal : each(nextCopperTerminal, copper))
            tolvin::changeNodeToKeepConnectivity({copper, terminal, ItemClass::CopperTerminal});
    }
    return fields.net.apply(getCopperNet(copper), log);
}

bool write(const ShapeFields& fields, const Items& items)
{
    RenameLog log;
    clearAllWorkspaceFlags(ItemClass::Connection);
    // The items are written in turn, and the first failure ends the loop.
    return std::ranges::all_of(items, [&](const ItemRef& item) {
        // The user's 5 is stored as 4. None is passed on as it is, because subtracting 1 would
        // turn it into another value.
        const std::optional<int> pin = fields.pin.wanted;
        return editItem<Shape>(item, [&](Shape& shape) { applyTo(shape, fields); }) &&
               (!pin || stored(putSymDetailPin(item.handle, *pin == none ? none : *pin - 1))) &&
               (!fields.is(ItemClass::Area) || writeArea(fields, item)) &&
               (!fields.is(ItemClass::Copper) || writeCopper(fields, item, log)) && applyFixed(fields.fixed, item);
    });
}

} // namespace

void showShapes(Window owner, const Items& shapes)
{
    // The list may not be empty. The first item settles the class and owner for all of them, so
    // the caller passes shapes of one kind.
    const ItemRef& first = shapes.front();
    const bool ofSymbol = isSymbolKind(first.itemClass);
    ShapeFields fields{.itemClass = ofSymbol ? first.sub1 : first.itemClass,
                       .owner = ofSymbol ? first.itemClass : ItemClass::None};
    for (const ItemRef& item : shapes)
        note(fields, item);

    Form form;
    // The callbacks refer to the local form and fields, which therefore have to outlive the
    // dialog. For pieces of placed symbols, write reports success without touching the design.
    runSheet(owner, form,
             {.templateName = "QUILDEN_SHAPE",
              .title = titleOf(fields),
              .items = ofSymbol ? Items{} : shapes,
              .fill = [&](Form&) { fill(form, fields, shapes); },
              .enable = [&](const Form&, bool free) { enable(form, fields, free); },
              .write = [&] { return ofSymbol || write(fields, shapes); }});
}

} // namespace torvane::quilden
