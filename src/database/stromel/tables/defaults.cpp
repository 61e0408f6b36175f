// What new items start with, and the settings of the font.
#include "database/stromel/layers.hpp"
#include "database/stromel/record_geometry.hpp"
#include "database/stromel/tables/slots.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

/// The class under which a class's defaults are kept.
ItemClass keyOf(ItemClass itemClass)
{
    using enum ItemClass;
    // Classes with the same key share one entry, so a default put for Connection is also the one
    // read for Route. The key of SymbolDetail depends on the design, and every attribute class
    // ends up under Attribute.
    switch (itemClass) {
    case Connection: return Route;
    case Area: return AreaShape;
    case Copper: return CopperShape;
    case Block: return BlockShape;
    case Bus: return BusShape;
    case OriginPoint: return Origin;
    case SymbolDetail: return isDesignClassPcb() ? SymbolCopper : SymbolDetail;
    default: return getUdaSequenceNumber(itemClass) != none ? Attribute : itemClass;
    }
}

std::optional<AssignmentKind> codeKindOf(ItemClass key)
{
    // An empty result means that the class takes no code, which putDefaultCode turns into a
    // refusal.
    switch (classOfArray(key)) {
    case ClassFamily::Text:
    case ClassFamily::Origin: return AssignmentKind::Text;
    case ClassFamily::Shape: return getShapeCodeKind(key);
    case ClassFamily::Junction:
    case ClassFamily::Terminal:
    case ClassFamily::Pin: return AssignmentKind::Pad;
    case ClassFamily::Connection: return AssignmentKind::Route;
    case ClassFamily::Via: return AssignmentKind::Via;
    default: return {};
    }
}

ClassDefaults defaultsOf(ItemClass itemClass)
{
    const auto& byClass = tables().defaults.byClass;
    const auto found = byClass.find(keyOf(itemClass));
    // A class without an entry reads as fresh defaults, and reading doesn't create one.
    return found != byClass.end() ? found->second : ClassDefaults{};
}

/// A code or layer; whatever is written in the stroke font follows plain text until it has its own.
int ownOrFollowed(ItemClass itemClass, int ClassDefaults::*field)
{
    const int own = defaultsOf(itemClass).*field;
    // With code 3 for plain text and none for another class written in text, that class reads 3.
    // If plain text has none either, the result is none.
    return own == none && codeKindOf(itemClass) == AssignmentKind::Text ? defaultsOf(ItemClass::Text).*field : own;
}

template <class Field>
bool putForClass(ItemClass itemClass, Field ClassDefaults::*field, Field value)
{
    // The comparison comes first, so a value already in force writes nothing and, above all,
    // doesn't create an entry through the subscript.
    return defaultsOf(itemClass).*field == value || change(tables().defaults.byClass[keyOf(itemClass)].*field, value);
}

template <class Field>
bool putGeneral(Field Defaults::*field, Field value)
{
    // The settings are checked as a whole on a copy, so a refused value leaves the stored ones
    // untouched.
    Defaults changed = tables().defaults;
    changed.*field = value;
    return isValid(changed) ? change(tables().defaults, changed) : fail(DatabaseError::BadValue);
}

/// For a setting that moves or resizes texts that are already there.
template <class Field>
bool putTextLayout(Field Defaults::*field, Field value)
{
    // An unchanged value stops here, so sizes are not reported as changed for nothing.
    if (tables().defaults.*field == value)
        return true;
    if (!putGeneral(field, value))
        return false;
    noteSizesChanged();
    return true;
}

bool isCodeOrNone(AssignmentKind kind, Code code)
{
    // None is accepted because it clears a default; only a code that is named but missing is an
    // error.
    return code == none || isAssDefined(kind, code) || fail(DatabaseError::NoSuchCode);
}

bool isLayerOrPseudo(Layer layer)
{
    // The range takes in both of its ends, so none passes too and can clear a layer default.
    return isBetween(layer, PseudoLayer::None, none) || isLayerDefined(layer) || fail(DatabaseError::NoSuchLayer);
}

/// The chosen layer, else the one on that physical layer, else any electrical one.
Layer routingLayer(Layer chosen, int physical)
{
    const auto isElectrical = [](const LayerEntry& layer) { return layer.type == LayerType::Electrical; };
    // A choice that is no longer a defined layer is passed over, and the search goes on as if
    // nothing had been chosen.
    if (isLayerDefined(chosen))
        return chosen;
    for (const Layer layer : {findElecLayerForPhysicalLayer(physical), findSlot(tables().layers, isElectrical)})
        if (layer != none)
            return layer;
    return PseudoLayer::None;
}

} // namespace

bool store::isDefaultLayer(Layer layer)
{
    // Looks at the stored choices alone. A layer that getDefaultRoutingLayers merely falls back to
    // doesn't count.
    const Defaults& defaults = tables().defaults;
    return defaults.firstRoutingLayer == layer || defaults.secondRoutingLayer == layer ||
           std::ranges::any_of(defaults.byClass, [&](const auto& entry) { return entry.second.layer == layer; });
}

