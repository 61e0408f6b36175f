// What the pieces of the status bar share.
#pragma once

#include "platform/hovrel/hovrel.hpp"

namespace torvane::inline molvan {

/// None until it is made.
Window statusBar();
/// An empty text shows as a blank.
bool showInStatusItem(int item, std::string_view text);

void declareStatusNetwork(Network network);
void addStandardFields();

} // namespace torvane::inline molvan
