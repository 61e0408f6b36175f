// Connections, the nets that are runs of them, and their routes.
#include "store.hpp"

#include <algorithm>

namespace torvane::keldds {
namespace {

namespace Con {
// `pins` holds both pin numbers, a byte each. `route` is an offset that means something only with
// the route array named in `flags`.
enum : int { net, from, to, pins, route, flags, words };
// Rounded down to whole connections, so none is split between two arrays.
constexpr int perArray = arrayWords / words;
constexpr Field routeArray{0, 4}, code{4, 3};
} // namespace Con

namespace Tree {
enum : int { first, count, name, words };
}

namespace Rou {
// The head is the first point's stroke with the number of inner points in its high byte, and a
// second word. The end point is not stored.
constexpr int headWords = 2;
constexpr int pointWords = 3;
constexpr Field layer{0, 4}, kind{4, 3}, necked{7}, layerPair{8, 4}, viaCode{12, 3};
/// By kind; the last has no meaning of its own.
constexpr Stroke strokes[] = {Stroke::unrouted,          Stroke::slanted,          Stroke::centre,
                              Stroke::clockwiseArc,      Stroke::anticlockwiseArc, Stroke::clockwiseHalf,
                              Stroke::anticlockwiseHalf, Stroke::slanted};
} // namespace Rou

int arrayOfConnection(int index)
{
    // Connections are numbered through all the arrays, which works because each array is filled
    // before the next is used.
    return Array::firstConnections + index / Con::perArray;
}

int offsetOfConnection(int index)
{
    return index % Con::perArray * Con::words;
}

Record conRecord(int index)
{
    require(index >= 0 && arrayOfConnection(index) <= Array::lastConnections);
    return arrayOf(arrayOfConnection(index)).part(offsetOfConnection(index), Con::words);
}

int netToJoin(const ConItem& added)
{
    // Only the net of the last connection can be joined, as a net is an unbroken run of
    // connections. The walk goes back through that run looking for an end shared with the new
    // connection, and stops at the first connection of another net.
    const int last = getNumberCons() - 1;
    const int net = last < 0 ? none : getConItem(last).net;
    for (int index = last; index >= 0; --index) {
        const ConItem earlier = getConItem(index);
        if (earlier.net != net)
            break;
        for (const ConEnd end : {earlier.from, earlier.to})
            if (end == added.from || end == added.to)
                return net;
    }
    return none;
}

int startNet(int firstConnection)
{
    Words record;
    // The count starts at 0 because `addConItemToDS` raises it once the connection is stored. The
    // net has no name yet.
    pack(record, {firstConnection, 0, none});
    const int net = appendFixed(Array::nets, record);
    getGeneralParameters().netCount = static_cast<std::uint16_t>(getNumberTrees());
    return net;
}

int strokeBits(const RouPoint& point)
{
    // A stroke ordered below `slanted` is packed as `slanted`. The table has `slanted` twice and
    // the search takes the first, so kind 1 is written and never 7.
    const auto kind = std::ranges::find(Rou::strokes, std::max(point.stroke, Stroke::slanted)) - Rou::strokes;
    return Rou::layer.holding(point.layer) | Rou::kind.holding(kind) | Rou::necked.holding(point.necked);
}

RouPoint unpackStroke(int word)
{
    return {
        .layer = Rou::layer.of(word), .stroke = Rou::strokes[Rou::kind.of(word)], .necked = Rou::necked.of(word) != 0};
}

} // namespace

int getNumberCons()
{
    int count = 0;
    for (int array = Array::firstConnections; array <= Array::lastConnections; ++array)
        count += getUsedLength(array) / Con::words;
    return count;
}

int addConItemToDS(const ConItem& connection)
{
    const int index = getNumberCons();
    // Checked before a net is chosen, so that full arrays do not leave behind a net without
    // connections.
    if (arrayOfConnection(index) > Array::lastConnections)
        return none;
    int net = netToJoin(connection);
    if (net == none)
        net = startNet(index);
    if (net == none)
        return none;
    // The words must follow the order in `Con`. A new connection has no route, which `none`
    // records.
    pack(getArray(arrayOfConnection(index)),
         {net, connection.from.component, connection.to.component,
          lowByte.holding(connection.from.pin) | highByte.holding(connection.to.pin), none,
          Con::code.holding(connection.code)});
    // Raised only after the connection is stored, so the count keeps to the length of the net's
    // run.
    ++getArray(Array::nets).at(net * Tree::words + Tree::count);
    return index;
}

ConItem getConItem(int index)
{
    const Record record = conRecord(index);
    return {{record[Con::from], lowByte.of(record[Con::pins])},
            {record[Con::to], highByte.of(record[Con::pins])},
            Con::code.of(record[Con::flags]),
            record[Con::net]};
}

int findConItem(ConEnd a, ConEnd b)
{
    // Ordering both pairs of ends makes the direction irrelevant: a connection from a to b is also
    // found as b to a.
    for (int index = 0; index < getNumberCons(); ++index)
        if (const ConItem each = getConItem(index); std::minmax(each.from, each.to) == std::minmax(a, b))
            return index;
    return none;
}

int getNumberTrees()
{
    return getUsedLength(Array::nets) / Tree::words;
}

TreeItem getTreeItem(int net)
{
    const Record record = arrayOf(Array::nets).part(net * Tree::words, Tree::words);
    // A net without a first connection reads as an empty item.
    if (record.reference(Tree::first) == none)
        return {};
    const int name = record.reference(Tree::name);
    return {record[Tree::first], record[Tree::count],
            name == none ? "" : arrayOf(Array::signalNames).recordAt(name, nameLength).text(1)};
}

bool setTreeName(int net, std::string_view name)
{
    Words record{0};
    packText(record, name);
    setWord(record, 0, record.size());
    // A record too long for the length field is refused before it is stored, and the net then
    // keeps the name it had.
    const int offset = std::ssize(record) > nameLength.mask() ? none : append(Array::signalNames, record);
    if (offset != none)
        setWord(getArray(Array::nets), net * Tree::words + Tree::name, offset);
    return offset != none;
}

bool addRouItemToDS(int connection, std::span<const RouPoint> points)
{
    if (points.size() < 2 || points.size() - 2 > mostInnerPoints)
        return false;
    // The first and last points are the connection's ends, so their positions are not packed. Of
    // the last point nothing is kept; of the first, its stroke.
    const auto inner = points.subspan(1, points.size() - 2);
    Words list;
    pack(list, {strokeBits(points[0]) | highByte.holding(inner.size()), 1});
    for (const RouPoint& point : inner)
        pack(list, {strokeBits(point) | Rou::layerPair.holding(point.layerPair) | Rou::viaCode.holding(point.viaCode),
                    point.at.x, point.at.y});

    // Keeps the connection's code, which shares the word, while the route array is replaced.
    const int otherFlags = conRecord(connection)[Con::flags] & ~Con::routeArray.mask();
    for (int array = Array::firstRoutes; array <= Array::lastRoutes; ++array) {
        // Takes the first route array that accepts the list. If none does, the connection is
        // untouched and keeps any earlier route.
        const int offset = append(array, list);
        if (offset == none)
            continue;
        Words& words = getArray(arrayOfConnection(connection));
        // The offset and the array number have to change together, as either alone would point
        // into the wrong route.
        setWord(words, offsetOfConnection(connection) + Con::route, offset);
        setWord(words, offsetOfConnection(connection) + Con::flags,
                otherFlags | Con::routeArray.holding(array - Array::firstRoutes));
        return true;
    }
    return false;
}

std::vector<RouPoint> getRouItem(int connection)
{
    const Record record = conRecord(connection);
    const int offset = record.reference(Con::route);
    if (offset == none)
        return {};
    const Record routes = arrayOf(Array::firstRoutes + Con::routeArray.of(record[Con::flags]));
    // The first point comes back without a position and the end point is left out, so a route
    // added with four points returns three. The caller supplies the positions of the ends.
    std::vector points{unpackStroke(routes[offset])};
    for (int n = 0; n < highByte.of(routes[offset]); ++n) {
        // Inner points follow the two head words, three words each: the second starts at offset +
        // 2 + 3.
        const Record words = routes.part(offset + Rou::headWords + n * Rou::pointWords, Rou::pointWords);
        RouPoint& point = points.emplace_back(unpackStroke(words[0]));
        point.at = words.point(1);
        point.viaCode = Rou::viaCode.of(words[0]);
        point.layerPair = Rou::layerPair.of(words[0]);
    }
    return points;
}

} // namespace torvane::keldds
