// The properties of texts, origins, the labels of symbols and of their pins, and attributes.

#include "dialogs.hpp"
#include "writing.hpp"

#include "common/errors/errors.hpp"
#include "common/utility/utility.hpp"

#include <algorithm>
#include <set>

namespace torvane::quilden {
namespace {

// Shared by the dialogs for texts, pin names and attributes: note gathers the values of several
// records, and apply puts the wanted ones back into one record.
struct TextFields {
    Field<bool> fixed, mirrored;
    Field<Code> code;
    Field<Layer> layer;
    Field<int> drawRule;
    Field<Angle> angle;
    PositionFields position;
    Field<std::string> text;

    void note(const Text& record)
    {
        fixed.note(record.fixed);
        mirrored.note(record.mirrored);
        code.note(record.code);
        layer.note(record.layer);
        // Kept as an int for the control; apply casts it back to DrawRule.
        drawRule.note(static_cast<int>(record.drawRule));
        angle.note(record.angle);
        position.note(record.position);
        text.note(record.text);
    }

    /// All but the fixed flag.
    void apply(Text& record) const
    {
        code.apply(record.code);
        layer.apply(record.layer);
        if (drawRule.wanted)
            record.drawRule = static_cast<DrawRule>(*drawRule.wanted);
        // Mirroring is done about the record's current position and before position and angle are
        // applied, so values asked for there are the final ones. In the other order, mirroring
        // would act on values already set.
        if (mirrored.changes(record.mirrored))
            mirrorText(record, record.position);
        position.apply(record.position);
        angle.apply(record.angle);
        text.apply(record.text);
    }
};

/// All but the text itself.
void bindPlacing(Form& form, TextFields& fields, ItemClass itemClass, bool withLayer, bool withDrawRule = false)
{
    form.check(id::fixed, fields.fixed);
    form.check(id::mirrored, fields.mirrored);
    form.code(fields.code, AssignmentKind::Text);
    showControl(form.dialog, id::layer, withLayer);
    if (withLayer)
        form.layer(fields.layer, itemClass);
    showControl(form.dialog, id::drawRule, withDrawRule);
    if (withDrawRule)
        form.drawRule(fields.drawRule);
    form.angle(fields.angle);
    form.position(fields.position);
}

// The fixed box is left out of the list, so locking the other controls does not lock the box that
// can free them.
void enableText(const Form& form, bool free)
{
    form.enable({id::text, id::code, id::layer, id::drawRule, id::x, id::y, id::angle, id::angleArrows, id::mirrored},
                free);
}

bool writeText(const TextFields& fields, const ItemRef& item)
{
    // TextFields::apply skips the fixed flag, so it is applied separately, and only after the
    // record was edited successfully.
    return editItem<Text>(item, [&](Text& record) { fields.apply(record); }) && applyFixed(fields.fixed, item);
}

// Texts, origins and labels

/// What the dialog's items are: their class, and for pieces the class of what they belong to.
struct TextKind {
    ItemClass itemClass;
    ItemClass owner;

