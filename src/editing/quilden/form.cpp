// Binding fields to controls, and the life of a properties dialog.

#include "dialogs.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/settings/settings.hpp"
#include "common/utility/utility.hpp"
#include "platform/gui/gui.hpp"

#include <algorithm>

namespace torvane::quilden {
namespace {

// Row data of the marker row that choice adds. chosenValue turns it into an empty optional, so no
// real row of a combo bound through choice may carry this value.
constexpr int markerData = noValue;

// runSheet hooks takeClick to these boxes in each dialog. Form::check adds no reader, so a bound
// box that is missing here would show its state while clicks on it never reached the field.
constexpr ControlId checkBoxes[] = {
    id::fixed,       id::mirrored,    id::closed,      id::necked,     id::startTeardrop, id::endTeardrop,
    id::showSignal,  id::exitNorth,   id::exitEast,    id::exitSouth,  id::exitWest,      id::placementArea,
    id::keepOutArea, id::routingArea, id::profileArea, id::noViasArea, id::noTracksArea};

constexpr ComboRow<DrawRule> drawRules[] = {{DrawRule::NoSwap, str::noSwap},
                                            {DrawRule::UseSwapLayer, str::useSwapLayer},
                                            {DrawRule::BothSides, str::bothSides}};

/// Only a box whose items differ can be left undecided.
void takeClick(const Form& form, ControlId box)
{
    // The list of boxes is shared by the dialogs, so a clicked box may have no field bound in this
    // one.
    const auto bound = form.checks.find(box);
    if (bound == form.checks.end())
        return;
    Field<bool>& field = *bound->second;
    // Where the items agree there is nothing to leave undecided, so a click that lands on that
    // state is moved on to off.
    if (field.same && getCheck(form.dialog, box) == Check::undecided)
        setCheck(form.dialog, box, Check::off);
    const Check state = getCheck(form.dialog, box);
    // An undecided box empties `wanted`, which lets each item keep its own value.
    field.wanted = state == Check::undecided ? std::nullopt : std::optional{state == Check::on};
}

// Steps from the text now in the control, not from the field, so it builds on what the user has
// just typed. Text that does not parse as an angle is left as it is.
void spinAngle(Dialog dialog, int steps)
{
    if (const std::optional<Angle> angle = angleStringToAngle(getText(dialog, id::angle))) {
        setDlgAngle(dialog, id::angle, normalAngle(normalAngle(*angle) + steps * getRotationStep()));
        // The reader that Form::edit adds skips a control that is not marked as edited; without
        // the mark the new angle would be shown but not applied on OK.
        setEdited(dialog, id::angle, true);
    }
}

bool hasAttributes(const ItemRef& item)
{
    return nextExtraAttrib(item.itemClass, item.handle, ItemClass::None) != ItemClass::None;
}

} // namespace

// Each bit is compared on its own. For the words 01 and 11 the low bit is the same and shows as
// on, while the high bit differs and shows as undecided.
void BitFields::note(Flags word)
{
    for (Bit& bit : bits)
        bit.field.note(hasFlag(word, bit.bit));
}

// Touches just the bits that the user decided; the rest of the word, including bits without a box,
// stays as the item has it.
void BitFields::apply(Flags& own) const
{
    for (const Bit& bit : bits)
        if (bit.field.wanted)
            own = withFlag(own, bit.bit, *bit.field.wanted);
}

const std::string& marker()
{
    return loadString(str::marker);
}

// Returning nullopt_t lets a parser end in `condition ? value : refuse(...)`, so the message
// appears only on the failing branch. The reader in Form::edit then selects the field and keeps
// the dialog open.
std::nullopt_t refuse(StringId complaint)
{
    displayError(GUIgetMainWindow(), complaint);
    return std::nullopt;
}

std::optional<int> chosenValue(Dialog dialog, ControlId combo)
{
    const std::optional<int> value = getSelectedData(dialog, combo);
    return value == markerData ? std::nullopt : value;
}

std::optional<int> parseCount(std::string_view text, int highest)
{
    const std::optional<int> number = getNumber(text);
    // getNumber takes what it reads off the front of `text`, so anything left over, such as the
    // "a" of "12a", refuses the whole input. A highest of 0 refuses every number.
    return number && text.empty() && *number >= 1 && *number <= highest ? number : std::nullopt;
}

void Form::text(ControlId control, Field<std::string>& field, Parser<std::string> parse)
{
    // Line breaks are kept as plain '\n'. An empty text is a value too, and clears the property
    // rather than leaving it alone.
    const auto anyText = [](std::string typed) {
        std::erase(typed, '\r');
        return std::optional{typed};
    };
    edit(control, field, std::identity{}, parse ? parse : anyText);
}

void Form::position(PositionFields& fields)
{
    coordinate(id::x, fields.x, Axis::X, str::badX);
    coordinate(id::y, fields.y, Axis::Y, str::badY);
}

void Form::coordinate(ControlId control, Field<Length>& field, Axis axis, StringId complaint)
{
    edit(control, field, dsuToUserUnitString, [=](const std::string& typed) -> std::optional<Length> {
        // The area is looked up when the text is read, not when the field is bound. Both limits
        // are allowed; a text that is no length and one outside the area get the same complaint.
        const DsRect area = getDesignArea();
        const auto [low, high] = axis == Axis::X ? std::pair{area.xmin, area.xmax} : std::pair{area.ymin, area.ymax};
        const std::optional<Length> value = userUnitStringToDsu(typed);
        return value && *value >= low && *value <= high ? value : refuse(complaint);
    });
}

void Form::angle(Field<Angle>& field)
{
    edit(id::angle, field, angleToAngleString, [](const std::string& typed) -> std::optional<Angle> {
        const std::optional<Angle> value = angleStringToAngle(typed);
        return value ? std::optional{normalAngle(*value)} : refuse(str::badAngle);
    });
}

// Keeps a pointer to the field, into which takeClick writes; nothing is left to read on OK.
void Form::check(ControlId box, Field<bool>& field)
{
    const std::optional<bool> shown = field.shown();
    setCheck(dialog, box, !shown ? Check::undecided : *shown ? Check::on : Check::off);
    checks[box] = &field;
}

void Form::check(BitFields& fields)
{
    for (BitFields::Bit& bit : fields.bits)
        check(bit.box, bit.field);
}

void Form::choice(ControlId combo, Field<int>& field)
{
    // The marker row is there even when the items agree. Choosing it means that each item keeps
    // its own value.
    insertRow(dialog, combo, 0, marker(), markerData);
    selectRowByData(dialog, combo, field.shown().value_or(markerData));
    readers.push_back([this, combo, &field] {
        const std::optional<int> chosen = chosenValue(dialog, combo);
        // With all items at 3, leaving 3 selected asks for nothing. With items at 3 and 5, picking
        // 3 sets `wanted` to 3 for all of them.
        field.wanted = field.same && chosen == field.first ? std::nullopt : chosen;
        return true;
    });
}

void Form::code(Field<Code>& field, AssignmentKind kind, ControlId combo, const ListFilter& filter)
{
    // The combo is filled before choice is called, because choice adds the marker row and then
    // selects a row by its data.
    refreshAssCombo(dialog, combo, kind, none, CodeSet::defined, filter);
    choice(combo, field);
}

void Form::layer(Field<Layer>& field, ItemClass itemClass, SymbolKind owner)
{
    refreshLayerCombo(dialog, id::layer, getLayersForItemType(owner, itemClass), none);
    choice(id::layer, field);
}

void Form::drawRule(Field<int>& field)
{
    addToComboBox(dialog, id::drawRule, drawRules, DrawRule::BothSides);
    choice(id::drawRule, field);
}

void Form::display(ControlId control, const Field<std::string>& field) const
{
    setText(dialog, control, field.shown().value_or(marker()));
}

void Form::length(double length) const
{
    const Technology technology = getDesignTechnology();
    setText(dialog, id::length, dsuToUnitString(length, technology.units, technology.precision));
}

void Form::codeAndLayerAsText(const Field<Code>& code, AssignmentKind kind, const Field<Layer>& layer) const
{
    hide({id::code, id::codeLabel, id::layer});
    showControl(dialog, id::codeText, true);
    showControl(dialog, id::layerText, isDesignClassPcb());
    // An untouched field counts as the same but has no first value, so at least one item must have
    // been noted before this is called.
    setText(dialog, id::codeText, code.same ? getAssName(kind, *code.first) : marker());
    setText(dialog, id::layerText, layer.same ? getLayerName(*layer.first) : marker());
}

void Form::hide(std::initializer_list<ControlId> controls) const
{
    for (const ControlId control : controls)
        showControl(dialog, control, false);
}

bool runSheet(Window owner, Form& form, const Sheet& sheet)
{
    // An undecided `fixed` box counts as set here, so the sheet's controls are then treated as not
    // free.
    const auto enable = [&](Dialog) {
        if (sheet.enable)
            sheet.enable(form, !form.mayBeSet(id::fixed));
    };
    DialogHandler handler{.opened =
                              [&](Dialog dialog) {
                                  // Set before anything else, since the binding calls in `fill`
                                  // work on form.dialog. `enable` comes last because it reads the
                                  // check boxes that `fill` has set.
                                  form.dialog = dialog;
                                  if (sheet.title != 0)
                                      setWindowString(dialog, sheet.title);
                                  showControl(dialog, id::attributes, !sheet.items.empty());
                                  enableControl(dialog, id::attributes,
                                                std::ranges::any_of(sheet.items, hasAttributes));
                                  sheet.fill(form);
                                  enable(dialog);
                              },
                          .accepted =
                              [&](Dialog dialog) {
                                  // Stops at the first reader that refuses, so the user gets one
                                  // complaint at a time and nothing is written. The next OK runs
                                  // the readers again from the start.
                                  if (std::ranges::all_of(form.readers, [](const auto& read) { return read(); }) &&
                                      (!sheet.write || sheet.write()))
                                      endDialog(dialog, okButton);
                              },
                          .on = {clicked(id::attributes, [&](Dialog dialog) { showAttributesOf(dialog, sheet.items); }),
                                 {id::angleArrows, Notice::spunUp, [](Dialog dialog) { spinAngle(dialog, 1); }},
                                 {id::angleArrows, Notice::spunDown, [](Dialog dialog) { spinAngle(dialog, -1); }}}};
    for (const ControlId box : checkBoxes)
        handler.on.push_back(clicked(box, [&, box](Dialog dialog) {
            takeClick(form, box);
            enable(dialog);
        }));
    for (const Reaction& reaction : sheet.on)
        handler.on.insert(handler.on.end(), {reaction, {reaction.control, reaction.notice, enable}});

    const HelpScope help{HelpTopic::properties};
    const std::optional<int> result = runDialog(sheet.templateName, owner, handler);
    // An empty result means that the dialog could not be run, which is not the same as the user
    // cancelling. It compares unequal to okButton, so the function returns false.
    if (!result)
        reportLastError();
    if (result == okButton)
        updateWindow(GUIgetActiveGraphicsWindow());
    return result == okButton;
}

} // namespace torvane::quilden
