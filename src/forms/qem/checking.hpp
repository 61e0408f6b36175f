// Checking entities and whole trees against their model.
#pragma once

#include "forms/qem/model.hpp"

namespace torvane::qem {

/// While checking is on, every creation, insertion, setting and reading of an item is checked. It starts off.
void QEMallCheckingOn();
void QEMallCheckingOff();
bool QEMcheckingStatus();
/// Whether `QEMformCheckSyntax` tests ranges as well as types, as it does at first.
void QEMfullSyntaxChk();
void QEMpartialSyntaxChk();
/// Whether it looks for shared names, as it does at first.
void QEMnameCheckingOn();
void QEMnameCheckingOff();

enum class Verdict { accepted = 1, acceptedAsAnyForm = 2, rejected = 3 };
enum class CheckMode { full, typeOnly };

Verdict QEMentityCheckSyntax(const Type& type, VosEntity entity, bool report, CheckMode mode);
bool QEMentityCheckRange(const Range& range, VosEntity entity, bool report);
/// What messages call an item.
std::string_view QEMdmGenStructGetItemText(const QemDataModel& model, const Type& type);

/// True when the tree under a form of this keyword is valid. The findings go to the message output with their places,
/// or into an error list when one is asked for; none of them aborts.
bool QEMformCheckSyntax(const QemDataModel& model, ModelId keyword, VosEntity form, VosEntity* errorList = nullptr);
/// True when no two named forms of one keyword and owner share a name.
bool QEMchkNamedForms(const QemDataModel& model, VosEntity form);

struct Finding {
    VosEntity entity;
    Position position = noPosition;
    std::vector<VosEntity> texts; ///< For `QEMerrorMessQuery`.
};

/// The errors of a list, each for `QEMerrorQuery`.
std::vector<VosEntity> QEMerrorlstQuery(VosEntity list);
Finding QEMerrorQuery(VosEntity error);
std::string_view QEMerrorMessQuery(VosEntity text);
void QEMfreeErrorLst(VosEntity list);

} // namespace torvane::qem
