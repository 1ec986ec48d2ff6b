#pragma once

#include <cstddef>
#include <cstdint>

#include <ucontext.h>

namespace tolvi::CrashStack {

// Makes a first walk outside a signal handler: the unwinder sets itself up once
// (pthread_once, lazy binding of its functions), which is not safe inside a handler.
void prepare();

// The interrupted thread's stack as a signal handler sees it: the instruction that was
// executing (from the signal's context), then the return addresses of its callers,
// innermost first, at most `capacity` in all. Async-signal-safe once `prepare` ran.
std::size_t capture(const ucontext_t &interrupted, std::uintptr_t *addresses, std::size_t capacity) noexcept;

} // namespace tolvi::CrashStack
