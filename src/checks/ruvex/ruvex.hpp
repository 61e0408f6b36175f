// The design rule check: it tests the current board against its spacings and a few rules on single items, and records
// every violation as an error marker in the design. It is loaded by name.
#pragma once

#include "database/stromel/numbers.hpp"
#include "platform/hovrel/hovrel.hpp"

#include <bitset>
#include <optional>
#include <vector>

namespace torvane::ruvex {

enum class CheckWhat { allRules = 1, spacingRules = 2, singleItemRules = 3, chosenRules = 4 };
enum class CheckWhere { design = 1, board = 2, window = 3, area = 4 };
enum class CheckWhichLayer { one = 1, allElectrical = 2, chosen = 3 };

/// By `ErrorRule`.
using RuleSet = std::bitset<errorRuleCount>;

struct LayerChoice {
    Layer layer = none;
    bool chosen = true;
};

struct DebugSettings {
    bool binaryDump = false;
    bool frames = false;
    bool textLog = false;
    bool shortPause = false;
    bool longPause = false;
};

struct CheckOptions {
    CheckWhat what = CheckWhat::allRules;
    RuleSet chosenRules = RuleSet{}.set();
    CheckWhere where = CheckWhere::design;
    Handle area = noValue; ///< None is the board outline, and `noValue` is not chosen yet.
    DsRect window;
    CheckWhichLayer whichLayer = CheckWhichLayer::allElectrical;
    Layer layer = none;
    std::vector<LayerChoice> layerChoices; ///< In the order in which they were first offered, by any design.
    DebugSettings debug;
};

/// The command: asks for the options, runs the check under a progress dialog and shows the number of errors.
extern "C" bool designRuleCheck(EventRecord& event);

/// The whole check without any dialog. Gives the number of markers added; nothing when the database refused one.
std::optional<int> checkDesign(const CheckOptions& options = {});

} // namespace torvane::ruvex
