// What the delivery of events and the networks ask of each other.
#pragma once

#include "hovrel.hpp"

namespace torvane::inline hovrel {

const EventHost& eventHost();

/// Calls `first`, and then hands the event to the networks of the reached windows that were listening before that.
/// True when any action gave true.
bool offerToNetworks(EventRecord& event, Callback<bool(Window)> reaches, Callback<void()> first);

} // namespace torvane::inline hovrel
