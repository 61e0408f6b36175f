// The properties of connections and of the selected segments of routes.

#include "dialogs.hpp"
#include "layer_change.hpp"
#include "writing.hpp"

#include "editing/tolvin/tolvin.hpp"
#include "geometry/vantrel/vantrel.hpp"

#include <cmath>

namespace torvane::quilden {
namespace {

// Shows the common properties of the chosen connections and route segments in one sheet, and
// writes back what the user changes. Each record is noted into shared fields, which gather the
// values and what may be changed; the form binds to them, and writing then goes through the items
// one by one. Reading and writing find the segments with the same routine, so a change lands on
// the segments whose values were shown. Teardrops have their own pair of fields, since a tick box
// there stands for an angle.
struct TeardropFields {
    Field<Angle> angle;
    Field<bool> present;
    bool possible = false;

    void note(Angle own, bool fits)
    {
        angle.note(own);
        present.note(own != 0);
        // The box follows the angles, not mere presence: with angles of 30 and 45 both teardrops
        // are present, yet the fields do not count as the same.
        present.same = angle.same;
        possible = possible || fits;
    }

    void apply(Angle& own, bool fits) const
    {
        // An unset wish is not equal to false, so an untouched box changes nothing. Removing needs
        // no fit; only adding does.
        if (present.wanted == false)
            own = 0;
        else if (present.wanted && fits)
            own = *angle.first != 0 ? *angle.first : getDefaultTeardropAngle();
    }
};

struct ConnectionFields {
    Field<bool> fixed, necked;
    Field<std::string> start, end;
    Field<Code> code;
    Field<Layer> layer;
    NetFields net;
    TeardropFields startTeardrop, endTeardrop;
    double length = 0;
    bool layerMayChange = false;
};

/// A selected segment, by the indices of its points.
struct Segment {
    ShapeSegment line;
    std::size_t from = 0;
    std::size_t to = 0;
    std::size_t before = 0; ///< Starts the segment before it, if there is one.
};

std::vector<Segment> selectedSegments(const Connection& route)
{
    std::vector<Segment> segments;
    std::size_t before = 0;
    forEachSegment(route.points, [&](const ShapeSegment& line) {
        // An arc keeps its centre between its ends. For one that starts at point 1, the centre is
        // point 2 and the end is point 3.
        const std::size_t to = line.index + (line.centre ? 2 : 1);
        const RoutePoint& from = route.points[line.index];
        // Selecting just a teardrop at either end also counts as selecting its segment.
        if (hasFlag(from.flags, RoutePointFlag::Selected) || from.teardropOutSelected ||
            route.points[to].teardropInSelected)
            segments.push_back({line, line.index, to, before});
        // Set after use, so it lags one segment behind. For the first segment it is still 0, the
        // segment itself, so callers test from == 0 first.
        before = line.index;
    });
    return segments;
}

// A width of 0 means no pad on that layer. A failed lookup and other kinds of node give false as
// well.
bool hasPadOnLayer(const NodeRef& node, Layer layer)
{
    if (Pin pin; node.kind == ItemClass::Component || node.kind == ItemClass::TestPoint)
        return getSymbolPin(node.kind, node.owner, node.item, pin) && getAssPad(pin.padCode, layer).width != 0;
    Via via;
    return node.kind == ItemClass::Via && getViaItem(node.item, via) && getAssVia(via.viaCode, layer).width != 0;
}

bool isNecked(const Connection& route, std::size_t point)
{
    return hasFlag(route.points[point].flags, RoutePointFlag::Necked);
}

// A teardrop leads into a pad, or from a necked segment into a wide one.

bool takesStartTeardrop(const Connection& route, const Segment& segment)
{
    // The Necked flag of a segment sits on its starting point. Away from the route's start, this
    // segment must be necked and the one before it wide.
    return segment.from == 0 ? hasPadOnLayer(route.start, route.layer)
                             : isNecked(route, segment.from) && !isNecked(route, segment.before);
}

bool takesEndTeardrop(const Connection& route, const Segment& segment)
{
    // The point at to starts the next segment, so its flag tells whether that one is wide.
    return segment.to + 1 == route.points.size() ? hasPadOnLayer(route.end, route.layer)
                                                 : isNecked(route, segment.from) && !isNecked(route, segment.to);
}

std::string nodeText(const NodeRef& node)
{
    switch (node.kind) {
    case ItemClass::Component: return tolvin::conNodeName(node);
    case ItemClass::TestPoint: return getSymbolNameText(node.kind, node.owner);
    case ItemClass::BlockTerminal: return loadString(str::blockTerminalNode);
    case ItemClass::BusTerminal: return loadString(str::busTerminalNode);
    case ItemClass::CopperTerminal: return loadString(str::copperNode);
    case ItemClass::Dangler: return loadString(str::danglerNode);
    case ItemClass::Junction: return loadString(str::junctionNode);
    case ItemClass::Via: return loadString(str::viaNode);
    default: return {};
    }
}

void note(ConnectionFields& fields, const Connection& connection)
{
    fields.start.note(nodeText(connection.start));
    fields.end.note(nodeText(connection.end));
    fields.code.note(connection.code);
    fields.layer.note(connection.layer);
    fields.net.note(connection.net);
    fields.layerMayChange = fields.layerMayChange || mayChangeLayer(connection);
    // An unrouted connection has no segments to look at, so its own fixed state is all that
    // remains to note.
    if (!connection.routed)
        return fields.fixed.note(connection.fixed);
    for (const Segment& segment : selectedSegments(connection)) {
        const RoutePoint& from = connection.points[segment.from];
        // A segment counts as fixed through its route or by itself.
        fields.fixed.note(connection.fixed || hasFlag(from.flags, RoutePointFlag::Fixed));
        fields.necked.note(isNecked(connection, segment.from));
        fields.startTeardrop.note(from.teardropOut, takesStartTeardrop(connection, segment));
        fields.endTeardrop.note(connection.points[segment.to].teardropIn, takesEndTeardrop(connection, segment));
        // Fractions are cut off per segment before adding: 10.7 and 10.7 make 20, not 21.
        fields.length += std::trunc(segmentLength(segment.line));
    }
}

void applyToSegments(const ConnectionFields& fields, Connection& route)
{
    // Taken once; the steps below change flags and teardrops but not the number of points, so the
    // indices stay valid.
    const std::vector<Segment> segments = selectedSegments(route);
    const auto setFlag = [&](const Field<bool>& field, Flags flag) {
        if (field.wanted)
            for (const Segment& segment : segments)
                route.points[segment.from].flags = withFlag(route.points[segment.from].flags, flag, *field.wanted);
    };
    // Freeing some segments of a fixed route leaves the others fixed singly.
    if (fields.fixed.wanted == false && std::exchange(route.fixed, false))
        forEachSegment(route.points,
                       [&](const ShapeSegment& line) { route.points[line.index].flags |= RoutePointFlag::Fixed; });
    // Must follow the step above. When one segment of a fixed route of four is freed, all four are
    // first flagged and then this one is cleared, which leaves three fixed.
    setFlag(fields.fixed, RoutePointFlag::Fixed);
    // Comes before the teardrops, because whether they fit is judged by the new necking.
    setFlag(fields.necked, RoutePointFlag::Necked);
    for (const Segment& segment : segments)
        if (!segment.line.centre) {
            fields.startTeardrop.apply(route.points[segment.from].teardropOut, takesStartTeardrop(route, segment));
            fields.endTeardrop.apply(route.points[segment.to].teardropIn, takesEndTeardrop(route, segment));
        }
}

bool writeConnection(const ConnectionFields& fields, const ItemRef& item, LayerChange& change)
{
    return editItem<Connection>(item, [&](Connection& connection) {
        // Serves to undo the edits below and to tell whether the points changed.
        const Connection before = connection;
        if (connection.routed)
            applyToSegments(fields, connection);
        else
            fields.fixed.apply(connection.fixed);
        const Code code = fields.code.wanted.value_or(connection.code);
        // When changeLayer answers true, the record goes back to how it was read and the code is
        // left alone; the change object goes on to finishLayerChange at the end of the write.
        if (fields.layer.changes(connection.layer) && changeLayer(connection, *fields.layer.wanted, code, change)) {
            connection = before;
            return;
        }
        connection.code = code;
        // Flags and teardrops are part of the points, so changing one of them also leads to
        // tidying.
        if (connection.points != before.points)
            tidyRoute(connection);
    });
}

bool write(const ConnectionFields& fields, const Items& items, bool subNetOnly)
{
    setDesignSafeToDump(false);
    // Lifts the mark on every way out, including a failure half way.
    const Finally safeAgain{[] { setDesignSafeToDump(true); }};
    // For a subnet, the start node of the first item says which part of the net is meant; the list
    // must not be empty.
    const auto subNetAt = subNetOnly ? std::optional{getConNodes(items.front().handle).start} : std::nullopt;
    RenameLog log;
    LayerChange change;
    // Stops at the first item that fails; those before it stay written. The net is read afresh per
    // item, since renaming for an earlier one may have changed it.
    const bool written = std::ranges::all_of(items, [&](const ItemRef& item) {
        // An earlier OK that failed half way may have replaced it.
        return !isItemDefined(item.itemClass, item.handle) ||
               (fields.net.apply(getConNet(item.handle), log, subNetAt) && writeConnection(fields, item, change));
    });
    // Runs after a failure too, as earlier items may already have added to the change.
    finishLayerChange(change);
    return written;
}

void fill(Form& form, ConnectionFields& fields, bool withSegments)
{
    form.check(id::fixed, fields.fixed);
    form.code(fields.code, AssignmentKind::Route);
    form.layer(fields.layer, withSegments ? ItemClass::Route : ItemClass::Connection);
    fields.net.bindClass(form);
    form.display(id::startNode, fields.start);
    form.display(id::endNode, fields.end);
    fields.net.bindName(form);
    showControl(form.dialog, id::subNet, getDesignType() != DesignType::Pcb);
    // With connections alone there are no segments to fill these controls.
    if (!withSegments)
        return form.hide({id::startTeardrop, id::endTeardrop, id::necked, id::length});
    form.check(id::necked, fields.necked);
    form.check(id::startTeardrop, fields.startTeardrop.present);
    form.check(id::endTeardrop, fields.endTeardrop.present);
    form.length(fields.length);
}

} // namespace

void showConnections(Window owner, const Items& connections, const Items& routes)
{
    // Connections come first, so when there are any, the first of them supplies the node for a
    // subnet.
    Items items = connections;
    items.insert(items.end(), routes.begin(), routes.end());
    ConnectionFields fields;
    for (const ItemRef& item : items)
        note(fields, recordOf<Connection>(item));

    // A control is enabled if at least one item can take the change; items that cannot are sorted
    // out on writing.
    const auto enable = [&](const Form& form, bool free) {
        form.enable({id::code, id::name, id::subNet, id::netClass, id::startNode, id::endNode, id::necked}, free);
        form.enable({id::layer}, free && fields.layerMayChange);
        form.enable({id::startTeardrop}, free && fields.startTeardrop.possible);
        form.enable({id::endTeardrop}, free && fields.endTeardrop.possible);
    };
    Form form;
    runSheet(owner, form,
             {.templateName = "QUILDEN_CON",
              .title = routes.empty()        ? str::connection
                       : connections.empty() ? str::segment
                                             : str::connectionsAndSegments,
              .items = items,
              .fill = [&](Form&) { fill(form, fields, !routes.empty()); },
              .enable = enable,
              .write = [&] { return write(fields, items, isChecked(form.dialog, id::subNet)); }});
}

} // namespace torvane::quilden
