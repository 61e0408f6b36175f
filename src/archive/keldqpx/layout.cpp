// The items of a layout, apart from its nets.
#include "conversion.hpp"

#include "archive/qpx/vocabulary.hpp"

namespace torvane::keldqpx {
namespace {

/// By the earlier product's type. A marker of any other type is left out.
constexpr const qem::Symbol* errorTypes[] = {&sym::ERR_VIA_UNDER_COM, &sym::ERR_ROU_TO_ROU,   &sym::ERR_PAD_TO_PAD,
                                             &sym::ERR_ROU_TO_PAD,    &sym::ERR_PAD_TO_VIA,   &sym::ERR_ROU_TO_VIA,
                                             &sym::ERR_VIA_TO_VIA,    &sym::ERR_COP_TO_COP,   nullptr,
                                             &sym::ERR_ROU_TO_COP,    &sym::ERR_PAD_TO_COP,   nullptr,
                                             &sym::ERR_VIA_TO_COP,    &sym::ERR_ISOLATED_COP, &sym::ERR_ROU_OFFSET,
                                             &sym::ERR_CC_TO_ROU,     &sym::ERR_CC_TO_PAD,    &sym::ERR_CC_TO_VIA,
                                             &sym::ERR_CC_TO_COP,     &sym::ERR_CC_TO_CC,     &sym::ERR_SHORT_SEGMENT,
                                             &sym::ERR_DRILL_HOLE,    &sym::ERR_TXT_TO_CC,    &sym::ERR_TXT_TO_COP,
                                             &sym::ERR_TXT_TO_PAD,    &sym::ERR_TXT_TO_VIA,   &sym::ERR_TXT_TO_ROU,
                                             &sym::ERR_TD_TO_CC,      &sym::ERR_TD_TO_COP,    &sym::ERR_TD_TO_PAD,
                                             &sym::ERR_TD_TO_VIA,     &sym::ERR_ROU_OFFSET,   &sym::ERR_TD_TO_ROU,
                                             &sym::ERR_TD_TO_TXT,     &sym::ERR_TD_TO_TD};

// The first board shape becomes the BOARD form, with its outline closed by force. Each further
// shape is kept as a figure on the layer for all documentation, drawn as it stands, and gives one
// warning.
void addBoard(Conversion& work, VosEntity layout)
{
    for (const ds::ShapeItem& shape : ds::getShapes(ds::Array::boardShapes)) {
        const std::string id = numbered("BD", shape.number);
        // The form itself records that a board was found, so the order of the shapes in the store
        // decides which one it is.
        if (!has(layout, kw::BOARD)) {
            addForm(layout, kw::BOARD, id, boardCode, shapeForm(shape, Closing::forced).get());
            continue;
        }
        addForm(layout, kw::FIGURE, id, boardCode, work.layer(LayerNumber::allDocumentation), shapeForm(shape).get());
        OXUoutputMessage(str::extraBoard, Severity::warning);
    }
}

void addFiguresAndCopper(Conversion& work, VosEntity layout)
{
    // A hatch code goes only to a shape that is filled while the display setting for its kind is
    // hatched. A filled shape under another setting gets an empty code, like an unfilled one.
    const auto filledAs = [&](const ds::ShapeItem& shape, int fill, const Family& hatches) {
        const bool hatched = shape.filled && fill == ds::hatchedFill;
        return shapeForm(shape, Closing::asDrawn, hatched ? work.code(hatches, shape.code) : "");
    };
    const ds::DisplayInformation& display = ds::getDisplayInformation();
    for (const ds::ShapeItem& shape : ds::getShapes(ds::Array::figureShapes))
        addForm(layout, kw::FIGURE, numbered("FG", shape.number), work.code(lineCodes, shape.code),
                work.layer(shape.layer), filledAs(shape, display.figureFill, figureHatches).get());
    // Copper is numbered by a running count from 0, where figures use the shape's own number. Its
    // stored layer is one lower than the archive's, so 0 becomes layer 1.
    for (int count = 0; const ds::ShapeItem& shape : ds::getShapes(ds::Array::copperShapes))
        addForm(layout, kw::COPPER, numbered("CP", count++), work.code(copperCodes, shape.code),
                work.layer(shape.layer + 1), filledAs(shape, display.copperFill, copperHatches).get());
}

void addNameLocation(Conversion& work, VosEntity form, const ds::ComItem& component)
{
    // The definition's distance from origin to name point, kept by `buildLibrary`, is added to the
    // component's own offset. Without a library item only the latter counts.
    const Offset distance = component.libItem == none ? Offset{} : work.definitions.at(component.libItem).nameDistance;
    const VosEntity name = addForm(form, kw::TEXTLOC, sym::COMP_NAME, work.code(textCodes, 0),
                                   work.layer(component.mirrored ? LayerNumber::bottomSilk : LayerNumber::topSilk),
                                   ds::placeInLayout(component, distance + component.nameOffset));
    addFlag(name, kw::MIRROR, component.mirrored);
    addFlag(name, kw::FIX, component.nameFixed);
    // On a mirrored component the name turns the other way: component turns of 900 and name turns
    // of 300 give 1200, or 600 when mirrored.
    addTurns(name, component.turns + (component.mirrored ? -component.nameTurns : component.nameTurns));
}

void addComponent(Conversion& work, VosEntity layout, int index)
{
    const ds::ComItem component = ds::getComItem(index);
    const bool hasPart = component.part != none;
    const bool hasItem = component.libItem != none;
    // `buildLibrary` and `buildParts` must have run by now. This check also keeps the `at` in
    // `addNameLocation` from meeting an unknown item.
    ds::require(!hasItem || work.definitions.contains(component.libItem));
    ds::require(!hasPart || findNamed(get(work.root, kw::PARTS), kw::PART, partId(component.part)));
    const VosEntity form = addForm(
        layout, kw::COMP, componentId(index), component.name, hasPart ? partId(component.part) : std::string{noPart},
        hasItem ? libraryName(component.libItem) : std::string{noDefinition}, component.position);
    // A stub component gets no flags, turns or name location.
    if (component.stub)
        return work.makeStub(form);
    addFlag(form, kw::FIX, component.fixed);
    addFlag(form, kw::MIRROR, component.mirrored);
    addTurns(form, component.turns);
    addNameLocation(work, form, component);
}

void addErrorMarkers(Conversion& work, VosEntity layout)
{
    const std::vector<ds::ErrorItem> errors = ds::getErrItems();
    // The index counts the left-out markers too, so ids may have gaps: when the second of three is
    // left out, the others are numbered 0 and 2.
    for (int index = 0; index < std::ssize(errors); ++index)
        if (const auto& [type, layer, position] = errors[index]; type < std::ssize(errorTypes) && errorTypes[type])
            addForm(layout, kw::ERRORMARK, numbered("ER", index), *errorTypes[type], work.layer(layer + 1), position,
                    position);
}

} // namespace

void buildLayout(Conversion& work)
{
    const VosEntity layout = addForm(work.root, kw::LAYOUT);
    addBoard(work, layout);
    addFiguresAndCopper(work, layout);
    // One form for each index, stubs included and in the store's order: `addPadExceptions` counts
    // these forms to get back to the store's components.
    for (int index = 0; index < ds::getNumberComs(); ++index)
        addComponent(work, layout, index);
    addErrorMarkers(work, layout);
    // Text ids come from record offsets, not from a running count.
    for (const int offset : ds::recordOffsets(ds::Array::texts)) {
        const ds::TextItem text = ds::getTexItem(offset);
        addText(work, layout, numbered("TX", offset), text, text.code, text.layer);
    }
}

} // namespace torvane::keldqpx
