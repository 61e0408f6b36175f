// Range-for over the next... calls.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::inline stromel {

template <class Step>
struct Walk {
    using Value = decltype(std::declval<Step>()({}));
    struct End {};
    struct Iterator {
        const Step* step;
        Value value;

        Value operator*() const { return value; }
        void operator++() { value = (*step)(value); }
        bool operator==(End) const { return value == static_cast<Value>(none); }
    };

    Step step;

    Iterator begin() const { return {&step, step(static_cast<Value>(none))}; }
    End end() const { return {}; }
};

/// `for (const Handle connection : each(nextNetConnection, net))`. Walks go in ascending handle order, and survive
/// deleting and adding.
template <class Value, class... Parameters, class... Owners>
auto each(Value (*next)(Parameters...), Owners... owners)
{
    auto step = [next, owners...](Value previous) { return next(owners..., previous); };
    return Walk<decltype(step)>{step};
}

} // namespace torvane::inline stromel
