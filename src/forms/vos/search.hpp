// Searching the store for forms, and ordering entities.
#pragma once

#include "forms/vos/entity.hpp"

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace torvane::vos {

/// What a form must begin with. No entity is a wildcard, except against a form of exactly one entity.
using Leading = std::span<const VosEntity>;
/// An empty filter accepts every form.
using FormFilter = std::function<bool(VosEntity form)>;

/// The first form in the key's table that matches, whatever tree it is in.
VosEntity VOSformFindFirst(Key key, Leading values = {}, const FormFilter& accept = {});
/// The same, from the slot after a form.
VosEntity findNextOfKey(VosEntity last, Leading values = {}, const FormFilter& accept = {});
/// The same, from a slot that moves past the find; with an ancestor, only forms below it.
VosEntity scanKey(Key key, Leading values, int& slot, VosEntity ancestor = {});

/// The next matching sub-form from a position, which moves past it.
VosEntity VOSformFindIn(VosEntity form, Key key, Leading values, Position& position);
/// The nearest matching owner.
VosEntity VOSformFindOver(VosEntity form, Key key, Leading values = {});

struct Search {
    std::span<const Key> keys; ///< Empty for any key.
    Leading values;
    FormFilter pass;   ///< Whether the search may go on through this form.
    FormFilter accept; ///< The last word on a candidate.
};

/// Depth first below a root, from the start or after the form last found.
VosEntity VOSformFindBelow(VosEntity root, VosEntity last, const Search& search);
VosEntity VOSformFindAbove(VosEntity form, const Search& search);

/// A place in a form's list.
struct Place {
    VosEntity form;
    Position position = 0;
};

/// Depth first below a root, from a place that moves on; an empty place starts at the root.
VosEntity scanBelow(VosEntity root, Key key, Leading values, Place& place);

struct ReferrerCursor {
    int key = 0; ///< Counts the keys searched.
    int slot = 0;
    Position position = 0;
};

/// The next place at which a form of these keys, or of any key, holds the value.
std::optional<Place> findReferrer(VosEntity value, std::span<const Key> keys, ReferrerCursor& cursor);

/// A form's first entity, or that one's first when it is a form.
VosEntity leadingName(VosEntity form);
/// The place of the first sub-form from a position on that has this key and leading name, in constant time.
Position findNamedPosition(VosEntity form, Key key, VosEntity name, Position from = 0);

/// Negative, 0 or positive.
using Compare = std::function<int(VosEntity a, VosEntity b)>;

/// Sorts `count` entities from `start`, or as many as there are.
bool VOSformQsort(VosEntity form, Position start, int count, const Compare& compare);
/// The position of an entity equal to the key in such a sorted range.
Position VOSformBsearch(VosEntity form, Position start, int count, VosEntity key, const Compare& compare);

/// Compare texts byte by byte: -1, 0 or 1.
int VOSstrCmp(VosEntity a, VosEntity b);
int compareWithText(VosEntity entity, std::string_view text);
int compareHandles(VosEntity a, VosEntity b);
int compareIntegers(VosEntity a, VosEntity b);
int compareWithInteger(VosEntity entity, std::int32_t value);
/// Compares texts with their runs of digits taken as numbers: R2 comes before R10.
int compareNames(VosEntity a, VosEntity b);
/// Compares any two entities by what they hold.
int compareValues(VosEntity a, VosEntity b);

} // namespace torvane::vos
