// Measures the design's connections, and shows the figures.

#include "ids.hpp"
#include "recon.hpp"

#include "database/stromel/stromel.hpp"
#include "geometry/geometry/lines.hpp"
#include "geometry/mavrel/mavrel.hpp"
#include "geometry/vantrel/vantrel.hpp"
#include "platform/catalogue/catalogue.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::recon {
namespace {

// Sums the straight end-to-end distances of connections, net by net: a total for all of them, and
// a sum for those with both ends on the board, which is split into three shares. connectionLength
// formats the five sums and shows them; nothing in the design is changed.
bool isViaOrJunction(const NodeRef& node)
{
    return node.kind == ItemClass::Via || node.kind == ItemClass::Junction;
}

double& shareOf(ConnectionLengths& lengths, const Connection& connection)
{
    // Tested first, so a route that ends on a via counts as routed and no connection falls into
    // two shares.
    if (connection.routed)
        return lengths.routed;
    return isViaOrJunction(connection.start) || isViaOrJunction(connection.end) ? lengths.viaOrJunction : lengths.other;
}

} // namespace

ConnectionLengths getDesignConnectionLength(bool markedOnly)
{
    const std::optional<Shape> board = getAreaOrBoardShape(none);
    ConnectionLengths lengths;
    Connection connection;
    for (const Handle net : each(nextNetItem)) {
        if (markedOnly && !hasNetMark(net))
            continue;
        for (const Handle handle : each(nextNetConnection, net)) {
            getConItem(handle, connection);
            const DsPoint from = positionOf(connection.points.front());
            const DsPoint to = positionOf(connection.points.back());
            const double length = realDistance(from, to);
            lengths.total += length;
            // Without a board shape only the total grows. A connection with just one end on the
            // board counts in the total alone: a length of 100 inside and one of 50 across the
            // edge give a total of 150 and insideBoard 100.
            if (board && pointInShape(from, *board) && pointInShape(to, *board)) {
                lengths.insideBoard += length;
                shareOf(lengths, connection) += length;
            }
        }
    }
    return lengths;
}

std::string lengthToUserUnitString(double length)
{
    const Technology technology = getDesignTechnology();
    return dsuToUnitString(length, technology.units, technology.precision);
}

bool connectionLength(EventRecord&)
{
    const ConnectionLengths lengths = getDesignConnectionLength(false);
    const auto shown = [](double length) {
        return lengthToUserUnitString(length) + ' ' + getUnitsShortString(getDesignTechnology().units);
    };
    // The order of the figures must match the placeholders of str::lengthFigures.
    messageBox(GUIgetMainWindow(),
               formatString(str::lengthFigures, shown(lengths.total), shown(lengths.insideBoard), shown(lengths.other),
                            shown(lengths.routed), shown(lengths.viaOrJunction)),
               loadString(str::lengthCaption), MessageIcon::information);
    return true;
}

} // namespace torvane::recon
