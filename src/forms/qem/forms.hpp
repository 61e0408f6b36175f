// The everyday way to build and read trees, with the named ids of a model:
//
//     const Root layout{makeForm(kw::LAYOUT)};
//     const VosEntity comp = addForm(layout, kw::COMP, "CMP0", "R1", "NO_PART", "L0", DsPoint{x, y});
//     addForm(comp, kw::ORIENT, 900);
//
//     for (const VosEntity each : items(layout, kw::COMP))
//         place(getText(each, word::NAME), getPoint(each, word::START), getInteger(each, kw::ORIENT), has(each,
//         kw::FIX));
#pragma once

#include "forms/qem/operations.hpp"

#include <iterator>

namespace torvane::qem {

/// Owns a root form and destroys its tree, unless it was released first.
class [[nodiscard]] Root {
public:
    Root() = default;
    explicit Root(VosEntity root) : form(root) {}
    Root(Root&& other) noexcept : form(other.release()) {}
    Root& operator=(Root other) noexcept
    {
        std::swap(form, other.form);
        return *this;
    }
    ~Root();

    explicit operator bool() const { return bool{form}; }
    operator VosEntity() const { return form; }
    VosEntity get() const { return form; }
    /// Gives the tree up, to put it into another or to hand it to a caller.
    VosEntity release() { return std::exchange(form, {}); }

private:
    VosEntity form;
};

// Building. These take over the root forms passed as values, and destroy them when they fail.

VosEntity makeFormOf(Keyword keyword, Values required);
/// Gives a root form to the optional, once or zero-or-more item that takes it, as `put` does.
VosEntity attach(const QemDataModel& model, VosEntity parent, VosEntity form);

/// A new root from its required items: integers, points, texts, symbols, entities and other roots.
template <class... Required>
VosEntity makeForm(Keyword keyword, const Required&... required)
{
    const std::initializer_list<Value> values{Value(required)...};
    return makeFormOf(keyword, values);
}

/// Makes a form and attaches it. Building from the top down leaves nothing behind when the work is aborted.
template <class... Required>
VosEntity addForm(VosEntity parent, Keyword keyword, const Required&... required)
{
    return attach(keyword.model(), parent, makeForm(keyword, required...));
}

VosEntity makeWord(Word word, const Value& value);

/// Appends to a zero-or-more item, or sets any other, destroying a form that it replaces. Gives the entity put in.
VosEntity put(VosEntity form, Term item, const Value& value);

/// Takes a form that is no required item out of its owner and destroys it.
bool removeForm(const QemDataModel& model, VosEntity form);

// Reading

/// Whether the entity is a form of the keyword, is the symbol, or has the word's type.
bool is(VosEntity entity, Term term);

/// The first sub-form of a keyword, or the entity of a word's item; no entity when it is absent or there is no form.
VosEntity get(VosEntity form, Term item);
/// Whether there is such a sub-form or item, or the symbol is among the form's entities.
bool has(VosEntity form, Term item);

/// The value of a word's item, or the first value of a keyword's sub-form.
std::int32_t getInteger(VosEntity form, Term item, std::int32_t absent = 0);
DsPoint getPoint(VosEntity form, Term item, DsPoint absent = {});
std::string_view getText(VosEntity form, Term item, std::string_view absent = "");
/// The symbol or keyword that a word's item is, or that a keyword's sub-form begins with, to `switch` on.
ModelId getChoice(VosEntity form, Term item);

/// The sub-form of a keyword whose first item is this name, in constant time.
VosEntity findNamed(VosEntity parent, Keyword keyword, const Value& name);

/// Some of a form's entities, for a range-for. The loop may append to the form, or remove the entity that it is at.
struct Items {
    VosEntity form;
    Position first = 0;
    Key key = Key::none;        ///< Only forms of this key.
    const Type* type = nullptr; ///< Only entities of this type.

    struct Iterator {
        using value_type = VosEntity;
        using difference_type = std::ptrdiff_t;

        const Items* items = nullptr;
        Position position = 0;
        int count = 0;
        VosEntity entity;

        VosEntity operator*() const { return entity; }
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !entity; }
    };

    Iterator begin() const;
    std::default_sentinel_t end() const { return {}; }
};

/// All entities; there are none in no form.
Items items(VosEntity form);
/// The sub-forms of a keyword, or the entities of a word's zero-or-more item.
Items items(VosEntity form, Term item);
/// All that follows the required items, in order: the points and arcs of a shape, for one.
Items itemsAfterRequired(const QemDataModel& model, VosEntity form);

} // namespace torvane::qem
