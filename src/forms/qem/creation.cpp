// Making values and forms, copying trees and destroying them.
#include "forms/qem/engine.hpp"

#include <algorithm>

namespace torvane::qem {
namespace {

// Makes entities from plain values, builds forms out of them, and copies, detaches and kills
// trees. createValue passes a given entity on or has convert make one that suits the type.
// requiredEntities does this for a whole row before QEMgenericFormCreate makes the form, so a bad
// value leaves no half-filled form behind. A form held in another form's list has that form as its
// owner, and must be detached before it can be killed or placed elsewhere. Failures give an empty
// entity or false.
VosEntity createIdentifier(const TextSettings& settings, std::string_view text)
{
    if (settings.identifierChecking && !QEMidentifierCheck(text, true)) {
        fault({}, Message::badIdentifierText, text);
        return {};
    }
    std::string converted;
    appendInCase(converted, text, settings.identifierCase);
    return vos::VOSidCreate(converted);
}

/// Nothing when plain data of that sort cannot become this type.
std::optional<VosEntity> convert(const QemDataModel& model, const Type& type, const Value& value)
{
    const auto* integer = std::get_if<std::int32_t>(&value.data);
    const auto* real = std::get_if<double>(&value.data);
    const auto* point = std::get_if<DsPoint>(&value.data);
    const auto* text = std::get_if<std::string_view>(&value.data);
    const auto wants = [&](TypeKind kind) { return type.kind == kind || type.kind == TypeKind::anything; };

    // Tried before the number case, so an integer stays an integer where anything is allowed. For
    // a type of kind number the same value becomes a real.
    if (integer && wants(TypeKind::integer))
        return vos::VOSintCreate(*integer);
    if ((integer || real) && wants(TypeKind::number))
        return QEMnumberCreate(integer ? *integer : *real);
    if (point && wants(TypeKind::point))
        return vos::VOSpointCreate(*point);
    if (text && wants(TypeKind::string))
        return vos::VOSstringCreate(*text);
    // A refused identifier comes back as an optional that holds an empty entity. That settles the
    // matter: the loop below tests the optional, so no further alternative is tried.
    if (text && wants(TypeKind::identifier))
        return createIdentifier(model.text, *text);
    for (const Type& alternative : type.alternatives)
        if (const auto entity = convert(model, alternative, value))
            return entity;
    return {};
}

/// The entities of the required items; nothing when one is missing or unfit.
std::optional<std::vector<VosEntity>> requiredEntities(const QemDataModel& model, const KeywordRow& row, Values values)
{
    if (values.size() != row.required.size()) {
        const bool tooFew = values.size() < row.required.size();
        // The smaller count is the first position at fault, counted from 0. With 3 required items,
        // 2 values report position 2 as missing, and 4 values report position 3 as too many.
        fault({}, tooFew ? Message::requiredItemMissing : Message::positionBeyondForm,
              std::min(values.size(), row.required.size()));
        return {};
    }
    std::vector<VosEntity> entities;
    entities.reserve(values.size());
    bool fit = true;
    for (const Item& item : row.required) {
        const VosEntity entity = entities.emplace_back(createValue(model, item.type, values[item.place]));
        // The loop goes on after an unfit value, so one call reports all of them. An entity that
        // the caller passed in ready-made gets its type check here, since createValue does not
        // test it.
        if (!entity || (QEMcheckingStatus() && !accepts(item.type, entity, CheckMode::full)))
            fit = fault(entity, Message::badRequiredItem, item.place);
    }
    return fit ? std::optional{std::move(entities)} : std::nullopt;
}

} // namespace

VosEntity createValue(const QemDataModel& model, const Type& type, const Value& value)
{
    if (const auto* entity = std::get_if<VosEntity>(&value.data))
        return *entity;
    const auto entity = convert(model, type, value);
    // No optional value means that the data suits no part of the type. An optional holding an
    // empty entity was refused while it was being made, and gets no second message here.
    if (!entity)
        fault({}, Message::wrongType);
    else if (*entity && (!QEMcheckingStatus() || !type.range || QEMentityCheckRange(*type.range, *entity, true)))
        return *entity;
    return {};
}

VosEntity QEMgenericFormCreate(const QemDataModel& model, ModelId keyword, Values required)
{
    const KeywordRow* row = QEMdmGetKwPtr(model, keyword);
    const auto entities = row ? requiredEntities(model, *row, required) : std::nullopt;
    // All owners are tested before the form is created, so a refusal here leaves the entities as
    // they were.
    if (!entities || !std::ranges::all_of(*entities, QEMcheckDetached))
        return failed(Message::createFormFailed);
    const VosEntity form = vos::VOSformCreate({}, row->key);
    if (!form)
        return failed(Message::createFormFailed);
    // Adding in row order from 0 puts each required item at its own place, where locate and the
    // detaching test expect it.
    vos::VOSformAddEntities(form, 0, *entities);
    for (const VosEntity entity : *entities)
        if (isForm(entity))
            vos::VOSformSetOwner(entity, form);
    return form;
}

VosEntity QEMgenericFormCreate(const QemDataModel& model, ModelId keyword, std::initializer_list<Value> required)
{
    return QEMgenericFormCreate(model, keyword, Values{required});
}

VosEntity QEMgenericWordCreate(const QemDataModel& model, ModelId word, const Value& value)
{
    const WordRow* row = QEMdmGetWordPtr(model, word);
    if (!row)
        return failed(Message::createWordFailed);
    // Words of these kinds give no entity, and unlike the failures around this test they do so
    // without a message.
    if (const TypeKind kind = row->type.kind; kind == TypeKind::choice || kind == TypeKind::keyword ||
                                              kind == TypeKind::anyForm || kind == TypeKind::anything)
        return {};
    if (const VosEntity entity = createValue(model, row->type, value))
        return entity;
    return failed(Message::createWordFailed);
}

VosEntity QEMnumberCreate(double value)
{
    // The result is a real even for a whole value: 7 is stored as 7.0.
    return vos::VOSrealCreate(value);
}

VosEntity QEMformCopy(VosEntity form)
{
    if (const VosEntity copy = requireForm(form) ? vos::VOSformCopy(form, {}, keyOf(form)) : VosEntity{})
        return copy;
    return failed(Message::copyFailed, form);
}

bool QEMformKill(VosEntity root)
{
    // Something that is no entity, such as a root already killed, counts as success. A form that
    // still has an owner is refused, as that owner's list would go on holding it.
    if (!isEntity(root) || (requireForm(root) && QEMcheckDetached(root) && vos::VOSformKill(root)))
        return true;
    return failed(Message::killFailed, root);
}

bool QEMformDetach(const QemDataModel& model, VosEntity form)
{
    if (!requireForm(form))
        return failed(Message::detachFailed);
    const VosEntity owner = vos::VOSformGetOwner(form);
    // With the owner gone, or the form not in its list, there is nothing to take out and only the
    // owner entry is cleared.
    if (const Position position = vos::isSlotFree(owner) ? noPosition : vos::VOSentityGetPosition(owner, form);
        position != noPosition) {
        const KeywordRow* row = requireRow(model, owner);
        // Taking out a required item would shift those behind it off their places. With 3 required
        // items, a form at position 2 is refused with a message, and one at position 3 may go.
        if (!row || (position < row->requiredCount() && !fault(form, Message::requiredItemDetached)))
            return failed(Message::detachFailed);
        vos::VOSformDeleteEntities(owner, position, 1);
    }
    return vos::VOSformSetOwner(form, {});
}

bool QEMisDetached(VosEntity entity)
{
    // Only forms carry an owner, so plain data passes as detached and may be placed in several
    // forms.
    return !isForm(entity) || !vos::VOSformGetOwner(entity);
}

bool QEMcheckDetached(VosEntity entity)
{
    if (QEMisDetached(entity))
        return true;
    QEMerror(entity, noPosition, Message::notDetached, Severity::fatal, "QEMcheckDetached()");
    return false;
}

} // namespace torvane::qem
