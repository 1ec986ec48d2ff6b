#pragma once

#include <QString>

// Records crashes of this process for the crash reports, with the user's consent only.
// On SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT or SIGTRAP the handler writes the signal,
// the time, the crashing thread's stack and the memory map into a new file of the spool
// folder (CrashRecordFormat.h), then gives the signal back to the disposition it had
// before, so the process still dies of it (core dumps and the system's crash collector
// see it as before). LinuxCrashDiagnostics reads the files at the next start.
namespace tolvi::CrashHandler {

// <data folder>/diagnostics.
QString defaultSpoolFolder();

// Installs the handler; called once, first thing in main(), before any thread starts.
// Creates the spool folder (mode 0700, tightened when it exists) and prepares the
// calling thread as `prepareThread` does. Throws PlatformError when the folder cannot be
// made private, std::logic_error when called twice.
void install(const QString &spoolFolder);

// The consent switch: while false (the start state) nothing about a crash is written.
// Safe from any thread at any time.
void setConsent(bool consent) noexcept;

// Gives the calling thread an alternate signal stack of at least 64 KiB for the rest of
// its life, so that the handler still runs when the thread overflows its own stack.
// Every thread Tolvi starts calls it first thing (the worker threads of core/Worker.h
// through the preparation `install` sets); calling it again does nothing. False
// when no stack could be set: the thread runs on, but a stack overflow on it ends the
// process without a record.
bool prepareThread() noexcept;

} // namespace tolvi::CrashHandler