void store::forgetDefaultCode(AssignmentKind kind, Code code)
{
    Defaults& defaults = tables().defaults;
    // A layer pair default can't be cleared to none like the others, so it returns to the through
    // pair, which delAss refuses to delete.
    if (kind == AssignmentKind::LayerPair && defaults.layerPair == code)
        defaults.layerPair = throughLayerPair;
    for (auto& [key, own] : defaults.byClass) {
        // Each kind numbers its codes on its own, so the kind has to match as well: deleting text
        // code 3 must leave a pad default of 3 alone.
        if (own.code == code && codeKindOf(key) == kind)
            own.code = none;
        if (own.crosshatch == code && kind == AssignmentKind::Crosshatch)
            own.crosshatch = none;
    }
}

Code getDefaultCode(ItemClass itemClass)
{
    const Code code = getActualDefaultCode(itemClass);
    // Sets an error when there is no default; getActualDefaultCode returns the same none silently.
    return code != none ? code : failWithNone(DatabaseError::NoDefault);
}

bool putDefaultCode(ItemClass itemClass, Code code)
{
    const auto kind = codeKindOf(keyOf(itemClass));
    if (!kind)
        return fail(DatabaseError::BadClass);
    if (!isCodeOrNone(*kind, code))
        return false;
    // Only a change that reaches plain text can alter the code of the labels. Comparing before and
    // after finds that out without naming classes here, and also covers clearing the default.
    const Code labels = getLabelTextCode();
    if (!putForClass(itemClass, &ClassDefaults::code, code))
        return false;
    if (getLabelTextCode() != labels)
        noteSizesChanged();
    return true;
}

Code getActualDefaultCode(ItemClass itemClass)
{
    return ownOrFollowed(itemClass, &ClassDefaults::code);
}

Code getLabelTextCode()
{
    const Code own = getActualDefaultCode(ItemClass::Text);
    // A design read from elsewhere may come without defaults; its labels must still have a size.
    return own != none ? own : nextAssCode(AssignmentKind::Text, none);
}

Code getDefaultLayerPair()
{
    return tables().defaults.layerPair;
}

bool putDefaultLayerPair(Code layerPair)
{
    // None is not a way out here, as a defined pair is required.
    return isAssLpcDefined(layerPair) ? putGeneral(&Defaults::layerPair, layerPair) : fail(DatabaseError::NoSuchCode);
}

Layer getDefaultLayer(ItemClass itemClass)
{
    // On a schematic the current sheet takes the place of a layer for every class, and stored
    // defaults are not consulted.
    if (getDesignType() == DesignType::Schematic)
        return getCurrentSheet();
    const Layer layer = ownOrFollowed(itemClass, &ClassDefaults::layer);
    // A board lies on all layers, whatever default was put for it.
    return layer != none && itemClass != ItemClass::Board ? layer : PseudoLayer::All;
}

bool putDefaultLayer(ItemClass itemClass, Layer layer)
{
    return isLayerOrPseudo(layer) && putForClass(itemClass, &ClassDefaults::layer, layer);
}

ItemClass getDefaultShapeType()
{
    return tables().defaults.shapeType;
}

bool putDefaultShapeType(ItemClass shapeClass)
{
    // A teardrop belongs to the shape family but can't be the default; a cutout doesn't belong to
    // it and can.
    const bool isShape = classOfArray(shapeClass) == ClassFamily::Shape && shapeClass != ItemClass::Teardrop;
    if (!isShape && shapeClass != ItemClass::Cutout)
        return fail(DatabaseError::BadClass);
    // Judged and stored by key, so Bus and BusShape are the same choice. In a PCB design
    // SymbolDetail has already become SymbolCopper here and passes the test for schematic shapes.
    const ItemClass key = keyOf(shapeClass);
    const bool isSchematicOnly =
        key == ItemClass::BlockShape || key == ItemClass::BusShape || key == ItemClass::SymbolDetail;
    if (isSchematicOnly && (isDesignClassPcb() || getDesignType() == DesignType::DocSymbol))
        return fail(DatabaseError::WrongDesignType);
    return putGeneral(&Defaults::shapeType, key);
}

Fill getDefaultShapeFill(ItemClass itemClass)
{
    // A board reads as clear even if another fill was put for it.
    return itemClass == ItemClass::Board ? Fill::Clear : defaultsOf(itemClass).fill;
}

bool putDefaultShapeFill(ItemClass itemClass, Fill fill)
{
    // The range test depends on Hatched and Clear being the two ends of the allowed fills.
    return isBetween(fill, Fill::Hatched, Fill::Clear) ? putForClass(itemClass, &ClassDefaults::fill, fill)
                                                       : fail(DatabaseError::BadValue);
}

Code getDefaultShapeCrosshatch(ItemClass itemClass)
{
    return defaultsOf(itemClass).crosshatch;
}

