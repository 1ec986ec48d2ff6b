/*
 * Turns the crash handler's spool files into crash payloads. collect and discard each run their
 * work off the main thread, on a copy of the folder path. Both first delete partial files whose
 * writer is gone. collect then lists ".crash" files by name, which is crash-time order, and takes
 * at most the oldest ten. It reads each through readSpoolFile, deletes it, parses it with
 * parseCrashRecord and turns it into one payload. discard deletes every record unread.
 */
#include "platform/crash/LinuxCrashDiagnostics.h"

#include "core/FileDescriptor.h"
#include "core/Worker.h"
#include "platform/crash/CallStackTree.h"
#include "platform/crash/CrashRecord.h"
#include "platform/crash/CrashRecordFormat.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvi {

namespace {

// The exception type macOS reports for a crash of this signal.
std::optional<int> exceptionTypeOf(int signal)
{
    // Other signals get no exception type, but the signal number is still reported in the
    // diagnostic.
    switch (signal) {
    case SIGSEGV:
    case SIGBUS:
        return 1; // EXC_BAD_ACCESS
    case SIGILL:
        return 2; // EXC_BAD_INSTRUCTION
    case SIGFPE:
        return 3; // EXC_ARITHMETIC
    case SIGTRAP:
        return 6; // EXC_BREAKPOINT
    case SIGABRT:
        return 10; // EXC_CRASH
    default:
        return std::nullopt;
    }
}

// Crash reports name the architectures as macOS does.
QString architectureOf(const QString &machine)
{
    return machine == QLatin1String("aarch64") ? QStringLiteral("arm64") : machine;
}

// "6.1.0-18-amd64" is 6.1.0, "6.1-rc2" is 6.1.0; empty without two leading numbers.
QString osVersionOf(const QString &kernelRelease)
{
    // Anchored at the start only, so text after the numbers, such as "-18-amd64", is ignored.
    const QRegularExpression leadingNumbers(QStringLiteral("^([0-9]+)\\.([0-9]+)(?:\\.([0-9]+))?"));
    const QRegularExpressionMatch match = leadingNumbers.match(kernelRelease);
    if (!match.hasMatch())
        return {};
    return match.captured(1) + QLatin1Char('.') + match.captured(2) + QLatin1Char('.')
        + (match.hasCaptured(3) ? match.captured(3) : QStringLiteral("0"));
}

CrashPayload payloadOf(const CrashRecord &record)
{
    const CrashPayload::Diagnostic diagnostic{record.applicationVersion,
                                              record.buildVersion,
                                              osVersionOf(record.kernelRelease),
                                              architectureOf(record.machine),
                                              exceptionTypeOf(record.signal),
                                              record.signal,
                                              callStackTree(record)};
    // The payload is dated at the crash time stored in the record, not at the time of collection.
    return {record.time, {diagnostic}};
}

// The bytes of a regular file no larger than a record can be, never through a link.
std::optional<QByteArray> readSpoolFile(const QByteArray &path)
{
    // O_NOFOLLOW refuses a link; O_NONBLOCK keeps the open from waiting on a FIFO, which S_ISREG
    // then rejects.
    const FileDescriptor file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.isValid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || quint64(status.st_size) > CrashRecordFormat::maximumFileSize)
        return std::nullopt;
    // One byte more than the file had tells a file that grew since.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + size, std::size_t(bytes.size() - size));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        size += count;
    }
    // For a file of 100 bytes the buffer holds 101. Reading all 101 means the file grew, and it is
    // refused; reading fewer than 100 means it shrank, and the bytes are cut down to what was
    // read.
    if (size > status.st_size)
        return std::nullopt;
    bytes.truncate(size);
    return bytes;
}

QStringList spoolFileNames(const QDir &folder, const char *suffix)
{
    // Names begin with zero-padded times, so sorting by name lists the oldest record first.
    return folder.entryList({QStringLiteral("*") + QLatin1String(suffix)}, QDir::Files | QDir::Hidden | QDir::System,
                            QDir::Name);
}

// A partial record that can be locked was left by a writer that is gone.
void removeAbandonedPartialRecords(const QDir &folder)
{
    for (const QString &name : spoolFileNames(folder, CrashRecordFormat::partialSuffix)) {
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const FileDescriptor file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        // A live writer holds LOCK_EX on its partial file, so this non-blocking lock fails and the
        // file is kept. The lock taken here ends when `file` closes.
        if (file.isValid() && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
    }
}

QList<CrashPayload> collectSpooledRecords(const QString &spoolFolder)
{
    const QDir folder(spoolFolder);
    removeAbandonedPartialRecords(folder);
    QList<CrashPayload> payloads;
    const QStringList names = spoolFileNames(folder, CrashRecordFormat::recordSuffix);
    // Records past the first ten stay in the folder for the next collection.
    for (const QString &name : names.first(std::min(names.size(), LinuxCrashDiagnostics::maximumRecordsPerCollection))) {
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const std::optional<QByteArray> bytes = readSpoolFile(path);
        ::unlink(path.constData());
        const std::optional<CrashRecord> record = bytes ? parseCrashRecord(*bytes) : std::nullopt;
        if (record)
            payloads.append(payloadOf(*record));
    }
    return payloads;
}

void removeSpooledRecords(const QString &spoolFolder)
{
    const QDir folder(spoolFolder);
    removeAbandonedPartialRecords(folder);
    for (const QString &name : spoolFileNames(folder, CrashRecordFormat::recordSuffix))
        ::unlink(QFile::encodeName(folder.filePath(name)).constData());
}

} // namespace

LinuxCrashDiagnostics::LinuxCrashDiagnostics(QString spoolFolder)
    : folder_(std::move(spoolFolder))
{
}

QCoro::Task<QList<CrashPayload>> LinuxCrashDiagnostics::collect()
{
    // The lambda captures the folder by value, so the work does not refer to this object.
    return runOffMainThread([folder = folder_] { return collectSpooledRecords(folder); });
}

QCoro::Task<void> LinuxCrashDiagnostics::discard()
{
    return runOffMainThread([folder = folder_] { removeSpooledRecords(folder); });
}

} // namespace tolvi
