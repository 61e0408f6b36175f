// The assignments section: layers, technology and grids.
#include "writer.hpp"

namespace torvane::pcbqpx {
namespace {

// Writes the assignments section: code definitions, then layers, then the technology and grids of
// the design. When only referenced definitions are selected, usedLayers decides which layers are
// written, so whatever refers to a layer has to mark it there beforehand. Otherwise each layer is
// wanted. A library takes a shorter path, with placeholder layers and neither technology nor
// grids.
bool isWanted(const Writer& out, Layer layer)
{
    return out.selection.definitions != Definitions::referenced || out.usedLayers[layerNumber(layer)];
}

/// Nothing for a layer of no known type.
Root makeLayerType(Layer layer)
{
    // A negative physical layer is written as 0.
    const int physical = std::max(getLayerPhysicalLayer(layer), 0);
    switch (getLayerType(layer)) {
    case LayerType::Documentation: return Root{makeForm(kw::DOC)};
    case LayerType::PowerPlane: return Root{makeForm(kw::POWER, physical)};
    case LayerType::NonElectrical: return Root{makeForm(kw::NONELEC, physical)};
    // The one type that goes on past the switch, as it alone can carry a bias.
    case LayerType::Electrical: break;
    default: return {};
    }
    Root electrical{makeForm(kw::ELEC, physical)};
    // The cast makes a negative bias a very large number, so a single comparison turns away values
    // on both sides of the table. The layer is then written without a bias.
    if (const auto bias = static_cast<std::size_t>(getLayerRouteBias(layer)); bias < std::size(biasNames))
        addForm(electrical, kw::BIAS, biasNames[bias]);
    return electrical;
}

void addLayer(VosEntity layers, Layer layer)
{
    // An empty Root means that the type is not known, and the layer gets no form.
    if (const Root type = makeLayerType(layer)) {
        const VosEntity form = addForm(layers, kw::LAYER, layerId(layer), getLayerName(layer), type);
        if (const std::string description = getLayerDescription(layer); !description.empty())
            addForm(form, kw::DESCRIPTION, description);
    }
    // A layer without a partner gives itself as its swap layer, and must not be paired with
    // itself.
    if (const Layer swapLayer = getLayerSwapLayer(layer); swapLayer != layer)
        addForm(layers, kw::SWAPPAIR, layerId(layer), layerId(swapLayer));
}

void addLayers(const Writer& out, VosEntity layers)
{
    // Pseudo layers have a table of their own, as their types are fixed and they take neither
    // description nor swap pair.
    for (const auto& [layer, type] : pseudoLayerForms)
        if (isWanted(out, layer))
            addForm(layers, kw::LAYER, layerId(layer), getLayerName(layer), makeForm(type));
    for (const Layer layer : each(nextLayerItem))
        if (isWanted(out, layer))
            addLayer(layers, layer);
}

// A library is written without asking the design about its layers. Each wanted number below
// maxLayers becomes a documentation layer with an empty name, which is enough for references by
// identifier to find their target.
void addPlaceholderLayers(const Writer& out, VosEntity layers)
{
    const auto add = [&](Layer layer, Keyword type) {
        if (isWanted(out, layer))
            addForm(layers, kw::LAYER, layerId(layer), "", makeForm(type));
    };
    add(PseudoLayer::None, kw::NOLAYER);
    add(PseudoLayer::AllElectrical, kw::ALLELEC);
    add(PseudoLayer::AllDocumentation, kw::ALLDOC);
    add(PseudoLayer::All, kw::ALLLAYER);
    // Ordinary layers count from 0 here, and isWanted narrows the range to those referred to when
    // the selection asks for that.
    for (Layer layer = 0; layer < maxLayers; ++layer)
        add(layer, kw::DOC);
}

// The first settings are common to all designs. What follows depends on the type: routing limits
// and grids for a board, the placing of pin names for a component, neither for other types.
void addTechnology(const Writer& out, VosEntity assignments)
{
    const Technology technology = getDesignTechnology();
    const VosEntity form =
        addForm(assignments, kw::TECHNOLOGY, makeForm(kw::UNITS, spelling(unitNames, technology.units)),
                makeForm(kw::UNITSPRECISION, technology.precision), makeForm(kw::INTERLINEGAP, getTextInterLineSpace()),
                makeForm(kw::BARLINEGAP, getTextBarOffset()));
    addFlag(form, kw::ALLOWBARTEXT, isBarredTextAllowed());
    if (out.type == DesignType::Pcb) {
        addForm(form, kw::MAXPHYSLAYER, technology.maxPhysicalLayer);
        // The design keeps these limits among its spacing codes, so the table pairs each code with
        // the keyword it is written under.
        for (const auto& [code, limit] : routingLimitForms)
            addForm(form, limit, getAssSpc(code).spacing);
        addForm(form, kw::TRACKGRID, getRouterGrid());
        addForm(form, kw::VIAGRID, getRouterViaGrid());
        addForm(form, kw::DESIGNREF, getDesignReference());
    } else if (out.type == DesignType::Component) {
        addForm(form, kw::PINNOANGLE, getDefaultPinNameAngle());
        addForm(form, kw::PINNOOFFSET, getDefaultPinNameOffset());
    }
    const DsRect area = getDesignArea();
    addForm(form, kw::DESIGNORIGIN, getDesignOrigin());
    // The rectangle is given by two opposite corners, the minimum one first.
    addForm(form, kw::DESIGNAREA, DsPoint{area.xmin, area.ymin}, DsPoint{area.xmax, area.ymax});
}

// A fractional grid keeps its length and divisor apart, so 100 divided by 3 is written as those
// two numbers and loses nothing to rounding. A step grid has separate steps for x and y.
VosEntity makeGrid(Handle handle)
{
    const Grid grid = getDesignGrid(handle);
    return grid.fractional ? makeForm(kw::FRACTIONALGRID, grid.name, grid.length, grid.divisor)
                           : makeForm(kw::STEPGRID, grid.name, grid.xStep, grid.yStep);
}

// The working and screen grids are found by fixed handles and go in with the section itself; the
// user's grids follow in the design's order.
void addGrids(VosEntity assignments)
{
    const VosEntity grids = addForm(assignments, kw::GRIDS, makeForm(kw::WORKINGGRID, makeGrid(GridId::Working)),
                                    makeForm(kw::SCREENGRID, makeGrid(GridId::Screen)));
    for (const Handle grid : each(nextDesignUserGrid))
        put(grids, word::GRIDTYPE, makeGrid(grid));
}

} // namespace

void addAssignments(Writer& out, VosEntity root)
{
    const VosEntity assignments = addForm(root, kw::ASSIGNMENTS);
    // Codes refer to layers too, so they are built first.
    addCodeDefinitions(out, assignments);
    const VosEntity layers = addForm(assignments, kw::LAYERDEFS);
    // The codes are already written at this point, in their own placeholder form, and have marked
    // the layers they need.
    if (out.library)
        return addPlaceholderLayers(out, layers);
    addLayers(out, layers);
    addTechnology(out, assignments);
    addGrids(assignments);
}

} // namespace torvane::pcbqpx
