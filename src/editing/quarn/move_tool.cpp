// The move tool: it moves the selection once or, without one, each item that is clicked or named.

#include "common/help/help.hpp"
#include "common/molvan/molvan.hpp"
#include "common/tollam/questions.hpp"
#include "tools.hpp"

namespace torvane::quarn {
namespace {

struct MoveTool {
    Network network;
    bool hadSelection = false; ///< When the tool started.
    bool foundByName = false;  ///< So the end of a move may lead to the next match.
    DsPoint reference;
} tool;

// The reference point of each kind of record

std::optional<DsPoint> referencePoint(const Shape& shape)
{
    for (const SbPoint& point : shape.points)
        if (hasFlag(point.flags, ShapePointFlag::Selected) && kindOf(point) != PointKind::End &&
            kindOf(point) != PointKind::ArcCentre)
            return positionOf(point);
    return {};
}

std::optional<DsPoint> referencePoint(const Connection& connection)
{
    for (const RoutePoint& point : connection.points) {
        const bool selected =
            (hasFlag(point.flags, RoutePointFlag::Selected) && kindOf(point) != PointKind::ArcCentre) ||
            (point.teardropIn != 0 && point.teardropInSelected) ||
            (point.teardropOut != 0 && point.teardropOutSelected);
        if (selected || !connection.routed)
            return positionOf(point);
    }
    return {};
}

template <class Record>
std::optional<DsPoint> referencePoint(const Record& record)
{
    if constexpr (requires { record.position; })
        return record.position;
    else
        return {};
}

// Moving what is clicked

/// Selects a picked item; false when it is fixed.
bool selectForMove(ItemRef pick, bool widenSegment)
{
    const bool widened = widenSegment && refinePickToSegment(pick);
    const bool whole = widenPick(pick) || widened;
    if (isDsItemFixed(pick))
        return false;
    pick.state = true;
    setItemSelection(pick, whole);
    return true;
}

bool moveAtPointer(DsPoint pointer, bool widenSegment)
{
    const std::optional<ItemRef> pick = pickItem(pointer);
    if (!pick) {
        sendEvent(EV_SHOW_PROMPT, str::movePrompt);
        return true;
    }
    discardCurrentSelection();
    const bool taken =
        (!widenSegment && editModes().cornerPicked(*pick, pointer)) || selectForMove(*pick, widenSegment);
    sendEvent(EV_SELECTION_CHANGED);
    if (taken)
        beginDrag(pointer);
    else
        sendEvent(EV_SHOW_PROMPT, str::itemFixed);
    return true;
}

bool movePick(EventRecord& event)
{
    return moveAtPointer(event.pointer, false);
}

bool movePickSegment(EventRecord& event)
{
    return moveAtPointer(event.pointer, true);
}

// Moving what is named

bool ask(StringId question)
{
    return dlgMessageYesNo(str::moveCaption, question, HelpTopic::move);
}

/// The match or, if the user agrees, a later one that can be moved.
std::optional<ItemRef> findMovableMatch(std::optional<NamedSymbol> match)
{
    for (; match; match = findNextNamedSymbol()) {
        const ItemRef& symbol = match->ref;
        if (const std::string name = getSymbolNameText(symbol.itemClass, symbol.handle); !name.empty())
            sbSetText(StatusField::compName, name);
        const bool fixed = isDsItemFixed(symbol);
        if (!fixed && !(match->byWildcard && isSymbolGrouped(symbol.itemClass, symbol.handle)))
            return symbol;
        if (!match->byWildcard)
            sendEvent(EV_SHOW_PROMPT, str::itemFixed);
        if (!match->byWildcard || !ask(fixed ? str::skipFixedMatch : str::skipGroupedMatch))
            break;
    }
    return {};
}

void moveMatch(const std::optional<NamedSymbol>& match)
{
    std::optional<ItemRef> symbol = findMovableMatch(match);
    tool.foundByName = symbol.has_value();
    if (!symbol)
        return sbSetText(StatusField::compName);
    const DsPoint origin = getItemOrigin(*symbol).value_or(DsPoint{});
    dsItemGrouped(*symbol);
    discardCurrentSelection();
    setItemSelection(*symbol, false);
    sendEvent(EV_SELECTION_CHANGED);
    sendEvent(EV_BEGIN_MOVE, origin);
}

bool moveByTypedName(EventRecord& event)
{
    moveMatch(findNextNamedSymbol(argumentOf<std::string>(event)));
    return true;
}

bool afterMove(bool askFirst)
{
    if (tool.hadSelection) {
        postEvent(EV_TOOL_FINISHED);
        return true;
    }
    if (tool.foundByName) {
        const std::optional<NamedSymbol> next = findNextNamedSymbol();
        moveMatch(next && askFirst && !ask(str::moveNextMatch) ? std::nullopt : next);
    }
    // Said here and not as the move is handed over, since the next match's move begins from this event. A move by
    // name that finds no further match leaves the field that the move emptied, so the tool waits again then too.
    if (!tool.foundByName)
        promptAgain(tool.network, str::movePrompt);
    return true;
}

bool moveFinished(EventRecord&)
{
    return afterMove(false);
}

bool moveFinishedAsk(EventRecord&)
{
    return afterMove(true);
}

// clang-format off
constexpr Row rows[] = {
    // from event                      guard    action                                      to
    {ready, EV_POINTER_PRESS,          nullptr, movePick,                                   stay},
    {ready, EV_POINTER_SEGMENT,        nullptr, movePickSegment,                            stay},
    {ready, EV_CANCEL,                 nullptr, endTool,                                    stay},
    {ready, EV_BEGIN_MOVE,             nullptr, handOver<&EditModes::beginMoveSelection>,   stay},
    {ready, EV_BEGIN_STRETCH_TEARDROP, nullptr, handOver<&EditModes::beginStretchTeardrop>, stay},
    {ready, EV_CMD_SELECT,             nullptr, moveByTypedName,                            stay},
    {ready, EV_MOVE_PLACED,            nullptr, moveFinished,                               stay},
    {ready, EV_MOVE_CANCELLED,         nullptr, moveFinishedAsk,                            stay},
};
// clang-format on

void declareMoveMode(Network network)
{
    onEvent(network, rows);
    onStartNetwork(network, [] {
        tool.foundByName = false;
        tool.hadSelection = isAnythingSelected();
        if (!tool.hadSelection)
            postEvent(EV_SHOW_PROMPT, str::movePrompt);
        setHelpContext(HelpTopic::move);
    });
    onStopNetwork(network, [] {
        sbSetText(StatusField::compName);
        resetHelpContext();
    });
}

} // namespace

std::optional<DsPoint> getMoveReferencePoint()
{
    std::optional<DsPoint> point;
    const auto takeFirst = [&](const ItemRef& ref) {
        if (SegmentBuffer record; getDsItem(ref, record))
            point = std::visit([](const auto& held) { return referencePoint(held); }, record);
        return false;
    };
    enumSelection(takeFirst, EnumFlag::Attributes | EnumFlag::OwnedPieces);
    return point;
}

void initMoveModeSelectionTN(Window window)
{
    tool.network = loadTool(window, declareMoveMode, "MoveModeSelection");
}

bool moveMode(EventRecord&)
{
    startTN(tool.network);
    setPointerPickMask();
    if (tool.hadSelection) {
        tool.reference = getMoveReferencePoint().value_or(tool.reference);
        beginDrag(tool.reference);
    }
    return true;
}

} // namespace torvane::quarn