    // Labels are the names of symbols and parts. They belong to the placed symbol and stay
    // editable, unlike its texts: SymbolText on a component is read-only, SymbolName on it is not.
    bool isLabel() const { return itemClass == ItemClass::SymbolName || itemClass == ItemClass::PartName; }
    /// The texts of a placed symbol belong to its definition.
    bool isReadOnly() const { return isSymbolKind(owner) && !isLabel(); }
};

StringId titleOf(TextKind kind)
{
    // Only the title for the name of a document symbol depends on the design class; it fills the
    // fourth place in the table.
    const StringId plainName = isDesignClassPcb() ? str::componentName : str::symbolName;
    const KindTitles names{str::componentName, str::symbolName,          str::testPointName,
                           plainName,          str::signalConnectorName, str::offPageConnectorName};
    const KindTitles texts{str::componentText, str::symbolText,          str::testPointText,
                           str::docSymbolText, str::signalConnectorText, str::offPageConnectorText};
    switch (kind.itemClass) {
    case ItemClass::BlockName: return str::blockName;
    case ItemClass::Origin: return getDesignType() == DesignType::Component ? str::componentOrigin : str::symbolOrigin;
    case ItemClass::PartName: return str::partName;
    case ItemClass::SymbolName: return names.of(kind.owner);
    case ItemClass::SymbolText: return texts.of(kind.owner);
    default: return str::text;
    }
}

// Gives origins the shape of a text, so that the same fields can be noted from and applied to
// both. writeOrigin does the way back.
Text textOf(const ItemRef& item)
{
    return item.itemClass == ItemClass::Origin ? convSymOriginBufferIntoAttribute(recordOf<Origin>(item))
                                               : recordOf<Text>(item);
}

// Applies the fields to a text copy of the origin and then carries the placing values back into
// the Origin record. The text does not travel with them: it is the name of the origin's class and
// is stored by putSymOriginName.
bool writeOrigin(const TextFields& fields, const ItemRef& item)
{
    Text label = textOf(item);
    fields.apply(label);
    // The name is written only if the class has a sequence number and the text differs. It goes
    // before the record, so a failed name store leaves the origin's placing untouched.
    if (getUdaSequenceNumber(label.itemClass) != none && fields.text.changes(getSymOriginName(label.itemClass))) {
        const Repainted repainted{item};
        if (!stored(putSymOriginName(label.itemClass, label.text)))
            return false;
    }
    const auto place = [&](Origin& origin) {
        origin.textCode = label.code;
        origin.layer = label.layer;
        origin.position = label.position;
        origin.angle = label.angle;
        origin.mirrored = label.mirrored;
    };
    return editItem<Origin>(item, place) && applyFixed(fields.fixed, item);
}

/// A block keeps its name's label, empty.
void deleteTexts(const Items& items)
{
    for (const ItemRef& item : items) {
        // The repaint is asked for while the item still exists; after the deletion there would be
        // no record left to find its area from.
        repaint(item);
        if (item.itemClass == ItemClass::Block)
            editItem<Text>(item, [](Text& name) { name.text.clear(); });
        else
            stored(delItem(item.itemClass, item.handle));
    }
    // The selection is dropped because it may still name the items just deleted.
    deselectAll();
}

bool writeTexts(Dialog dialog, const TextFields& fields, const Items& items)
{
    // An emptied text is a request to delete, whereas an untouched one leaves wanted without a
    // value and does not match here. Either answer to the warning ends the write with success, and
    // no other field is applied.
    if (fields.text.wanted == "") {
        if (displayWarning(dialog, str::deleteEmptyText))
            deleteTexts(items);
        return true;
    }
    RenameLog log;
    return std::ranges::all_of(items, [&](const ItemRef& item) {
        if (item.itemClass == ItemClass::Origin)
            return writeOrigin(fields, item);
        // Read before writing, because afterwards the record holds the new text and the log could
        // no longer be given the old one.
        const std::string oldText = textOf(item).text;
        if (!writeText(fields, item))
            return false;
        if (item.sub1 == ItemClass::SymbolName && fields.text.changes(oldText))
            log.component(oldText, *fields.text.wanted);
        return true;
    });
}

void fillTexts(Form& form, TextFields& fields, TextKind kind, const Items& items)
{
    // For an origin the handle is itself an item class, and OriginPoint marks the design's own
    // origin. One such item is enough to lock the text and hide the layer for the whole selection.
    const bool ownOrigin = kind.itemClass == ItemClass::Origin && std::ranges::any_of(items, [](const ItemRef& item) {
                               return ItemClass{item.handle} == ItemClass::OriginPoint;
                           });
    form.hide({id::attributeName});
    bindPlacing(form, fields, kind.itemClass, isDesignClassPcb() && !ownOrigin && kind.owner != ItemClass::Block,
                kind.itemClass == ItemClass::SymbolText && getDesignType() == DesignType::Component);
    // Returning here skips no locking: a symbol name is a label, so isReadOnly is false for it.
    if (kind.itemClass == ItemClass::SymbolName)
        return bindSymbolName(form, id::text, fields.text, kind.owner);
    form.text(id::text, fields.text);
    setReadOnly(form.dialog, id::text, ownOrigin || kind.itemClass == ItemClass::PartName);
    // Read-only texts can be looked at but not confirmed: code and layer are shown as plain text
    // and the OK button is disabled.
    if (kind.isReadOnly()) {
        form.codeAndLayerAsText(fields.code, AssignmentKind::Text, fields.layer);
        form.hide({id::fixed});
        form.enable({okButton}, false);
    }
}

// Pin names

std::optional<std::string> parsePinText(const std::string& text, int pinCount)
{
    if (text.empty() || !isLetter(text.front()))
        return parseCount(text, pinCount) ? std::optional{text} : refuse(str::badPinNumber);
    const bool plain = std::ranges::all_of(text, [](char next) { return isLetter(next) || isDigit(next); });
    return plain && text.size() <= NameLimit::pin ? std::optional{text} : refuse(str::badPinName);
}

// Attributes

Items attributesOf(const Items& items)
{
    Items attributes;
    // Several selected pieces can belong to one item. The set lets its attributes in once: two
    // pieces of the component with handle 5 give the pair (Component, 5) twice, and the second is
    // skipped.
    std::set<std::pair<ItemClass, Handle>> met;
    for (const ItemRef& item : items)
        if (met.emplace(item.itemClass, item.handle).second)
            for (const ItemClass name : each(nextExtraAttrib, item.itemClass, item.handle))
                attributes.push_back({true, item.itemClass, item.handle, name, static_cast<int>(name)});
    return attributes;
}

/// Each name has its own fields. What is clicked or spun stays with its name, and what is typed or chosen only counts
/// for the name that is shown.
void runAttributes(Window owner, const Items& attributes, ItemClass shown)
{
    std::map<ItemClass, TextFields> byName;
    for (const ItemRef& attribute : attributes)
        byName[attribute.sub1].note(recordOf<Text>(attribute));

    Form form;
    const auto showName = [&](Dialog dialog) {
        TextFields& left = byName[shown];
        // These come from typing or choosing and are dropped when the name changes. The fixed,
        // mirrored and angle values are kept for the name being left.
        left.code.wanted = left.layer.wanted = left.position.x.wanted = left.position.y.wanted = std::nullopt;
        left.text.wanted.reset();
        // Needs a selected row, which is why fill selects one before calling this.
        shown = ItemClass{*getSelectedData(dialog, id::attributeName)};
        // The old readers refer to the fields of the name being left. Without clearing them, the
        // controls would later be read into those fields as well.
        form.readers.clear();
        bindPlacing(form, byName[shown], ItemClass::Attribute, getDesignType() != DesignType::Schematic);
        form.text(id::text, byName[shown].text);
    };
    const auto fill = [&](Form&) {
        // One row per attribute name, however many items carry it. The row data is sub2, the
        // number of the name, which showName turns back into an item class.
        for (const ItemRef& attribute : attributes)
            if (findRowByData(form.dialog, id::attributeName, attribute.sub2) == none)
                addRow(form.dialog, id::attributeName, getUdaName(attribute.sub1), attribute.sub2);
        selectRowByData(form.dialog, id::attributeName, static_cast<int>(shown));
        showName(form.dialog);
    };
    // A spun angle goes straight into the fields of the shown name, so it survives a switch to
    // another name.
    const auto keepAngle = [&](Dialog dialog) {
        byName[shown].angle.wanted = angleStringToAngle(getText(dialog, id::angle));
    };
    // Each attribute gets the fields of its own name, so changes made under several names are
    // written together.
    const auto write = [&](const ItemRef& attribute) { return writeText(byName[attribute.sub1], attribute); };
    runSheet(owner, form,
             {.templateName = "QUILDEN_ATTRIBUTE",
              .title = str::attribute,
              .fill = fill,
              .enable = enableText,
              .write = [&] { return std::ranges::all_of(attributes, write); },
              .on = {selected(id::attributeName, showName),
                     {id::angleArrows, Notice::spunUp, keepAngle},
                     {id::angleArrows, Notice::spunDown, keepAngle}}});
}

} // namespace

void showTexts(Window owner, const Items& texts)
{
    const ItemRef& first = texts.front();
    // Without a sub1 the item is a text of its own and has no owner. Otherwise sub1 is the kind of
    // piece and the item's class its owner: a component item with sub1 SymbolName gives
    // {SymbolName, Component}. The first item speaks for all, so the list must not be empty.
    const TextKind kind = first.sub1 == ItemClass::None ? TextKind{first.itemClass, ItemClass::None}
                                                        : TextKind{first.sub1, first.itemClass};
    TextFields fields;
    for (const ItemRef& item : texts)
        fields.note(textOf(item));

    // Texts of blocks can be edited even when free is false; a read-only kind stays locked in
    // either case.
    const auto enable = [&](const Form& form, bool free) {
        enableText(form, (free || kind.owner == ItemClass::Block) && !kind.isReadOnly());
    };
    const bool hasLines = kind.itemClass == ItemClass::Text || kind.itemClass == ItemClass::SymbolText;
    Form form;
    runSheet(owner, form,
             {.templateName = hasLines ? "QUILDEN_ATTRIBUTE" : "QUILDEN_NAME",
              .title = titleOf(kind),
              .fill = [&](Form&) { fillTexts(form, fields, kind, texts); },
              .enable = enable,
              .write = [&] { return kind.isReadOnly() || writeTexts(form.dialog, fields, texts); }});
}

void showPinNames(Window owner, const Items& labels)
{
    TextFields fields;
    // A typed pin number goes to every label, so the smallest pin count sets the limit: symbols
    // with 14 and 8 pins allow at most 8.
    int pinCount = maxPinNames;
    for (const ItemRef& label : labels) {
        fields.note(recordOf<Text>(label));
        pinCount = std::min(pinCount, getSymbolNumPins(label.itemClass, label.handle));
    }
    const auto fill = [&](Form& form) {
        form.hide({id::fixed});
        bindPlacing(form, fields, ItemClass::PinNumber, false);
        form.text(id::text, fields.text, [=](const std::string& typed) { return parsePinText(typed, pinCount); });
    };
    const auto write = [&](const ItemRef& label) {
        return editItem<Text>(label, [&](Text& record) {
            // The flag is set before the fields are applied, so apply then finds no change in it
            // and does not call mirrorText. For pin names only the flag changes, without the
            // mirroring step used for other texts.
            fields.mirrored.apply(record.mirrored);
            fields.apply(record);
        });
    };
    Form form;
    runSheet(owner, form, {.templateName = "QUILDEN_NAME", .title = str::pinName, .fill = fill, .write = [&] {
                               return std::ranges::all_of(labels, write);
                           }});
}

void showAttributes(Window owner, const Items& attributes, bool withOthers)
{
    // The last attribute passed in decides which name is shown first, so the list must not be
    // empty. With others, the list grows to all attributes of the items concerned.
    runAttributes(owner, withOthers ? attributesOf(attributes) : attributes, attributes.back().sub1);
}

void showAttributesOf(Window owner, const Items& items)
{
    // Items without attributes open no dialog, and the check also protects the call to front.
    if (const Items attributes = attributesOf(items); !attributes.empty())
        runAttributes(owner, attributes, attributes.front().sub1);
}

} // namespace torvane::quilden
