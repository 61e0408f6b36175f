// Checking one entity against the type and range of an item.
#include "forms/qem/engine.hpp"

#include <algorithm>

namespace torvane::qem {
namespace {

// Kinds without a case here, such as anything, pass for every entity. A choice never gets this
// far, because QEMentityCheckSyntax sends it to checkChoice first.
bool hasType(const Type& type, VosEntity entity)
{
    switch (type.kind) {
    case TypeKind::keyword: return hasKey(entity, type.key);
    case TypeKind::anyForm: return isForm(entity);
    case TypeKind::point: return typeOf(entity) == EntityType::point;
    case TypeKind::number: return QEMisEntityNumber(entity);
    case TypeKind::integer: return typeOf(entity) == EntityType::integer;
    case TypeKind::string: return typeOf(entity) == EntityType::string;
    case TypeKind::identifier: return typeOf(entity) == EntityType::identifier;
    default: return true;
    }
}

// Expects a value that is already known to lie outside and a range with at least one bound: when
// the upper one is absent, the lower one is read without a test.
void reportOutOfBounds(const Range& range, VosEntity entity, double value)
{
    const auto& [low, high, allowed] = range;
    if (!high) {
        fault(entity, low->included ? Message::below : Message::notAbove, value, low->value);
    } else if (!low) {
        fault(entity, high->included ? Message::above : Message::notBelow, value, high->value);
    } else if (low->value == high->value) {
        fault(entity, Message::notEqual, value, low->value);
    } else {
        // The row says whether the lower bound is included, the column whether the upper one is. A
        // range above 0 and up to and including 10 gives byEnds[0][1], so outsideOpenBelow is
        // reported.
        static constexpr StringId byEnds[2][2] = {{Message::outsideOpen, Message::outsideOpenBelow},
                                                  {Message::outsideOpenAbove, Message::outsideClosed}};
        fault(entity, byEnds[low->included][high->included], low->value, value, high->value);
    }
}

Verdict checkChoice(const Type& type, VosEntity entity, bool report, CheckMode mode)
{
    // Each alternative is tried without reporting, so that a miss before a later match stays
    // silent; a single message follows only when all have failed. The first one that is not
    // rejected decides the verdict, so the order of alternatives matters where one of them takes
    // any form.
    for (const Type& alternative : type.alternatives)
        if (const Verdict verdict = QEMentityCheckSyntax(alternative, entity, false, mode);
            verdict != Verdict::rejected)
            return verdict;
    if (report)
        fault(entity, Message::noAlternative);
    return Verdict::rejected;
}

} // namespace

bool QEMentityCheckRange(const Range& range, VosEntity entity, bool report)
{
    const auto& [low, high, allowed] = range;
    // A range without bounds is a list of permitted entities, and an empty list therefore permits
    // nothing. The kind of its first entry selects the message, since a list holds either strings
    // or identifiers.
    if (!low && !high) {
        const bool listed = std::ranges::find(allowed, entity) != allowed.end();
        const bool ofStrings = !allowed.empty() && typeOf(allowed.front()) == EntityType::string;
        if (!listed && report)
            fault(entity, ofStrings ? Message::stringNotAllowed : Message::identifierNotAllowed);
        return listed;
    }
    // From here the entity is read as a number, so its type must have been checked beforehand, as
    // QEMentityCheckSyntax does.
    const double value = QEMnumberGetValue(entity);
    const bool inside = (!low || (low->included ? value >= low->value : value > low->value)) &&
                        (!high || (high->included ? value <= high->value : value < high->value));
    if (!inside && report)
        reportOutOfBounds(range, entity, value);
    return inside;
}

Verdict QEMentityCheckSyntax(const Type& type, VosEntity entity, bool report, CheckMode mode)
{
    if (type.kind == TypeKind::choice)
        return checkChoice(type, entity, report, mode);
    if (!hasType(type, entity)) {
        // A form of the wrong keyword gets two messages: this one naming both the keyword found
        // and the one wanted, then the general one below.
        if (report && type.kind == TypeKind::keyword && isForm(entity))
            fault(entity, Message::wrongItemKeyword, vos::VOSformGetPtrKeyword(entity),
                  vos::VOSkeyGetPtrValue(type.key));
        if (report)
            fault(entity, Message::wrongType);
        return Verdict::rejected;
    }
    // The range is looked at only in full mode; with typeOnly, a number outside its bounds is
    // still accepted.
    if (mode == CheckMode::full && type.range && !QEMentityCheckRange(*type.range, entity, report))
        return Verdict::rejected;
    return type.kind == TypeKind::anyForm ? Verdict::acceptedAsAnyForm : Verdict::accepted;
}

bool accepts(const Type& type, VosEntity entity, CheckMode mode)
{
    return QEMentityCheckSyntax(type, entity, false, mode) != Verdict::rejected;
}

std::string_view QEMdmGenStructGetItemText(const QemDataModel& model, const Type& type)
{
    if (type.kind == TypeKind::anything)
        return "Unknown Item";
    return type.kind == TypeKind::keyword ? vos::VOSkeyGetPtrValue(type.key) : QEMconstGetTxtPtr(model, type.id);
}

} // namespace torvane::qem
