// Puts the test's expectations in charge of every dialog and box.
#pragma once

namespace torvane::test {

/// From now on, a dialog or box that was not expected fails the test.
void beginAnswering();
/// Fails the test for each answer that was never asked for.
void finishAnswering();

} // namespace torvane::test
