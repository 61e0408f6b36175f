// Applies a delta to a tree, forwards or backwards.
#include "forms/qem/pairing.hpp"

#include <algorithm>

namespace torvane::qem {
namespace {

bool lastWentForwards = false;

struct Application {
    const QemDataModel& model;
    VosEntity root;
    bool forwards;
    DeltaKeys keys;
};

/// What one entry of a delta form does to the target form.
struct Step {
    VosEntity entry;
    VosEntity outgoing; ///< As the delta holds it.
    VosEntity incoming;
    bool descends = false;
    const Item* optionalItem = nullptr;
    Position position = noPosition; ///< Of the target's entity.
};

Step stepOf(const Application& application, VosEntity entry)
{
    const DeltaKeys& keys = application.keys;
    Step step{.entry = entry};
    if (!keys.isChange(entry)) {
        step.descends = isForm(entry) && !hasKey(entry, keys.unchanged);
        return step;
    }
    if (!hasKey(entry, keys.added))
        step.outgoing = entityAt(entry, 0);
    if (!hasKey(entry, keys.deleted))
        step.incoming = vos::VOSformGetEntity(entry, atEnd);
    if (!application.forwards)
        std::swap(step.outgoing, step.incoming);
    return step;
}

/// Finds the target's entity for a step that follows the required items.
void match(const QemDataModel& model, VosEntity target, Shares& shares, Step& step)
{
    const VosEntity subject = step.descends ? step.entry : step.outgoing ? step.outgoing : step.incoming;
    const auto optional = shares.row.optional;
    const auto item = std::ranges::find_if(optional, [&](const Item& each) { return accepts(each.type, subject); });
    if (subject && item != optional.end()) {
        step.optionalItem = &*item;
        step.position = shares.optional[item->place];
        return;
    }
    if (step.incoming && !step.outgoing)
        return;
    // Among equals, the very form that the delta holds is the one to go.
    const auto next =
        shares.row.matchedByPosition
            ? shares.rest.begin()
            : std::ranges::find(shares.rest, subject, [&](Position position) { return entityAt(target, position); });
    if (next != shares.rest.end()) {
        step.position = *next;
        shares.rest.erase(next);
    } else {
        step.position = takeCounterpart(model, target, shares, subject);
    }
}

/// Nothing, after a message, when the target lacks something that the delta changes.
std::optional<std::vector<Step>> plan(const Application& application, VosEntity delta, VosEntity target)
{
    Shares shares = shareOut(application.model, target);
    std::vector<Step> steps;
    for (Position position = 0; const VosEntity entry : items(delta)) {
        Step step = stepOf(application, entry);
        if (position < shares.row.requiredCount())
            step.position = position++;
        else
            match(application.model, target, shares, step);
        const VosEntity found = entityAt(target, step.position);
        if (step.descends ? !ofOneKeyword(entry, found) : step.outgoing && !found) {
            fault(target, step.outgoing && !step.incoming ? Message::nothingToDelete : Message::nothingToReplace);
            return {};
        }
        steps.push_back(step);
    }
    return steps;
}

/// Destroys a form that has left the target, unless the delta was borrowing it: then the delta's root keeps it.
void retire(const Application& application, const Step& step, VosEntity removed)
{
    if (!isForm(removed))
        return;
    if (removed == step.outgoing || removed == step.incoming)
        insertOwned(application.root, atEnd, removed);
    else
        vos::VOSformKill(removed);
}

bool bringIn(const Application& application, VosEntity target, const Step& step)
{
    const QemDataModel& model = application.model;
    const Root copy{isForm(step.incoming) ? QEMformCopy(step.incoming) : step.incoming};
    if (!step.outgoing && step.optionalItem)
        return bool{putItem(model, *rowOf(model, target), target, *step.optionalItem, copy)};
    if (!step.outgoing)
        return insertOwned(target, atEnd, copy);
    const VosEntity removed = entityAt(target, step.position);
    if (!replaceOwned(target, step.position, copy))
        return false;
    retire(application, step, removed);
    return true;
}

bool applyTo(const Application& application, VosEntity delta, VosEntity target)
{
    auto steps = plan(application, delta, target);
    if (!steps)
        return false;
    // Planned positions hold only until something is removed or added, so those steps come last.
    std::vector<Step> deletions;
    for (const Step& step : *steps) {
        if (step.descends && !applyTo(application, step.entry, entityAt(target, step.position)))
            return false;
        if (step.outgoing && !step.incoming)
            deletions.push_back(step);
        else if (step.outgoing && !bringIn(application, target, step))
            return false;
    }
    std::ranges::sort(deletions, std::greater{}, &Step::position);
    for (const Step& step : deletions) {
        const VosEntity removed = entityAt(target, step.position);
        vos::VOSformDeleteEntities(target, step.position, 1);
        retire(application, step, removed);
    }
    return std::ranges::all_of(*steps, [&](const Step& step) {
        return step.outgoing || !step.incoming || bringIn(application, target, step);
    });
}

} // namespace

bool QEMrecombineDelta(const QemDataModel& model, VosEntity delta, VosEntity target, Direction direction)
{
    if (direction != Direction::asBefore)
        lastWentForwards = direction == Direction::forwards;
    if (!requireForm(delta) || !requireForm(target))
        return failed(Message::applyDeltaFailed);
    const VosEntity changes = changesOf(model, delta);
    if (!changes || (requireOneKeyword(changes, target, Message::deltaKeywordsDiffer) &&
                     applyTo({model, delta, lastWentForwards}, changes, target)))
        return true;
    return failed(Message::applyDeltaFailed);
}

} // namespace torvane::qem
