// What all the add tools share.

#include "tools.hpp"

#include "common/help/help.hpp"
#include "common/tollam/tollam.hpp"

namespace torvane::fendal {
namespace {

// Holds the helpers that the add tools lean on: error texts, prompts, picking, selection and
// dialog handling. Codes set with setLastError become messages through this table once
// initInteractiveAdd has registered the handler. Tools signal that they are over by posting
// EV_TOOL_FINISHED, and leaveTool undoes the display settings made while they ran.
constexpr ErrorRow addToolErrorTable[] = {
    {AddError::cannotAdd, str::cannotAdd},
    {AddError::noText, str::noText},
    {AddError::originNameExists, str::originNameExists},
    {AddError::originNameInUse, str::originNameInUse},
    {AddError::attributeExists, str::attributeExists},
    {AddError::componentExists, str::componentExists},
    {AddError::testPointExists, str::testPointExists},
    {AddError::endsRefused, str::endsRefused},
    {AddError::badPinCount, str::badPinCount},
    {AddError::pinBeyondLimit, str::pinBeyondLimit},
};

std::string addToolErrorHandler(ErrorCode code)
{
    return scanErrorTable(addToolErrorTable, code);
}

} // namespace

void initInteractiveAdd()
{
    registerErrorHandler(addToolModule, addToolErrorHandler);
    quarn::setConnectionStarter(singleAddConnection);
}

void postPrompt(StringId prompt)
{
    postEvent(EV_SHOW_PROMPT, prompt);
}

void leaveTool()
{
    fendry::hideBand();
    // Sent, since a posted blank would wipe out the prompt of the tool that starts next.
    sendEvent(EV_SHOW_PROMPT, str::blank);
    quarn::setGridding(false);
    quarn::showCursorRelCoords(false);
    resetHelpContext();
}

// The caller must have set the last error, since that is what gets reported.
void refuseToStart()
{
    reportLastError();
    postPrompt(str::blank);
    postEvent(EV_TOOL_FINISHED);
}

void stopOtherTools()
{
    EventRecord event{.window = GUIgetMainWindow()};
    quarn::pointerMode(event);
}

// Relative coordinates stay on until leaveTool switches them off.
void measureFrom(DsPoint origin)
{
    quarn::showCursorRelCoords(true);
    quarn::resetRelCoordOrigin(origin);
}

// Everything goes off first, so just the listed groups can be picked; an empty list leaves nothing
// pickable.
void resetPicking(std::initializer_list<PickGroup> groups)
{
    setPickEnabled(PickGroup::Everything, false);
    for (const PickGroup group : groups)
        setPickEnabled(group, true);
}

void drawStored(const ItemRef& ref, Flags mode)
{
    // An item that cannot be read is silently not drawn.
    if (SegmentBuffer record; getDsItem(ref, record))
        vistrel::sbDraw(record, mode);
}

// Adds to the selection without clearing it, so callers that want the item alone discard the old
// selection first. A reference with a sub-item, such as an attribute, is not selected as a whole.
void selectNewItem(const ItemRef& ref)
{
    setItemSelection(ref, ref.sub1 == ItemClass::None);
    drawStored(ref, DrawMode::DrawSelected);
}

bool runToolDialog(std::string_view templateName, HelpContext help, const DialogHandler& handler)
{
    const HelpScope scope{help};
    // No result means the dialog could not be run, which is reported; 0 means it was cancelled.
    // Both post EV_TOOL_FINISHED, whereas after a true result the caller carries the tool on.
    const std::optional<int> result = runDialog(templateName, GUIgetMainWindow(), handler);
    if (!result)
        reportLastError();
    if (result.value_or(false))
        return true;
    postEvent(EV_TOOL_FINISHED);
    return false;
}

bool getTypedPosition(Dialog dialog, std::optional<DsPoint>& position)
{
    DsPoint typed;
    if (!getDlgCoord(dialog, control::x, typed.x, FieldRule::allowEmpty) ||
        !getDlgCoord(dialog, control::y, typed.y, FieldRule::allowEmpty))
        return false;
    // A position needs both fields: x = 100 with y empty gives none, yet still returns true. False
    // means a field was refused, and position is then untouched.
    position = typed.x != noValue && typed.y != noValue ? std::optional{typed} : std::nullopt;
    return true;
}

void confirmAdded(Dialog dialog, StringId title, StringId message, HelpContext help)
{
    dlgMessageOK(title, message, help);
    // The dialog stays open, with the x field ready for the next position.
    selectField(dialog, control::x);
}

} // namespace torvane::fendal
