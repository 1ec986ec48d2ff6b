/*
 * Writes one crash record (CrashRecordFormat.h) from inside a signal handler, using only fixed
 * buffers and system calls. write takes fresh names from the shared nameCounter, creates the
 * ".partial" file exclusively and locks it. It then writes the header that appendHeader builds in
 * a FixedText, followed by the memory map that copyMemoryMap streams in chunks. Only when every
 * step succeeds is the file renamed to its ".crash" name; otherwise it is unlinked.
 */
#include "platform/crash/CrashRecordWriter.h"

#include "core/BuildInfo.h"
#include "platform/crash/CrashRecordFormat.h"
#include "platform/crash/FixedText.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace tolvi::CrashRecordWriter {

namespace {

// sizeof counts the terminating zero, so each string has at most 63 characters. With a path under
// 4096 bytes and 64 frames of at most 16 hex digits, the header then stays well inside its
// 8192-byte buffer.
static_assert(sizeof(TOLVI_VERSION) <= 64 && sizeof(TOLVI_BUILD_NUMBER) <= 64,
              "the version and build fit the room a record keeps for its header");

using Path = FixedText<PATH_MAX>;

// Names differ within one process and one instant; O_EXCL settles the rest.
std::atomic<unsigned> nameCounter;

// Zero padding makes names sort by time: tv_sec 42 and tv_nsec 5 give "000000000042-000000005-",
// then the process id and counter. A name too long for Path is cut off, which write detects
// through fits().
void appendName(Path &path, const char *folder, const Crash &crash, unsigned counter, const char *suffix) noexcept
{
    path.append(folder);
    path.append("/");
    path.appendDecimal(std::uint64_t(crash.time.tv_sec), 12);
    path.append("-");
    path.appendDecimal(std::uint64_t(crash.time.tv_nsec), 9);
    path.append("-");
    path.appendDecimal(std::uint64_t(::getpid()));
    path.append("-");
    path.appendDecimal(counter);
    path.append(suffix);
}

// Loops over short writes and retries EINTR; a write of zero bytes counts as failure, so the loop
// cannot spin forever.
bool writeAll(int fd, const char *bytes, std::size_t count) noexcept
{
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= std::size_t(written);
    }
    return true;
}

// Everything before the memory map.
template<std::size_t Capacity>
void appendHeader(FixedText<Capacity> &header, const Crash &crash) noexcept
{
    header.append(CrashRecordFormat::firstLine);
    header.append("version " TOLVI_VERSION "\nbuild " TOLVI_BUILD_NUMBER "\n");
    // If uname fails, the struct is reset to zeros, so the kernel and machine lines come out
    // empty.
    utsname system{};
    if (::uname(&system) != 0)
        system = {};
    header.append("kernel ");
    header.append(system.release);
    header.append("\nmachine ");
    header.append(system.machine);
    header.append("\nsignal ");
    header.appendDecimal(std::uint64_t(crash.signal));
    header.append("\ntime ");
    header.appendDecimal(std::uint64_t(crash.time.tv_sec));
    header.append(" ");
    header.appendDecimal(std::uint64_t(crash.time.tv_nsec));

    const std::size_t length = std::strlen(crash.codeFile);
    // A path of 4096 bytes or more is recorded with length 0, keeping the field within
    // maximumExecutablePathLength.
    const std::size_t kept = length < CrashRecordFormat::maximumExecutablePathLength ? length : 0;
    header.append("\nexecutable ");
    header.appendDecimal(kept);
    header.append("\n");
    // Written by count, not as zero-terminated text: the length line before it lets the path hold
    // a newline or any other byte.
    header.append(crash.codeFile, kept);

    const std::size_t frameCount =
        crash.frameCount < CrashRecordFormat::maximumFrames ? crash.frameCount : CrashRecordFormat::maximumFrames;
    header.append("\nframes ");
    header.appendDecimal(frameCount);
    header.append("\n");
    for (std::size_t i = 0; i < frameCount; ++i) {
        header.appendHex(crash.frames[i]);
        header.append("\n");
    }
    header.append("maps\n");
}

// /proc/self/maps as it reads now, up to the room a record has for it.
bool copyMemoryMap(int output) noexcept
{
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return false;
    char chunk[4096];
    // When room runs out, the loop ends with complete still true: a map cut short at
    // maximumMapsSize still makes a valid record.
    std::size_t room = CrashRecordFormat::maximumMapsSize;
    bool complete = true;
    while (room > 0) {
        const ssize_t count = ::read(maps, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            complete = count == 0;
            break;
        }
        const std::size_t kept = std::size_t(count) < room ? std::size_t(count) : room;
        if (!writeAll(output, chunk, kept)) {
            complete = false;
            break;
        }
        room -= kept;
    }
    ::close(maps);
    return complete;
}

} // namespace

bool write(const char *folder, const Crash &crash) noexcept
{
    Path partial;
    Path record;
    int fd = -1;
    // Up to 8 names are tried. Only EEXIST moves on to the next counter value; any other open
    // error gives up at once.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        const unsigned counter = nameCounter.fetch_add(1);
        partial.clear();
        record.clear();
        appendName(partial, folder, crash, counter, CrashRecordFormat::partialSuffix);
        appendName(record, folder, crash, counter, CrashRecordFormat::recordSuffix);
        if (!partial.fits() || !record.fits())
            return false;
        // O_EXCL never reuses an existing file, and O_NOFOLLOW refuses a link as the final
        // component.
        fd = ::open(partial.data(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    // Held until the file has its final name: a reader that can take the lock of a
    // partial file knows that its writer is gone.
    ::flock(fd, LOCK_EX);

    FixedText<8192> header;
    appendHeader(header, crash);
    // A header that did not fit is never written, and short-circuiting skips every later step
    // after a failure; the unlink below then removes whatever was written.
    const bool written = header.fits() && writeAll(fd, header.data(), header.size()) && copyMemoryMap(fd);
    const bool complete = written && ::rename(partial.data(), record.data()) == 0;
    if (!complete)
        ::unlink(partial.data());
    ::close(fd);
    return complete;
}

} // namespace tolvi::CrashRecordWriter
