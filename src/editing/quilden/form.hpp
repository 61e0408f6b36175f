// What all the properties dialogs share. A dialog notes each selected item's values in `Field`s, binds those to its
// controls through a `Form`, and on OK applies to each item what the user asked for.
#pragma once

#include "ids.hpp"

#include "common/tollam/tollam.hpp"
#include "database/stromel/stromel.hpp"

#include <map>

namespace torvane::quilden {

using Items = std::vector<ItemRef>;

/// One property of several items.
template <class Value>
struct Field {
    std::optional<Value> first;
    bool same = true;
    std::optional<Value> wanted; ///< Empty while every item is to keep its own value.

    void note(const Value& value)
    {
        if (!first)
            first = value;
        same = same && *first == value;
    }

    /// Empty where the marker stands.
    std::optional<Value> shown() const { return wanted || !same ? wanted : first; }
    bool changes(const Value& own) const { return wanted && *wanted != own; }
    void apply(Value& own) const { own = wanted.value_or(own); }
};

struct PositionFields {
    Field<Length> x, y;

    void note(DsPoint position)
    {
        x.note(position.x);
        y.note(position.y);
    }

    void apply(DsPoint& own) const
    {
        x.apply(own.x);
        y.apply(own.y);
    }
};

/// Check boxes for the bits of a flag word.
struct BitFields {
    struct Bit {
        ControlId box;
        Flags bit;
        Field<bool> field;
    };
    std::vector<Bit> bits;

    void note(Flags word);
    void apply(Flags& own) const;
};

/// Stands in a field whose items hold different values.
const std::string& marker();

/// Gives the value of an edited text; or nothing, once it has told the user why not.
template <class Value>
using Parser = std::function<std::optional<Value>(const std::string&)>;

/// An open dialog. Each binding call shows a field, and has it read on OK, in the order of the calls. The fields must
/// outlive the dialog.
struct Form {
    Dialog dialog = Window::none;
    std::vector<std::function<bool()>> readers;
    std::map<ControlId, Field<bool>*> checks;

    template <class Value>
    void edit(ControlId control, Field<Value>& field, const auto& format, std::type_identity_t<Parser<Value>> parse)
    {
        const std::optional<Value> shown = field.shown();
        setText(dialog, control, shown ? format(*shown) : marker());
        readers.push_back([this, control, &field, parse] {
            if (!isEdited(dialog, control))
                return true;
            const std::string typed = getText(dialog, control);
            field.wanted = typed == marker() ? std::nullopt : parse(typed);
            if (field.wanted || typed == marker())
                return true;
            selectField(dialog, control);
            return false;
        });
    }

    /// Without a parser, any text will do.
    void text(ControlId control, Field<std::string>& field, Parser<std::string> parse = {});
    void position(PositionFields& fields);
    void coordinate(ControlId control, Field<Length>& field, Axis axis, StringId complaint);
    void angle(Field<Angle>& field);
    /// A click is stored in the field at once.
    void check(ControlId box, Field<bool>& field);
    void check(BitFields& fields);

    /// For a combo that has been filled, with values as its rows' data.
    void choice(ControlId combo, Field<int>& field);
    void code(Field<Code>& field, AssignmentKind kind, ControlId combo = id::code, const ListFilter& filter = {});
    void layer(Field<Layer>& field, ItemClass itemClass, SymbolKind owner = ItemClass::None);
    void drawRule(Field<int>& field);

    /// These only show.
    void display(ControlId control, const Field<std::string>& field) const;
    void length(double length) const;
    void codeAndLayerAsText(const Field<Code>& code, AssignmentKind kind, const Field<Layer>& layer) const;

    void hide(std::initializer_list<ControlId> controls) const;
    void enable(std::initializer_list<ControlId> controls, bool on) const { enableControls(dialog, controls, on); }
    /// Whether a check box is set or undecided.
    bool mayBeSet(ControlId box) const { return getCheck(dialog, box) != Check::off; }
};

/// Shows a complaint on behalf of a parser.
std::nullopt_t refuse(StringId complaint);
/// The value of the selected row; nothing for the marker.
std::optional<int> chosenValue(Dialog dialog, ControlId combo);
/// A number from 1 to the highest.
std::optional<int> parseCount(std::string_view text, int highest);

/// What differs from one dialog to the next.
struct Sheet {
    std::string_view templateName;
    StringId title = 0;
    /// Whose attributes the Attributes button leads to; without any, it is hidden.
    Items items;
    /// Binds the fields, and hides the controls that do not apply.
    std::function<void(Form&)> fill;
    /// Greys out controls: at the start, and after each click on a check box and each reaction. The flag is false while
    /// any item is to be fixed.
    std::function<void(const Form&, bool free)> enable;
    /// Runs when every field has been accepted; false keeps the dialog open.
    std::function<bool()> write;
    std::vector<Reaction> on;
};

/// True when the dialog ended with OK.
bool runSheet(Window owner, Form& form, const Sheet& sheet);

} // namespace torvane::quilden
