#include "platform/crash/CrashHandler.h"

#include "core/DataPaths.h"
#include "core/Error.h"
#include "core/Worker.h"
#include "platform/crash/AlternateSignalStack.h"
#include "platform/crash/CrashRecordFormat.h"
#include "platform/crash/CrashRecordWriter.h"
#include "platform/crash/CrashStack.h"
#include "platform/crash/MemoryMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>
#include <optional>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace tolvi::CrashHandler {

namespace {

constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};
// Recording takes milliseconds; a handler stuck on a hung disk ends the process anyway.
constexpr unsigned handlingTimeLimitSeconds = 10;

struct sigaction previousActions[std::size(crashSignals)];
char spoolFolder[PATH_MAX - 64];
char codeFile[CrashRecordFormat::maximumExecutablePathLength];

static_assert(std::atomic<bool>::is_always_lock_free, "the handler reads the flags without locks");
std::atomic<bool> consentGiven{false};
std::atomic<bool> handling{false};
std::atomic<bool> installed{false};

void restorePreviousAction(int signal) noexcept
{
    for (std::size_t i = 0; i < std::size(crashSignals); ++i) {
        if (crashSignals[i] == signal)
            ::sigaction(signal, &previousActions[i], nullptr);
    }
}

// A fault of the instruction itself, which happens again when the handler returns.
bool isInstructionFault(int signal, const siginfo_t &info)
{
    const bool fromKernel = info.si_code > 0;
    return fromKernel && (signal == SIGSEGV || signal == SIGBUS || signal == SIGILL || signal == SIGFPE);
}

// Every crash signal stays blocked while this runs (sa_mask), so a crash inside it is
// not delivered to it again: the kernel ends the process with the default action.
void handleCrash(int signal, siginfo_t *info, void *context)
{
    const int savedErrno = errno;
    if (handling.exchange(true)) {
        // Another thread is recording its crash, and the process ends with it.
        for (;;)
            ::pause();
    }
    if (consentGiven.load()) {
        ::alarm(handlingTimeLimitSeconds);
        timespec time{};
        ::clock_gettime(CLOCK_REALTIME, &time);
        std::uintptr_t frames[CrashRecordFormat::maximumFrames];
        const std::size_t frameCount =
            CrashStack::capture(*static_cast<const ucontext_t *>(context), frames, std::size(frames));
        CrashRecordWriter::write(spoolFolder, {signal, time, frames, frameCount, codeFile});
        ::alarm(0);
    }
    // The previous disposition takes the signal over as soon as the handler returns: a
    // faulting instruction faults again, with its own details (the address, for a core
    // dump); anything else (abort, a breakpoint, a signal sent by a process) is sent
    // again, and waits while it is blocked here.
    restorePreviousAction(signal);
    if (!isInstructionFault(signal, *info))
        ::tgkill(::getpid(), ::gettid(), signal);
    errno = savedErrno;
}

void createPrivateFolder(const QString &folder)
{
    const QString parent = QFileInfo(folder).absolutePath();
    if (!QDir().mkpath(parent))
        throw PlatformError(QStringLiteral("Cannot create %1").arg(parent));
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        throw PlatformError::fromErrno(QStringLiteral("Cannot create %1").arg(folder));
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        throw PlatformError::fromErrno(QStringLiteral("Cannot read %1").arg(folder));
    if (!S_ISDIR(status.st_mode))
        throw PlatformError(QStringLiteral("%1 is not a folder").arg(folder));
    if ((status.st_mode & 07777) != 0700 && ::chmod(path.constData(), 0700) != 0)
        throw PlatformError::fromErrno(QStringLiteral("Cannot make %1 private").arg(folder));
}

// The file mapped where this code runs: the executable, or the library that a launcher
// loaded the application from. Empty when the memory map does not tell.
QByteArray fileHoldingThisCode()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    const QList<MappedRegion> regions = parseMemoryMap(maps.readAll());
    const MappedRegion *region = regionContaining(regions, quint64(reinterpret_cast<std::uintptr_t>(&handleCrash)));
    return region ? region->path : QByteArray();
}

} // namespace

QString defaultSpoolFolder()
{
    return QDir(DataPaths::dataDirectory()).filePath(QStringLiteral("diagnostics"));
}

void install(const QString &folder)
{
    if (installed.exchange(true))
        throw std::logic_error("the crash handler is installed once");
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    const QByteArray path = QFile::encodeName(absolute);
    if (std::size_t(path.size()) >= sizeof spoolFolder)
        throw PlatformError(QStringLiteral("The crash spool folder's path is too long: %1").arg(absolute));
    createPrivateFolder(absolute);
    std::memcpy(spoolFolder, path.constData(), std::size_t(path.size()) + 1);
    // A record without it still holds its frames, only without naming Tolvi's own.
    if (const QByteArray code = fileHoldingThisCode(); std::size_t(code.size()) < sizeof codeFile)
        std::memcpy(codeFile, code.constData(), std::size_t(code.size()) + 1);

    CrashStack::prepare();
    prepareThread();
    setWorkerThreadPreparation([] { prepareThread(); });
    struct sigaction action {};
    action.sa_sigaction = &handleCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : crashSignals)
        sigaddset(&action.sa_mask, signal);
    for (std::size_t i = 0; i < std::size(crashSignals); ++i) {
        if (::sigaction(crashSignals[i], &action, &previousActions[i]) != 0)
            throw PlatformError::fromErrno(QStringLiteral("Cannot install the crash handler"));
    }
}

void setConsent(bool consent) noexcept
{
    consentGiven.store(consent);
}

bool prepareThread() noexcept
{
    thread_local std::optional<AlternateSignalStack> stack;
    if (!stack) {
        try {
            stack.emplace();
        } catch (const std::exception &) {
            return false;
        }
    }
    return true;
}

} // namespace tolvi::CrashHandler
