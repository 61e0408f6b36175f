// The tool: draw a boundary, choose a net, and place seeds until the copper is right.

#include "fulvar.hpp"
#include "growth.hpp"
#include "ids.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/molvan/molvan.hpp"
#include "common/tollam/tollam.hpp"
#include "display/vistrel/vistrel.hpp"
#include "editing/fendry/fendry.hpp"
#include "editing/quarn/quarn.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "geometry/vantrel/vantrel.hpp"
#include "platform/gui/gui.hpp"

#include <algorithm>

namespace torvane::fulvar {
namespace {

using namespace vistrel::DrawMode;

// Lets the user draw a boundary, optionally pick a net, and try seeds until a piece of copper is
// kept. The table of rows at the end drives it: an event in a state runs a guard, then an action,
// and moves to the state named in the row. Some functions that do real work stand in the guard
// column, so that their result decides whether the state changes, while finishBoundary and grow
// set the next state themselves. Everything shared between events lives in the single tool record,
// and dropBoundary clears the part of it that belongs to one boundary.
enum State { waiting = 1, drawing = 2, pickingNet = 3, seeding = 4 };

struct Tool {
    // Loaded on the first use and kept for later runs, as the other functions need it to change
    // the state.
    std::optional<Network> network;
    Layer layer = none;
    Code code = none;
    Shape boundary; ///< It has no points while the tool waits.
    NetContext context;
    Obstacles obstacles;
    std::optional<DsRect> seedFrame; ///< As it is on the screen.
} tool;

void showSettings()
{
    sbSetText(StatusField::width, "Width: " + getAssCopName(tool.code));
    sbSetText(StatusField::layer, "Layer: " + getLayerName(tool.layer));
}

void toggleSeedFrame(DeviceContext context = DeviceContext::none)
{
    if (tool.seedFrame)
        vistrel::drawFrame(lowCorner(*tool.seedFrame), highCorner(*tool.seedFrame), context);
}

void showSeedFrame(std::optional<DsRect> frame)
{
    // Drawing a frame again takes it off the screen, so the old one is drawn once more before the
    // new one replaces it. A frame changed without this function would leave its old picture
    // behind.
    toggleSeedFrame();
    tool.seedFrame = frame;
    toggleSeedFrame();
}

void dropBoundary()
{
    showSeedFrame(std::nullopt);
    // This also runs when nothing is being drawn, on start and on stop, where there is no edit to
    // cancel. The area to repaint must be taken before the boundary is cleared below.
    if (!tool.boundary.points.empty()) {
        fendry::cancelSegEdit();
        vistrel::setupPaintRect(getBounds(tool.boundary));
    }
    tool.boundary = {};
    tool.obstacles = {};
    tolvin::showNetName(none);
}

bool abandon(EventRecord&)
{
    dropBoundary();
    quarn::setGridding(true);
    sendEvent(EV_SHOW_PROMPT, str::firstCorner);
    return true;
}

bool startBoundary(EventRecord& event)
{
    Shape& boundary = tool.boundary = newRecord<Shape>(ItemClass::CopperShape);
    boundary.ownerClass = ItemClass::Copper;
    boundary.closed = true;
    boundary.layer = tool.layer;
    boundary.code = tool.code;
    // Both points start at the pointer; the second closes the shape.
    boundary.points = {pointAt<SbPoint>(event.pointer, PointKind::Slanted, ShapePointFlag::Marked),
                       pointAt<SbPoint>(event.pointer, PointKind::End)};
    boundary.bounds = getBounds(boundary);
    fendry::prepareForSegEdit(boundary, event.pointer);
    sendEvent(EV_SHOW_PROMPT, str::nextCorner);
    return true;
}

bool followPointer(EventRecord& event)
{
    fendry::updateSegEditPosition(event.pointer);
    return true;
}

bool addCorner(EventRecord& event)
{
    fendry::addCornerInSegEdit(event.pointer);
    return true;
}

bool isBoundaryValid(EventRecord&)
{
    constexpr std::size_t pointsOfTriangle = 4;
    // The check works on a tidied copy, so that a boundary found wanting can be drawn further just
    // as it was. A triangle counts 4 points because the closing point repeats the first.
    Shape tidy = *fendry::getSegEditSegBuff();
    tidyShape(tidy);
    return tidy.points.size() >= pointsOfTriangle && validShape(tidy);
}

void beginSeeding(const NetContext& context)
{
    const CursorScope hourglass;
    tool.context = context;
    // Gathered once for each boundary and net, since seeds that are tried and refused leave the
    // design unchanged and can use the same obstacles.
    tool.obstacles = collectObstacles(tool.boundary, context);
    tolvin::showNetName(context.net);
    sendEvent(EV_SHOW_PROMPT, str::placeSeed);
}

bool finishBoundary(EventRecord& event)
{
    fendry::finishSegEdit(event.pointer);
    vistrel::sbDraw(tool.boundary, DrawItem);
    quarn::setGridding(false); // A pad to pick, or a gap to seed, need not lie on the grid.
    const bool joins = dlgMessageYesNo(str::caption, str::joinQuestion, HelpTopic::joining);
    if (joins)
        sendEvent(EV_SHOW_PROMPT, str::pickNet);
    else
        beginSeeding({});
    // The answer decides the next state, so the row says stay and the state is set here.
    setNetworkState(*tool.network, joins ? pickingNet : seeding);
    return true;
}

bool pickNet(EventRecord& event)
{
    // Everything is switched off first, so that what can be picked does not depend on earlier
    // settings. The groups and item classes that can lead to a net are then switched on one by
    // one.
    setPickEnabled(PickGroup::Everything, false);
    for (const PickGroup group :
         {PickGroup::Unused104, PickGroup::SubItems, PickGroup::Unused103, PickGroup::Interiors})
        setPickEnabled(group, true);
    setPickEnabled(ItemClass::Pin, true, PickMode::InSymbols);
    setPickEnabled(ItemClass::SymbolDetail, true, PickMode::InSymbols);
    setPickEnabled(ItemClass::Via, true);
    setPickEnabled(ItemClass::Route, true);
    setPickEnabled(ItemClass::Copper, true, PickMode::Interior);
    // The pick is limited to the layer of the copper and opened to all layers again straight
    // afterwards, also when nothing was hit.
    setLayerToPick(tool.layer);
    const auto picked = pickAtPoint(event.pointer);
    setLayerToPick(PseudoLayer::All);
    if (picked)
        beginSeeding(contextOf(*picked));
    // As a guard, a miss returns false and the tool goes on waiting for a pick.
    return picked.has_value();
}

bool moveSeedFrame(EventRecord& event)
{
    const Clearances gaps = clearancesFor(tool.layer, tool.code);
    // With a largest gap of 15 and a half width of 5 the size is 25, and half of it, 12, goes to
    // rectAround. The frame is a guide for the eye; isSeedFree decides whether a seed is accepted.
    const Length size = std::max({gaps.route, gaps.pad, gaps.copper, gaps.via, gaps.board}) + 2 * gaps.halfWidth;
    showSeedFrame(rectAround(event.pointer, size / 2));
    return true;
}

bool isSeedFree(EventRecord& event)
{
    return isValidSeed(event.pointer, tool.boundary, tool.obstacles);
}

Shape growOnScreen(DsPoint seed)
{
    const CursorScope hourglass;
    // The band and the hourglass both end when this function returns, so they are gone before grow
    // draws the result and asks about it.
    const Finally hide{fendry::hideBand};
    return growCopper(seed, tool.boundary, tool.obstacles,
                      [](const Shape& stage) { fendry::showBand({stage}, RubberBand); });
}

bool grow(EventRecord& event)
{
    showSeedFrame(std::nullopt);
    Shape copper = growOnScreen(event.pointer);
    vistrel::sbDraw(copper, DrawItem);
    const bool keep = dlgMessageYesNo(str::caption, str::keepQuestion, HelpTopic::keeping);
    vistrel::setupPaintRect(copper.bounds);
    tolvin::showNetName(none);
    // Boundary, net and obstacles are left as they are, so the next click tries another seed.
    if (!keep)
        return true;
    if (!addGrownCopper(copper, tool.context.net))
        reportLastError();
    // Kept copper would be missing from the gathered obstacles, so the tool starts afresh with a
    // new boundary, also after an error was reported.
    setNetworkState(*tool.network, waiting);
    return abandon(event);
}

bool redrawBand(EventRecord& event)
{
    fendry::redrawSegEdit(argumentOf<DeviceContext>(event));
    return true;
}

bool redrawBoundary(EventRecord& event)
{
    if (const auto context = argumentOf<DeviceContext>(event); context != DeviceContext::none) {
        vistrel::sbDrawDC(tool.boundary, DrawItem, context);
        // The frame is redrawn in the context being painted, which keeps the screen in step with
        // seedFrame for the next toggle.
        toggleSeedFrame(context);
    }
    return true;
}

bool typedWidth(EventRecord& event)
{
    const auto name = argumentOf<std::string>(event);
    // An empty name brings back the default, and an unknown one leaves the current code in place.
    // The rows accept this, like typedLayer, just while waiting, so layer and code cannot drift
    // from those copied into a boundary being drawn.
    const Code code = name.empty() ? getDefaultCode(ItemClass::CopperShape) : findAssName(AssignmentKind::Copper, name);
    tool.code = code != none ? code : tool.code;
    showSettings();
    return true;
}

bool typedLayer(EventRecord& event)
{
    const auto name = argumentOf<std::string>(event);
    const Layer layer = name.empty() ? getDefaultLayer(ItemClass::CopperShape) : findLayerName(name);
    tool.layer = layer != none ? layer : tool.layer;
    showSettings();
    return true;
}

// clang-format off
constexpr Row rows[] = {
    // from      event               guard            action          to
    {waiting,    EV_POINTER_PRESS,   startBoundary,   nullptr,        drawing},
    {waiting,    EV_CANCEL,          nullptr,         quarn::endTool, stay},
    {waiting,    EV_CMD_WIDTH,       nullptr,         typedWidth,     stay},
    {waiting,    EV_CMD_LAYER,       nullptr,         typedLayer,     stay},
    {drawing,    EV_POINTER_MOVE,    nullptr,         followPointer,  stay},
    {drawing,    EV_POINTER_PRESS,   nullptr,         addCorner,      stay},
    {drawing,    EV_POINTER_FINISH,  isBoundaryValid, finishBoundary, stay},
    {drawing,    EV_CANCEL,          nullptr,         abandon,        waiting},
    {drawing,    EV_PICTURE_PAINTED, nullptr,         redrawBand,     stay},
    {pickingNet, EV_POINTER_PRESS,   pickNet,         nullptr,        seeding},
    {pickingNet, EV_CANCEL,          nullptr,         abandon,        waiting},
    {pickingNet, EV_PICTURE_PAINTED, nullptr,         redrawBoundary, stay},
    {seeding,    EV_POINTER_MOVE,    nullptr,         moveSeedFrame,  stay},
    {seeding,    EV_POINTER_PRESS,   isSeedFree,      grow,           stay},
    {seeding,    EV_CANCEL,          nullptr,         abandon,        waiting},
    {seeding,    EV_PICTURE_PAINTED, nullptr,         redrawBoundary, stay},
};
// clang-format on

void start()
{
    // The tool has no button of its own: the button of the tool that it ends comes up.
    sendEvent(EV_TOOL_RELEASED);
    setHelpContext(HelpTopic::tool);
    tool.layer = getDefaultLayer(ItemClass::CopperShape);
    tool.code = getDefaultCode(ItemClass::CopperShape);
    // Without a default layer or copper code there is nothing to draw with, so the tool asks to be
    // finished before showing its settings or prompt.
    if (tool.layer == none || tool.code == none)
        return postEvent(EV_TOOL_FINISHED);
    showSettings();
    EventRecord scratch;
    // The event is not looked at, so an empty record will do. The call sets up the waiting state:
    // nothing drawn, gridding on and the first prompt shown.
    abandon(scratch);
}

void stop()
{
    // The tool can be stopped in the middle of a boundary, so the edit and the seed frame are
    // removed here too.
    dropBoundary();
    sbSetText(StatusField::width);
    sbSetText(StatusField::layer);
    quarn::setGridding(false);
    sendEvent(EV_SHOW_PROMPT);
    resetHelpContext();
}

void declare(Network network)
{
    onEvent(network, rows);
    onStartNetwork(network, start);
    onStopNetwork(network, stop);
}

} // namespace

bool maximiseCopper(EventRecord&)
{
    if (!tool.network)
        tool.network = quarn::loadTool(GUIgetActiveGraphicsWindow(), declare, "Fulvar");
    startTN(*tool.network);
    return true;
}

} // namespace torvane::fulvar
