// Layers, technology and grids. What is absent keeps the value of a new design.
#include "reader.hpp"

namespace torvane::qpxpcb {
namespace {

// Reads an archive's ASSIGNMENTS into the design. readLayers creates or reuses layers and records
// in the Reader which layer each form stands for, and the swap pairs are resolved through that
// record, so they come after all the layers. matchNames fills the same record, and those for route
// codes and attribute names, purely by looking names up, and creates nothing. readTechnology and
// readGrids store settings of the design itself, passing the form concerned along with most
// database calls.
VosEntity assignment(const Reader& in, Keyword keyword)
{
    return get(get(in.root, kw::ASSIGNMENTS), keyword);
}

std::optional<Layer> pseudoLayerOf(VosEntity form)
{
    // The first match in the table's order wins; an empty result means that the form describes a
    // real layer.
    for (const auto& [layer, type] : pseudoLayerForms)
        if (has(form, type))
            return layer;
    return {};
}

Layer addLayer(VosEntity form, std::string_view name)
{
    const VosEntity type = get(form, word::LAYRTYPE);
    // A type that is none of the three named here, DOC included, becomes a documentation layer.
    const Layer layer = added(addLayerItem(is(type, kw::ELEC)      ? LayerType::Electrical
                                           : is(type, kw::POWER)   ? LayerType::PowerPlane
                                           : is(type, kw::NONELEC) ? LayerType::NonElectrical
                                                                   : LayerType::Documentation),
                              form);
    require(putLayerName(layer, name) && putLayerDescription(layer, getText(form, kw::DESCRIPTION)), form);
    // A DOC layer has no physical position, and an index of 0 counts as none, so both skip this
    // step.
    if (const int physical = is(type, kw::DOC) ? 0 : getInteger(type, word::INDEX); physical != 0) {
        Technology technology = getDesignTechnology();
        // The maximum only grows: with 2 so far, a layer at 4 raises it to 4, while one at 1
        // leaves it alone.
        technology.maxPhysicalLayer = std::max(technology.maxPhysicalLayer, physical);
        require(putLayerPhysicalLayer(layer, physical) && putDesignTechnology(technology), form);
    }
    if (const VosEntity bias = get(type, kw::BIAS))
        putLayerRouteBias(layer, meaningOf<RouteBias>(biasNames, get(bias, word::LAYRBIAS)));
    return layer;
}

Layer readLayer(const Reader& in, VosEntity form)
{
    if (const auto pseudo = pseudoLayerOf(form))
        return *pseudo;
    // A library's placeholders have no names.
    std::string_view name = getText(form, word::NAME);
    if (name.empty())
        name = QEMnmformGetNmdfTxt(form);
    // When adding to a design, a layer of the same name is reused as it stands, and the form's
    // type, description and bias are ignored. Otherwise each real layer form makes a new layer.
    const Layer existing = in.adding ? findLayerName(name) : none;
    return existing != none ? existing : addLayer(form, name);
}

void readSwapPairs(const Reader& in, VosEntity definitions)
{
    for (const VosEntity pair : items(definitions, kw::SWAPPAIR)) {
        const Layer first = layerOf(in, pair, word::LAYERA);
        // Looked up with find so that an undefined second layer skips the pair; a negative layer
        // on either side skips it too.
        const Layer* second = in.layers.find(get(pair, word::LAYERB));
        if (!second || first < 0 || *second < 0)
            continue;
        // A layer that swaps to itself counts as unset. After a pair 3 to 5, layer 5 is given 3
        // only if it is still unset, so an earlier pair starting from 5 is kept, and a later one
        // overwrites it.
        require(putLayerSwapLayer(first, *second), pair);
        // A pair may come in one direction only.
        if (getLayerSwapLayer(*second) == *second)
            putLayerSwapLayer(*second, first);
    }
}

Grid gridOf(const Reader& in, VosEntity form)
{
    Grid grid{.fractional = is(form, kw::FRACTIONALGRID), .name = std::string{getText(form, word::NAME)}};
    if (grid.fractional) {
        grid.length = lengthOf(in, form, word::LENGTH);
        grid.divisor = getInteger(form, word::DIVISOR);
    } else {
        // A stepped grid keeps its X step in length as well; divisor is filled only for a
        // fractional grid.
        grid.length = grid.xStep = lengthOf(in, form, word::XSTEP);
        grid.yStep = lengthOf(in, form, word::YSTEP);
    }
    return grid;
}

} // namespace

void readLayers(Reader& in)
{
    const VosEntity definitions = assignment(in, kw::LAYERDEFS);
    for (const VosEntity form : items(definitions, kw::LAYER))
        in.layers.define(form, readLayer(in, form));
    // When adding, the design's existing swap pairs are left alone.
    if (!in.adding)
        readSwapPairs(in, definitions);
}

void matchNames(Reader& in)
{
    // A pseudo layer is recognised by its type before its name counts; the name lookup runs in
    // either case, but its result is then dropped.
    for (const VosEntity form : items(assignment(in, kw::LAYERDEFS), kw::LAYER))
        in.layers.define(form, pseudoLayerOf(form).value_or(findLayerName(getText(form, word::NAME))));
    const VosEntity codes = assignment(in, kw::CODEDEFS);
    for (const VosEntity form : items(codes, kw::ROUTECODE))
        in.codes[AssignmentKind::Route].define(form, findAssName(AssignmentKind::Route, getText(form, word::NAME)));
    for (const VosEntity form : items(codes, kw::ATTRNAME))
        in.attributeNames.define(form, findUdaName(getText(form, word::NAME)));
}

void readTechnology(const Reader& in)
{
    const VosEntity form = assignment(in, kw::TECHNOLOGY);
    if (!form)
        return;
    // Without MAXPHYSLAYER the present maximum is passed back, which keeps what addLayer may have
    // raised it to if the layers were read first.
    require(putDesignTechnology({meaningOf<Units>(unitNames, get(get(form, kw::UNITS), word::UNITTYPE)),
                                 getInteger(form, kw::UNITSPRECISION),
                                 getInteger(form, kw::MAXPHYSLAYER, getMaxPhysicalLayer())}),
            form);
    require(putTextInterLineSpace(getInteger(form, kw::INTERLINEGAP)) &&
                putTextBarOffset(getInteger(form, kw::BARLINEGAP)),
            form);
    setBarredTextAllowed(has(form, kw::ALLOWBARTEXT));

    // An absent item never reaches store, so the design keeps its value; a present one must be
    // accepted, and its own form goes to require.
    const auto readLength = [&](Keyword item, auto store, Reach reach = Reach::design) {
        if (has(form, item))
            require(store(lengthOf(in, form, item, reach)), get(form, item));
    };
    const auto readLimit = [&](Code code, Keyword item) {
        // Each limit is stored once for all layers, under the pseudo layer All.
        readLength(item, [&](Length limit) { return putAssSpc(code, PseudoLayer::All, {limit}); });
    };
    for (const auto& [code, item] : routingLimitForms)
        readLimit(code, item);
    // MINFILLET is not in routingLimitForms, so it needs its own call.
    readLimit(SpacingCode::MinFillet, kw::MINFILLET);
    // The database keeps these beyond the design range, and judges them itself.
    readLength(kw::TRACKGRID, putRouterGrid, Reach::item);
    readLength(kw::VIAGRID, putRouterViaGrid, Reach::item);
    readLength(kw::PINNOOFFSET, putDefaultPinNameOffset, Reach::item);
    // Presence is tested and not the value, so an explicit angle of 0 is stored too.
    if (has(form, kw::PINNOANGLE))
        putDefaultPinNameAngle(getInteger(form, kw::PINNOANGLE));

    if (const VosEntity area = get(form, kw::DESIGNAREA)) {
        const DsPoint lower = pointOf(in, area, Reach::design, word::LOWER);
        const DsPoint upper = pointOf(in, area, Reach::design, word::UPPER);
        require(putDesignArea({lower.x, lower.y, upper.x, upper.y}), area);
    }
    if (const VosEntity origin = get(form, kw::DESIGNORIGIN))
        require(putDesignOrigin(pointOf(in, origin, Reach::design)), origin);
    if (const VosEntity reference = get(form, kw::DESIGNREF))
        require(putDesignReference(pointOf(in, reference, Reach::design)), reference);
}

void readGrids(const Reader& in)
{
    for (const VosEntity form : items(assignment(in, kw::GRIDS))) {
        // A form that is itself a GRIDTYPE is a user grid and is added to the list. Others wrap a
        // GRIDTYPE and replace a fixed grid: the working grid for WORKINGGRID, the screen grid for
        // anything else.
        if (is(form, word::GRIDTYPE))
            added(addDesignUserGrid(gridOf(in, form)), form);
        else
            require(putDesignGrid(is(form, kw::WORKINGGRID) ? GridId::Working : GridId::Screen,
                                  gridOf(in, get(form, word::GRIDTYPE))),
                    form);
    }
}

} // namespace torvane::qpxpcb
