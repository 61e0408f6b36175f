// Defaults, technology, grids and layers.
#include "conversion.hpp"

namespace torvane::keldqpx {
namespace {

// Builds the assignments and defaults of the archive from the store's general parameters.
// buildAssignments creates the sections for layers and codes before it calls the functions that
// fill them. Layers are identified by number: the numbered ones have fixed places, and
// addLayerPair draws further numbers from the counter in the Conversion. dropUnusedLayers trusts
// work.used to be complete, so it belongs after everything that refers to a layer.
constexpr int teardropAngle = 600;

// Units of thou with a precision of 0 make the archive's lengths whole thou, which is why values
// copied from the design are rounded by inThou.
void addTechnology(VosEntity assignments)
{
    const ds::GeneralParameters& general = ds::getGeneralParameters();
    const VosEntity technology =
        addForm(assignments, kw::TECHNOLOGY, makeForm(kw::UNITS, sym::THOU), makeForm(kw::UNITSPRECISION, 0),
                makeForm(kw::INTERLINEGAP, 1), makeForm(kw::BARLINEGAP, 1));
    // Of these, the two neck lengths alone are read from the store; the rest are the same for each
    // layout.
    const std::pair<Keyword, int> settings[] = {{kw::MAXPHYSLAYER, ds::electricalLayers},
                                                {kw::MINROUTEWIDTH, 1},
                                                {kw::MINFILLET, 1},
                                                {kw::MINMITER, 0},
                                                {kw::MAXMITER, 0},
                                                {kw::MINUNNECKED, general.minUnneckedLength},
                                                {kw::MINNECKED, general.minNeckedLength},
                                                {kw::TRACKGRID, 1},
                                                {kw::VIAGRID, 1}};
    for (const auto& [setting, value] : settings)
        addForm(technology, setting, value);
}

// The span refers to the caller's array, so a step raised here is raised in the general parameters
// too: steps of 0 and 25 become 1 and 25. That is why buildAssignments needs them unconstrained by
// const.
VosEntity makeGrid(Keyword use, std::string_view name, std::span<std::uint16_t, 2> steps)
{
    for (std::uint16_t& step : steps)
        step = std::max<std::uint16_t>(step, 1);
    return makeForm(use, makeForm(kw::STEPGRID, name, steps[0], steps[1]));
}

// Returns the identifier so that a swap pair can be built from the call itself.
std::string addLayer(const Conversion& work, int number, std::string_view name, VosEntity type)
{
    addForm(work.layers(), kw::LAYER, layerId(number), name, type);
    return layerId(number);
}

// Electrical layers take the numbers from 1 up to ds::electricalLayers and documentation layers
// the rest. The silk pair comes from the counter like any other pair.
void addLayers(Conversion& work)
{
    addLayer(work, LayerNumber::allElectrical, "All Electrical layers", makeForm(kw::ALLELEC));
    for (int number = 1; number <= ds::numberedLayers; ++number)
        addLayer(work, number, layerName(number),
                 number <= ds::electricalLayers ? makeForm(kw::ELEC, number) : makeForm(kw::DOC));
    addLayer(work, LayerNumber::allDocumentation, "All Documentation layers", makeForm(kw::ALLDOC));
    addLayerPair(work, topSilkName, bottomSilkName);
}

} // namespace

// The number runs on across both kinds, so the first documentation layer is named with the number
// after the last electrical one, not with 1.
std::string layerName(int number)
{
    return numbered(number <= ds::electricalLayers ? "Elec " : "Doc ", number);
}

void addLayerPair(Conversion& work, std::string_view top, std::string_view bottom)
{
    // Two numbers are taken even if one layer is added. With the counter at 40 the pair gets 40
    // and 41, and the next call starts at 42.
    const int number = std::exchange(work.nextLayer, work.nextLayer + 2);
    const std::string first = addLayer(work, number, top, makeForm(kw::NONELEC, 1));
    // One name for both sides, whatever its case, means a single layer with nothing to swap with.
    // Otherwise the second layer sits on the last physical layer, opposite the first.
    if (!equalsIgnoringCase(top, bottom))
        addForm(work.layers(), kw::SWAPPAIR, first,
                addLayer(work, number + 1, bottom, makeForm(kw::NONELEC, ds::electricalLayers)));
}

void dropUnusedLayers(const Conversion& work)
{
    // Starting at 2 and passing over the last electrical layer keeps both outer layers, used or
    // not. With keepUnused set the loop ends before its first round.
    for (int number = 2; number <= ds::numberedLayers && !work.keepUnused; ++number)
        if (number != ds::electricalLayers && !work.used.contains(layerId(number)))
            removeForm(getQPXdataModel(), findNamed(work.layers(), kw::LAYER, layerId(number)));
}

void buildAssignments(Conversion& work)
{
    const VosEntity assignments = addForm(work.root, kw::ASSIGNMENTS);
    addForm(assignments, kw::LAYERDEFS);
    addForm(assignments, kw::CODEDEFS);
    // Anything but a layout gets no technology and no grids, yet its codes and layers are built in
    // the same way.
    if (work.isLayout()) {
        ds::GeneralParameters& general = ds::getGeneralParameters();
        addTechnology(assignments);
        addForm(assignments, kw::GRIDS, makeGrid(kw::WORKINGGRID, "Working Grid", general.workingGrid),
                makeGrid(kw::SCREENGRID, "Screen Grid", general.screenGrid));
    } else {
        ds::markAllAssignmentsSet();
    }
    buildCodes(work);
    addLayers(work);
}

void buildDefaults(Conversion& work)
{
    const ds::GeneralParameters& general = ds::getGeneralParameters();
    const VosEntity defaults = addForm(work.root, kw::DEFAULTS, makeForm(kw::DFLTSHAPETYPE, sym::AREA),
                                       makeForm(kw::FILLETRADIUS, general.filletRadius));
    // Gives a new form at each call. The temporary Root lives until the end of the full
    // expression, so the form is still there while addForm takes it.
    const auto filled = [] { return Root{makeForm(kw::FILLED)}; };
    // Route layers are stored from 0 and need the added 1; the figure and text layers below are
    // passed as they stand.
    const std::string routeLayer = work.layer(general.routeLayers[0] + 1);

    addForm(addForm(defaults, kw::COPDFLTS, routeLayer, work.code(copperCodes, general.copperCode), filled().get()),
            kw::CLOSED);
    addForm(defaults, kw::FIGDFLTS, work.layer(general.figureLayer), work.code(lineCodes, general.figureCode),
            filled().get());
    addFlag(addForm(defaults, kw::TEXTDFLTS, work.layer(general.textLayer), work.code(textCodes, general.textCode)),
            kw::MIRROR, general.textsMirrored);
    addForm(defaults, kw::CONNDFLTS, work.code(routeCodes, general.routeCode));
    addFlag(addForm(defaults, kw::COMPDFLTS), kw::MIRROR, general.componentsMirrored);
    const VosEntity routes = addForm(defaults, kw::ROUTEDFLTS, routeLayer, work.layer(general.routeLayers[1] + 1),
                                     work.code(layerPairs, general.layerPair), teardropAngle);
    addForm(routes, kw::VIACODEREF, work.code(viaCodes, general.viaCode));
    addFlag(routes, kw::NECKED, general.routesNecked);
    // The board's code is fixed here and not read from the general parameters.
    addForm(defaults, kw::BOARDDFLTS, boardCode);
}

} // namespace torvane::keldqpx
