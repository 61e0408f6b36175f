// Zooming, panning, partial paints and interruptions.

#include "picture_test.hpp"

#include "platform/gui/puppet.hpp"

#include <thread>

namespace torvane::test {
namespace {

using Views = PictureTest;

double scale()
{
    // The leading 1.0 makes the division a floating one; a view of 1/8 gives 0.125 and not 0.
    return 1.0 * getDisCurrentView().scaleMul / getDisCurrentView().scaleDiv;
}

/// Does something once, as the next paint starts, and waits long enough for the paint's first poll to see it.
void duringNextPaint(void (*act)())
{
    // The handler below captures nothing, so the routine has to reach it through a static. For the
    // same reason callers pass lambdas without captures, which convert to a plain function
    // pointer.
    static void (*pending)();
    pending = act;
    hookEvent(EV_PICTURE_PAINT_START, Window::any, [](EventRecord&) {
        // Taking the pointer and clearing it in one step makes the routine run once. A later
        // paint, including one that the routine itself causes, finds null and passes straight on.
        if (const auto routine = std::exchange(pending, nullptr)) {
            routine();
            std::this_thread::sleep_for(std::chrono::milliseconds{100});
        }
        return false;
    });
}

/// A circle as the circle tool stores it: two halves from its bottom.
Shape circleFigure(const Board& board, DsPoint centre, Length radius)
{
    // The returned record carries the handle, code and layer of the stored figure; the caller
    // needs them to find its line width, fetch its segments and delete it.
    Shape circle;
    // The small box is a placeholder that yields a valid record; its points are replaced before
    // the figure is stored again.
    getFigureItem(board.figure(board.topSilk, box(0, 0, 10, 10)), circle);
    const DsPoint bottom = centre - Offset{0, radius}, top = centre + Offset{0, radius};
    const auto middle = pointAt<SbPoint>(centre, PointKind::ArcCentre);
    circle.points = {pointAt<SbPoint>(bottom, PointKind::HalfCw), middle, pointAt<SbPoint>(top, PointKind::HalfCw),
                     middle, pointAt<SbPoint>(bottom, PointKind::End)};
    EXPECT_TRUE(putFigureItem(circle));
    return circle;
}

/// Expects the picture to show the edge of a circle, no wider than a line, wherever it passes through the window, and
/// nothing else; a pixel or two either way is rounding. Gives how often the edge crosses a row or column of pixels.
int expectEdgeOfCircle(const Pixels& picture, Rgb blank, DsPoint centre, Length radius, Length lineWidth)
{
    constexpr double slack = 2;
    // The window places the centre, and a point far off it towards the middle of the design gives the scale.
    const Window window = GUIgetActiveGraphicsWindow();
    const Point middle = vistrel::dsuToClient(window, centre);
    // The offset goes left and down for a centre in the right half, and right and up otherwise.
    // Testing x alone serves both axes because the centres used here have equal x and y.
    const Length aside = centre.x < maxCoordinate / 2 ? radius : -radius;
    const Point far = vistrel::dsuToClient(window, centre + Offset{aside, aside});
    // Design units per pixel. The two points are radius * sqrt(2) apart, so with a radius of 1000
    // and 500 pixels between them on both axes this is 1414 / 707 = 2.
    const double perPixel = std::sqrt(2.0) * radius / std::hypot(far.x - middle.x, far.y - middle.y);
    const double rim = radius / perPixel, reach = lineWidth / perPixel / 2 + slack;
    const auto inked = [&](int x, int y) { return picture.at({x, y}) != blank; };

    // Strays are summed and checked once, so a badly wrong picture gives one failure instead of
    // one for every pixel.
    int strays = 0;
    for (int y = 0; y < picture.size.height; ++y)
        for (int x = 0; x < picture.size.width; ++x)
            strays += inked(x, y) && std::abs(std::hypot(x - middle.x, y - middle.y) - rim) > reach;
    EXPECT_EQ(strays, 0) << "pixels off the edge";

    // The edge crosses rows and columns of pixels at points of its own; each has ink near it.
    const auto inkedNear = [&](double x, double y) {
        // Rounds inwards to whole pixels within reach and clamps to the picture: 10.3 with a reach
        // of 5 searches 6 to 15, and 1.5 starts at 0 rather than -3.
        const auto from = [&](double at) { return std::max(0, static_cast<int>(std::ceil(at - reach))); };
        const auto to = [&](double at, int size) {
            return std::min(size - 1, static_cast<int>(std::floor(at + reach)));
        };
        for (int row = from(y); row <= to(y, picture.size.height); ++row)
            for (int column = from(x); column <= to(x, picture.size.width); ++column)
                if (inked(column, row))
                    return true;
        return false;
    };
    int crossings = 0, missed = 0;
    // Both directions are needed: where the edge runs almost level, few rows cross it but the
    // columns do, and where it is steep the reverse holds.
    for (const bool rows : {true, false}) {
        const int lines = rows ? picture.size.height : picture.size.width;
        const int length = rows ? picture.size.width : picture.size.height;
        for (int line = 0; line < lines; ++line) {
            const double apart = line - (rows ? middle.y : middle.x);
            // A line farther from the centre than the radius does not meet the circle. Skipping it
            // also keeps the square root below from getting a negative argument.
            if (std::abs(apart) > rim)
                continue;
            for (const double side : {-1.0, 1.0}) {
                const double along = (rows ? middle.x : middle.y) + side * std::sqrt(rim * rim - apart * apart);
                if (along < 0 || along > length - 1)
                    continue;
                ++crossings;
                missed += !(rows ? inkedNear(along, line) : inkedNear(line, along));
            }
        }
    }
    EXPECT_EQ(missed, 0) << "of " << crossings << " places where the edge crosses a row or column";
    // With no edge in view, nothing can be missed and the check above passes. The count lets a
    // caller insist that the edge was there.
    return crossings;
}

TEST_F(Views, ZoomCommandsKeepTheScaleWithinItsLimitsAndRememberTheLastView)
{
    addSampler();
    // Zooming in doubles the scale, so 40 would become 80 and is held at 64.
    look(at(1200, 900), 40);
    chooseCommand(ID_ZOOM_IN);
    EXPECT_EQ(scale(), 64);
    chooseCommand(ID_ZOOM_IN);
    // The second zoom changed nothing at the limit, and the view to return to is still the one at
    // 40, not the one at 64.
    chooseCommand(ID_PREVIOUS_VIEW);
    EXPECT_EQ(scale(), 40);
    chooseCommand(ID_ZOOM_OUT);
    EXPECT_EQ(scale(), 20);

    chooseCommand(ID_ZOOM_FIT);
    EXPECT_TRUE(contains(GUIgetWorldRect(window()), box(0, 0, 2400, 1800)));
    // The board's 2400 by 1800 has the same 4 to 3 shape as the window, so a bound on the height
    // limits the margin in both directions.
    EXPECT_LT(heightOf(GUIgetWorldRect(window())), 1950_thou);

    const double fitted = scale();
    // The pointer has to be in place before the command, which takes its new centre from it.
    movePointer(at(500, 500));
    chooseCommand(ID_ZOOM_IN_AT);
    EXPECT_NEAR(scale(), 2 * fitted, 0.01);
    EXPECT_LT(distFromPointToPoint(getDisCurrentView().centre, at(500, 500)), 5_thou);
    const Pixels zoomed = pictureOf();
    EXPECT_EQ(freshPicture(), zoomed);

    // A frame without any size falls back to the largest scale instead of dividing by zero. The
    // next frame has width but no height and runs from right to left; its width alone sets the
    // scale.
    vistrel::zoomToFrame(window(), at(0, 0), at(0, 0));
    EXPECT_EQ(scale(), 64);
    vistrel::zoomToFrame(window(), at(1000, 0), at(0, 0));
    EXPECT_NEAR(widthOf(GUIgetWorldRect(window())), 1000_thou, 2_thou);
}

TEST_F(Views, TheViewStaysInsideTheDesignArea)
{
    const DsRect area = getDesignArea();
    // Centred on the origin, the view would reach past the lower left of the area. It is moved,
    // not rescaled, until the corners meet.
    look({}, 2);
    EXPECT_EQ(lowCorner(GUIgetWorldRect(window())), lowCorner(area));
    EXPECT_EQ(scale(), 2);
    const ViewRecord cornered = getDisCurrentView();
    vistrel::panWindow(window(), ScrollRequest::pageBack, 0, true);
    EXPECT_EQ(getDisCurrentView(), cornered);
    // Thumb position 0 is the top of the vertical range, so the view's upper edge meets that of
    // the area.
    vistrel::panWindow(window(), ScrollRequest::thumb, 0, false);
    EXPECT_EQ(GUIgetWorldRect(window()).ymax, area.ymax);

    putDesignArea({0, 0, 100_mm, 100_mm});
    // At 1/8 the window would show more than the small area is wide, so the scale is raised until
    // the width fits, which takes it above 1.
    look({}, 1, 8);
    EXPECT_NEAR(widthOf(GUIgetWorldRect(window())), 100_mm, 0.1_mm);
    EXPECT_GT(scale(), 1);
}

TEST_F(Views, ScrolledAndPartlyRepaintedPicturesEqualFreshOnes)
{
    addSampler();
    putDisHighlight(Highlight::GridDots, {7, true});
    // Divided by 10 in look(), these are scales of 1.3, 7 and 33.3, so positions seldom fall on
    // whole pixels and rounding differences between a scrolled and a fresh picture can show.
    for (const int magnification : {13, 70, 333}) {
        look(at(900, 800), magnification, 10);
        for (const auto& [request, horizontal] : {std::pair{ScrollRequest::lineForward, true},
                                                  {ScrollRequest::pageBack, false},
                                                  {ScrollRequest::lineForward, false},
                                                  {ScrollRequest::pageBack, true}}) {
            const DsRect before = GUIgetWorldRect(window());
            vistrel::panWindow(window(), request, 0, horizontal);
            // A pan that did nothing would make the comparison below pass without testing
            // anything.
            EXPECT_NE(GUIgetWorldRect(window()), before);
            // Has to be read before freshPicture() paints over the scrolled pixels.
            const Pixels scrolled = pictureOf();
            ASSERT_EQ(scrolled, freshPicture()) << magnification << ' ' << request;
        }
        const Pixels whole = pictureOf();
        // Narrow strips cut through items at many places, first as a due paint and then as a
        // direct repair of a wider one. Painting over part of an item must leave the pixels as
        // they were.
        for (int x = 0; x < 2400; x += 101) {
            vistrel::setupPaintRect(box(x, x / 2, x + 15, x / 2 + 700));
            settle();
            vistrel::paintRect(box(x, 200, x + 90, 1120), vistrel::DrawMode::RepairItems);
        }
        EXPECT_EQ(pictureOf(), whole) << magnification;
        chooseCommand(ID_REFRESH);
        EXPECT_EQ(pictureOf(), whole) << magnification;
    }
}

TEST_F(Views, AResizedWindowKeepsWhatStaysInViewAndPaintsOnlyTheNewStrips)
{
    addSampler();
    putDisHighlight(Highlight::GridDots, {7, true});
    for (const int magnification : {13, 70, 333}) {
        resizeGraphicsWindow({960, 720});
        look(at(900, 800), magnification, 10);
        // Grows both ways, then in height alone, then shrinks both ways, each starting from the
        // size before it.
        for (const Size size : {Size{1100, 830}, Size{1100, 900}, Size{700, 500}}) {
            resizeGraphicsWindow(size);
            ASSERT_EQ(pictureOf(), freshPicture()) << magnification << ' ' << size.width;
        }
    }

    // Colours changed without a repaint show only where the window is painted. The new background shows there too,
    // as the frame's redraw comes before its graphics window keeps what stays in view.
    putDisHighlight(Highlight::GridDots, {7, false});
    // The loop above ends at 700 by 500; the points below are chosen for growth from this size.
    resizeGraphicsWindow({960, 720});
    look(at(900, 800), 20, 10);
    const DsRect world = GUIgetWorldRect(window());
    const DsPoint inside = centreOfRect(world);
    // Taken from the view before it grows. New room appears at the right and the bottom, so these
    // points start out of view and come into it with the resize.
    const DsPoint beyond{world.xmax + 50_thou, inside.y};
    const DsPoint below{inside.x, world.ymin - 50_thou};
    const DsPoint blankInside{world.xmax - 100_thou, world.ymin + 100_thou};
    const DsPoint blankBeyond{world.xmax + 100_thou, world.ymin - 100_thou};
    for (const DsPoint point : {inside, beyond, below})
        board.route("A", board.top, {point - Offset{20_thou, 0}, point + Offset{20_thou, 0}});
    // Puts the old colours on the screen before they are changed, so that pixels kept by the
    // resize can be told from newly painted ones.
    freshPicture();
    const Rgb before = colourAt(inside);
    // Saved now because background() looks up the current setting and would give the new colour
    // after the change.
    const Rgb ground = background();
    ASSERT_EQ(colourAt(blankInside), ground);
    putDisCategoryByLayer(ItemClass::Route, board.top, {.colour = 9});
    ASSERT_TRUE(putDisBackgroundColour(4));
    ASSERT_NE(rgbOf(4), ground);
    resizeGraphicsWindow({1100, 830});
    EXPECT_EQ(colourAt(inside), before);
    EXPECT_EQ(colourAt(blankInside), ground);
    EXPECT_EQ(colourAt(beyond), rgbOf(9));
    EXPECT_EQ(colourAt(below), rgbOf(9));
    EXPECT_EQ(colourAt(blankBeyond), rgbOf(4));
    resizeGraphicsWindow({900, 700});
    EXPECT_EQ(colourAt(inside), before) << "A window that only shrinks needs no paint";

    // Where the design area's lower edge holds the view, the picture moves up against the window: all is painted.
    look({inside.x, 0}, 20, 10);
    const DsPoint low = centreOfRect(GUIgetWorldRect(window()));
    board.route("A", board.top, {low - Offset{20_thou, 0}, low + Offset{20_thou, 0}});
    freshPicture();
    putDisCategoryByLayer(ItemClass::Route, board.top, {.colour = 10});
    resizeGraphicsWindow({900, 800});
    EXPECT_EQ(GUIgetWorldRect(window()).ymin, getDesignArea().ymin);
    EXPECT_EQ(colourAt(low), rgbOf(10));
}

TEST_F(Views, AResizedPictureIsTheOneAWholePaintOfItsSizeGives)
{
    addSampler();
    putDisHighlight(Highlight::GridDots, {7, true});
    for (const int magnification : {7, 33, 101, 150, 640})
        for (const Size size : {Size{1103, 831}, Size{1201, 917}, Size{700, 500}}) {
            // Going back to this size first makes every case a single resize from the same start,
            // with no rounding carried over from the last.
            resizeGraphicsWindow({960, 720});
            look(at(900, 800), magnification, 10);
            resizeGraphicsWindow(size);
            const Pixels resized = pictureOf();
            chooseCommand(ID_REFRESH);
            ASSERT_EQ(pictureOf(), resized) << magnification << ' ' << size.width;
        }
}

/// A grow and a shrink, each first with the whole window due and then, the other way, with a part of it.
TEST_F(Views, PaintsThatWereDueBeforeAResizeAreNotLostToIt)
{
    const DisplayEntry first = getDisCategoryByLayer(ItemClass::Route, board.top);
    for (const Size size : {Size{1100, 830}, Size{900, 700}}) {
        // The previous pass left routes in colour 9, which would make the recolouring below
        // invisible.
        putDisCategoryByLayer(ItemClass::Route, board.top, first);
        resizeGraphicsWindow({960, 720});
        look(at(900, 800), 20, 10);
        const DsRect world = GUIgetWorldRect(window());
        const DsPoint recoloured = centreOfRect(world);
        const DsPoint deleted{world.xmin + 200_thou, recoloured.y};
        const Offset along{20_thou, 0};
        board.route("A", board.top, {recoloured - along, recoloured + along});
        const Handle gone = board.route("A", board.top, {deleted - along, deleted + along});
        freshPicture();
        ASSERT_TRUE(inked(deleted));
        ASSERT_NE(colourAt(recoloured), rgbOf(9));

        putDisCategoryByLayer(ItemClass::Route, board.top, {.colour = 9});
        // There is no settle() here on purpose: the paint must still be due when the window
        // changes size. If the resize dropped it, the kept pixels would show the old colour.
        vistrel::redrawPicture();
        resizeGraphicsWindow(size);
        EXPECT_EQ(colourAt(recoloured), rgbOf(9)) << size.width;

        // The bounds have to be read while the route exists. Only its own rectangle is due, so the
        // resize back must carry over a partial paint as well.
        vistrel::setupPaintRect(getItemBounds(ItemClass::Route, gone));
        ASSERT_TRUE(delItem(ItemClass::Route, gone));
        resizeGraphicsWindow({960, 720});
        EXPECT_FALSE(inked(deleted)) << size.width;
    }
}

TEST_F(Views, EscapeStopsAPaintAndARefreshCompletesIt)
{
    for (int row = 0; row < 40; ++row)
        board.text(board.topSilk, at(0, row * 80), "A line of text");
    look(at(300, 1600), 2);
    const Pixels whole = pictureOf();
    const int all = inkedPixels();
    const auto barPicture = [] {
        // The status bar is compared as the bytes of a saved image, since its light has no value
        // to read here.
        puppet::saveImage(puppet::statusBar(), pathOf("bar.png"));
        return readText(pathOf("bar.png"));
    };
    const std::string complete = barPicture();

    // Set up before the paint is requested, as the key must arrive after painting has begun.
    duringNextPaint([] { puppet::pressKey("Esc"); });
    freshPicture();
    // Rounding accepts a share from one eighth up to three eighths of the full ink, as the batches
    // need not hold equal amounts.
    EXPECT_EQ(std::lround(4.0 * inkedPixels() / all), 1) << "One batch of the four";
    // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of two image files.
    EXPECT_TRUE(barPicture() != complete) << "The light turns";
    chooseCommand(ID_REFRESH);
    EXPECT_EQ(pictureOf(), whole);
    EXPECT_TRUE(barPicture() == complete);

    duringNextPaint([] { vistrel::setupPaintRect(box(0, 0, 10, 10)); });
    EXPECT_EQ(freshPicture(), whole) << "A paint that gives way to another loses nothing";

    movePointer(at(300, 1000));
    duringNextPaint([] { puppet::chooseMenuEntry(ID_ZOOM_IN_AT); });
    freshPicture();
    // The view was at 2, so one zoom gives 4; a second would give 8, and a lost one would leave 2.
    EXPECT_EQ(scale(), 4) << "A zoom waits for the paint to stop, and happens once";
    const Pixels zoomed = pictureOf();
    EXPECT_EQ(freshPicture(), zoomed);
}

TEST_F(Views, NothingIsPaintedWhileRepaintingIsSuspended)
{
    look(at(0, 0), 4);
    board.via(at(0, 0));
    {
        const vistrel::RepaintSuspended outer;
        {
            // Ends at once while the outer one is still alive, so suspension has to be counted and
            // not just switched off by the first to go.
            const vistrel::RepaintSuspended inner;
        }
        freshPicture();
        EXPECT_EQ(inkedPixels(), 0);
    }
    // No new redraw is requested: the paint held back during the suspension has to follow by
    // itself once the outer object is gone.
    settle();
    EXPECT_TRUE(inked(at(0, 0)));
}

TEST_F(Views, ExtremeViewsAndShapesArePaintedSoundly)
{
    Shape arc;
    getFigureItem(board.figure(board.topSilk, box(0, 0, 10, 10)), arc);
    arc.closed = false;
    // A half circle of radius 9000 whose top touches at(0, 0). At 60 thou to the side it has
    // dropped only 60 * 60 / 18000 = 0.2 thou, so that point is still on the line, while 15 thou
    // above or below is clear of it.
    arc.points = {pointAt<SbPoint>(at(9000, -9000), PointKind::HalfAcw),
                  pointAt<SbPoint>(at(0, -9000), PointKind::ArcCentre),
                  pointAt<SbPoint>(at(-9000, -9000), PointKind::End)};
    ASSERT_TRUE(putFigureItem(arc));
    look(at(0, 0), 64);
    EXPECT_TRUE(inked(at(0, 0)) && inked(at(60, 0)));
    EXPECT_FALSE(inked(at(0, 15)) || inked(at(0, -15)));

    hatchedCopper(box(-9000, 1000, 20000, 20000), {true, 1, 1, 300, 1, 1, 900});
    board.copper(board.top, box(-9000, -9500, 20000, -9100), {box(0, -9400, 100, -9300)});
    look(at(5000, 5000), 64);
    EXPECT_GT(inkedPixels(), 960 * 720 / 4) << "Thin lines, as close as logical units allow";
    look(at(5000, -9300), 64);
    // The window lies wholly within the solid copper and far to the right of its cutout, so every
    // pixel must be inked.
    EXPECT_EQ(inkedPixels(), 960 * 720);
    look(at(5000, 5000), 1, 8);

    // One pixel is the smallest window to derive a scale or a page from. The commands need only
    // complete; the check comes after the size is restored, when the arc must show again.
    resizeGraphicsWindow({1, 1});
    for (const EventId command : {ID_ZOOM_FIT, ID_ZOOM_IN, ID_ZOOM_OUT, ID_REFRESH})
        chooseCommand(command);
    look(at(0, 0), 64);
    vistrel::panWindow(window(), ScrollRequest::pageForward, 0, true);
    resizeGraphicsWindow({960, 720});
    look(at(0, 0), 64);
    EXPECT_TRUE(inked(at(0, 0)));
}

TEST_F(Views, TheEdgeOfACircleShowsWhereverItIsInViewHoweverWideTheCircle)
{
    // The painter works in steps of this many design units, so a circle on them is drawn just where it lies.
    constexpr Length step = 3064;
    // Integer division drops the remainder, giving the largest multiple of the step that does not
    // exceed the limit.
    const Length corner = maxCoordinate / step * step;
    // Cuts down to a multiple of the step: 10000 becomes 3 * 3064 = 9192. Cutting down keeps a
    // radius from growing past its limit.
    const auto onSteps = [](double length) { return static_cast<Length>(length / step) * step; };
    const auto edgeOf = [](DsPoint centre, Length radius, double angle) {
        return centre + Offset{std::llround(radius * std::cos(angle)), std::llround(radius * std::sin(angle))};
    };
    struct Case {
        DsPoint centre;
        Length radius;
        DsPoint looked; ///< The centre of every view.
        std::vector<std::pair<int, int>> scales;
        Size window{960, 720};
    };
    const DsPoint topRight{corner, corner}, bottomLeft{1000 * step, 1000 * step},
        middle{175'000 * step, 175'000 * step};
    // The first radius and the centre's coordinate together stay within largestLength. The second
    // puts the edge, at 45 degrees, about 46.9 million units short of the top right corner on both
    // axes.
    const Length widest = onSteps(largestLength - corner), across = onSteps((corner - 50'000'000) * std::sqrt(2.0));
    const std::vector<std::pair<int, int>> zooms{{1, 8}, {1, 1}, {64, 1}};
    const Case cases[] = {
        // About the top right corner, as wide as the limit of coordinates lets it be, and from near the bottom left to
        // near the top right. Each is looked at where its edge crosses the design area.
        {topRight, widest, edgeOf(topRight, widest, -3 * pi / 4), zooms},
        {bottomLeft, across, edgeOf(bottomLeft, across, pi / 4), zooms},
        // Wholly in view, in a window large enough to hold it at the smallest scale.
        {middle, 40'000 * step, middle, {{1, 8}}, {1920, 1440}},
    };
    // Must come before the views are set, since look() is held inside the design area and could
    // not reach these places otherwise.
    ASSERT_TRUE(putDesignArea(designRange));
    for (const Case& each : cases) {
        const Shape circle = circleFigure(board, each.centre, each.radius);
        const Length lineWidth = getAssShapeWidth(ItemClass::Figure, circle.code, circle.layer);
        SegmentBuffer record;
        ASSERT_TRUE(getDsItem(refTo(ItemClass::Figure, circle.handle), record));
        resizeGraphicsWindow(each.window);
        for (const auto& [mul, div] : each.scales) {
            SCOPED_TRACE(testing::Message() << "radius " << each.radius << " at " << mul << "/" << div);
            look(each.looked, mul, div);
            // True just for the circle meant to be wholly in view; the others are looked at on
            // their edge.
            if (each.looked == each.centre) {
                ASSERT_TRUE(contains(GUIgetWorldRect(window()), rectAround(each.centre, each.radius)));
            }
            // The edge runs right across each view.
            EXPECT_GT(expectEdgeOfCircle(pictureOf(), background(), each.centre, each.radius, lineWidth),
                      each.window.height);

            // Erased, and drawn as a band while the circle tool follows the pointer.
            vistrel::sbDraw(record, vistrel::DrawMode::EraseItem);
            // The circle is the sole item on the board, so erasing it has to leave a blank window.
            EXPECT_EQ(inkedPixels(), 0);
            vistrel::sbDraw(record, vistrel::DrawMode::RubberBand);
            expectEdgeOfCircle(pictureOf(), background(), each.centre, each.radius, lineWidth);
            vistrel::sbDraw(record, vistrel::DrawMode::RubberBand);
            // Drawing the band a second time in the same place takes it away again, which is how
            // it can follow a pointer without a repaint.
            EXPECT_EQ(inkedPixels(), 0);
        }
        // The next pass counts stray and remaining pixels, so this circle must not be there to add
        // to them.
        delFigureItem(circle.handle);
    }
}

} // namespace
} // namespace torvane::test
