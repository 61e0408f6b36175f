// Lays the reference board out. Positions are in thou from the middle of a component's cell.

#include "reference_board.hpp"

#include "platform/mollet/mollet.hpp"

#include <cmath>

namespace torvane::test {
namespace {

// The distance in thou between the middles of neighbouring cells, both across and up.
constexpr int cellSize = 460;
constexpr int margin = 1000;
// Rows 0 to 6 carry signals. Row 7, the last of the eight, is left to the power pins.
constexpr int signalRows = 7;
// The signal in this row changes to the bottom layer and back, and the one in `arcRow` turns its
// corner with an arc.
constexpr int viaRow = 3;
constexpr int arcRow = 5;
/// Pins 0 to 7 are the right column and 8 to 15 the left; the top pin of each is for power.
constexpr int leftColumn = 8;
constexpr int vccPin = 7;
constexpr int gndPin = 15;
/// A pour covers a square of this many cells, and starts at every twelfth cell.
constexpr int pourCells = 6;
// Pours are 6 cells wide, so 6 cells stay free between one and the next.
constexpr int pourPitch = 12;

// Heights go from -175 for row 0 to 175 for row 7, even about the middle of the cell.
constexpr int rowHeight(int row)
{
    return -175 + 50 * row;
}

// Cells are numbered along the rows, from the bottom left. `columns` must not be 0, as the methods
// divide by it, and `pin` works only after `placeComponents` has filled `symbols`.
struct Layout {
    Board board;
    int count;
    int columns;
    Code track;
    Code viaPad;
    std::vector<Handle> symbols;

