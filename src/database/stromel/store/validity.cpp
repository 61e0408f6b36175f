// What makes a record fit to be stored. Adds, puts and the reading of files all ask here, so what was saved can be
// read.

#include "database/stromel/store/store.hpp"
#include "database/stromel/tables/slots.hpp"

namespace torvane::inline stromel::store {

namespace {

// The full turn itself is refused, as are negative angles, so a caller must bring an angle into
// one turn first, as putSymbolPinOrient does with normalAngle.
bool isAngle(Angle angle)
{
    return isBetween(angle, 0, fullTurn - 1);
}

bool isDrawRule(DrawRule rule)
{
    return isBetween(rule, DrawRule::NoSwap, DrawRule::BothSides);
}

bool isSide(PadSide side)
{
    return isBetween(side, PadSide::Through, PadSide::Bottom);
}

// The first fault wins in the order layer, codes, values. The caller works out `valuesHold` before
// the call, so its expression must be harmless even for a record with a bad layer. A code of
// `none` passes, which lets a record go without one.
ErrorCode faultAmong(Layer layer, std::initializer_list<Code> codes, bool valuesHold = true)
{
    if (!isLayerNumber(layer))
        return DatabaseError::NoSuchLayer;
    for (const Code code : codes)
        if (!isBetween(code, none, maxCodes - 1))
            return DatabaseError::NoSuchCode;
    return valuesHold ? ErrorCode{0} : DatabaseError::BadValue;
}

/// Whether a centre follows just the start of each arc, and the last point is an end.
template <class Point>
bool isOutline(const std::vector<Point>& points)
{
    // Tracks whether the point before was an arc's start. The kinds arc, centre, end pass: the
    // flag goes false, true, false. Arc then end fails, because a centre was due, and a centre
    // after a plain point fails, because none was. An end before the last point is not refused
    // here.
    bool centreDue = false;
    for (const Point& point : points) {
        const PointKind kind = kindOf(point);
        if (kind > PointKind::HalfAcw || centreDue != (kind == PointKind::ArcCentre))
            return false;
        centreDue = isArcKind(kind);
    }
    return !points.empty() && kindOf(points.back()) == PointKind::End;
}

} // namespace

// The range starts at PseudoLayer::None, so pseudo layers pass along with the real ones. The check
// of a PinException relies on this when it gives PseudoLayer::All.
bool isLayerNumber(Layer layer)
{
    return isBetween<Layer>(layer, PseudoLayer::None, maxLayers - 1);
}

bool isOriginName(ItemClass nameId)
{
    return nameId == ItemClass::SymbolName || nameId == ItemClass::PartName || nameId == ItemClass::OriginPoint ||
           isBetween(nameId, getUdaArray(0), getUdaArray(maxAttributeNames - 1));
}

ErrorCode faultOf(const Shape& shape)
{
    if (!isOutline(shape.points))
        return DatabaseError::BadShape;
    return faultAmong(shape.layer, {shape.code, shape.crosshatch},
                      isBetween(shape.fill, Fill::Hatched, Fill::Clear) && isDrawRule(shape.drawRule));
}

ErrorCode faultOf(const Connection& connection)
{
    // One end point alone is a valid outline, so the count needs its own test: a connection runs
    // between at least two points.
    if (connection.points.size() < 2 || !isOutline(connection.points))
        return DatabaseError::BadShape;
    return faultAmong(connection.layer, {connection.code},
                      std::ranges::all_of(connection.points, [](const auto& point) {
                          return isAngle(point.teardropIn) && isAngle(point.teardropOut);
                      }));
}

ErrorCode faultOf(const Text& text)
{
    return faultAmong(text.layer, {text.code}, isAngle(text.angle) && isDrawRule(text.drawRule));
}

ErrorCode faultOf(const Pin& pin)
{
    return faultAmong(pin.layer, {pin.padCode}, isAngle(pin.angle) && isSide(pin.side) && pin.exits <= PinExit::All);
}

ErrorCode faultOf(const Origin& origin)
{
    if (!isOriginName(origin.nameId))
        return DatabaseError::BadClass;
    return faultAmong(origin.layer, {origin.textCode}, isAngle(origin.angle));
}

ErrorCode faultOf(const ErrorMarker& marker)
{
    return faultAmong(marker.layer, {}, isBetween(static_cast<int>(marker.rule), 0, errorRuleCount - 1));
}

ErrorCode faultOf(const Junction& junction)
{
    return faultAmong(junction.layer, {junction.padCode});
}

ErrorCode faultOf(const Via& via)
{
    return faultAmong(via.layer, {via.viaCode, via.layerPair});
}

ErrorCode faultOf(const Symbol& symbol)
{
    // An absent label passes. A fault in the name is returned before the part name is looked at.
    for (const auto* label : {&symbol.name, &symbol.partName})
        if (const ErrorCode fault = *label ? faultOf(**label) : 0)
            return fault;
    return faultAmong(symbol.layer, {}, isAngle(symbol.angle) && symbol.scaleMul > 0 && symbol.scaleDiv > 0);
}

ErrorCode faultOf(const Symdef& symdef)
{
    // Only the first fault among the records is kept, yet bad pin numbering, tested afterwards, is
    // returned ahead of it.
    ErrorCode fault = 0;
    forEachList(symdef, [&](const auto& list, ItemClass) {
        for (const auto& record : list)
            fault = fault ? fault : faultOf(record);
    });
    // A pin's index is its place from 0 and its number is one more. The increment happens between
    // the two tests, so the third pin must have index 2 and number 3.
    for (int index = 0; const Pin& pin : symdef.pins)
        if (pin.index != index++ || pin.number != index)
            return DatabaseError::BadPinNumbering;
    return fault;
}

ErrorCode faultOf(const PinException& exception)
{
    // An exception has no layer and may leave any field unset. Each gap is filled with a value
    // that passes, so only the fields that are set can cause a fault.
    return faultAmong(PseudoLayer::All, {exception.padCode.value_or(none)},
                      isSide(exception.side.value_or(PadSide::Through)) && isAngle(exception.angle.value_or(0)) &&
                          exception.exits.value_or(0) <= PinExit::All);
}

} // namespace torvane::inline stromel::store
