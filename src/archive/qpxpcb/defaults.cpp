// The settings that the design gives to new items.
#include "reader.hpp"

namespace torvane::qpxpcb {
namespace {

// Stores the archive's defaults for new items in the open design. readDefaults passes each form to
// readDefault, which chooses by the form's id which item class is meant and which kind of code it
// takes; the small readers above it then store layer, code and shape settings. Copper and figures
// depend on the design type, so one form sets board items in a board design and symbol pieces in
// any other. Layers and codes are resolved through the reader, so both must have been read before.
ItemClass copperClass()
{
    return getDesignType() == DesignType::Pcb ? ItemClass::CopperShape : ItemClass::SymbolCopper;
}

ItemClass figureClass()
{
    return getDesignType() == DesignType::Pcb ? ItemClass::Figure : ItemClass::SymbolOutline;
}

// Any choice without a case of its own counts as a figure, which in turn depends on the design
// type.
ItemClass shapeTypeOf(VosEntity form)
{
    switch (getChoice(form, word::SHPTYPE)) {
    case sym::COPPER: return copperClass();
    case sym::AREA: return ItemClass::AreaShape;
    case sym::BOARD: return ItemClass::Board;
    case sym::CUTOUT: return ItemClass::Cutout;
    default: return figureClass();
    }
}

void readCode(Reader& in, VosEntity form, AssignmentKind kind, ItemClass itemClass)
{
    require(putDefaultCode(itemClass, codeOf(in, form, kind)), form);
}

void readLayerAndCode(Reader& in, VosEntity form, AssignmentKind kind, ItemClass itemClass)
{
    require(putDefaultLayer(itemClass, layerOf(in, form)), form);
    readCode(in, form, kind, itemClass);
}

void readShapeDefaults(Reader& in, VosEntity form, AssignmentKind kind, ItemClass itemClass)
{
    readLayerAndCode(in, form, kind, itemClass);
    // A hatch code decides the fill before FILLED is looked at: a form with both is hatched, one
    // with FILLED alone is solid, one with neither is clear. Without a hatch code the design's
    // default crosshatch is left as it was.
    const VosEntity hatch = get(form, kw::HATCHCODEREF);
    if (hatch)
        putDefaultShapeCrosshatch(itemClass, codeOf(in, hatch, AssignmentKind::Crosshatch));
    putDefaultShapeFill(itemClass, hatch ? Fill::Hatched : has(form, kw::FILLED) ? Fill::Solid : Fill::Clear);
    // Areas store what they are used for. The closed setting is stored for the other shapes only.
    if (itemClass == ItemClass::AreaShape)
        putDefaultAreaType(bitsOf(areaTypeNames, get(form, kw::USAGE)));
    else
        putDefaultShapeClosed(itemClass, has(form, kw::CLOSED));
}

void readRouteDefaults(Reader& in, VosEntity form)
{
    // The default layer pair is looked up and stored only if the two routing layers were accepted.
    require(putDefaultRoutingLayers({layerOf(in, form, word::LAYERA), layerOf(in, form, word::LAYERB)}) &&
                putDefaultLayerPair(codeOf(in, form, AssignmentKind::LayerPair)),
            form);
    // An angle that makes no teardrop leaves the usual one.
    putDefaultTeardropAngle(getInteger(form, word::TDROPANG));
    putDefaultRouteNeck(has(form, kw::NECKED));
    // The via code is optional, and without it the design's default via code stays.
    if (const VosEntity via = get(form, kw::VIACODEREF))
        readCode(in, via, AssignmentKind::Via, ItemClass::Via);
}

void readDefault(Reader& in, VosEntity form)
{
    using Kind = AssignmentKind;
    switch (idOf(form)) {
    case kw::DFLTSHAPETYPE: return require(putDefaultShapeType(shapeTypeOf(form)), form);
    case kw::FILLETRADIUS: return require(putDefaultFilletRadius(lengthOf(in, form, word::LENGTH)), form);
    case kw::COPDFLTS: return readShapeDefaults(in, form, Kind::Copper, copperClass());
    case kw::FIGDFLTS: return readShapeDefaults(in, form, Kind::LineWidth, figureClass());
    case kw::AREADFLTS: return readShapeDefaults(in, form, Kind::LineWidth, ItemClass::AreaShape);
    // Only a code is read for the board outline, whereas the shape forms above also set a layer.
    case kw::BOARDDFLTS: return readCode(in, form, Kind::LineWidth, ItemClass::Board);
    case kw::CONNDFLTS: return readCode(in, form, Kind::Route, ItemClass::Route);
    case kw::JUNCTPTDFLTS: return readCode(in, form, Kind::Pad, ItemClass::Junction);
    case kw::ROUTEDFLTS: return readRouteDefaults(in, form);
    case kw::ORIGINDFLTS: return readLayerAndCode(in, form, Kind::Text, ItemClass::Origin);
    case kw::DOCSYMDFLTS: return require(putDefaultLayer(ItemClass::DocSymbol, layerOf(in, form)), form);
    case kw::COMPDFLTS: return require(putDefaultSymbolMirror(has(form, kw::MIRROR)), form);
    case kw::TEXTDFLTS:
        putDefaultTextMirror(has(form, kw::MIRROR));
        return readLayerAndCode(in, form, Kind::Text, ItemClass::Text);
    case kw::SYMDEFDFLTS:
        putDefaultPadSide(meaningOf<PadSide>(padSideNames, get(form, word::PADSIDE)));
        return readCode(in, form, Kind::Pad, ItemClass::Pin);
    // A form with any other id changes nothing and is not refused.
    default: return;
    }
}

} // namespace

void readDefaults(Reader& in)
{
    // Each form is wrapped by itself. What a form stored before a failed lookup remains:
    // readLayerAndCode, for instance, puts the layer before it looks up the code.
    for (const VosEntity form : items(get(in.root, kw::DEFAULTS)))
        skippingUndefined(in, [&] { readDefault(in, form); });
}

} // namespace torvane::qpxpcb
