// Look-ups in a model's tables.
#include "forms/qem/engine.hpp"

#include <algorithm>

namespace torvane::qem {
namespace {

template <class Row>
const Row* rowIn(const std::vector<Row>& table, IdKind kind, ModelId id)
{
    return kindOf(id) == kind && indexOf(id) < table.size() ? &table[indexOf(id)] : nullptr;
}

template <class Map, class Wanted>
ModelId idIn(const Map& map, const Wanted& wanted)
{
    const auto found = map.find(wanted);
    return found == map.end() ? ModelId::none : found->second;
}

std::optional<std::string_view> textOfConstant(const VosEntity* constant)
{
    return constant ? std::optional{vos::VOSstringGetPtrValue(*constant)} : std::nullopt;
}

} // namespace

const KeywordRow* QEMdmGetKwPtr(const QemDataModel& model, ModelId keyword)
{
    return rowIn(model.keywords, IdKind::keyword, keyword);
}

ModelId QEMdmGetKwIndex(const QemDataModel& model, std::string_view text)
{
    return QEMkwGetKwIdx(model, vos::findKey(text));
}

const WordRow* QEMdmGetWordPtr(const QemDataModel& model, ModelId word)
{
    return rowIn(model.words, IdKind::word, word);
}

ModelId QEMdmGetWordIndex(const QemDataModel& model, std::string_view name)
{
    return idIn(model.wordOfName, name);
}

std::optional<std::string_view> QEMdmGetScText(const QemDataModel& model, ModelId symbol)
{
    return textOfConstant(rowIn(model.symbols, IdKind::symbol, symbol));
}

ModelId QEMdmGetScIndex(const QemDataModel& model, std::string_view text)
{
    return QEMidentifierGetScIdx(model, vos::findIdentifier(text));
}

std::optional<std::string_view> QEMdmGetStrcText(const QemDataModel& model, ModelId string)
{
    return textOfConstant(rowIn(model.strings, IdKind::string, string));
}

ModelId QEMdmGetStrcIndex(const QemDataModel& model, std::string_view text)
{
    return QEMstringGetStrcIdx(model, vos::findString(text));
}

std::optional<double> QEMdmGetNumcValue(const QemDataModel& model, ModelId number)
{
    const double* value = rowIn(model.numbers, IdKind::number, number);
    return value ? std::optional{*value} : std::nullopt;
}

ModelId QEMdmGetNumcIndex(const QemDataModel& model, double value)
{
    const auto found = std::ranges::upper_bound(model.numbers, value - 1);
    if (found == model.numbers.end() || *found - value >= 1)
        return ModelId::none;
    return modelId(IdKind::number, static_cast<std::size_t>(found - model.numbers.begin()));
}

ModelId QEMkwGetKwIdx(const QemDataModel& model, Key key)
{
    const auto index = static_cast<std::size_t>(key);
    return index < model.keywordOfKey.size() ? model.keywordOfKey[index] : ModelId::none;
}

ModelId QEMkwGetKwIdxChk(const QemDataModel& model, Key key)
{
    const ModelId keyword = QEMkwGetKwIdx(model, key);
    if (keyword == ModelId::none)
        fault({}, Message::unknownKeyword, vos::VOSkeyGetPtrValue(key), model.name);
    return keyword;
}

ModelId QEMidentifierGetScIdx(const QemDataModel& model, VosEntity identifier)
{
    return typeOf(identifier) == EntityType::identifier ? idIn(model.constantOfEntity, identifier) : ModelId::none;
}

ModelId QEMstringGetStrcIdx(const QemDataModel& model, VosEntity string)
{
    return typeOf(string) == EntityType::string ? idIn(model.constantOfEntity, string) : ModelId::none;
}

std::vector<ModelId> QEMdmGetNfList(const QemDataModel& model)
{
    std::vector<ModelId> list;
    for (std::size_t index = 0; index < model.keywords.size(); ++index)
        if (model.keywords[index].named)
            list.push_back(modelId(IdKind::keyword, index));
    return list;
}

std::string_view QEMconstGetTxtPtr(const QemDataModel& model, ModelId id)
{
    if (const KeywordRow* keyword = QEMdmGetKwPtr(model, id))
        return keyword->text;
    if (const WordRow* word = QEMdmGetWordPtr(model, id))
        return word->name;
    return vos::VOSstringGetPtrValue(QEMconstGetId(model, id));
}

VosEntity QEMconstGetId(const QemDataModel& model, ModelId constant)
{
    const VosEntity* entity = kindOf(constant) == IdKind::symbol ? rowIn(model.symbols, IdKind::symbol, constant)
                                                                 : rowIn(model.strings, IdKind::string, constant);
    return entity ? *entity : VosEntity{};
}

Key QEMconstGetId(const QemDataModel& model, Keyword keyword)
{
    const KeywordRow* row = QEMdmGetKwPtr(model, keyword);
    return row ? row->key : Key::none;
}

bool QEMconstIsEntity(const QemDataModel& model, ModelId id, VosEntity entity)
{
    if (kindOf(id) == IdKind::keyword)
        return QEMformCheckType(model, id, entity);
    return entity && entity == QEMconstGetId(model, id);
}

const KeywordRow* rowOf(const QemDataModel& model, VosEntity form)
{
    return isForm(form) ? QEMdmGetKwPtr(model, QEMkwGetKwIdx(model, keyOf(form))) : nullptr;
}

const Item* findItem(const KeywordRow& row, ModelId id)
{
    for (const Item& item : row.items)
        if (item.type.id == id)
            return &item;
    for (const Item& item : row.items)
        if (std::ranges::count(item.type.alternatives, id, &Type::id) > 0)
            return &item;
    return nullptr;
}

bool offers(const Type& type, Key key)
{
    return (type.kind == TypeKind::keyword && type.key == key) ||
           std::ranges::any_of(type.alternatives, [key](const Type& each) { return offers(each, key); });
}

} // namespace torvane::qem
