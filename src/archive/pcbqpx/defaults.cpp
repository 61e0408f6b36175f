// The settings that the design gives to new items.
#include "writer.hpp"

namespace torvane::pcbqpx {
namespace {

// Writes the defaults section from the settings the design currently gives to new items.
// addDefaults starts with the shape type and fillet radius, then adds either the settings of a
// board or those of a symbol, and ends with copper, text and figures. Settings are looked up by
// item class, and an item class without a default code is left out. hasDefault has to be asked
// before defaultCode, which passes the code on unchecked.
bool hasDefault(ItemClass itemClass)
{
    return getActualDefaultCode(itemClass) != none;
}

std::string defaultCode(Writer& out, AssignmentKind kind, ItemClass itemClass)
{
    return codeRef(out, kind, getActualDefaultCode(itemClass));
}

std::string defaultLayer(Writer& out, ItemClass itemClass)
{
    return layerRef(out, getDefaultLayer(itemClass));
}

// The copper of a board and of a symbol are separate item classes but share one symbol in the
// archive. Classes without a symbol of their own are written as figures.
qem::Symbol defaultShapeType()
{
    switch (getDefaultShapeType()) {
    case ItemClass::CopperShape:
    case ItemClass::SymbolCopper: return sym::COPPER;
    case ItemClass::AreaShape: return sym::AREA;
    case ItemClass::Board: return sym::BOARD;
    case ItemClass::Cutout: return sym::CUTOUT;
    default: return sym::FIGURE;
    }
}

VosEntity makeFilling(Writer& out, ItemClass itemClass)
{
    switch (getDefaultShapeFill(itemClass)) {
    case Fill::Solid: return makeForm(kw::FILLED);
    case Fill::Clear: return makeForm(kw::CLEAR);
    // Any other fill is a hatched one, so the form has to say which crosshatch code it uses.
    default:
        return makeForm(kw::HATCHCODEREF,
                        codeRef(out, AssignmentKind::Crosshatch, getDefaultShapeCrosshatch(itemClass)));
    }
}

// Used for copper and for figures. The kind must suit the item class, as the number found for the
// class is read as a code of that kind.
void addShapeDefaults(Writer& out, VosEntity defaults, Keyword keyword, AssignmentKind kind, ItemClass itemClass)
{
    if (hasDefault(itemClass))
        addFlag(addForm(defaults, keyword, defaultLayer(out, itemClass), defaultCode(out, kind, itemClass),
                        makeFilling(out, itemClass)),
                kw::CLOSED, getDefaultShapeClosed(itemClass));
}

void addRouteDefaults(Writer& out, VosEntity defaults)
{
    if (hasDefault(ItemClass::Route))
        addForm(defaults, kw::CONNDFLTS, defaultCode(out, AssignmentKind::Route, ItemClass::Route));
    // Written even if there is no default route code, as the layers, layer pair and teardrop angle
    // do not depend on one. Only the via reference inside is optional.
    const auto [first, second] = getDefaultRoutingLayers();
    const VosEntity routes =
        addForm(defaults, kw::ROUTEDFLTS, layerRef(out, first), layerRef(out, second),
                codeRef(out, AssignmentKind::LayerPair, getDefaultLayerPair()), getDefaultTeardropAngle());
    if (hasDefault(ItemClass::Via))
        addForm(routes, kw::VIACODEREF, defaultCode(out, AssignmentKind::Via, ItemClass::Via));
    addFlag(routes, kw::NECKED, getDefaultRouteNeck());
}

void addBoardDefaults(Writer& out, VosEntity defaults)
{
    addRouteDefaults(out, defaults);
    // The form is added in any case; the flag alone depends on the setting.
    addFlag(addForm(defaults, kw::COMPDFLTS), kw::MIRROR, getDefaultSymbolMirror());
    // An area is drawn with a line code, and unlike the other shapes also states its usage, so
    // addShapeDefaults does not fit it.
    if (const ItemClass area = ItemClass::AreaShape; hasDefault(area))
        addForm(defaults, kw::AREADFLTS, defaultLayer(out, area), defaultCode(out, AssignmentKind::LineWidth, area),
                makeUsage(getDefaultAreaType()), makeFilling(out, area));
    if (hasDefault(ItemClass::Board))
        addForm(defaults, kw::BOARDDFLTS, defaultCode(out, AssignmentKind::LineWidth, ItemClass::Board));
    // Needs no hasDefault, as it gives a layer and no code.
    addForm(defaults, kw::DOCSYMDFLTS, defaultLayer(out, ItemClass::DocSymbol));
}

void addSymbolDefaults(Writer& out, VosEntity defaults)
{
    if (hasDefault(ItemClass::Origin))
        addForm(defaults, kw::ORIGINDFLTS, defaultLayer(out, ItemClass::Origin),
                defaultCode(out, AssignmentKind::Text, ItemClass::Origin));
    // A pin has a pad code and a pad side only in a design of the PCB class; other symbols get the
    // origin settings alone.
    if (isDesignClassPcb() && hasDefault(ItemClass::Pin))
        addForm(defaults, kw::SYMDEFDFLTS, defaultCode(out, AssignmentKind::Pad, ItemClass::Pin),
                spelling(padSideNames, getDefaultPadSide()));
}

} // namespace

void addDefaults(Writer& out, VosEntity root)
{
    const VosEntity defaults = addForm(root, kw::DEFAULTS, makeForm(kw::DFLTSHAPETYPE, defaultShapeType()),
                                       makeForm(kw::FILLETRADIUS, getDefaultFilletRadius()));
    // Not the same test as isDesignClassPcb: a symbol can belong to the PCB class without being a
    // board. It then gets copper defaults too, but from the symbol's item class.
    const bool board = out.type == DesignType::Pcb;
    if (board)
        addBoardDefaults(out, defaults);
    else
        addSymbolDefaults(out, defaults);
    if (isDesignClassPcb())
        addShapeDefaults(out, defaults, kw::COPDFLTS, AssignmentKind::Copper,
                         board ? ItemClass::CopperShape : ItemClass::SymbolCopper);
    if (hasDefault(ItemClass::Text))
        addFlag(addForm(defaults, kw::TEXTDFLTS, defaultLayer(out, ItemClass::Text),
                        defaultCode(out, AssignmentKind::Text, ItemClass::Text)),
                kw::MIRROR, getDefaultTextMirror());
    // Figures follow the same split: a symbol's outline takes the place of a board's figure, under
    // the same keyword.
    addShapeDefaults(out, defaults, kw::FIGDFLTS, AssignmentKind::LineWidth,
                     board ? ItemClass::Figure : ItemClass::SymbolOutline);
}

} // namespace torvane::pcbqpx
