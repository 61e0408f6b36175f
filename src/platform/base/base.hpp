// The ground floor: shared value types, flag words, scope guards and the last-error slot.
#pragma once

#include "platform/base/flags.hpp"
#include "platform/base/last_error.hpp"
#include "platform/base/scope.hpp"
#include "platform/base/types.hpp"
