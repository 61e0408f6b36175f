// Picking the owner of a new attribute, and placing it or a text.

#include "texts.hpp"

#include "placement.hpp"

#include "common/help/help.hpp"

namespace torvane::fendal {
namespace {

// Takes a text or attribute from its record to an item in the design. A plain text goes straight
// to placement, while an attribute first runs a modal tool in which the user picks its owner. The
// pending attribute waits in `owner`, which the tool's handlers and placeOwnedAttribute share, so
// one is handled at a time. Once an owner is picked, the attribute is added at its typed position,
// or an event starts its placement on the pointer. initSelOwnerTN must have loaded the tool before
// an attribute gets here.
struct OwnerPick {
    Network network;
    NewTextRecord attribute;
} owner;

constexpr std::pair<ItemClass, StringId> ownerPromptTable[] = {
    {ItemClass::Area, str::pickArea},
    {ItemClass::Block, str::pickBlock},
    {ItemClass::BlockTerminal, str::pickBlockTerminal},
    {ItemClass::Board, str::pickBoard},
    {ItemClass::Bus, str::pickBus},
    {ItemClass::Connection, str::pickConnection},
    {ItemClass::Copper, str::pickCopper},
    {ItemClass::DocSymbol, str::pickDocSymbol},
    {ItemClass::Figure, str::pickFigure},
    {ItemClass::Route, str::pickRoute},
    {ItemClass::Component, str::pickSymbol},
    {ItemClass::TestPoint, str::pickTestPoint},
};

// A component is called a symbol outside PCB designs, so that case is decided before the table. A
// class without a row gets a blank prompt.
StringId ownerPrompt(ItemClass ownerClass)
{
    if (ownerClass == ItemClass::Component && isDesignClassPcb())
        return str::pickComponent;
    for (const auto& [itemClass, prompt] : ownerPromptTable)
        if (itemClass == ownerClass)
            return prompt;
    return str::blank;
}

// A failed addition is reported, but both events are posted all the same, so whoever waits for
// them goes on.
void placeText(const Text& text, EventId followUp)
{
    postEvent(EV_DIMENSION_TEXT_PLACED);
    if (!addNewTextItem(text))
        reportLastError();
    if (followUp != 0)
        postEvent(followUp);
}

void cancelNewTextItem(EventId followUp, Abandoned how)
{
    postEvent(EV_DIMENSION_TEXT_CANCELLED);
    // The follow-up is posted only when the user gave up; any other way of abandoning the item
    // posts just the cancelled event.
    if (followUp != 0 && how == Abandoned::ByUser)
        postEvent(followUp);
}

bool runTextPlacement(const NewTextRecord& record)
{
    const bool plain = isPlainText(record.text.itemClass);
    // Copied out so that the callbacks, which capture by value, do not depend on the record
    // outliving this call.
    const EventId followUp = record.followUp;
    return runPlacement({.item = record.text,
                         .prompt = plain ? str::placeText : str::placeAttribute,
                         .help = plain ? HelpTopic::text : HelpTopic::attribute,
                         .relativeTo = record.relativeTo,
                         .place = [=](SegmentBuffer& item) { placeText(std::get<Text>(item), followUp); },
                         .cancel = [=](Abandoned how) { cancelNewTextItem(followUp, how); }});
}

bool pickOwner(EventRecord& event)
{
    Text& attribute = owner.attribute.text;
    // The lambda limits the hourglass to the pick itself; it is gone before any error is reported.
    const auto pick = [&] {
        const CursorScope hourglass;
        return pickAtPoint(event.pointer);
    }();
    if (!pick)
        return false;
    // An owner may have each attribute name only once. If it already has A and B, a new B is
    // refused, and the owner stays unset.
    for (const ItemClass name : each(nextExtraAttrib, attribute.ownerClass, pick->handle))
        if (name == attribute.itemClass) {
            reportError(AddError::attributeExists);
            return false;
        }
    attribute.owner = pick->handle;
    return true;
}

bool acceptOwner(EventRecord&)
{
    if (owner.attribute.positionTyped)
        placeText(owner.attribute.text, owner.attribute.followUp);
    else
        postEvent(EV_SELECT_ATTRIBUTE_OWNER);
    return true;
}

bool cancelOwner(EventRecord&)
{
    cancelNewTextItem(owner.attribute.followUp, Abandoned::ByUser);
    return true;
}

bool placeOwnedAttribute(EventRecord&)
{
    return runTextPlacement(owner.attribute);
}

void enter()
{
    setHelpContext(HelpTopic::attribute);
}

/// The user picks the item that is to own the new attribute, which is then placed; true when it has an owner.
bool selectAttributeOwner(const NewTextRecord& record)
{
    owner.attribute = record;
    // Cleared because the result below is judged by it: only a successful pickOwner sets it, and a
    // cancel leaves it at none.
    owner.attribute.text.owner = none;
    postPrompt(ownerPrompt(record.text.ownerClass));
    resetPicking({PickGroup::SubItems});
    // Must follow resetPicking, which switches off all picking first.
    setPickEnabled(record.text.ownerClass, true, PickMode::WholeOwner);
    runModalTN(owner.network);
    return owner.attribute.text.owner != none;
}

constexpr int picking = 1;

// clang-format off
constexpr Row rows[] = {
    {picking, EV_POINTER_PRESS, pickOwner, acceptOwner, endRun},
    {picking, EV_CANCEL,        nullptr,   cancelOwner, endRun},
};
// clang-format on

} // namespace

void initSelOwnerTN(Window window)
{
    owner.network = quarn::loadTool(window, declareTool<rows, enter, leaveTool>, "SelectAttribOwner");
    // Answers the event that acceptOwner posts when no position was typed.
    hookEvent(EV_SELECT_ATTRIBUTE_OWNER, Window::any, placeOwnedAttribute);
}

bool addNewAttribute(const NewTextRecord& record)
{
    if (isPlainText(record.text.itemClass))
        return runTextPlacement(record);
    return selectAttributeOwner(record);
}

// Works on its own copy, so the caller's record is unchanged. If the addition fails, the current
// selection is left alone and the last error is there for the caller to report.
bool addNewTextItem(Text text)
{
    const ItemClass itemClass = text.itemClass;
    const bool plain = isPlainText(itemClass);
    if (!(plain ? addItem(itemClass, text) : addExtraAttrib(text.ownerClass, text.owner, itemClass, text)))
        return false;
    if (plain)
        setItemFixed(itemClass, text.handle, text.fixed);
    quarn::discardCurrentSelection();
    // An attribute is referred to through its owner, with its name as the sub-item; a plain text
    // stands by itself.
    selectNewItem(plain ? refTo(itemClass, text.handle)
                        : ItemRef{true, text.ownerClass, text.owner, itemClass, static_cast<int>(itemClass)});
    postEvent(EV_SELECTION_CHANGED);
    return true;
}

} // namespace torvane::fendal
