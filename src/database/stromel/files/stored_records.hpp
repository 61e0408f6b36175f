// What files keep of the records and tables. Changing anything here needs a new format version.
#pragma once

#include "database/stromel/files/body.hpp"
#include "database/stromel/symbols.hpp"
#include "database/stromel/tables/tables.hpp"

namespace torvane::inline stromel::store {

/// A read also checks the tables.
void serialize(BodyWriter& writer, Tables& tables);
// Drops what `tables` held before reading the first field, so pass tables whose old contents may
// be lost even if the read fails.
void serialize(BodyReader& reader, Tables& tables);

// One body both writes and reads a point, so the order of the fields is the file layout. `same_as`
// on a plain `auto&` takes exactly `DsPoint`: a const or derived object does not match, so writing
// needs a mutable record too.
void serialize(BodyArchive auto& archive, std::same_as<DsPoint> auto& point)
{
    archive(point.x, point.y);
}

void serialize(BodyArchive auto& archive, std::same_as<DsRect> auto& rect)
{
    archive(rect.xmin, rect.ymin, rect.xmax, rect.ymax);
}

void serialize(BodyArchive auto& archive, std::same_as<SbPoint> auto& point)
{
    archive(point.x, point.y, point.flags);
}

// The first three fields match `SbPoint`, yet the exact type match keeps a route point out of that
// overload, which would lose both teardrop fields.
void serialize(BodyArchive auto& archive, std::same_as<RoutePoint> auto& point)
{
    archive(point.x, point.y, point.flags, point.teardropIn, point.teardropOut);
}

void serialize(BodyArchive auto& archive, std::same_as<NodeRef> auto& node)
{
    archive(node.owner, node.item, node.kind);
}

/// The bounds and the other flags are derived, or last only as long as the design is open.
void serialize(BodyArchive auto& archive, std::same_as<ItemRecord> auto& item)
{
    archive(item.itemClass, item.handle, item.ownerClass, item.owner, item.layer, item.fixed);
}

// Names the `ItemRecord` part of a larger record, so that `archive` picks the overload for the
// shared fields. Passing the shape or via itself would pick the overload already running and
// recurse without end. It returns a reference because a read must fill the caller's record, not a
// copy.
inline ItemRecord& storedHead(ItemRecord& item)
{
    return item;
}

// Board, figure and symbol outline items share this record; the class kept in the head tells them
// apart after a load.
void serialize(BodyArchive auto& archive, std::same_as<Shape> auto& shape)
{
    archive(storedHead(shape), shape.pin, shape.closed, shape.fill, shape.crosshatch, shape.code, shape.drawRule,
            shape.points);
}

void serialize(BodyArchive auto& archive, std::same_as<Connection> auto& connection)
{
    archive(storedHead(connection), connection.net, connection.code, connection.routed, connection.start,
            connection.end, connection.points);
}

void serialize(BodyArchive auto& archive, std::same_as<Text> auto& text)
{
    archive(storedHead(text), text.position, text.code, text.angle, text.mirrored, text.drawRule, text.pin, text.text);
}

void serialize(BodyArchive auto& archive, std::same_as<Pin> auto& pin)
{
    archive(storedHead(pin), pin.padCode, pin.position, pin.number, pin.index, pin.exits, pin.angle, pin.side,
            pin.showNumber);
}

void serialize(BodyArchive auto& archive, std::same_as<Junction> auto& junction)
{
    archive(storedHead(junction), junction.padCode, junction.position);
}

void serialize(BodyArchive auto& archive, std::same_as<Via> auto& via)
{
    archive(storedHead(via), via.viaCode, via.position, via.layerPair);
}

void serialize(BodyArchive auto& archive, std::same_as<Origin> auto& origin)
{
    archive(storedHead(origin), origin.nameId, origin.position, origin.textCode, origin.angle, origin.mirrored);
}

void serialize(BodyArchive auto& archive, std::same_as<ErrorMarker> auto& marker)
{
    archive(storedHead(marker), marker.from, marker.to, marker.rule);
}

/// Without the content, which is derived.
void serialize(BodyArchive auto& archive, std::same_as<Symbol> auto& symbol)
{
    // The scale is kept as two numbers, so a third stays 1 and 3 and is not rounded.
    archive(storedHead(symbol), symbol.position, symbol.angle, symbol.mirrored, symbol.scaleMul, symbol.scaleDiv,
            symbol.symdef, symbol.part, symbol.gateLetter, symbol.name, symbol.partName);
}

void serialize(BodyArchive auto& archive, std::same_as<Symdef> auto& symdef)
{
    archive(storedHead(symdef), symdef.origin, symdef.outlines, symdef.details, symdef.pins, symdef.origins,
            symdef.texts);
}

void serialize(BodyArchive auto& archive, std::same_as<PinNames> auto& pins)
{
    archive(pins.names);
}

void serialize(BodyArchive auto& archive, std::same_as<PinException> auto& exception)
{
    archive(exception.pin, exception.padCode, exception.side, exception.angle, exception.exits);
}

} // namespace torvane::inline stromel::store
