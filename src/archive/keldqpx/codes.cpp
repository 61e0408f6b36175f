// The codes of the archive. One that the store does not define has zeros until it is settled.
#include "conversion.hpp"

#include "archive/qpx/vocabulary.hpp"

namespace torvane::keldqpx {
namespace {

// Writes the archive's code definitions from the code tables of the store. `buildCodes` goes
// through each family by number and adds the codes that are in `Conversion::used`, or all of them
// when unused ones are kept. Items enter their codes in that set through `Conversion::code`, so
// they have to be converted before this runs. `valuesOf` reads a code's values and `addCode`
// writes them after its id and name; values for single layers follow as reassignment forms.
constexpr int annulusHole = 20;
// A quarter turn, in the unit that `addTurns` uses.
constexpr int crossHatchAngle = 900;

/// The values of the code's source, or empty ones.
auto valuesOf(const Family& family, int number, auto read)
{
    const auto [kind, code] = family.sourceOf(number);
    // `decltype` only takes the type of the call, so the store is not asked for a code it does not
    // define.
    return family.isDefined(number) ? read(kind, code) : decltype(read(kind, code)){};
}

// For spacing, which has no `Family` and is looked up by the store's own code number.
ds::Layered<int> widthsOf(ds::CodeKind kind, int code)
{
    return ds::isAssignmentSet(kind, code) ? ds::getWidthCode(kind, code) : ds::Layered<int>{};
}

// Layers count from 0 here. An empty result means that the code's common value holds on that
// layer.
std::optional<int> exceptionOn(const ds::Layered<int>& code, int layer)
{
    const auto found = std::ranges::find(code.exceptions, layer, &std::pair<int, int>::first);
    return found == code.exceptions.end() ? std::nullopt : std::optional{found->second};
}

VosEntity addCode(const Conversion& work, const Family& family, int number, const auto&... values)
{
    return addForm(work.codes(), family.form, family.id(number), family.nameOf(number), values...);
}

void addWidthExceptions(Conversion& work, VosEntity code, Keyword reassignment, const ds::Layered<int>& widths)
{
    // `Conversion::layer` counts from 1 and marks the layer as used, so a layer named only by an
    // exception is marked too.
    for (const auto& [layer, width] : widths.exceptions)
        addForm(code, reassignment, work.layer(layer + 1), width);
}

void addLineCode(Conversion& work, int number)
{
    addCode(work, lineCodes, number, valuesOf(lineCodes, number, ds::getLineWidth));
}

void addTextCode(Conversion& work, int number)
{
    const auto size = valuesOf(textCodes, number, [](ds::CodeKind, int code) { return ds::getTextCode(code); });
    addCode(work, textCodes, number, size.lineWidth, size.height, size.height);
}

void addHatchCode(const Conversion& work, const Family& family, int number, int step, int width)
{
    // Both hatchings have the same step and width and differ only in angle, which makes the
    // pattern crossed.
    const auto hatch = [&](int angle) { return makeForm(kw::HATCH, step, makeForm(kw::ORIENT, angle), width); };
    const VosEntity code = addCode(work, family, number, hatch(0));
    put(code, word::SECONDHATCH, hatch(crossHatchAngle));
}

void addFigureHatch(Conversion& work, int number)
{
    addHatchCode(work, figureHatches, number, ds::getDisplayInformation().figureHatchStep,
                 valuesOf(figureHatches, number, ds::getLineWidth));
}

void addCopperHatch(Conversion& work, int number)
{
    // Only the common width is taken; a hatch code has no widths by layer.
    addHatchCode(work, copperHatches, number, ds::getDisplayInformation().copperHatchStep,
                 valuesOf(copperHatches, number, ds::getWidthCode).value);
}

void addRouteCode(Conversion& work, int number)
{
    // The neck width of a route code is itself a track code, at a fixed distance from the main
    // one.
    const int neckCode = number + ds::neckCodeOffset;
    const bool hasNeck = routeCodes.isDefined(number) && ds::isAssignmentSet(ds::CodeKind::track, neckCode);
    const auto widths = valuesOf(routeCodes, number, ds::getWidthCode);
    // Without a neck code the widths stand in for the necks, so the comparison in `addNeck` finds
    // them equal and writes no neck.
    const auto necks = hasNeck ? ds::getWidthCode(ds::CodeKind::track, neckCode) : widths;
    const auto addNeck = [](VosEntity form, int neck) {
        if (neck != getInteger(form, word::WIDTH))
            addForm(form, kw::NECKWIDTH, neck);
    };
    const VosEntity code = addCode(work, routeCodes, number, widths.value);
    addNeck(code, necks.value);
    for (int layer = 0; layer < ds::electricalLayers; ++layer) {
        const auto width = exceptionOn(widths, layer);
        // An exception of either kind needs a form, and the other value falls back to the common
        // one. With width 12, neck 8 and a neck of 6 on layer index 2, layer 3 gets width 12 and
        // neck 6.
        if (const auto neck = exceptionOn(necks, layer); width || neck)
            addNeck(addForm(code, kw::ROUTEREASSIGN, work.layer(layer + 1), width.value_or(widths.value)),
                    neck.value_or(necks.value));
    }
}

void addCopperCode(Conversion& work, int number)
{
    const auto widths = valuesOf(copperCodes, number, ds::getWidthCode);
    addWidthExceptions(work, addCode(work, copperCodes, number, widths.value), kw::COPREASSIGN, widths);
}

void addSpacingCodes(Conversion& work)
{
    // Several types share one source. They are written whether used or not, and with zeros when
    // the source is not assigned.
    for (const auto& [type, source] : spacingSources) {
        const auto widths = widthsOf(ds::CodeKind::spacing, source);
        addWidthExceptions(work, addForm(work.codes(), kw::SPACINGCODE, type, widths.value), kw::SPACEREASSIGN, widths);
    }
}

void addLayerPairCode(Conversion& work, int number)
{
    // The zeros are written directly, since the one that is added below to each layer would turn
    // them into layer 1.
    if (!layerPairs.isDefined(number)) {
        addCode(work, layerPairs, number, 0, 0);
        return;
    }
    const ds::LayerSpan pair = ds::getLayerPair(number);
    const VosEntity code = addCode(work, layerPairs, number, pair.first + 1, pair.second + 1);
    addFlag(code, kw::MANUAL, !pair.automatic);
    // The table has more via codes than are converted.
    if (pair.viaCode != none && pair.viaCode < viaCodes.count)
        addForm(code, kw::VIACODEREF, work.code(viaCodes, pair.viaCode));
}

Root padShapeForm(const ds::PadForm& pad)
{
    // The database numbers its first eight shapes as the earlier product did.
    const Keyword shape = spelling(padShapeForms, pad.outline);
    switch (pad.outline) {
    // The hole is the same for every annulus, whatever its width.
    case ds::PadOutline::annulus: return Root{makeForm(shape, pad.width, annulusHole)};
    case ds::PadOutline::finger:
    case ds::PadOutline::rectangle:
    case ds::PadOutline::bullet: {
        Root form{makeForm(shape, pad.width, pad.left, pad.right)};
        addTurns(form, pad.turns);
        return form;
    }
    default: return Root{makeForm(shape, pad.width)};
    }
}

VosEntity addPadStack(Conversion& work, const Family& family, Keyword reassignment, int number)
{
    const auto pad = valuesOf(family, number, ds::getPadCode);
    const VosEntity code = addCode(work, family, number, padShapeForm(pad.value).get());
    // The code itself has the shape for all layers, and each exception replaces it on one.
    for (const auto& [layer, form] : pad.exceptions)
        addForm(code, reassignment, work.layer(layer + 1), padShapeForm(form).get());
    // A drill of 0 means no hole, and no form is written.
    if (pad.drill != 0)
        addForm(code, kw::DRILL, pad.drill);
    return code;
}

void addViaCode(Conversion& work, int number)
{
    addPadStack(work, viaCodes, kw::VIAREASSIGN, number);
}

} // namespace

VosEntity addPadCode(Conversion& work, int number)
{
    return addPadStack(work, padCodes, kw::PADREASSIGN, number);
}

void buildCodes(Conversion& work)
{
    const auto addWanted = [&](const Family& family, auto add) {
        for (int number = 0; number < family.count; ++number)
            if (work.keepUnused || work.used.contains(family.id(number)))
                add(work, number);
    };
    addWanted(lineCodes, addLineCode);
    addWanted(textCodes, addTextCode);
    // A library needs only four kinds of code; hatchings, routes, spacings, layer pairs and vias
    // belong to layouts.
    if (!work.isLayout()) {
        addWanted(copperCodes, addCopperCode);
        return addWanted(padCodes, addPadCode);
    }
    addWanted(figureHatches, addFigureHatch);
    addWanted(copperHatches, addCopperHatch);
    addWanted(routeCodes, addRouteCode);
    addWanted(copperCodes, addCopperCode);
    addSpacingCodes(work);
    // Has to stay ahead of the via codes, because a layer pair may mark one as used.
    addWanted(layerPairs, addLayerPairCode);
    addWanted(padCodes, addPadCode);
    addWanted(viaCodes, addViaCode);
    // Has an id outside the numbered families and is added to a layout without asking whether it
    // is used.
    addForm(work.codes(), kw::LINECODE, boardCode, "board", 1);
}

} // namespace torvane::keldqpx
