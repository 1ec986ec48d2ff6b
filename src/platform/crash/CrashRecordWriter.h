#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>

namespace tolvi::CrashRecordWriter {

struct Crash {
    int signal;
    timespec time; // CLOCK_REALTIME
    const std::uintptr_t *frames;
    std::size_t frameCount;
    // The file that holds Tolvi's code, as the memory map names it: the executable, or
    // the application library that the launcher loaded.
    const char *codeFile;
};

// Writes the crash's record (CrashRecordFormat.h) with the file of Tolvi's code, the
// kernel and the memory map into a new file of `folder`: mode 0600, never over an existing
// file or through a link. False when no complete record could be written; nothing
// partial is left then. Async-signal-safe: no allocation, no locks, system calls only.
bool write(const char *folder, const Crash &crash) noexcept;

} // namespace tolvi::CrashRecordWriter
