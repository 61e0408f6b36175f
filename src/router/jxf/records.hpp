// The grammar of each record.
#pragma once

#include "phrases.hpp"

namespace torvane::jxf {

// clang-format off
void fields(auto& io, DsPoint& point)                  { sequence(io, point.x, point.y); }
void fields(auto& io, LayerValue& entry)               { sequence(io, entry.layer, entry.value); }
// The ends are taken as they stand. A range that must run from low to high is put in order by its
// owner, as `BuriedVias` does.
void fields(auto& io, LayerRange& range)               { sequence(io, range.first, range.last); }
void fields(auto& io, Limits& limits)                  { sequence(io, limits.first, limits.second); }
void fields(auto& io, TextPair& pair)                  { sequence(io, pair.first, pair.second); }
// The arc is part of each segment, even when it is 0. A `RouteSegment` instead leaves a zero arc
// out.
void fields(auto& io, ShapeSegment& segment)           { sequence(io, segment.start, segment.end, segment.arc); }
void fields(auto& io, Keepout& keepout)                { sequence(io, keepout.layers, keepout.region); }
void fields(auto& io, Pad::Land& land)                 { sequence(io, land.layers, land.outline); }
void fields(auto& io, NetClass::Coupling& entry)       { sequence(io, entry.first, entry.second, entry.values); }
void fields(auto& io, NetClass::Delay& entry)          { sequence(io, entry.layer, entry.value); }
void fields(auto& io, NetClass::LayerCoupling& entry)  { sequence(io, entry.layers, entry.value); }
void fields(auto& io, Net::ViaException& entry)        { sequence(io, entry.layers, entry.via); }
void fields(auto& io, ClassSpacing& entry)             { sequence(io, entry.classA, entry.classB, entry.layer, entry.spacing); }
// clang-format on

void fields(auto& io, LayeredLength& length)
{
    // The exceptions go on for as long as an integer comes next, so whatever follows a layered
    // length in a record has to open with a word or text. An integer there would be read as one
    // more layer.
    io.value(length.value);
    repeated(io, Opening::integer, length.exceptions);
}

void fields(auto& io, Outline& outline)
{
    // Writing puts out the size. Reading overwrites `count` with the number in the file, and
    // `counted` then takes that many segments, so "3" is followed by three entries.
    auto count = static_cast<std::int32_t>(outline.size());
    io.value(count);
    io.endLine();
    counted(io, count, outline);
}

/// There is always one, if only an empty one.
void outlines(auto& io, List<Outline>& list)
{
    // An empty list is written as a single outline with the count 0, and it comes back as a list
    // holding one empty outline. On reading, a missing integer also leads in here, where the count
    // is then demanded.
    if (!io.sees(Opening::integer, !list.empty())) {
        Outline empty;
        field(io, empty);
    }
    repeated(io, Opening::integer, list);
}

void fields(auto& io, Region& region)
{
    outlines(io, region.outlines);
    // The cutouts are outlines too and open with an integer, so without the "C" they would be read
    // as more of the first list.
    if (io.word("C", !region.cutouts.empty()))
        outlines(io, region.cutouts);
}

void fields(auto& io, BoardParameters::BuriedVias& vias)
{
    either(io, vias.listed, "U", "A");
    // Tests the value that `either` has just read, so the choice must come before the pairs.
    if (vias.listed)
        repeated(io, Opening::integer, vias.pairs, [&](LayerRange& pair) {
            field(io, pair);
            // The file may give the layers in either order. Reading turns 4 1 into 1 4, so users
            // of the pairs can rely on `first` not exceeding `last`.
            if (io.reading && pair.first > pair.last)
                std::swap(pair.first, pair.last);
        });
    io.letter(vias.answer, "YN");
}

void fields(auto& io, BoardParameters& board)
{
    // The optional words are looked for once each, in this order. One that comes out of order is
    // not picked up here, and the next section's required keyword does not match it.
    sequence(io, board.highestLayer, board.spare, board.routerGrid, board.viaGrid);
    mark(io, "P", board.markP);
    tagged(io, "B", board.buriedVias);
    field(io, board.values);
    tagged(io, "G", board.valueG);
    // A value of 0 or less is left out. Reading a file without the word keeps the value that a
    // fresh `Document` has.
    tagged(io, "W", board.valueW, board.valueW > 0);
    tagged(io, "M", board.valuesM);
    tagged(io, "C", board.valuesC);
}

void fields(auto& io, RoutingLayer& layer)
{
    io.value(layer.layer);
    // The name may be missing. It is told from the bias letter by how the token opens.
    if (io.sees(Opening::text, !layer.name.empty()))
        io.value(layer.name);
    io.letter(layer.bias, "XYUANPB");
    // Depends on the bias just read. With another bias, `valueS` is neither written nor looked
    // for.
    if (layer.bias == 'B')
        tagged(io, "S", layer.valueS, layer.valueS != 0);
}

void fields(auto& io, RoutingArea& area)
{
    io.value(area.name);
    mark(io, "D", area.markD);
    field(io, area.region);
}

void fields(auto& io, Units& units)
{
    either(io, units.metric, "IMPERIAL", "METRIC");
    sequence(io, units.scale, units.name, units.precision);
}

void fields(auto& io, NetClass& netClass)
{
    // The number after the name is an older place for `valueMSL`. Reading takes it from there and
    // lets a later "MSL" replace it, while writing puts 0 there and gives the value under the
    // word.
    std::int32_t superseded = 0;
    sequence(io, netClass.name, io.reading ? netClass.valueMSL : superseded);
    tagged(io, "MSL", netClass.valueMSL, netClass.valueMSL != -1);
    tagged(io, "SPO", netClass.textSPO);
    group(io, "DC", Opening::text, netClass.listDC);
    group(io, "DL", Opening::integer, netClass.listDL);
    tagged(io, "SD", netClass.valueSD, netClass.valueSD > 0);
    tagged(io, "PD", netClass.valuePD, netClass.valuePD > 0);
    group(io, "LCD", Opening::integer, netClass.listLCD);
    tagged(io, "VA", netClass.valueVA, netClass.valueVA != 0);
    tagged(io, "RT", netClass.valueRT, netClass.valueRT != 0);
    tagged(io, "XTR", netClass.valuesXTR);
}

// Each call handles one level of a five-level tree and recurses into the rows below. Reading
// leaves a level when its word does not come next, so a "victim_layer" after an "inducer_sep"
// unwinds from depth 4 to depth 0 and starts a new row there. No level may be skipped on the way
// down.
template <class Io>
void couplingRows(Io& io, List<CouplingRow>& rows, std::size_t depth)
{
    // The flag says whether a pair of limits follows the key. The position is the depth, so
    // reordering the table changes the nesting in the file.
    constexpr std::pair<std::string_view, bool> levels[] = {{"victim_layer", false},
                                                            {"victim_width", true},
                                                            {"inducer_layer", false},
                                                            {"inducer_width", false},
                                                            {"inducer_sep", true}};
    if (depth == std::size(levels))
        return;
    const bool hasLimits = levels[depth].second;
    labelled(io, levels[depth].first, rows, [&](CouplingRow& row) {
        io.value(row.key);
        if (hasLimits)
            field(io, row.limits);
        couplingRows(io, row.rows, depth + 1);
    });
}

void fields(auto& io, Net& net)
{
    io.value(net.name);
    // "U" and "S" each occur twice in a net, here as choices and further down as tags. Their
    // position alone tells them apart, so the order of these lines is part of the format.
    either(io, net.fixed, "U", "F");
    either(io, net.power, "S", "P");
    field(io, net.necked);
    // Without the "U" tag the normal width equals the necked one: necked 6 alone gives 6 for both,
    // and "U" 10 then makes the normal width 10. The copy has to come before the tag is read.
    if (io.reading)
        net.normal.value = net.necked.value;
    tagged(io, "U", net.normal, net.normal.value > 0);
    expect(io, "V");
    io.value(net.via);
    mark(io, "DRIVTERM", net.driverTerminated);
    mark(io, "RECVTERM", net.receiverTerminated);
    group(io, "VE", Opening::integer, net.viaExceptions);
    tagged(io, "G", net.valueG, net.valueG > 0);
    tagged(io, "M", net.valueM, net.valueM > 0);
    tagged(io, "C", net.netClass);
    tagged(io, "S", net.textS);
    mark(io, "D", net.markD);
    // The value that means "not given" differs by field. `maxStub` is left out at -1, the next
    // three when negative, so 0 is a real value for all four, whereas 0 leaves out `valueG` and
    // `valueM` above.
    tagged(io, "MAXSTUB", net.maxStub, net.maxStub != -1);
    tagged(io, "MAXDELAY", net.maxDelay, net.maxDelay >= 0);
    tagged(io, "COST", net.cost, net.cost >= 0);
    tagged(io, "MAXNOISE", net.maxNoise, net.maxNoise >= 0);
    labelled(io, "attr", net.attributes, [&](TextPair& attribute) { field(io, attribute); });
}

void fields(auto& io, Pad& pad)
{
    sequence(io, pad.name, pad.drill);
    repeated(io, Opening::integer, pad.lands);
    // Needed even when no swapped lands follow. Both lists open with an integer, and this word is
    // what ends the first.
    expect(io, "S");
    repeated(io, Opening::integer, pad.swappedLands);
}

// `choice` casts the position to `Kind`, so the order must match that enumeration. The same words
// tell `group` where another item begins.
inline constexpr std::string_view footprintItemKinds[] = {"pro", "trn", "vin", "txt", "cop"};

void fields(auto& io, Footprint::Item& item)
{
    choice(io, item.kind, footprintItemKinds);
    // A profile's shape goes on the same line as its word. The other kinds start a new line first.
    if (item.kind != Footprint::Item::Kind::profile)
        io.endLine();
    field(io, item.shape);
}

void fields(auto& io, Footprint& footprint)
{
    sequence(io, footprint.name, footprint.pinCount);
    repeated(io, Opening::text, footprint.variants, [&](Footprint::Variant& variant) {
        io.value(variant.name);
        // Reading takes exactly `pinCount` pins, but writing puts out the whole list. If the two
        // differ, say a count of 14 with 16 pins, the reader meets the fifteenth pin where it
        // looks for "U", "S" or the next variant.
        counted(io, footprint.pinCount, variant.pins);
        group(io, "U", Words{footprintItemKinds}, variant.items);
        group(io, "S", Words{footprintItemKinds}, variant.swappedItems);
    });
}

void fields(auto& io, Package::Pin& pin)
{
    sequence(io, pin.pad, pin.value);
    mark(io, "B", pin.markB);
}

void fields(auto& io, Package& package)
{
    sequence(io, package.name, package.footprint, package.pinCount);
    mark(io, "N", package.markN);
    repeated(io, Opening::text, package.variants, [&](Package::Variant& variant) {
        io.value(variant.name);
        // As in a footprint, each variant must hold `pinCount` pins for the file to read back.
        counted(io, package.pinCount, variant.pins);
    });
}

void fields(auto& io, Part::Ban& ban)
{
    constexpr std::string_view words[] = {"ALL", "NONE", "COMP_LAYER"};
    choice(io, ban, words);
}

void fields(auto& io, Part& part)
{
    sequence(io, part.name, part.package, part.value);
    mark(io, "N", part.markN);
    // `Ban::all` is the value that is left out, so a file without the word means whatever a fresh
    // `Part` holds.
    tagged(io, "NO_TRACK", part.noTrack, part.noTrack != Part::Ban::all);
    tagged(io, "NO_VIA", part.noVia, part.noVia != Part::Ban::all);
}

void fields(auto& io, Component::BondPad& pad)
{
    sequence(io, pad.pin, pad.place, pad.angle);
    mark(io, "F", pad.fixed);
}

void fields(auto& io, Component& component)
{
    sequence(io, component.name, component.footprint, component.variant, component.place, component.angle,
             component.side);
    mark(io, "F", component.fixed);
    // Reads past number and text pairs that have no place in `Component`. Since `false` is passed,
    // writing puts none out, and a board read and written again loses them.
    for (std::pair<std::int32_t, std::string> dropped; io.sees(Opening::integer, false);)
        sequence(io, dropped.first, dropped.second);
    group(io, "bpd", Opening::integer, component.bondPads);
    labelled(io, "PIN", component.pins, [&](Component::Pin& pin) {
        // The number and the "PAD" are each optional. `filled` makes room for the number on
        // reading and returns the present one on writing.
        if (io.sees(Opening::integer, pin.number.has_value()))
            io.value(filled(pin.number));
        tagged(io, "PAD", pin.pad);
    });
}

void fields(auto& io, NetPins& net)
{
    io.value(net.net);
    repeated(io, Opening::text, net.pins, [&](NetPins::Pin& pin) {
        sequence(io, pin.component, pin.number);
        tagged(io, "O", pin.textO);
        tagged(io, "B", pin.textB);
        tagged(io, "D", pin.valueD, pin.valueD >= 0);
        tagged(io, "MIN", pin.minimum, pin.minimum > 0);
        // `noMaximum` stands for no limit and is left out, as are a minimum of 0 and a negative
        // `valueD`.
        tagged(io, "MAX", pin.maximum, pin.maximum < NetPins::noMaximum);
        tagged(io, "DEL", pin.textDEL);
        tagged(io, "PAIR", pin.pair);
    });
}

void stateAndError(auto& io, auto& record)
{
    io.letter(record.state, "FURP");
    mark(io, "E", record.error);
}

// Vias and bond pads share `NetVia`, but only bond pads have the angle, which stands before the
// state. The caller says which of the two it is.
void viaFields(auto& io, NetVia& via, bool withAngle)
{
    sequence(io, via.net, via.name, via.place, via.layers);
    if (withAngle)
        io.value(via.angle);
    stateAndError(io, via);
}

void fields(auto& io, NetRoutes& routes)
{
    io.value(routes.net);
    repeated(io, Opening::integer, routes.segments, [&](RouteSegment& segment) {
        sequence(io, segment.layer, segment.width);
        stateAndError(io, segment);
        sequence(io, segment.start, segment.end);
        // Left out for a straight segment, whose arc is 0.
        tagged(io, "A", segment.arc, segment.arc != 0);
    });
}

} // namespace torvane::jxf
