// The check of a whole tree and of its names, and the switches of all checking.
#include "forms/qem/error_list.hpp"

#include <algorithm>

namespace torvane::qem {
namespace {

struct Switches {
    bool checking = false;
    CheckMode syntaxMode = CheckMode::full;
    bool names = true;
} switches;

struct Check {
    const QemDataModel& model;
    ErrorCollector* collector = nullptr;
    bool locates = false; ///< Each finding is followed by its path.
    bool valid = true;
};

/// Reports a finding, after the messages of the item that it failed, if any.
void addFinding(Check& check, const Report& finding, const Item* failedItem = nullptr)
{
    check.valid = false;
    if (check.collector)
        check.collector->startError(finding.entity, finding.position);
    if (failedItem)
        QEMentityCheckSyntax(failedItem->type, vos::VOSformGetEntity(finding.entity, finding.position), true,
                             switches.syntaxMode);
    QEMerror(finding);
    if (check.locates)
        QEMerror(finding.entity, finding.position, Message::location, Severity::finding,
                 QEMentityPath(check.model, finding.entity, finding.position).value_or(""));
}

/// A form whose entities are being matched with its keyword's items.
struct Matching {
    VosEntity form;
    std::span<const VosEntity> entities = vos::VOSformGetPtrEntities(form);
    /// Empty for an entity that no item has taken yet.
    std::vector<std::optional<Verdict>> verdicts = std::vector<std::optional<Verdict>>(entities.size());
    Position count = static_cast<Position>(entities.size());

    bool take(Position position, const Item& item)
    {
        const Verdict verdict = QEMentityCheckSyntax(item.type, entities[position], false, switches.syntaxMode);
        if (verdict != Verdict::rejected)
            verdicts[position] = verdict;
        return verdict != Verdict::rejected;
    }
};

void matchFurtherItems(Check& check, const KeywordRow& row, Matching& matching)
{
    Position rest = row.requiredCount();
    for (const Item& item : row.optional)
        rest += rest < matching.count && matching.take(rest, item);

    for (const Item& item : row.once) {
        bool seen = false;
        for (Position at = rest; at < matching.count; ++at)
            if (!matching.verdicts[at] && matching.take(at, item) && std::exchange(seen, true)) {
                matching.verdicts[at] = Verdict::rejected;
                addFinding(check, {matching.form, at, Message::onceItemRepeated, Severity::finding});
            }
    }

    for (Position at = rest; at < matching.count; ++at)
        if (!matching.verdicts[at] &&
            std::ranges::none_of(row.zeroOrMore, [&](const Item& item) { return matching.take(at, item); }))
            addFinding(check, {matching.form, at, Message::unexpectedEntity, Severity::finding});
}

void checkForm(Check& check, const KeywordRow& row, VosEntity form)
{
    Matching matching{form};
    bool requiredPassed = true;
    for (const Item& item : row.required) {
        if (item.place >= matching.count)
            return addFinding(check, {form, noPosition, Message::itemMissing, Severity::finding});
        if (!matching.take(item.place, item)) {
            requiredPassed = false;
            addFinding(check, {form, item.place, Message::itemWrong, Severity::finding}, &item);
        }
    }
    if (requiredPassed)
        matchFurtherItems(check, row, matching);
    for (Position at = 0; at < matching.count; ++at)
        if (matching.verdicts[at] == Verdict::accepted)
            if (const KeywordRow* below = rowOf(check.model, matching.entities[at]))
                checkForm(check, *below, matching.entities[at]);
}

void checkNamesIn(Check& check, VosEntity form)
{
    struct Named {
        const KeywordRow* row;
        VosEntity name;
        VosEntity form;
    };
    std::vector<Named> named;
    const auto entities = vos::VOSformGetPtrEntities(form);
    for (const VosEntity entity : entities)
        if (const KeywordRow* row = rowOf(check.model, entity); row && row->named)
            named.push_back({row, QEMformGetNmId(entity), entity});

    const auto identity = [](const Named& each) { return std::pair{each.row, each.name}; };
    std::ranges::stable_sort(named, {}, identity);
    for (auto run = named.begin(); run != named.end();) {
        const auto next =
            std::find_if(run, named.end(), [&](const Named& each) { return identity(each) != identity(*run); });
        if (const FormatArgument count{next - run}; next - run > 1)
            addFinding(check, {run->form, noPosition, Message::nameShared, Severity::finding, {&count, 1}});
        run = next;
    }
    for (const VosEntity entity : entities)
        if (isForm(entity))
            checkNamesIn(check, entity);
}

bool checkNames(Check& check, VosEntity form)
{
    if (check.model.checkNamedForms && switches.names)
        checkNamesIn(check, form);
    return check.valid;
}

void setChecking(bool on)
{
    switches.checking = on;
    vos::VOSsetCheck(true);
}

} // namespace

bool QEMformCheckSyntax(const QemDataModel& model, ModelId keyword, VosEntity form, VosEntity* errorList)
{
    if (errorList)
        *errorList = {};
    const KeywordRow* row = requireKeyword(model, keyword, form);
    if (!row)
        return false;

    const ReportTrapScope toMessageOutput{nullptr};
    std::optional<ErrorCollector> collector;
    Check check{.model = model, .collector = errorList ? &collector.emplace() : nullptr, .locates = !errorList};
    checkForm(check, *row, form);
    if (check.valid && checkNames(check, form))
        return true;
    if (errorList)
        *errorList = collector->releaseList();
    return false;
}

bool QEMchkNamedForms(const QemDataModel& model, VosEntity form)
{
    Check check{model};
    return requireForm(form) && checkNames(check, form);
}

void QEMallCheckingOn()
{
    setChecking(true);
}

void QEMallCheckingOff()
{
    setChecking(false);
}

bool QEMcheckingStatus()
{
    return switches.checking;
}

void QEMfullSyntaxChk()
{
    switches.syntaxMode = CheckMode::full;
}

void QEMpartialSyntaxChk()
{
    switches.syntaxMode = CheckMode::typeOnly;
}

void QEMnameCheckingOn()
{
    switches.names = true;
}

void QEMnameCheckingOff()
{
    switches.names = false;
}

} // namespace torvane::qem
