// A routine with a stack of its own, which takes turns with its caller on the one thread.
#pragma once

#include "platform/base/base.hpp"

#include <exception>
#include <ucontext.h>

namespace torvane::test {

class Coroutine : Pinned {
public:
    /// Once the routine has returned, the next `resume` runs it afresh.
    explicit Coroutine(void (*routine)());
    ~Coroutine();

    /// Runs it until it yields or returns. What it throws comes out here.
    void resume();
    /// Called from inside: goes back to the caller of `resume`.
    void yield();
    bool isRunning() const { return running; }

private:
    struct Side {
        ucontext_t context{};
        const void* stack = nullptr;
        std::size_t size = 0;
    };
    static void enter();
    static void change(Side& from, Side& to);

    void (*body)();
    Side inside;
    Side outside;
    bool running = false;
    std::exception_ptr thrown;
};

} // namespace torvane::test
