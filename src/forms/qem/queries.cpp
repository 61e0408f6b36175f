// What an entity is and holds: values, counts, names and properties.
#include "forms/qem/engine.hpp"

#include <algorithm>

namespace torvane::qem {

int QEMformEntityCount(VosEntity form)
{
    return vos::VOSformEntityCount(form);
}

VosEntity QEMformGetOwner(VosEntity form)
{
    return vos::VOSformGetOwner(form);
}

Position QEMformGetEntPosn(VosEntity form, VosEntity entity)
{
    return vos::VOSentityGetPosition(form, entity);
}

std::int32_t QEMintegerGetValue(VosEntity entity)
{
    return vos::VOSintGetValue(entity);
}

double QEMnumberGetValue(VosEntity entity)
{
    return typeOf(entity) == EntityType::integer ? vos::VOSintGetValue(entity) : vos::VOSrealGetValue(entity);
}

DsPoint QEMpointGetValue(VosEntity entity)
{
    return vos::VOSpointGetValue(entity);
}

std::string_view QEMstringGetTxtPtr(VosEntity entity)
{
    return vos::VOSstringGetPtrValue(entity);
}

std::string_view QEMidentifierGetTxtPtr(VosEntity entity)
{
    return vos::VOSstringGetPtrValue(entity);
}

bool QEMisEntityNumber(VosEntity entity)
{
    return typeOf(entity) == EntityType::integer || typeOf(entity) == EntityType::real;
}

EntityType QEMentityTypeQuery(VosEntity entity)
{
    return typeOf(entity);
}

ModelId QEMgenericEntityQuery(const QemDataModel& model, VosEntity entity)
{
    if (isForm(entity))
        return QEMkwGetKwIdx(model, keyOf(entity));
    return typeOf(entity) == EntityType::string ? QEMstringGetStrcIdx(model, entity)
                                                : QEMidentifierGetScIdx(model, entity);
}

bool QEMformCheckType(const QemDataModel& model, ModelId keyword, VosEntity entity)
{
    return isForm(entity) && QEMkwMatchFormKeyword(model, keyword, entity);
}

bool QEMkwMatchFormKeyword(const QemDataModel& model, ModelId keyword, VosEntity form)
{
    const KeywordRow* row = QEMdmGetKwPtr(model, keyword);
    return row && row->key == keyOf(form);
}

int QEMformCountType(const QemDataModel& model, VosEntity form, Counted what)
{
    const auto counts = [&](VosEntity entity) {
        if (const auto* type = std::get_if<EntityType>(&what))
            return *type == EntityType::none || *type == typeOf(entity);
        return QEMconstIsEntity(model, std::get<ModelId>(what), entity);
    };
    return requireForm(form) ? static_cast<int>(std::ranges::count_if(vos::VOSformGetPtrEntities(form), counts)) : 0;
}

int QEMformCountAllType(const QemDataModel& model, VosEntity form, Counted what)
{
    int count = QEMformCountType(model, form, what);
    for (const VosEntity entity : vos::VOSformGetPtrEntities(form))
        if (isForm(entity))
            count += QEMformCountAllType(model, entity, what);
    return count;
}

int QEMformCountId(VosEntity form, VosEntity value)
{
    if (!requireForm(form))
        return 0;
    const auto entities = vos::VOSformGetPtrEntities(form);
    return static_cast<int>(value ? std::ranges::count(entities, value) : std::ssize(entities));
}

const Item* QEMformRelateEntity(const QemDataModel& model, VosEntity form, VosEntity entity)
{
    if (const KeywordRow* row = requireRow(model, form))
        for (const Item& item : row->items)
            if (accepts(item.type, entity, CheckMode::full))
                return &item;
    return nullptr;
}

std::optional<ItemKind> QEMkwIdxRelateToKwIdx(const QemDataModel& model, ModelId child, ModelId parent)
{
    const KeywordRow* childRow = QEMdmGetKwPtr(model, child);
    const KeywordRow* parentRow = QEMdmGetKwPtr(model, parent);
    if (childRow && parentRow)
        for (const Item& item : parentRow->items)
            if (offers(item.type, childRow->key))
                return item.kind;
    return {};
}

VosEntity QEMformGetNmId(VosEntity form)
{
    while (isForm(form))
        form = vos::VOSformGetEntity(form, 0);
    return form;
}

int QEMformNmIdCmp(VosEntity a, VosEntity b)
{
    return QEMnmIdCmp(QEMformGetNmId(a), QEMformGetNmId(b));
}

int QEMnmIdCmp(VosEntity a, VosEntity b)
{
    const auto nameOf = [](VosEntity name) { return isForm(name) ? vos::VOSformGetEntity(name, 0) : name; };
    return vos::compareHandles(nameOf(a), nameOf(b));
}

int QEMnmIdCmpFormNmId(VosEntity name, VosEntity form)
{
    return QEMnmIdCmp(name, vos::leadingName(form));
}

int QEMnmformCmpNmTxtId(VosEntity form, VosEntity name, bool byText)
{
    const VosEntity own = vos::leadingName(form);
    return byText && isText(own) && isText(name) ? vos::VOSstrCmp(own, name) : vos::compareHandles(own, name);
}

std::string QEMnmformGetNmTxtPtr(VosEntity form)
{
    if (const VosEntity name = QEMformGetNmId(form); typeOf(name) == EntityType::integer)
        return std::to_string(vos::VOSintGetValue(name));
    return std::string{QEMnmformGetNmdfTxt(form)};
}

VosEntity QEMnmformGetNmdf(VosEntity form)
{
    const VosEntity name = QEMformGetNmId(form);
    return isText(name) ? name : VosEntity{};
}

std::string_view QEMnmformGetNmdfTxt(VosEntity form)
{
    return vos::VOSstringGetPtrValue(QEMnmformGetNmdf(form));
}

bool QEMformSetProp(VosEntity form, std::int32_t id, std::int32_t value, bool strip)
{
    if (!requireForm(form))
        return false;
    reusedKey(vos::propertyKeyword);
    return vos::VOSformSetProperty(form, id, strip ? static_cast<std::int32_t>(value & vos::Tag::payload) : value);
}

std::optional<std::int32_t> QEMformGetProp(VosEntity form, std::int32_t id, std::uint32_t tag)
{
    const std::int32_t value = requireForm(form) ? vos::VOSformGetProperty(form, id) : vos::noInteger;
    if (value == vos::noInteger)
        return {};
    return tag ? static_cast<std::int32_t>((value & vos::Tag::payload) | tag) : value;
}

} // namespace torvane::qem
