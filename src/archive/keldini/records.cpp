// The records of codes, symbols, parts, components and drawn items.
#include "records.hpp"

#include <algorithm>

namespace torvane::keldini {
namespace {

using ds::CodeKind;

// Looks up the first word of a record in a table and hands the line to the reader named there,
// which takes the remaining words in file order. Most readers write to the store at once. A symbol
// instead gathers in `Reading::symbol` from SYMBOL to END, and nets go through the functions that
// share `Reading::net`. `Reading::components` maps names to store indexes for components and nets
// alike. A reader that meets a bad word throws, which leaves the record there.
constexpr int largestByte = 255;
constexpr int largestPadSize = 1023;

int codeOf(Line& line, CodeKind kind)
{
    return line.integer(0, ds::codeCount(kind) - 1);
}

int itemCode(Line& line)
{
    return line.integer(0, ds::itemCodes - 1);
}

int turnsOf(Line& line)
{
    return line.integer(0, 3);
}

template <CodeKind kind, auto put>
void readPadCode(Reading&, Line& line)
{
    // Via codes are held to the range of item codes, not to the size of their table.
    const int code = kind == CodeKind::via ? itemCode(line) : codeOf(line, kind);
    ds::PadForm form{static_cast<ds::PadOutline>(line.integer(0, static_cast<int>(ds::PadOutline::bullet))),
                     line.integer(0, largestPadSize)};
    const int drill = line.integer(0, largestPadSize);
    // The last three values come together or not at all: one further word makes all three
    // required. Without them the form keeps its defaults.
    if (!line.atEnd()) {
        form.left = line.integer(0, largestPadSize);
        form.right = line.integer(0, largestPadSize);
        form.turns = turnsOf(line);
    }
    put(code, ds::allLayers, form, drill);
}

template <CodeKind kind>
void readWidthCode(Reading&, Line& line)
{
    const int code = codeOf(line, kind);
    const int width = line.integer(0, largestByte);
    if (kind == CodeKind::track)
        ds::putAssTra(code, ds::allLayers, width);
    else if (kind == CodeKind::spacing)
        ds::putAssSpa(code, ds::allLayers, width);
    else
        ds::putLineWidth(kind, code, width);
}

void readTextCode(Reading&, Line& line)
{
    const int code = codeOf(line, CodeKind::text);
    // The first value may be 0, the second must be at least 1.
    ds::putTextCode(code, {line.integer(0, largestByte), line.integer(1, largestWord)});
}

void readPairCode(Reading&, Line& line)
{
    const int code = codeOf(line, CodeKind::layerPair);
    // Layers count from 1 in the file and from 0 in the store, so `PAIRCODE 0 1 2` stores layers 0
    // and 1.
    ds::putLayerPair(code,
                     {line.integer(1, ds::electricalLayers) - 1, line.integer(1, ds::electricalLayers) - 1, true});
}

/// The rest of the line is its points. A filled shape is closed.
ds::ShapeItem withPoints(Line& line, ds::ShapeItem shape)
{
    // A point holds the stroke that leads to the next one, so the last point is adjusted before
    // its successor is added. The point comes by value, which keeps it valid when the vector
    // grows, even if it was taken from the vector itself.
    const auto add = [&](DsPoint point) {
        ds::resetAngle(shape.points.back(), point);
        shape.points.push_back({point});
    };
    // The loop below runs at least once, so a shape with a single point is refused for a missing
    // word.
    shape.points.push_back({line.point()});
    do
        add(line.point());
    while (!line.atEnd());
    // A filled shape through (0,0), (10,0), (10,10) gets (0,0) as its fourth point. One that
    // already returns to its start gets nothing more.
    if (shape.filled && shape.points.back().at != shape.points[0].at)
        add(shape.points[0].at);
    return shape;
}

void readSymbol(Reading& in, Line& line)
{
    const int number = line.integer(0, largestWord);
    if (ds::findLibItem(number) != none)
        line.refuse(str::definedTwice, "SYMBOL " + std::to_string(number));
    const DsPoint origin = line.point();
    // The symbol stays open until END. Until then `readRecord` admits only records that belong in
    // a symbol, so a second SYMBOL cannot overwrite it.
    in.symbol = {.number = number, .origin = origin, .namePoint = origin};
}

void readOutline(Reading& in, Line& line)
{
    in.symbol->outlines.push_back(withPoints(line, {.code = itemCode(line)}));
}

void readPad(Reading& in, Line& line)
{
    in.symbol->pads.push_back({line.point(), codeOf(line, CodeKind::pad)});
}

void readEnd(Reading& in, Line& line)
{
    line.stored(ds::addLibItemToDS(*in.symbol));
    in.symbol.reset();
}

void readPart(Reading&, Line& line)
{
    ds::ParItem part{line.name(ds::partNameLength)};
    if (ds::findParIndex(part.name) != none)
        line.refuse(str::definedTwice, part.name);
    ds::PnamItem pins;
    while (!line.atEnd())
        pins.names.push_back(line.name(ds::shortNameLength));
    // The pin names are stored first because the part keeps the index they get. A part without
    // names adds no such item.
    if (!pins.names.empty())
        part.pinNames = line.stored(ds::addPnamItemToDS(pins));
    line.stored(ds::addParItemToDS(part));
}

void readComponent(Reading& in, Line& line)
{
    ds::ComItem component{.name = line.name(ds::shortNameLength), .padSide = ds::Side::top};
    // The map also has the stubs that `readPin` made, so a component has to be defined before a
    // net uses it.
    if (in.components.contains(component.name))
        line.refuse(str::definedTwice, component.name);
    const int symbol = line.integer(0, largestWord);
    component.libItem = ds::findLibItem(symbol);
    // A symbol may still be undefined here and gets a stub, whereas a part has to be defined
    // already.
    if (component.libItem == none)
        component.libItem = line.stored(ds::addLibItemStubToDS(symbol));
    // "-" stands for no part.
    if (!line.flag("-")) {
        const std::string& part = line.name(ds::partNameLength);
        component.part = ds::findParIndex(part);
        if (component.part == none)
            line.refuse(str::noSuchPart, part);
    }
    component.position = line.point();
    component.turns = turnsOf(line);
    // The order is fixed: in `FIX MIRROR` the first call finds no match, the second takes FIX, and
    // `readRecord` refuses the leftover MIRROR.
    component.mirrored = line.flag("MIRROR");
    component.fixed = line.flag("FIX");
    in.components[component.name] = line.stored(ds::addComItemToDS(component));
}

void readBoard(Reading&, Line& line)
{
    line.stored(ds::addShapeToDS(ds::Array::boardShapes, withPoints(line, {})));
}

void readFigure(Reading&, Line& line)
{
    // The layer keeps its number from the file, counted from 1, unlike the layer of COPPER.
    const ds::ShapeItem figure{itemCode(line), line.integer(1, ds::numberedLayers), line.flag("FILLED")};
    line.stored(ds::addShapeToDS(ds::Array::figureShapes, withPoints(line, figure)));
}

void readCopper(Reading&, Line& line)
{
    const ds::ShapeItem copper{itemCode(line), line.integer(1, ds::electricalLayers) - 1, line.flag("FILLED")};
    line.stored(ds::addShapeToDS(ds::Array::copperShapes, withPoints(line, copper)));
}

void readText(Reading&, Line& line)
{
    ds::TextItem text{.code = itemCode(line), .layer = line.integer(1, ds::numberedLayers)};
    text.position = line.point();
    text.turns = turnsOf(line);
    text.text = line.text();
    line.stored(ds::addTexItemToDS(text));
}

void readTitle(Reading&, Line& line)
{
    ds::setKELDJobTitle(line.text());
}

// Says where a record may stand: `symbol` between SYMBOL and END, `net` once a NET is open. Only
// `layout` is refused as unknown in a library file.
enum class Place { layout, layoutOrLibrary, symbol, net };

struct RecordKind {
    std::string_view keyword;
    void (*read)(Reading&, Line&);
    Place place = Place::layout;
};

// An entry without a place is for layouts only.
constexpr RecordKind recordKinds[] = {
    {"TITLE", readTitle},
    {"PADCODE", readPadCode<CodeKind::pad, ds::putAssPad>},
    {"VIACODE", readPadCode<CodeKind::via, ds::putAssVia>},
    {"TRACKCODE", readWidthCode<CodeKind::track>},
    {"SPACECODE", readWidthCode<CodeKind::spacing>},
    {"LINECODE", readWidthCode<CodeKind::line>},
    {"OUTLINECODE", readWidthCode<CodeKind::outline>},
    {"TEXTCODE", readTextCode},
    {"PAIRCODE", readPairCode},
    {"SYMBOL", readSymbol, Place::layoutOrLibrary},
    {"OUTLINE", readOutline, Place::symbol},
    {"PAD", readPad, Place::symbol},
    {"END", readEnd, Place::symbol},
    {"PART", readPart},
    {"COMPONENT", readComponent},
    {"BOARD", readBoard},
    {"FIGURE", readFigure},
    {"COPPER", readCopper},
    {"TEXT", readText},
    {"NET", readNet},
    {"CONNECT", readConnection, Place::net},
    {"ROUTE", readRoute, Place::net},
};

} // namespace

void readRecord(Reading& in, Line& line)
{
    // Keywords match in any case. A line without words is refused here, so the caller has to skip
    // blank lines.
    const std::string keyword = toUpper(line.text());
    const auto* kind = std::ranges::find(recordKinds, keyword, &RecordKind::keyword);
    if (kind == std::end(recordKinds) || (in.library && kind->place == Place::layout))
        line.refuse(str::unknownRecord, keyword);
    // The first test works both ways: PAD without an open symbol is misplaced, and so is SYMBOL
    // before the END of another. Other records do not close a net, so CONNECT may follow a TEXT.
    if ((kind->place == Place::symbol) != in.symbol.has_value() || (kind->place == Place::net && !in.net))
        line.refuse(str::misplaced, keyword);
    kind->read(in, line);
    if (!line.atEnd())
        line.refuse(str::wordTooMany, line.text());
}

} // namespace torvane::keldini
