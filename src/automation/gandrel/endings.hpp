// The ways in which a run ends early. The whole of it is then undone.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::gandrel {

/// The user gave the run up.
struct RunAbandoned {};

struct SwapFailure {
    ErrorCode code; ///< A `SwapError`.
};

/// The code of the `ProcessCancelled` that gives up only the present pass.
inline constexpr int passCancelCode = 84006;

inline void require(bool succeeded, ErrorCode otherwise)
{
    if (!succeeded)
        throw SwapFailure{otherwise};
}

} // namespace torvane::gandrel
