// The typed commands that work at any time, and what the selection tools borrow.

#include "moving.hpp"
#include "tools.hpp"

#include "display/vistrel/vistrel.hpp"
#include "editing/tolvin/tolvin.hpp"

namespace torvane::fendry {
namespace {

/// Acts on the named symbol or, without a name, on the selection.
template <bool fixed>
bool fixByCommand(EventRecord& event)
{
    // A selection being moved is dropped first, so that nothing becomes fixed while it is on the
    // move.
    if (fixed)
        dropMovingSelection();
    // With a name the selection is left alone, and a name that no symbol has changes nothing.
    if (const auto name = argumentOf<std::string>(event); name.empty())
        tolvin::setSelectionFixed(fixed);
    else if (const auto symbol = tolvin::findNamedSymbol(name))
        fixed ? tolvin::fixItem(*symbol) : tolvin::unfixItem(*symbol);
    return false;
}

bool switchPads(EventRecord&)
{
    // The band is erased under the old pad setting and drawn under the new one. Toggling first
    // would make the erasing pass draw something other than what is on the screen.
    drawBand();
    vistrel::toggleDynamicPads();
    drawBand();
    return false;
}

bool switchOptimising(EventRecord&)
{
    // The toggle gives the new state, which picks the prompt.
    showPrompt(toggleLiveConnections() ? str::optimiseOn : str::optimiseOff);
    return false;
}

} // namespace

void initEditModes()
{
    // quarn reaches the modes through this table of functions, so it has to be filled before quarn
    // starts any of them. The typed commands below are hooked for any window instead.
    quarn::setEditModes({
        .initMoveSelectionTN = initMoveSelectionTN,
        .initStretchTdpTN = initStretchTdpTN,
        .initRotateSelectionTN = initRotateSelectionTN,
        .beginMoveSelection = beginMoveSelection,
        .beginStretchTeardrop = beginStretchTeardrop,
        .beginRotateSelection = beginRotateSelection,
        .cornerPicked = cornerPicked,
        .isSingleTeardropSelected = isSingleTeardropSelected,
        .prepareForSegEdit = prepareForSegEdit,
        .updateSegEditPosition = updateSegEditPosition,
        .addCornerInSegEdit = addCornerInSegEdit,
        .finishSegEdit = finishSegEdit,
        .cancelSegEdit = cancelSegEdit,
        .redrawSegEdit = redrawSegEdit,
        .layerChgSegEdit = layerChgSegEdit,
        .viaChgSegEdit = viaChgSegEdit,
        .mirrorSegEdit = mirrorSegEdit,
        .neckSegEdit = neckSegEdit,
        .unrouteSegEdit = unrouteSegEdit,
    });
    hookEvent(EV_CMD_FIX, Window::any, fixByCommand<true>);
    hookEvent(EV_CMD_UNFIX, Window::any, fixByCommand<false>);
    hookEvent(EV_CMD_PADS, Window::any, switchPads);
    hookEvent(EV_CMD_OPTIMISE, Window::any, switchOptimising);
}

} // namespace torvane::fendry
