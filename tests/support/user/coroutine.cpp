// Changing stacks, and telling AddressSanitizer about it.

#include "coroutine.hpp"

#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>

// They are null in a build without the sanitizer.
#pragma weak __sanitizer_start_switch_fiber
#pragma weak __sanitizer_finish_switch_fiber

namespace torvane::test {
namespace {

constexpr std::size_t stackSize = 16 << 20;
constexpr std::size_t guardSize = 64 << 10;

// `makecontext` hands `enter` no pointer, so it finds its object here; `resume` sets it just
// before the switch.
Coroutine* resumed = nullptr;

} // namespace

Coroutine::Coroutine(void (*routine)()) : body(routine)
{
    void* stack = mmap(nullptr, stackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED)
        throw std::bad_alloc{};
    // The stack grows down towards this end, so an overflow faults here instead of overwriting
    // other memory.
    mprotect(stack, guardSize, PROT_NONE);
    inside.stack = stack;
    inside.size = stackSize;
    getcontext(&inside.context);
    inside.context.uc_stack = {stack, 0, stackSize};
    makecontext(&inside.context, enter, 0);
}

Coroutine::~Coroutine()
{
    munmap(const_cast<void*>(inside.stack), inside.size);
}

// Never returns, as the context has nowhere to return to. When the body ends it yields, and the
// next `resume` runs the body from its start.
void Coroutine::enter()
{
    Coroutine& self = *resumed;
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(nullptr, &self.outside.stack, &self.outside.size);
    for (;; self.yield()) {
        try {
            self.body();
        } catch (...) {
            // An exception cannot unwind onto the other stack, so it is kept for `resume` to throw
            // there.
            self.thrown = std::current_exception();
        }
    }
}

/// Not `swapcontext`, which the sanitizer warns about in every process.
void Coroutine::change(Side& from, Side& to)
{
    void* saved = nullptr;
    // `getcontext` returns a second time when the other side switches back. This flag then skips
    // the switch; it is volatile so that it is read from memory and not from a restored register.
    volatile bool back = false;
    getcontext(&from.context);
    if (!back) {
        back = true;
        if (__sanitizer_start_switch_fiber)
            __sanitizer_start_switch_fiber(&saved, to.stack, to.size);
        setcontext(&to.context);
    }
    if (__sanitizer_finish_switch_fiber)
        __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
}

void Coroutine::resume()
{
    resumed = this;
    running = true;
    change(outside, inside);
    running = false;
    if (thrown)
        std::rethrow_exception(std::exchange(thrown, nullptr));
}

void Coroutine::yield()
{
    change(inside, outside);
}

} // namespace torvane::test
