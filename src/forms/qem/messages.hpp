// The engine's messages, and the trap that takes them instead of the message output.
#pragma once

#include "common/oxu/oxu.hpp"
#include "forms/qem/model.hpp"

#include <functional>

namespace torvane::qem {

/// A fatal one is also the abort code that `runTrapped` gives.
namespace Message {
enum : StringId {
    outOfMemory = 61002,
    notFormOrNothing = 61005,
    notForm = 61006,
    badRequiredItem = 61007,
    badIdentifierText = 61008,
    unknownKeyword = 61009,
    wrongKeyword = 61010,
    wrongItemKeyword = 61011,
    noItemAtPosition = 61012,
    unfitForItem = 61013,
    positionBeyondForm = 61014,
    requiredItemMissing = 61015,
    noSuchItem = 61016,
    requiredItemDetached = 61020,
    notDetached = 61021,
    detachFailed = 61022,
    copyFailed = 61030,
    deleteFailed = 61040,
    killFailed = 61041,
    insertFailed = 61050,
    unfitForRepeatedItem = 61051,
    noItemAccepts = 61052,
    createFormFailed = 61070,
    createWordFailed = 61071,
    getItemFailed = 61080,
    findNamedFailed = 61081,
    findKeyedFailed = 61082,
    getEntityFailed = 61083,
    writeFailed = 61090,
    readFailed = 61091,
    setItemFailed = 61100,
    createDeltaFailed = 61110,
    deltaKeywordsDiffer = 61111,
    reportDeltaFailed = 61120,
    applyDeltaFailed = 61130,
    nothingToDelete = 61131,
    nothingToReplace = 61132,
    ignoreListFailed = 61140,
    badIgnoreEntry = 61146,
    mergeFailed = 61150,
    mergeKeywordsDiffer = 61151,
    kindsDiffer = 61152,
    valuesDiffer = 61153,
    noAlternative = 61160,
    wrongType = 61161,
    identifierNotAllowed = 61170,
    stringNotAllowed = 61171,
    notEqual = 61172,
    notBelow = 61173,
    above = 61174,
    notAbove = 61175,
    below = 61176,
    outsideOpen = 61177,
    outsideOpenBelow = 61178,
    outsideOpenAbove = 61179,
    outsideClosed = 61180,
    location = 61190,
    unexpectedEntity = 61191,
    onceItemRepeated = 61192,
    itemMissing = 61193,
    itemWrong = 61194,
    nameShared = 61195,
    storeFailed = 61200,
    // The reader's first argument is the text that names the line.
    tokenBeforeForm = 61300,
    dataBeforeForm = 61301,
    noForm = 61302,
    dataAfterForm = 61303,
    nestedTooDeep = 61304,
    formNotClosed = 61305,
    wrongRootKeyword = 61306,
    endInSkippedString = 61307,
    endInSkippedForm = 61308,
    strayFormEnd = 61309,
    keywordTooLong = 61310,
    badNumber = 61311,
    badCharacterAfterNumber = 61312,
    pointWithoutX = 61313,
    pointWithoutY = 61314,
    pointNotClosed = 61315,
    stringTooLong = 61316,
    endInString = 61317,
    identifierTooLong = 61318,
    badIdentifier = 61319,
    formTooFull = 61320,
};
}

struct Report {
    VosEntity entity;
    Position position = noPosition;
    StringId message = 0;
    Severity severity = Severity::warning;
    FormatArguments arguments;
};

using ReportTrap = std::function<void(const Report&)>;

/// Installs a trap, or none, and gives the previous one. While it is there no message reaches the message output, and
/// so none aborts.
ReportTrap QEMsetErrorTrap(ReportTrap trap);

/// Installs a trap until the scope ends.
class [[nodiscard]] ReportTrapScope : Pinned {
public:
    explicit ReportTrapScope(ReportTrap trap) : previous(QEMsetErrorTrap(std::move(trap))) {}
    ~ReportTrapScope() { QEMsetErrorTrap(std::move(previous)); }

private:
    ReportTrap previous;
};

void QEMerror(const Report& report);

template <class... Arguments>
void QEMerror(VosEntity entity, Position position, StringId message, Severity severity, const Arguments&... arguments)
{
    const std::initializer_list<FormatArgument> list{arguments...};
    QEMerror({entity, position, message, severity, list});
}

/// Locates an entity from its root: `(BOARD ([2]PART "R1" [0]5 ) ) `. Nothing for a position beyond the form.
std::optional<std::string> QEMentityPath(const QemDataModel& model, VosEntity form, Position position = noPosition);
/// Locates a form up to its root: `Form Address :- PART "R1"::BOARD 0`.
std::string QEMdmFormGetAddress(const QemDataModel& model, VosEntity form);

} // namespace torvane::qem
