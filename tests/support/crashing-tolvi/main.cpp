// Stands for Tolvi in the crash handler's tests: installs the handler as Tolvi's main()
// does, sets the consent, then crashes in a known function of its own.
//
//   Tolvi <spool folder> <consent: on | off | on-then-off> <crash>
//
// Crashes: write-to-unmapped-memory (SIGSEGV), abort (SIGABRT), trap (__builtin_trap:
// SIGILL on x86-64, SIGTRAP on AArch64), stack-overflow (SIGSEGV, handled on the main
// thread's alternate stack), thread-stack-overflow (the same on a thread that prepared
// its stack), unprepared-thread-stack-overflow (a thread that did not: nothing can run
// the handler), wait-for-a-signal (writes "ready" and waits for another process to send
// a crash signal). Exits with 2 on a usage error and 3 when the handler cannot be
// installed.
#include "platform/crash/CrashHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <thread>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's handlers of fatal signals would take the signal over after Tolvi's
// handler and end the process with an exit status instead of the signal, and its own
// alternate stacks would stand in for a thread that prepared none. Both stay off, so a
// sanitized build crashes as an ordinary one does. (ASAN_OPTIONS may still override.)
extern "C" const char *__asan_default_options()
{
    return "handle_segv=0:handle_sigbus=0:handle_sigill=0:handle_sigfpe=0:handle_abort=0:use_sigaltstack=0";
}
#endif

namespace {

// Read through volatile objects, so that the compiler cannot see the crash coming.
// The first pages are never mapped (vm.mmap_min_addr).
volatile std::uintptr_t unmappedAddress = 16;
volatile bool stopRecursion = false;

__attribute__((noinline)) void writeToUnmappedMemory()
{
    *reinterpret_cast<volatile int *>(unmappedAddress) = 1;
}

__attribute__((noinline)) void abortTheProcess()
{
    std::abort();
}

__attribute__((noinline)) void executeTrap()
{
    __builtin_trap();
}

__attribute__((noinline)) int recurseUntilTheStackOverflows(int depth)
{
    volatile char frame[512];
    frame[0] = char(depth);
    if (stopRecursion)
        return frame[0];
    return recurseUntilTheStackOverflows(depth + 1) + frame[0];
}

void overflowTheStack()
{
    recurseUntilTheStackOverflows(0);
}

void overflowTheStackOfAThread(bool prepared)
{
    std::thread thread([prepared] {
        if (prepared)
            tolvi::CrashHandler::prepareThread();
        recurseUntilTheStackOverflows(0);
    });
    thread.join();
}

const struct {
    std::string_view name;
    void (*crash)();
} crashes[] = {
    {"write-to-unmapped-memory", &writeToUnmappedMemory},
    {"abort", &abortTheProcess},
    {"trap", &executeTrap},
    {"stack-overflow", &overflowTheStack},
    {"thread-stack-overflow", [] { overflowTheStackOfAThread(true); }},
    {"unprepared-thread-stack-overflow", [] { overflowTheStackOfAThread(false); }},
    {"wait-for-a-signal",
     [] {
         std::puts("ready");
         std::fflush(stdout);
         for (;;)
             ::pause();
     }},
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fputs("usage: Tolvi SPOOL-FOLDER on|off|on-then-off CRASH\n", stderr);
        return 2;
    }
    try {
        tolvi::CrashHandler::install(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 3;
    }
    const std::string_view consent = argv[2];
    tolvi::CrashHandler::setConsent(consent == "on" || consent == "on-then-off");
    if (consent == "on-then-off")
        tolvi::CrashHandler::setConsent(false);
    for (const auto &crash : crashes) {
        if (crash.name == argv[3])
            crash.crash();
    }
    std::fprintf(stderr, "no crash named %s\n", argv[3]);
    return 2;
}
