// The dialogs for how a design is shown: what is visible and in which colours, colour files, and named views.
// It is loaded by name, and posts EV_DISPLAY_CHANGED when the picture needs painting again.
#pragma once

#include "platform/hovrel/hovrel.hpp"

namespace torvane::dorvix {

extern "C" bool displayOptions(EventRecord& event);
extern "C" bool setupViews(EventRecord& event);

} // namespace torvane::dorvix
