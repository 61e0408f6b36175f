// The program, looking at a few square inches of an empty board with a grid of 50 thou.
#pragma once

#include "common/molvan/molvan.hpp"
#include "common/settings/settings.hpp"
#include "display/vistrel/vistrel.hpp"
#include "editing/fendry/fendry.hpp"
#include "support/program/program.hpp"

namespace torvane::test {

/// In thou.
constexpr DsPoint at(int x, int y)
{
    return {x * unitsPerThou, y * unitsPerThou};
}

inline constexpr DsRect scene{1000_thou, 1000_thou, 4000_thou, 3200_thou};

template <class Record>
Record read(ItemClass itemClass, Handle item)
{
    Record record;
    EXPECT_TRUE(getItem(itemClass, item, record));
    return record;
}

template <class Record>
std::vector<DsPoint> pointsOf(const Record& record)
{
    std::vector<DsPoint> points;
    for (const auto& point : record.points)
        points.push_back(positionOf(point));
    return points;
}

inline Connection route(Handle connection)
{
    return read<Connection>(ItemClass::Connection, connection);
}

inline Symbol component(Handle symbol)
{
    return read<Symbol>(ItemClass::Component, symbol);
}

class Editing : public BoardTest {
protected:
    Editing()
    {
        putSegmentMode(SegmentMode::AnyAngle);
        lookAtScene();
    }

    static void lookAtScene()
    {
        putDesignGrid(GridId::Working, {.xStep = 50_thou, .yStep = 50_thou});
        vistrel::zoomToFrame(GUIgetActiveGraphicsWindow(), {scene.xmin, scene.ymin}, {scene.xmax, scene.ymax});
        settle();
    }

    /// Shows what the test has built, as an unmodified design.
    static void ready()
    {
        putDesignStatus({});
        vistrel::redrawPicture();
        settle();
    }

    /// Fails when the window shows anything that a fresh paint would not.
    static void expectCleanPicture()
    {
        const Pixels shown = pictureOf();
        vistrel::redrawPicture();
        settle();
        EXPECT_EQ(shown, pictureOf());
    }

    Handle surfaceComponent(std::string_view name, DsPoint position) const
    {
        const Code land = Board::padCode({.width = 50_thou, .shape = PadShape::Square});
        const Handle known = findSymdefItem("CHIP", std::nullopt);
        return board.component(name,
                               known != none ? known
                                             : board.definition("CHIP", {{at(0, 0), land, PadSide::Top},
                                                                         {at(100, 0), land, PadSide::Top}}),
                               position);
    }
};

/// R1 and R2 with their facing pins joined.
class TwoComponents : public Editing {
protected:
    const Handle r1 = board.component("R1", at(1500, 1500));
    const Handle r2 = board.component("R2", at(3000, 2500));
    const NodeRef from = Board::pin(r1, 1), to = Board::pin(r2, 0);
};

} // namespace torvane::test