    DsPoint at(int cell, int x, int y) const
    {
        // With 63 columns, cell 64 is in column 1 of row 1, so its middle is at (1460, 1460) thou.
        return {(margin + cell % columns * cellSize + x) * unitsPerThou,
                (margin + cell / columns * cellSize + y) * unitsPerThou};
    }
    DsRect rect(int cell, int x1, int y1, int x2, int y2) const
    {
        const DsPoint low = at(cell, x1, y1), high = at(cell, x2, y2);
        return {low.x, low.y, high.x, high.y};
    }
    NodeRef pin(int cell, int index) const { return {symbols[cell], index, ItemClass::Component}; }
    // The second test matters when the last row is not full: its last cell has room to the right
    // but no component there.
    bool hasRightNeighbour(int cell) const { return cell % columns + 1 < columns && cell + 1 < count; }
    int pours() const { return count / 200; }
    int firstCellOfPour(int pour) const
    {
        // With 63 columns, 5 pours fit across. Pour 7 is then the third in the second row of
        // pours, and starts at row 13, column 25, which is cell 844. A board with any pour has 200
        // components or more, hence at least 14 columns, so `across` is never 0.
        const int across = columns / pourPitch;
        return (pour / across * pourPitch + 1) * columns + pour % across * pourPitch + 1;
    }
    std::vector<int> cellsOfPour(int pour) const
    {
        std::vector<int> cells;
        for (int i = 0; i < pourCells * pourCells; ++i)
            cells.push_back(firstCellOfPour(pour) + i / pourCells * columns + i % pourCells);
        return cells;
    }
};

Handle definePackage(const Board& board, std::string_view reference, const PadCode& pad, PadSide side)
{
    std::vector<PinPlan> pins;
    const Code code = Board::padCode(pad);
    for (int i = 0; i < 2 * leftColumn; ++i) {
        // The left column sits 20 thou higher than the right one. The tracks of `routeSignal`
        // climb by the same 20 between neighbours, so both must change together.
        const bool left = i >= leftColumn;
        pins.push_back(
            {{left ? -80_thou : 80_thou, (rowHeight(i % leftColumn) + (left ? 20 : 0)) * unitsPerThou}, code, side});
    }
    return board.definition(reference, pins, DsRect{-40_thou, -190_thou, 40_thou, 170_thou});
}

/// Every third component is through-hole, except over the pours.
void placeComponents(Layout& layout)
{
    const Handle surface =
        definePackage(layout.board, "SM16",
                      {.width = 24_thou, .shape = PadShape::Rectangle, .firstLength = 13_thou, .secondLength = 13_thou},
                      PadSide::Top);
    const Handle through = definePackage(layout.board, "TH16", {.width = 34_thou, .drill = 18_thou}, PadSide::Through);
    // The pours lie on the bottom layer, which through-hole pins would reach, so the cells over
    // them are marked before any component is chosen.
    std::vector<bool> overPour(layout.count);
    for (int pour = 0; pour < layout.pours(); ++pour)
        for (const int cell : layout.cellsOfPour(pour))
            overPour[cell] = true;
    for (int cell = 0; cell < layout.count; ++cell) {
        const bool drilled = cell % 3 == 0 && !overPour[cell];
        // Symbols are added in cell order, since `Layout::pin` looks them up by cell.
        layout.symbols.push_back(layout.board.component(tsprintfNT("U%d", cell + 1), drilled ? through : surface,
                                                        layout.at(cell, 0, 0),
                                                        {.part = drilled ? "LOGIC-TH" : "LOGIC-SM"}));
    }
}

void routeSignal(const Layout& layout, int cell, int row, const std::string& net)
{
    const Board& board = layout.board;
    const NodeRef from = layout.pin(cell, row), to = layout.pin(cell + 1, leftColumn + row);
    const int y = rowHeight(row);
    // The step from one pin's height to the other's, at 45 degrees in the gap between the two
    // components.
    const std::vector jog{layout.at(cell, 220, y), layout.at(cell, 240, y + 20)};
    if (row == viaRow) {
        const NodeRef down = board.via(layout.at(cell, 190, y), layout.viaPad);
        const NodeRef up = board.via(layout.at(cell, 270, y + 20), layout.viaPad);
        // Only the first piece names the net. The others have an empty name and belong to it
        // through the vias they share.
        board.route(net, board.top, from, down, {}, layout.track);
        board.route({}, board.bottom, down, up, jog, layout.track);
        board.route({}, board.top, up, to, {}, layout.track);
    } else if (row == arcRow) {
        // A quarter circle of radius 20 takes the place of the slanted step, with the same start
        // and end.
        board.routeAlong(net, board.top, from, to,
                         {pointAt<RoutePoint>(getPositionOfNode(from)), pointAt<RoutePoint>(jog[0], PointKind::ArcAcw),
                          pointAt<RoutePoint>(layout.at(cell, 220, y + 20), PointKind::ArcCentre),
                          pointAt<RoutePoint>(jog[1]), pointAt<RoutePoint>(getPositionOfNode(to), PointKind::End)},
                         layout.track);
    } else {
        board.route(net, board.top, from, to, jog, layout.track);
    }
}

void wireSignals(const Layout& layout, Wiring wiring)
{
    // Cells without a right neighbour start no signals. Net S1_2 leaves cell 0 in row 2.
    for (int cell = 0; cell < layout.count; ++cell)
        for (int row = 0; row < signalRows && layout.hasRightNeighbour(cell); ++row) {
            const std::string net = tsprintfNT("S%d_%d", cell + 1, row);
            if (wiring == Wiring::routed)
                routeSignal(layout, cell, row, net);
            else
                layout.board.connect(net, layout.pin(cell, row), layout.pin(cell + 1, leftColumn + row));
        }
}

/// Each supply runs along every row on an inner layer, and up the first column. Gives the ground vias.
std::vector<NodeRef> routePower(const Layout& layout)
{
    const Board& board = layout.board;
    const Layer gndLayer = board.copperLayers[1], vccLayer = board.copperLayers[2];
    std::vector<NodeRef> gnd, vcc;
    for (int cell = 0; cell < layout.count; ++cell) {
        // Each via is level with its power pin, at heights 195 and 175, so the two short tracks at
        // the end of the loop run straight.
        gnd.push_back(board.via(layout.at(cell, -150, 195), layout.viaPad));
        vcc.push_back(board.via(layout.at(cell, 150, 175), layout.viaPad));
        // The vias to the left and below have lower cell numbers, so they exist already. Cell 0
        // has neither and starts both supplies.
        if (cell % layout.columns != 0) {
            const int left = cell - 1;
            // The track rises 25 thou from the via at 45 degrees, runs at height 220 and comes
            // down to the next via. VCC does the same at height 230 on its own layer.
            board.route({}, gndLayer, gnd[left], gnd[cell], {layout.at(left, -125, 220), layout.at(left, 285, 220)},
                        layout.track);
            board.route({}, vccLayer, vcc[left], vcc[cell], {layout.at(left, 205, 230), layout.at(left, 555, 230)},
                        layout.track);
        } else if (cell > 0) {
            const int below = cell - layout.columns;
            board.route({}, gndLayer, gnd[below], gnd[cell], {layout.at(below, -200, 245), layout.at(below, -200, 605)},
                        layout.track);
            board.route({}, vccLayer, vcc[below], vcc[cell], {}, layout.track);
        }
        board.route("GND", board.top, gnd[cell], layout.pin(cell, gndPin), {}, layout.track);
        board.route("VCC", board.top, vcc[cell], layout.pin(cell, vccPin), {}, layout.track);
    }
    return gnd;
}

void connectPower(const Layout& layout)
{
    // A chain in cell order, which also joins the end of each row to the start of the next.
    for (int cell = 1; cell < layout.count; ++cell) {
        layout.board.connect("GND", layout.pin(cell - 1, gndPin), layout.pin(cell, gndPin));
        layout.board.connect("VCC", layout.pin(cell - 1, vccPin), layout.pin(cell, vccPin));
    }
}

/// Ground on the bottom layer, cut away around the other nets' vias.
void addPours(const Layout& layout, const std::vector<NodeRef>& gndVias)
{
    const Board& board = layout.board;
    for (int pour = 0; pour < layout.pours(); ++pour) {
        std::vector<DsRect> cutouts;
        for (const int cell : layout.cellsOfPour(pour)) {
            // The first cut-out reaches 30 thou beyond the centres of both signal vias, and the
            // second as far around the VCC via. Their pads have a radius of 12, which leaves 18
            // against a spacing of 8.
            cutouts.push_back(layout.rect(cell, 160, rowHeight(viaRow) - 30, 300, rowHeight(viaRow) + 50));
            cutouts.push_back(layout.rect(cell, 120, 145, 180, 205));
        }
        const int first = layout.firstCellOfPour(pour);
        const int reach = (pourCells - 1) * cellSize;
        const Handle copper =
            board.copper(board.bottom, layout.rect(first, -160, -200, reach + 320, reach + 220), cutouts);
        // This track joins the pour to GND: it starts at the ground via of the pour's first cell
        // and ends inside the copper.
        board.route({}, board.bottom, gndVias[first], Board::terminal(copper, layout.at(first, -120, 195)), {},
                    layout.track);
    }
}

void plantErrors(const Layout& layout)
{
    for (int error = 0; error < plantedErrors(layout.count); ++error) {
        // With 4000 components the last place is 24 * 157 + 5 = 3773. A cell without a right
        // neighbour has no signal to be close to, so the one before it is taken.
        const int place = error * 157 + 5;
        const int cell = layout.hasRightNeighbour(place) ? place : place - 1;
        // The stray runs 12 thou below the signal of row 0. Both are 8 wide, so 4 thou are left
        // between them where 8 are required. It has a net of its own.
        layout.board.route(tsprintfNT("STRAY%d", error + 1), layout.board.top,
                           {layout.at(cell, 130, rowHeight(0) - 12), layout.at(cell, 190, rowHeight(0) - 12)},
                           layout.track);
    }
}

} // namespace

Board buildReferenceBoard(int components, Wiring wiring)
{
    // The square root is rounded down, so 4000 components stand in 63 columns, and the rows,
    // rounded up, are 64.
    Layout layout{.board = Board{4}, .count = components, .columns = static_cast<int>(std::sqrt(components))};
    layout.track = Board::routeCode(8_thou);
    layout.viaPad = Board::viaCode({.width = 24_thou, .drill = 12_thou});
    Board::setSpacings(8_thou);
    putDesignArea({0, 0, 60000_thou, 60000_thou});

    const int rows = (components + layout.columns - 1) / layout.columns;
    layout.board.outline(layout.rect(0, -260, -240, layout.columns * cellSize - 200, rows * cellSize - 160));
    placeComponents(layout);
    wireSignals(layout, wiring);
    if (wiring == Wiring::routed) {
        // The argument is worked out first, so all power tracks and vias are there before the
        // pours.
        addPours(layout, routePower(layout));
        plantErrors(layout);
    } else {
        connectPower(layout);
    }
    return layout.board;
}

} // namespace torvane::test
