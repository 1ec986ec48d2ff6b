#pragma once

#include <csignal>
#include <cstddef>

namespace tolvi {

// A stack of the calling thread's own for signal handlers (sigaltstack), so that the
// crash handler still runs when the thread's stack has overflowed. A guard page below
// it stops the handler itself from running past its end. Lives on the thread that made
// it; its end puts back the alternate stack the thread had before.
class AlternateSignalStack {
public:
    static constexpr std::size_t minimumSize = 64 * 1024;

    // Throws PlatformError when the stack cannot be mapped or set.
    AlternateSignalStack();
    ~AlternateSignalStack();
    AlternateSignalStack(const AlternateSignalStack &) = delete;
    AlternateSignalStack &operator=(const AlternateSignalStack &) = delete;

private:
    void *mapping_;
    std::size_t mappingSize_;
    stack_t stack_;
    stack_t previous_;
};

} // namespace tolvi