bool putDefaultShapeCrosshatch(ItemClass itemClass, Code crosshatch)
{
    return isCodeOrNone(AssignmentKind::Crosshatch, crosshatch) &&
           putForClass(itemClass, &ClassDefaults::crosshatch, crosshatch);
}

bool getDefaultShapeClosed(ItemClass itemClass)
{
    // Boards and areas read as closed even after putDefaultShapeClosed stored false for them.
    return itemClass == ItemClass::Board || keyOf(itemClass) == ItemClass::AreaShape || defaultsOf(itemClass).closed;
}

bool putDefaultShapeClosed(ItemClass itemClass, bool closed)
{
    return putForClass(itemClass, &ClassDefaults::closed, closed);
}

RoutingLayers getDefaultRoutingLayers()
{
    // Each choice has its own fallback. On a board with four physical layers and nothing chosen,
    // the electrical layers at 1 and 4 are taken, and if one is missing, any electrical layer, so
    // both may be the same.
    const Defaults& defaults = tables().defaults;
    return {routingLayer(defaults.firstRoutingLayer, 1),
            routingLayer(defaults.secondRoutingLayer, getMaxPhysicalLayer())};
}

bool putDefaultRoutingLayers(const RoutingLayers& layers)
{
    // Both layers are tested before either is written, so a bad second layer doesn't leave a
    // changed first one behind.
    return isLayerOrPseudo(layers.first) && isLayerOrPseudo(layers.second) &&
           putGeneral(&Defaults::firstRoutingLayer, layers.first) &&
           putGeneral(&Defaults::secondRoutingLayer, layers.second);
}

Flags getDefaultAreaType()
{
    return tables().defaults.areaType;
}

bool putDefaultAreaType(Flags type)
{
    return putGeneral(&Defaults::areaType, type);
}

bool getDefaultRouteNeck()
{
    return tables().defaults.routeNeck;
}

bool putDefaultRouteNeck(bool necked)
{
    return putGeneral(&Defaults::routeNeck, necked);
}

Angle getDefaultTeardropAngle()
{
    return tables().defaults.teardropAngle;
}

bool putDefaultTeardropAngle(Angle angle)
{
    // The angle is stored as given, without being normalised, and is refused if isValid rejects
    // it.
    return putGeneral(&Defaults::teardropAngle, angle);
}

Length getDefaultFilletRadius()
{
    return tables().defaults.filletRadius;
}

bool putDefaultFilletRadius(Length radius)
{
    return putGeneral(&Defaults::filletRadius, radius);
}

PadSide getDefaultPadSide()
{
    return tables().defaults.padSide;
}

bool putDefaultPadSide(PadSide side)
{
    return putGeneral(&Defaults::padSide, side);
}

bool getDefaultTextMirror()
{
    return tables().defaults.textMirror;
}

bool putDefaultTextMirror(bool mirrored)
{
    // Concerns new texts only, so unlike the settings for text layout it doesn't report changed
    // sizes.
    return putGeneral(&Defaults::textMirror, mirrored);
}

bool getDefaultSymbolMirror()
{
    return tables().defaults.symbolMirror;
}

bool putDefaultSymbolMirror(bool mirrored)
{
    return putGeneral(&Defaults::symbolMirror, mirrored);
}

Angle getDefaultPinNameAngle()
{
    return tables().defaults.pinNameAngle;
}

bool putDefaultPinNameAngle(Angle angle)
{
    // Normalised before it is compared, so an angle one full turn above the stored one counts as
    // no change. Pin labels without a stored position are placed by this angle and the offset,
    // which is why a change must be reported.
    return putTextLayout(&Defaults::pinNameAngle, normalAngle(angle));
}

Length getDefaultPinNameOffset()
{
    return tables().defaults.pinNameOffset;
}

bool putDefaultPinNameOffset(Length offset)
{
    return putTextLayout(&Defaults::pinNameOffset, offset);
}

bool isBarredTextAllowed()
{
    return tables().defaults.barredTextAllowed;
}

bool setBarredTextAllowed(bool allowed)
{
    // Texts already in the design are affected too, so their sizes are reported as changed.
    return putTextLayout(&Defaults::barredTextAllowed, allowed);
}

int getTextBarOffset()
{
    return tables().defaults.barOffset;
}

bool putTextBarOffset(int percent)
{
    return putTextLayout(&Defaults::barOffset, percent);
}

int getTextInterLineSpace()
{
    return tables().defaults.interLineSpace;
}

bool putTextInterLineSpace(int percent)
{
    return putTextLayout(&Defaults::interLineSpace, percent);
}

FontSettings getFontSettings()
{
    const Defaults& defaults = tables().defaults;
    // Filled by position, and the last two are both plain integers, so a swap would compile
    // without a word; the order has to match the fields of FontSettings.
    return {defaults.barredTextAllowed, defaults.barOffset, defaults.interLineSpace};
}

} // namespace torvane::inline stromel
