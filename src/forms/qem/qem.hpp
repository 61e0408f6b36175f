// The form engine: trees of forms under a data model, and their text. Start with forms.hpp, which holds the everyday
// calls; declare_model.inc tells how to write a model.
//
// A call that fails reports a message and then a fatal one, which unwinds to the nearest `runTrapped`; so hold every
// root in a `Root`. Under `QEMsetErrorTrap`, or with no trap at all, it gives false, no entity or nothing instead.
#pragma once

#include "forms/qem/checking.hpp"
#include "forms/qem/comparing.hpp"
#include "forms/qem/filter.hpp"
#include "forms/qem/forms.hpp"
#include "forms/qem/messages.hpp"
#include "forms/qem/model.hpp"
#include "forms/qem/operations.hpp"
#include "forms/qem/text.hpp"
