// The query tool, which has the properties of what is clicked or named shown.

#include "common/help/help.hpp"
#include "platform/gui/application.hpp"
#include "tools.hpp"

namespace torvane::quarn {
namespace {

Network queryNetwork;

bool queryPick(EventRecord& event)
{
    std::optional<ItemRef> pick = pickItem(event.pointer);
    if (!pick)
        return false;
    // Called for its effect on the reference, which it may change to stand for the group; the
    // answer is not needed. The selection itself is left alone.
    dsItemGrouped(*pick);
    sendEvent(EV_QUERY_PICKED_ITEM, *pick);
    return true;
}

// Asks for the whole selection, not for one pick. The guard beside it in `rows` decides first
// whether the command's text selects anything to show.
bool querySelection(EventRecord&)
{
    // Named, so that it lasts until the routine returns; an unnamed object would end before the
    // event is sent.
    const CursorScope hourglass;
    sendEvent(EV_QUERY_SELECTION);
    return true;
}

// clang-format off
constexpr Row rows[] = {
    // from event               guard                    action          to
    {ready, EV_POINTER_PRESS,   nullptr,                 queryPick,      stay},
    {ready, EV_CANCEL,          nullptr,                 endTool,        stay},
    {ready, EV_POINTER_TOGGLE,  nullptr,                 queryPick,      stay},
    {ready, EV_POINTER_SEGMENT, nullptr,                 queryPick,      stay},
    {ready, EV_CMD_SELECT,      isSelectSymbolByCommand, querySelection, stay},
};
// clang-format on

void declareQueryMode(Network network)
{
    onEvent(network, rows);
    onStartNetwork(network, [] { enterTool(str::queryPrompt, HelpTopic::query); });
    onStopNetwork(network, resetHelpContext);
}

bool isAttributeName(ItemClass subItem)
{
    return getUdaSequenceNumber(subItem) != none;
}

} // namespace

void initQueryModeSelectionTN(Window window)
{
    queryNetwork = loadTool(window, declareQueryMode, "QueryMode");
}

bool queryMode(EventRecord&)
{
    startTN(queryNetwork);
    setPointerPickMask();
    return true;
}

// With nothing selected the tool may start and wait for a click. Otherwise the selection must be
// alike enough to be shown together.
bool isQueryAllowed(const SelectionOverview& selection)
{
    if (selection.itemCount == 0)
        return true;
    if (!selection.sameSubItem) {
        const ClassFamily family = classOfArray(selection.itemClass);
        // Differing sub-items do not matter for symbols or pins, provided that all are of one
        // class.
        if (selection.sameClass && (family == ClassFamily::Symbol || family == ClassFamily::Pin))
            return true;
        // The walk ends at the first reference that fails, so each selected part of the single
        // item has to be an attribute name.
        return selection.singleItem &&
               enumSelection([](const ItemRef& ref) { return isAttributeName(ref.sub1); }, EnumFlag::AsSelected);
    }
    // With a common sub-item, one of three is enough: a common class, an attribute name as that
    // sub-item, or connection classes throughout. Mixed classes can therefore still pass by either
    // of the last two.
    return selection.sameClass || isAttributeName(selection.subItem) ||
           enumSelection([](const ItemRef& ref) { return isConnectionClass(ref.itemClass); }, EnumFlag::AsSelected);
}

} // namespace torvane::quarn
