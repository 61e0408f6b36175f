// Guards that undo something on every way out of a scope, and a way to hand a routine down without allocating.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace torvane::inline base {

/// The base of every guard: it is neither copied nor moved.
struct Pinned {
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
};

/// Runs a routine when the scope ends, unless it was dismissed.
template <class Routine>
class [[nodiscard]] Finally : Pinned {
public:
    explicit Finally(Routine atExit) : routine(std::move(atExit)) {}
    ~Finally()
    {
        if (armed)
            routine();
    }
    void dismiss() { armed = false; }

private:
    Routine routine;
    bool armed = true;
};

/// Gives a variable another value until the scope ends.
template <class T>
class [[nodiscard]] ValueScope : Pinned {
public:
    ValueScope(T& target, std::type_identity_t<T> value)
        : variable(target), kept(std::exchange(target, std::move(value)))
    {
    }
    ~ValueScope() { variable = std::move(kept); }

private:
    T& variable;
    T kept;
};

template <class Signature>
class Callback;

/// Refers to a function or lambda for the length of a call; never keep one.
template <class Result, class... Arguments>
class Callback<Result(Arguments...)> {
public:
    template <class Routine, class = std::enable_if_t<!std::is_same_v<std::decay_t<Routine>, Callback> &&
                                                      std::is_invocable_r_v<Result, Routine&, Arguments...>>>
    Callback(Routine&& routine)
        : target(const_cast<void*>(reinterpret_cast<const void*>(std::addressof(routine)))),
          invoke([](void* callee, Arguments... arguments) {
              return static_cast<Result>((*reinterpret_cast<std::remove_reference_t<Routine>*>(callee))(
                  std::forward<Arguments>(arguments)...));
          })
    {
    }
    Result operator()(Arguments... arguments) const { return invoke(target, std::forward<Arguments>(arguments)...); }

private:
    void* target;
    Result (*invoke)(void*, Arguments...);
};

} // namespace torvane::inline base
