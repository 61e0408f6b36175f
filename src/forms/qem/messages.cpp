// Reporting, the checks on arguments that every operation begins with, and the texts that locate a form.
#include "forms/qem/engine.hpp"

namespace torvane::qem {
namespace {

struct Engine {
    ReportTrap trap;
    bool poolOpen = false;
} engine;

void reportStoreFailure(std::string_view routine, vos::StoreError code)
{
    fault({}, Message::storeFailed, code, routine, vos::storeErrorText(code));
}

/// The keyword, and the name of a named form.
std::string titleOf(const QemDataModel& model, VosEntity form)
{
    const KeywordRow* row = rowOf(model, form);
    const std::string keyword{vos::VOSformGetPtrKeyword(form)};
    return row && row->named ? keyword + " \"" + model.nameText(form) + '"' : keyword;
}

std::string describe(const QemDataModel& model, VosEntity entity, Position position)
{
    const std::string place = position == noPosition ? "" : tsprintfNT("[%d]", position);
    if (isForm(entity))
        return '(' + place + titleOf(model, entity) + ' ';
    std::string value;
    if (typeOf(entity) == EntityType::string)
        value = '"' + vos::VOSstringGetValue(entity) + '"';
    else if (typeOf(entity) == EntityType::identifier)
        appendIdentifier(value, QEMidentifierGetTxtPtr(entity), model.text);
    else if (vos::appendNumeric(value, entity, LetterCase::upper))
        value.erase(0, 1);
    return place + value + ' ';
}

Position positionInOwner(VosEntity form)
{
    return vos::VOSentityGetPosition(vos::VOSformGetOwner(form), form);
}

} // namespace

void openPool()
{
    if (std::exchange(engine.poolOpen, true))
        return;
    vos::VOSnew("QEMpool");
    vos::VOSerrorHandler(reportStoreFailure);
}

Key reusedKey(std::string_view keyword)
{
    const Key key = vos::VOSkeyCreate(keyword);
    vos::VOSkeyReuse(key, true);
    return key;
}

ReportTrap QEMsetErrorTrap(ReportTrap trap)
{
    return std::exchange(engine.trap, std::move(trap));
}

void QEMerror(const Report& report)
{
    if (engine.trap)
        engine.trap(report);
    else
        OXUvaOutputMessage(report.message, report.severity, report.arguments);
}

Failure failed(StringId message, VosEntity entity)
{
    QEMerror(entity, noPosition, message, Severity::fatal);
    return {};
}

bool requireForm(VosEntity form)
{
    return !vos::isSlotFree(form) || fault(form, Message::notForm);
}

const KeywordRow* requireRow(const QemDataModel& model, VosEntity form)
{
    return requireForm(form) ? QEMdmGetKwPtr(model, QEMkwGetKwIdxChk(model, keyOf(form))) : nullptr;
}

const KeywordRow* requireKeyword(const QemDataModel& model, ModelId keyword, VosEntity form)
{
    if (!requireForm(form))
        return nullptr;
    if (QEMkwMatchFormKeyword(model, keyword, form))
        return QEMdmGetKwPtr(model, keyword);
    fault(form, Message::wrongKeyword, vos::VOSformGetPtrKeyword(form));
    return nullptr;
}

const Item* requireItem(const QemDataModel& model, const KeywordRow* row, ModelId id)
{
    const Item* item = row ? findItem(*row, id) : nullptr;
    if (row && !item)
        fault({}, Message::noSuchItem, row->text, QEMconstGetTxtPtr(model, id));
    return item;
}

std::optional<std::string> QEMentityPath(const QemDataModel& model, VosEntity form, Position position)
{
    if (!isForm(form))
        return describe(model, form, noPosition);
    std::string path;
    if (position != noPosition) {
        const VosEntity entity = vos::VOSformGetEntity(form, position);
        if (!entity) {
            fault(form, Message::positionBeyondForm, position);
            return {};
        }
        path = describe(model, entity, position) + (isForm(entity) ? ") " : "");
    }
    for (; form; form = vos::VOSformGetOwner(form))
        path = describe(model, form, positionInOwner(form)) + path + ") ";
    return path;
}

std::string QEMdmFormGetAddress(const QemDataModel& model, VosEntity form)
{
    std::string address = "Form Address :- ";
    if (!isForm(form))
        return address + "Not a Form";
    while (form) {
        const KeywordRow* row = rowOf(model, form);
        const VosEntity owner = vos::VOSformGetOwner(form);
        address += row ? titleOf(model, form) : "BAD_KEYWORD";
        if (row && !row->named)
            address += ' ' + std::to_string(owner ? positionInOwner(form) : 0);
        if ((form = owner))
            address += "::";
    }
    return address;
}

} // namespace torvane::qem
