// The one copy of the archive's model.
#include "archive/qpx/qpx.hpp"

namespace torvane::qpx {

// Keeps the archive's single data model in a function-local static, constructed on the first call,
// and lets idOf ask that model which term an entity is.
const QemDataModel& getQPXdataModel()
{
    static QemDataModel QpxDataModel{
        .name = "QPX",
        .version = 1,
        .checkNamedForms = true,
        .text = {.stringCoding = false, .identifierChecking = true, .identifierCase = LetterCase::upper},
        .rules = grammarRules};
    return QEMinitDataModel(QpxDataModel);
}

ModelId idOf(VosEntity entity)
{
    return QEMgenericEntityQuery(getQPXdataModel(), entity);
}

} // namespace torvane::qpx
