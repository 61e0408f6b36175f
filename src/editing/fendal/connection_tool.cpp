// Drawing connections: as a straight band on a board, and corner by corner in a schematic.

#include "connection_ends.hpp"

#include "common/help/help.hpp"
#include "editing/tolvin/tolvin.hpp"

namespace torvane::fendal {
namespace {

namespace ConInfo = tolvin::ConInfo;

// Runs two event networks over one shared record, `tool`: the modeless one goes back to waiting
// after each connection, while the single one begins drawing on entry and ends after one finish or
// cancel. Every start goes through buildConnectionBuffer, which replaces the record; pointer moves
// go through follow; a finish goes through commitAt. On a board the record holds a straight band
// of two points, while in a schematic the segment edit of fendry works out the corners. The end
// node must be set before commitAt runs, by checkEndPick or finishFree.
struct ConnectionTool {
    Network modeless;
    Network single;
    DsPoint singleStart;

    // Set once on each entry, from the design class. Where it is true no segment edit is ever
    // prepared, so each call to the segment edit has to be guarded by it or by a hasCorners row.
    bool straight = false;
    Connection connection; ///< After a commit, the one that was added.
    // Carried from one connection to the next, until enter puts the default back.
    Code width = none;
    EndPicks picks;
    std::string chosenNetName;
    // True from buildConnectionBuffer to endDrawing.
    bool drawing = false;
    // True only after a commit whose finish was not a loose end.
    bool canContinue = false;
} tool;

// A kind without an item, so the loose end itself is made at the commit.
constexpr NodeRef newDangler{none, none, ItemClass::Dangler};

// Returns one of the two names, or nothing when the dialog ends without being accepted.
std::optional<std::string> chooseNetName(const std::string& first, const std::string& second)
{
    // An ampersand in a caption would be taken for a mnemonic.
    const auto caption = [](const std::string& name) {
        // A&B becomes A&&B, which the control shows as A&B.
        std::string doubled;
        for (const char character : name)
            doubled.append(character == '&' ? 2 : 1, character);
        return doubled;
    };
    std::optional<std::string> chosen;
    const auto show = [&](Dialog dialog) {
        setText(dialog, control::firstNet, caption(first));
        setText(dialog, control::secondNet, caption(second));
        setChecked(dialog, control::firstNet, true);
    };
    const auto accept = [&](Dialog dialog) {
        // Takes the names as they came in, not the captions, so doubled ampersands cannot get into
        // a net name.
        chosen = isChecked(dialog, control::firstNet) ? first : second;
        endDialog(dialog, true);
    };
    const HelpScope help{HelpTopic::netName};
    if (!runDialog("CHOOSE_NET_NAME", GUIgetMainWindow(), {.opened = show, .accepted = accept}))
        reportLastError();
    return chosen;
}

// Moves only the loose end; the start stays where buildConnectionBuffer put it.
void follow(DsPoint pointer)
{
    if (!tool.straight)
        return fendry::updateSegEditPosition(pointer);
    setPosition(tool.connection.points.back(), pointer);
    fendry::showBand({tool.connection}, DrawMode::XorMarked);
}

// The node is taken by value because continueFromFinish passes the end of the very record that is
// replaced here.
bool buildConnectionBuffer(NodeRef start, Handle net, DsPoint pointer)
{
    const DsPoint from = nodePosition(start, tool.picks.start, pointer);
    Connection& connection = tool.connection = newRecord<Connection>(ItemClass::Connection);
    connection.net = net;
    connection.code = tool.width;
    connection.layer = tool.straight ? PseudoLayer::None : getCurrentSheet();
    connection.routed = !tool.straight;
    connection.marked = true;
    // The end equals the start until a finish is accepted, so isSameNode in checkEndPick has a
    // valid start to compare with.
    connection.start = connection.end = start;
    // Both points lie at the start, so the band has no length until the pointer moves.
    connection.points = {pointAt<RoutePoint>(from, PointKind::Slanted, RoutePointFlag::Marked),
                         pointAt<RoutePoint>(from, PointKind::End)};
    // Has to come before follow, which in a schematic already hands a position to the segment
    // edit.
    if (!tool.straight)
        fendry::prepareForSegEdit(connection, from);
    follow(from);

    tool.drawing = true;
    tool.canContinue = false;
    // Otherwise a name chosen for an earlier connection would be put on the net of this one.
    tool.chosenNetName.clear();
    tolvin::showConInfo(connection, ConInfo::StartNode | ConInfo::NetName);
    postPrompt(str::finishConnection);
    return true;
}

bool beginAtPick(const ItemRef& pick, DsPoint pointer)
{
    // Stored first, since buildConnectionBuffer reads it to find the position of the node.
    tool.picks.start = pick;
    return buildConnectionBuffer(nodeFromPick(pick), netOfPick(pick), pointer);
}

// Does the whole start within the check, so its row needs no action.
bool checkStartPick(EventRecord& event)
{
    // Cleared even when the press hits nothing, so that a later finish event cannot continue from
    // an older connection.
    tool.canContinue = false;
    tolvin::showConInfo(tool.connection, ConInfo::Clear);
    if (const auto pick = pickConnectionEnd(event.pointer); pick && canEndAt(*pick, event.pointer))
        return beginAtPick(*pick, event.pointer);
    postPrompt(str::noStart);
    return false;
}

// Keeps corners and free ends out of board designs, where the connection is one straight piece.
bool hasCorners(EventRecord&)
{
    return !tool.straight;
}

// With no net at the start, agreeOnNet accepts the net of any finish without a question.
bool beginFree(EventRecord& event)
{
    return buildConnectionBuffer(newDangler, none, snapPointToGrid(event.pointer));
}

// The handle is looked up again because the connection may have been deleted since it was
// committed.
bool canContinue(EventRecord&)
{
    return tool.canContinue && isItemDefined(ItemClass::Connection, tool.connection.handle);
}

// Chains connections: the finish of the last one becomes the start of the next, on the net that
// the stored connection has now.
bool continueFromFinish(EventRecord& event)
{
    return buildConnectionBuffer(tool.connection.end, getConNet(tool.connection.handle), event.pointer);
}

bool followPointer(EventRecord& event)
{
    follow(event.pointer);
    return true;
}

bool addCorner(EventRecord& event)
{
    fendry::addCornerInSegEdit(snapPointToGrid(event.pointer));
    return true;
}

/// When two named nets would be joined, the user chooses the name or declines.
bool agreeOnNet(Handle first, Handle second)
{
    // Asks only when both nets exist, differ and have names. A named net meeting an unnamed one
    // passes without a dialog.
    if (first == second || first == none || second == none || !isNetNamed(first) || !isNetNamed(second))
        return true;
    const auto chosen = chooseNetName(getNetName(first), getNetName(second));
    tool.chosenNetName = chosen.value_or("");
    return chosen.has_value();
}

bool checkEndPick(EventRecord& event)
{
    const auto pick = pickConnectionEnd(event.pointer);
    if (!pick) {
        postPrompt(str::noFinish);
        return false;
    }
    const NodeRef node = nodeFromPick(*pick);
    // The net question comes last, so the user is asked only about an end that is otherwise
    // acceptable.
    if (!canEndAt(*pick, event.pointer) || isSameNode(tool.connection.start, node) ||
        !agreeOnNet(tool.connection.net, netOfPick(*pick)))
        return false;
    // Written only once every check has passed, so a refused press leaves the end of the drawing
    // as it was.
    tool.picks.finish = *pick;
    tool.connection.end = node;
    tolvin::showConInfo(tool.connection, ConInfo::Clear | ConInfo::StartNode | ConInfo::EndNode | ConInfo::NetName);
    return true;
}

/// Takes the connection off the pointer.
void endDrawing()
{
    // The flag is cleared as it is read, so leaving the tool after a finish does not cancel the
    // segment edit a second time.
    if (std::exchange(tool.drawing, false) && !tool.straight)
        fendry::cancelSegEdit();
    fendry::hideBand();
}

// Returns false when the connection was not added; the drawing is over in either case.
bool commitAt(DsPoint pointer)
{
    Connection& connection = tool.connection;
    const DsPoint to = nodePosition(connection.end, tool.picks.finish, pointer);
    // Must precede endDrawing, which cancels the segment edit.
    if (!tool.straight)
        fendry::finishSegEdit(to);
    endDrawing();
    // With a single point left, back() would be the start itself, and the next step would move it
    // to the finish.
    if (connection.points.size() < 2)
        connection.points.push_back(pointAt<RoutePoint>(to, PointKind::End));
    setPosition(connection.points.back(), to);
    connection.marked = false;
    connection.points.front().flags &= ~RoutePointFlag::Marked;

    // Kept aside because commitConnection rewrites the record to the connection as stored, whose
    // end may differ from the one drawn.
    const NodeRef finish = connection.end;
    if (!commitConnection(connection, tool.picks))
        return false;
    // Joining the nets keeps whichever name the database keeps, so the name that the user chose is put on afterwards.
    if (!tool.chosenNetName.empty() && !putNetName(connection.net, tool.chosenNetName))
        reportLastError();
    tool.canContinue = finish.kind != ItemClass::Dangler;
    return true;
}

// Returns true even when the commit failed, so the tool goes back to waiting and the user can
// start anew.
bool finish(EventRecord& event)
{
    commitAt(event.pointer);
    postPrompt(str::startConnection);
    return true;
}

bool finishFree(EventRecord& event)
{
    tool.connection.end = newDangler;
    // The snapped point is written back into the event, because finish commits at the event's
    // pointer.
    event.pointer = snapPointToGrid(event.pointer);
    return finish(event);
}

bool finishSingle(EventRecord& event)
{
    commitAt(event.pointer);
    quarn::setPointerPickMask();
    return true;
}

// Nothing has been added to the design before the commit, so taking the band away is enough.
bool abandon(EventRecord&)
{
    endDrawing();
    postPrompt(str::startConnection);
    return true;
}

// An empty argument asks for the default width. A code of none, or the one already in use, changes
// nothing.
bool setConnectionWidth(EventRecord& event)
{
    const auto name = argumentOf<std::string>(event);
    const Code code = name.empty() ? getDefaultCode(ItemClass::Connection) : findAssName(AssignmentKind::Route, name);
    if (code == none || code == tool.width)
        return true;
    tool.width = tool.connection.code = code;
    // Passes the last position again, so the change does not have to wait for a pointer move.
    if (tool.drawing)
        follow(positionOf(tool.connection.points.back()));
    tolvin::showConWidth(code);
    return true;
}

void enter()
{
    tool.straight = isDesignClassPcb();
    tool.canContinue = false;
    tool.width = getDefaultCode(ItemClass::Connection);
    tolvin::showConWidth(tool.width);
    tolvin::showConInfo(tool.connection, ConInfo::Clear);
    setHelpContext(HelpTopic::connection);
}

void enterSingle()
{
    // Comes first because buildConnectionBuffer depends on the `straight` and `width` that enter
    // sets.
    enter();
    beginAtPick(getLastPickedItem().value_or(ItemRef{}), tool.singleStart);
}

// Also reached in the middle of a drawing, hence endDrawing.
void leave()
{
    endDrawing();
    tolvin::showConInfo(tool.connection, ConInfo::Clear);
    tolvin::showConWidth(none);
    leaveTool();
}

enum State { waiting = 1, drawing = 2 };

// clang-format off
constexpr Row modelessRows[] = {
    {waiting, EV_POINTER_PRESS,   checkStartPick, nullptr,             drawing},
    {waiting, EV_POINTER_SEGMENT, hasCorners,     beginFree,           drawing},
    {waiting, EV_POINTER_FINISH,  canContinue,    continueFromFinish,  drawing},
    {waiting, EV_CANCEL,          nullptr,        quarn::endTool,      stay},
    {waiting, EV_CMD_WIDTH,       nullptr,        setConnectionWidth,  stay},
    {drawing, EV_POINTER_TOGGLE,  hasCorners,     addCorner,           stay},
    {drawing, EV_POINTER_MOVE,    nullptr,        followPointer,       stay},
    {drawing, EV_POINTER_SEGMENT, hasCorners,     finishFree,          waiting},
    {drawing, EV_POINTER_PRESS,   checkEndPick,   finish,              waiting},
    {drawing, EV_CANCEL,          nullptr,        abandon,             waiting},
    {drawing, EV_PICTURE_PAINTED, nullptr,        fendry::restoreBand, stay},
    {drawing, EV_CMD_WIDTH,       nullptr,        setConnectionWidth,  stay},
};

// There is no waiting row, as enterSingle has already begun the drawing. Cancel needs no action,
// because leave takes the band away.
constexpr Row singleRows[] = {
    {drawing, EV_POINTER_MOVE,    nullptr,        followPointer,       stay},
    {drawing, EV_POINTER_PRESS,   checkEndPick,   finishSingle,        endRun},
    {drawing, EV_CANCEL,          nullptr,        nullptr,             endRun},
    {drawing, EV_PICTURE_PAINTED, nullptr,        fendry::restoreBand, stay},
    {drawing, EV_CMD_WIDTH,       nullptr,        setConnectionWidth,  stay},
};
// clang-format on

} // namespace

void initAddConnectionTN(Window window)
{
    tool.modeless = quarn::loadTool(window, declareTool<modelessRows, enter, leave>, "AddConnMode");
    tool.single = quarn::loadTool(window, declareTool<singleRows, enterSingle, leave>, "AddSingleConn");
}

bool addConnectionMode(EventRecord&)
{
    startTN(tool.modeless);
    postPrompt(str::startConnection);
    return true;
}

bool singleAddConnection(EventRecord& event)
{
    // Set before the run, since enterSingle reads it on entry.
    tool.singleStart = event.pointer;
    runModalTN(tool.single);
    return true;
}

} // namespace torvane::fendal
