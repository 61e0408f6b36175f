// What files keep of the tables. Changing anything here needs a new format version.
#include "database/stromel/files/stored_records.hpp"

namespace torvane::inline stromel::store {

// Stores the design's tables by nesting: `serializeTables` lists the top-level members, and the
// overloads before it list the fields of the structs inside them. The same templates run for
// writing and reading, so one list of fields gives both directions the same order. They are
// templates defined in a source file, so other files reach them through the two `Tables` overloads
// at the end. Writing passes straight through, while reading first clears the tables and checks
// them after the last field.
template <class Value>
void serialize(BodyArchive auto& archive, CodeEntry<Value>& code)
{
    archive(code.name, code.own, code.byLayer);
}

void serialize(BodyArchive auto& archive, Technology& technology)
{
    archive(technology.units, technology.precision, technology.maxPhysicalLayer);
}

void serialize(BodyArchive auto& archive, LayerEntry& layer)
{
    archive(layer.name, layer.description, layer.type, layer.bias, layer.physical, layer.swapLayer);
}

void serialize(BodyArchive auto& archive, AttributeName& attribute)
{
    archive(attribute.name, attribute.ownerType);
}

void serialize(BodyArchive auto& archive, PadCode& pad)
{
    archive(pad.width, pad.shape, pad.angle, pad.drill, pad.firstLength, pad.secondLength, pad.plated, pad.filled);
}

void serialize(BodyArchive auto& archive, RouteCode& route)
{
    archive(route.width, route.neckWidth);
}

void serialize(BodyArchive auto& archive, CopperCode& copper)
{
    archive(copper.width);
}

void serialize(BodyArchive auto& archive, SpacingValue& value)
{
    archive(value.spacing);
}

void serialize(BodyArchive auto& archive, TextCode& text)
{
    archive(text.width, text.height, text.lineWidth);
}

void serialize(BodyArchive auto& archive, LayerPair& pair)
{
    archive(pair.first, pair.second, pair.manual, pair.viaCode);
}

// All seven fields are stored whether or not `crossed` is set, so the layout does not depend on
// its value.
void serialize(BodyArchive auto& archive, Crosshatch& hatch)
{
    archive(hatch.crossed, hatch.step1, hatch.width1, hatch.angle1, hatch.step2, hatch.width2, hatch.angle2);
}

void serialize(BodyArchive auto& archive, Codes& codes)
{
    archive(codes.pad, codes.via, codes.route, codes.copper, codes.spacing, codes.lineWidth, codes.text,
            codes.layerPair, codes.crosshatch);
}

void serialize(BodyArchive auto& archive, NetSpaceRule& rule)
{
    archive(rule.classA, rule.classB, rule.spacing, rule.byLayer);
}

void serialize(BodyArchive auto& archive, ClassDefaults& defaults)
{
    archive(defaults.code, defaults.layer, defaults.fill, defaults.crosshatch, defaults.closed);
}

// Order matters most between neighbours of the same kind. Swapping the two routing layers here
// would still load older files, but with each layer in the other's place.
void serialize(BodyArchive auto& archive, Defaults& defaults)
{
    archive(defaults.byClass, defaults.layerPair, defaults.shapeType, defaults.areaType, defaults.firstRoutingLayer,
            defaults.secondRoutingLayer, defaults.routeNeck, defaults.teardropAngle, defaults.filletRadius,
            defaults.padSide, defaults.textMirror, defaults.symbolMirror, defaults.pinNameAngle, defaults.pinNameOffset,
            defaults.barredTextAllowed, defaults.barOffset, defaults.interLineSpace);
}

void serialize(BodyArchive auto& archive, Grid& grid)
{
    archive(grid.fractional, grid.length, grid.divisor, grid.xStep, grid.yStep, grid.name);
}

void serialize(BodyArchive auto& archive, DisplayEntry& entry)
{
    archive(entry.colour, entry.visible);
}

void serialize(BodyArchive auto& archive, Category& category)
{
    archive(category.visible, category.trueSize, category.byLayer);
}

void serialize(BodyArchive auto& archive, ViewRecord& view)
{
    archive(view.centre, view.scaleMul, view.scaleDiv, view.name);
}

void serialize(BodyArchive auto& archive, DisplaySettings& display)
{
    archive(display.categories, display.connections, display.attributes, display.highlights, display.layerHidden,
            display.palette, display.unpickable, display.background, display.currentView, display.previousView,
            display.userViews);
}

// Holds the one list of top-level members, so the writer and the reader cannot drift apart. `all`
// is mutable because reading fills it, which is why the writing overload takes a mutable `Tables`
// as well.
static void serializeTables(BodyArchive auto& archive, Tables& all)
{
    archive(all.technology, all.layers, all.currentSheet, all.attributeNames, all.codes, all.netClasses,
            all.netSpacings, all.defaults, all.workingGrid, all.screenGrid, all.userGrids, all.display);
}

void serialize(BodyWriter& writer, Tables& tables)
{
    serializeTables(writer, tables);
}

void serialize(BodyReader& reader, Tables& tables)
{
    // Starts from default tables, so no entry from an earlier design can survive among those read.
    tables = {};
    serializeTables(reader, tables);
    // The check takes the tables as a whole, so it has to follow the last field. Nothing is rolled
    // back here: after a failed check `tables` still holds what was read.
    reader.require(areTablesValid(tables));
}

} // namespace torvane::inline stromel::store
