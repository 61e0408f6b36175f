// Pairs the entities of two forms of one keyword the way that the model lays them out.
#pragma once

#include "forms/qem/engine.hpp"

#include <list>

namespace torvane::qem {

enum class Pairing { required, optional, byPosition, byContent };

/// Either side may be absent.
struct Pair {
    VosEntity a;
    VosEntity b;
    Pairing pairing;
    const Item* item = nullptr; ///< Of an optional pair.
};

std::vector<Pair> pairEntities(const QemDataModel& model, VosEntity a, VosEntity b, const IgnoreList& ignored = {});

bool ofOneKeyword(VosEntity a, VosEntity b);
/// Whether both are forms of one keyword; reports when they are not.
bool requireOneKeyword(VosEntity a, VosEntity b, StringId whenDifferent);

/// A form's entities, shared out among its keyword's items.
struct Shares {
    const KeywordRow& row;
    std::vector<Position> optional; ///< For each optional item; `noPosition` when it is absent.
    std::list<Position> rest;
};

Shares shareOut(const QemDataModel& model, VosEntity form);
/// Takes from the rest of a form the first position that holds the entity's counterpart: a named form of its name, a
/// once item of its keyword, or else an equal.
Position takeCounterpart(const QemDataModel& model, VosEntity form, Shares& shares, VosEntity entity,
                         const IgnoreList& ignored = {});
/// No entity for `noPosition`.
VosEntity entityAt(VosEntity form, Position position);

/// The keys of a delta's own forms.
struct DeltaKeys {
    Key root = reusedKey("DELTA");
    Key added = reusedKey("ADD");
    Key deleted = reusedKey("DELETE");
    Key exchanged = reusedKey("EXCHANGE");
    Key unchanged = reusedKey("UNCHANGED");

    bool isChange(VosEntity entry) const
    {
        return hasKey(entry, added) || hasKey(entry, deleted) || hasKey(entry, exchanged);
    }
};

/// The top form of a delta of this model and version; else no entity.
VosEntity changesOf(const QemDataModel& model, VosEntity delta);

} // namespace torvane::qem
