// The dialogs for a new text and a new attribute.

#include "texts.hpp"

#include "common/settings/settings.hpp"
#include "common/tollam/tollam.hpp"

namespace torvane::fendal {
namespace {

// Fills, checks and reads the dialogs for a new text or attribute, and decides what they propose.
// Each command builds a Text, from `last` or from a selected item, and hands it to runTextDialog,
// where showText fills the controls and acceptTextDialog reads them back into the record. A plain
// text with a typed position is added while the dialog stays open; any other accepted item closes
// it and goes on to addNewAttribute. `last` outlives the dialog: accepting overwrites it, and
// cancelling empties only its wording.
struct LastText {
    Text text;
    DesignType madeIn = DesignType::None;
} last;

// With no row selected the result is ItemClass{none}, so callers that need a real choice go
// through getChoice instead.
ItemClass chosenClass(Dialog dialog, ControlId combo)
{
    return ItemClass{getSelectedData(dialog, combo).value_or(none)};
}

void selectFirstIfNone(Dialog dialog, ControlId combo)
{
    if (getSelectedRow(dialog, combo) == none && countRows(dialog, combo) > 0)
        selectRow(dialog, combo, 0);
}

/// Lists the names for the chosen kind of owner; false when it has none.
bool listNames(Dialog dialog, ItemClass name)
{
    // The names depend on the owner kind read here, so that combo must be filled and have its
    // selection first.
    refreshOwnedAttributesCombo(dialog, control::attributeName, chosenClass(dialog, control::ownerKind), name);
    selectFirstIfNone(dialog, control::attributeName);
    return countRows(dialog, control::attributeName) > 0;
}

/// Starts from one kind of owner, and goes round until a kind has a name.
void listOwners(Dialog dialog, ItemClass ownerClass, ItemClass name)
{
    refreshAttributeOwnersCombo(dialog, control::ownerKind, ownerClass);
    selectFirstIfNone(dialog, control::ownerKind);
    // With no rows the loop stops before the modulo, so there is no division by zero. With 3 rows
    // and row 2 selected, it tries 2, 0, 1 and then 2 again: if no kind has a name, the first
    // choice is back and the name list stays empty.
    const int count = countRows(dialog, control::ownerKind);
    for (int tried = 0; !listNames(dialog, name) && tried < count; ++tried)
        selectRow(dialog, control::ownerKind, (getSelectedRow(dialog, control::ownerKind) + 1) % count);
}

void listLayers(Dialog dialog, ItemClass itemClass, Layer layer)
{
    const SymbolKind within = getDesignType() == DesignType::Component ? ItemClass::Component : ItemClass::None;
    refreshLayerCombo(dialog, control::layer, getLayersForItemType(within, itemClass), layer);
    selectFirstIfNone(dialog, control::layer);
}

void showText(Dialog dialog, const Text& text)
{
    const bool plain = isPlainText(text.itemClass);
    setText(dialog, control::words, text.text);
    if (!plain)
        listOwners(dialog, text.ownerClass, text.itemClass);
    // An attribute's itemClass is its name, or None before one is chosen, so the layers are looked
    // up under the general Attribute class.
    listLayers(dialog, plain ? text.itemClass : ItemClass::Attribute, text.layer);
    for (const ControlId layerControl : {control::layer, control::layerLabel})
        showControl(dialog, layerControl, isDesignClassPcb());
    refreshAssCombo(dialog, control::textCode, AssignmentKind::Text, text.code, CodeSet::defined);
    selectFirstIfNone(dialog, control::textCode);
    setDlgOrient(dialog, control::orientation, text.angle);
    setChecked(dialog, control::fixed, text.fixed);
    setChecked(dialog, control::mirror, text.mirrored);
    selectField(dialog, control::words);
}

// On failure the value keeps what it had, and the focus goes to the combo that lacks a choice.
template <class Value>
bool getChoice(Dialog dialog, ControlId combo, Value& value, StringId complaint)
{
    if (const auto data = getSelectedData(dialog, combo)) {
        value = Value{*data};
        return true;
    }
    displayError(dialog, complaint);
    focusControl(dialog, combo);
    return false;
}

bool getWords(Dialog dialog, std::string& words)
{
    words = getText(dialog, control::words);
    // Line breaks are kept as a bare '\n': "a\r\nb" becomes "a\nb".
    std::erase(words, '\r');
    if (!words.empty())
        return true;
    setLastError(AddError::noText);
    return refuseField(dialog, control::words);
}

// Returning without endDialog keeps the dialog open for correction. The checks short-circuit, so
// only the first bad field is complained about, but fields read before it have already been
// written to the record.
void acceptTextDialog(Dialog dialog, NewTextRecord& record)
{
    Text& text = record.text;
    // Taken before the attribute name is read, since that overwrites itemClass.
    const bool plain = isPlainText(text.itemClass);
    std::optional<DsPoint> position;
    if (!getDlgOrient(dialog, control::orientation, text.angle) || !getTypedPosition(dialog, position) ||
        (isDesignClassPcb() && !getChoice(dialog, control::layer, text.layer, str::noLayer)) ||
        !getChoice(dialog, control::textCode, text.code, str::noTextCode) || !getWords(dialog, text.text))
        return;
    if (!plain && (!getChoice(dialog, control::attributeName, text.itemClass, str::noAttributeName) ||
                   !getChoice(dialog, control::ownerKind, text.ownerClass, str::noOwnerKind)))
        return;
    text.angle = normalAngle(text.angle);
    text.fixed = isChecked(dialog, control::fixed);
    text.mirrored = isChecked(dialog, control::mirror);
    // Without a typed position the item starts at the centre of the view, on the grid.
    // positionTyped keeps the difference, because acceptOwner places an attribute at once only if
    // the user gave the position.
    text.position = position.value_or(snapPointToGrid(getDisCurrentView().centre));
    record.positionTyped = position.has_value();
    // Stored before the item is added, so the next proposal follows these choices even if adding
    // fails.
    last = {text, getDesignType()};

    // An attribute must close the dialog even with a typed position, because its owner is still to
    // be picked. Only a plain text can be added from here, leaving the dialog ready for the next
    // one.
    if (!position || !plain)
        endDialog(dialog, true);
    else if (addNewTextItem(text))
        confirmAdded(dialog, str::addText, str::textAdded, HelpTopic::text);
    else
        refuseField(dialog, control::x);
}

void changeNames(Dialog dialog)
{
    EventRecord request{.window = dialog};
    changeUdaNames(request);
    // Both choices are read before the lists are refilled, so they can be proposed again.
    listOwners(dialog, chosenClass(dialog, control::ownerKind), chosenClass(dialog, control::attributeName));
}

/// A new item of a class that looks like the model.
Text textLike(const Text& model, ItemClass itemClass)
{
    // Starting from a fresh record keeps the model's handle, owner and position out of the new
    // item; only the fields below carry over.
    auto text = newRecord<Text>(itemClass);
    text.ownerClass = isPlainText(itemClass) ? ItemClass::None : model.ownerClass;
    text.layer = model.layer;
    text.code = model.code;
    text.angle = model.angle;
    text.mirrored = model.mirrored;
    text.fixed = model.fixed;
    text.text = model.text;
    return text;
}

/// The last item made in a design of this type, or else the defaults. An attribute has no class yet.
Text proposedText(ItemClass itemClass)
{
    const bool plain = isPlainText(itemClass);
    const ItemClass category = plain ? itemClass : ItemClass::Attribute;
    // Until something has been accepted madeIn is None, so the defaults apply. They also apply
    // after a change to another type of design.
    if (last.madeIn != getDesignType()) {
        auto text = newRecord<Text>(itemClass);
        text.mirrored = getDefaultTextMirror();
        text.code = getDefaultCode(category);
        text.layer = getDefaultLayer(category);
        return text;
    }
    // An attribute takes over the last name only if the last item was an attribute too. After a
    // plain text it stays at None, and a plain text always gets the class asked for.
    Text text = textLike(last.text, plain || isPlainText(last.text.itemClass) ? itemClass : last.text.itemClass);
    const LayerType type = isLayerDefined(text.layer) ? getLayerType(text.layer) : LayerType::None;
    // A remembered electrical or power plane layer is kept for a plain text but not for an
    // attribute. Outside a PCB design the default layer replaces the remembered one in both cases.
    if (!isDesignClassPcb() || (!plain && (type == LayerType::Electrical || type == LayerType::PowerPlane)))
        text.layer = getDefaultLayer(category);
    return text;
}

bool runTextDialog(Text text, std::optional<DsPoint> relativeTo = {})
{
    stopOtherTools();
    // Must be worked out before the text is moved into the record.
    const bool plain = isPlainText(text.itemClass);
    NewTextRecord record{
        .text = std::move(text), .followUp = plain ? EV_ADD_TEXT : EV_ADD_ATTRIBUTE, .relativeTo = relativeTo};
    const auto relist = [](Dialog dialog) { listNames(dialog, chosenClass(dialog, control::attributeName)); };
    if (runToolDialog(plain ? "ADD_TEXT_DIALOG" : "ADD_ATTRIB_DIALOG", plain ? HelpTopic::text : HelpTopic::attribute,
                      {.opened = [&](Dialog dialog) { showText(dialog, record.text); },
                       .accepted = [&](Dialog dialog) { acceptTextDialog(dialog, record); },
                       .on = {selected(control::ownerKind, relist), clicked(control::attributeNames, changeNames)}}))
        addNewAttribute(record);
    else
        last.text.text.clear();
    // True even after a cancel; the result does not tell whether an item was made.
    return true;
}

bool runLike(const Text& model)
{
    // The model's position serves only as the origin for relative coordinates; the new item does
    // not start there.
    return runTextDialog(textLike(model, model.itemClass), model.position);
}

} // namespace

bool addText(EventRecord&)
{
    return runTextDialog(proposedText(holdsOneSymbol(getDesignType()) ? ItemClass::SymbolText : ItemClass::Text));
}

bool addAttribute(EventRecord&)
{
    // None stands for an attribute without a name, and isPlainText(None) is false, so the
    // attribute dialog opens.
    return runTextDialog(proposedText(ItemClass::None));
}

bool addSelectedText(EventRecord& event)
{
    const auto model = firstSelected<Text>();
    return model && isPlainText(model->itemClass) ? runLike(*model) : addText(event);
}

// A selected attribute is copied as a model. Any other readable item that is not a plain text
// lends its class as the owner kind, while the rest comes from proposedText. With nothing usable
// selected, this is an ordinary addAttribute.
bool addSelectedAttribute(EventRecord& event)
{
    const std::vector<ItemRef> selection = getSelection(EnumFlag::AsSelected);
    SegmentBuffer record;
    if (selection.empty() || isPlainText(selection.front().itemClass) || !getDsItem(selection.front(), record))
        return addAttribute(event);
    const ItemRecord& item = headOf(record);
    if (getUdaSequenceNumber(item.itemClass) != none)
        return runLike(std::get<Text>(record));

    Text attribute = proposedText(ItemClass::None);
    attribute.ownerClass = selection.front().itemClass;
    // Only shapes and doc symbols pass on their own layer; for other owners the attribute default
    // replaces even the remembered layer.
    const bool lendsLayer = std::holds_alternative<Shape>(record) || item.itemClass == ItemClass::DocSymbol;
    attribute.layer = lendsLayer ? item.layer : getDefaultLayer(ItemClass::Attribute);
    return runTextDialog(attribute);
}

} // namespace torvane::fendal
