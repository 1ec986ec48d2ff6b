#include "platform/crash/CrashStack.h"

#include <unwind.h>

// The walk reads the DWARF call-frame information (.eh_frame) that every object of the
// program carries, so it needs no frame pointers and crosses frames of libraries built
// without them (abort() inside the C library). It is done by libgcc's unwinder, which is
// safe in a signal handler with GCC 12 and glibc 2.35 or later once it has run once:
// it finds unwind tables through _dl_find_object (async-signal-safe, no loader lock),
// takes no lock while no frames are registered by hand (nothing in Tolvi does that), and
// keeps its state on the stack. It steps through the kernel's signal frame into the
// interrupted thread's frames, also when the handler runs on an alternate stack.

namespace tolvi::CrashStack {

namespace {

std::uintptr_t instructionPointer(const ucontext_t &context) noexcept
{
#if defined(__x86_64__)
    return std::uintptr_t(context.uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return std::uintptr_t(context.uc_mcontext.pc);
#else
#error "the crash handler knows the instruction pointer of x86-64 and AArch64 only"
#endif
}

struct Walk {
    std::uintptr_t interrupted;
    std::uintptr_t *addresses;
    std::size_t capacity;
    std::size_t count;
    bool reachedInterruptedFrame;
};

// The frames of the handler and of the kernel's signal trampoline come first; the
// interrupted frame is the one at the instruction the context holds.
_Unwind_Reason_Code visitFrame(_Unwind_Context *context, void *argument)
{
    Walk &walk = *static_cast<Walk *>(argument);
    const std::uintptr_t address = _Unwind_GetIP(context);
    if (!walk.reachedInterruptedFrame) {
        walk.reachedInterruptedFrame = address == walk.interrupted;
        return _URC_NO_REASON;
    }
    if (address == 0 || walk.count == walk.capacity)
        return _URC_END_OF_STACK;
    walk.addresses[walk.count++] = address;
    return _URC_NO_REASON;
}

} // namespace

void prepare()
{
    // A walk with no room records nothing.
    Walk walk{0, nullptr, 0, 0, false};
    _Unwind_Backtrace(&visitFrame, &walk);
}

std::size_t capture(const ucontext_t &interrupted, std::uintptr_t *addresses, std::size_t capacity) noexcept
{
    if (capacity == 0)
        return 0;
    Walk walk{instructionPointer(interrupted), addresses, capacity, 1, false};
    addresses[0] = walk.interrupted;
    _Unwind_Backtrace(&visitFrame, &walk);
    return walk.count;
}

} // namespace tolvi::CrashStack
