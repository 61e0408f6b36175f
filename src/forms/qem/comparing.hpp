// Comparing two trees of one model: equality, the delta from one to the other, and merging.
#pragma once

#include "forms/qem/model.hpp"

namespace torvane::qem {

/// Two forms of one of these keys count as equal, whatever they hold.
using IgnoreList = std::vector<Key>;

/// Repeated items may stand in any order, except in `ordered` forms.
bool QEMareFormsEqual(const QemDataModel& model, VosEntity a, VosEntity b, const IgnoreList& ignored = {});
/// The result of the latest such test.
bool QEMareEqual();
/// Reads a form whose entities are the keywords to ignore.
std::optional<IgnoreList> QEMinitEqual(const QemDataModel& model, File& file);
std::optional<IgnoreList> QEMinitEqual(const QemDataModel& model, std::string_view text);

/// A root that records what changed; no entity when the trees are equal. It borrows forms of both trees, so use it only
/// while they live; it may be killed at any time.
std::optional<VosEntity> QEMcreateDeltaForm(const QemDataModel& model, VosEntity oldForm, VosEntity newForm);

// These two pass over a delta of another model or version.

bool QEMreportDeltaForm(const QemDataModel& model, VosEntity delta, File& file);

enum class Direction { backwards = 0, forwards = 1, asBefore };

/// Changes the target, which gets copies of the delta's forms. It may be one of the delta's own two trees.
bool QEMrecombineDelta(const QemDataModel& model, VosEntity delta, VosEntity target, Direction direction);

/// Moves into the target what only the source has. Where they differ the target keeps its own, with a message.
bool QEMmergeForms(const QemDataModel& model, VosEntity target, VosEntity source);

} // namespace torvane::qem
