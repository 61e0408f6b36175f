// What all dialogs share: field readers and writers, list fillers, message boxes, and a few ready-made dialogs.
#pragma once

#include "common/tollam/choose_nets.hpp"
#include "common/tollam/fields.hpp"
#include "common/tollam/lists.hpp"
#include "common/tollam/name_dialog.hpp"
#include "common/tollam/progress.hpp"
#include "common/tollam/questions.hpp"
