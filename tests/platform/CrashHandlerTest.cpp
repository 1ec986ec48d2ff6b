// The crash handler in real processes that really crash, and what the next start reads
// of their records: a stand-in for Tolvi (tests/support/crashing-tolvi) crashes in known
// functions of its own, and binutils tell where the recorded frames are.
#include "core/BuildInfo.h"
#include "platform/crash/LinuxCrashDiagnostics.h"

#include "support/CrashInspection.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace tolvi {
namespace {

using testing::HasSubstr;

const QString positionIndependentTolvi = QStringLiteral(TOLVI_CRASHING_TOLVI);
const QString fixedAddressTolvi = QStringLiteral(TOLVI_CRASHING_TOLVI_FIXED_ADDRESS);

const struct Crash {
    const char *name;
    int signal;
    int exceptionType;
    const char *function; // where the stand-in crashes
    const char *crashingBinary; // of the root frame
    bool overflows; // deeper than a record keeps
} crashes[] = {
    {"write-to-unmapped-memory", SIGSEGV, 1, "writeToUnmappedMemory", "Tolvi", false},
    {"abort", SIGABRT, 10, "abortTheProcess", "libc.so.6", false},
#if defined(__x86_64__)
    {"trap", SIGILL, 2, "executeTrap", "Tolvi", false},
#else
    {"trap", SIGTRAP, 6, "executeTrap", "Tolvi", false},
#endif
    {"stack-overflow", SIGSEGV, 1, "recurseUntilTheStackOverflows", "Tolvi", true},
    {"thread-stack-overflow", SIGSEGV, 1, "recurseUntilTheStackOverflows", "Tolvi", true},
};

// Uses lstat, so a symbolic link reports its own mode rather than its target's. Only the
// permission and special bits are kept, so a private folder gives 0700. On failure the zeroed
// struct gives 0, beside the recorded test failure.
unsigned permissionsOf(const QString &path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

QString stringOf(const QJsonObject &frame, const char *key)
{
    // Gives an empty string when the key is missing or not a string.
    return frame.value(QLatin1String(key)).toString();
}

// The first frame in the given binary, or null.
const QJsonObject *firstFrameOf(const QList<QJsonObject> &frames, const char *binaryName)
{
    // The returned pointer points into frames, so it is valid only while that list lives and is
    // unchanged.
    const auto found = std::find_if(frames.begin(), frames.end(), [binaryName](const QJsonObject &frame) {
        return stringOf(frame, "binaryName") == QLatin1String(binaryName);
    });
    return found == frames.end() ? nullptr : &*found;
}

class CrashHandlerTest : public testing::Test {
protected:
    struct Ending {
        bool crashed;
        int signalOrStatus; // QProcess gives the signal as the exit code of a crash
        std::string errors;
    };

    QString spoolFolder() const { return home.filePath(QStringLiteral("data/Tolvi/diagnostics")); }

    QStringList spooled() const
    {
        // Lists hidden and system entries too, so any leftover temporary file would also count.
        return QDir(spoolFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    void start(QProcess &process, const QString &tolvi, const char *consent, const char *crash) const
    {
        // The tests' crashes leave no core files.
        process.setChildProcessModifier([] {
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_CORE, &none);
        });
        process.start(tolvi, {spoolFolder(), QString::fromUtf8(consent), QString::fromUtf8(crash)});
    }

    static Ending endingOf(QProcess &process)
    {
        EXPECT_TRUE(process.waitForFinished());
        // crashed is true only for a crash exit. For a normal exit, signalOrStatus is the exit
        // status.
        return {process.exitStatus() == QProcess::CrashExit, process.exitCode(),
                process.readAllStandardError().toStdString()};
    }

    Ending run(const QString &tolvi, const char *consent, const char *crash) const
    {
        QProcess process;
        start(process, tolvi, consent, crash);
        return endingOf(process);
    }

    QList<CrashPayload> collect() const
    {
        // Reads every record in the spool folder. As the first test shows, each record is removed
        // once it has been read.
        LinuxCrashDiagnostics diagnostics(spoolFolder());
        return test::await(diagnostics.collect());
    }

    QTemporaryDir home;
};

TEST_F(CrashHandlerTest, EachCrashDiesOfItsSignalAndItsRecordNamesTheCrashingFunction)
{
    // Both builds are checked, since the recorded frame offsets must resolve in each layout.
    for (const QString &tolvi : {positionIndependentTolvi, fixedAddressTolvi}) {
        const QString buildUuid = test::buildUuidByReadelf(tolvi);
        ASSERT_FALSE(buildUuid.isEmpty()) << "built with a build-id";
        for (const Crash &crash : crashes) {
            SCOPED_TRACE(tolvi.toStdString() + " " + crash.name);
            // Clearing the data first leaves only this crash's record in the spool folder.
            ASSERT_TRUE(QDir(home.filePath(QStringLiteral("data"))).removeRecursively());

            // The record's time stamp must fall between these two readings.
            const QDateTime before = QDateTime::currentDateTimeUtc();
            const Ending ending = run(tolvi, "on", crash.name);
            const QDateTime after = QDateTime::currentDateTimeUtc();
            ASSERT_TRUE(ending.crashed) << ending.errors;
            EXPECT_EQ(ending.signalOrStatus, crash.signal);

            // The handler creates the folder readable by its owner only, and the record file at
            // 0600.
            EXPECT_EQ(permissionsOf(spoolFolder()), 0700u);
            const QStringList files = spooled();
            ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
            EXPECT_TRUE(files[0].endsWith(QLatin1String(".crash")));
            EXPECT_EQ(permissionsOf(QDir(spoolFolder()).filePath(files[0])), 0600u);

            const QList<CrashPayload> payloads = collect();
            // Collecting empties the spool, so a record is never reported twice.
            EXPECT_TRUE(spooled().isEmpty()) << "a record is read once";
            ASSERT_EQ(payloads.size(), 1);
            EXPECT_GE(payloads[0].timeStampBegin, before);
            EXPECT_LE(payloads[0].timeStampBegin, after);
            ASSERT_EQ(payloads[0].crashDiagnostics.size(), 1);
            const CrashPayload::Diagnostic &diagnostic = payloads[0].crashDiagnostics[0];
            EXPECT_EQ(diagnostic.applicationVersion, QStringLiteral(TOLVI_VERSION));
            EXPECT_EQ(diagnostic.buildVersion, QStringLiteral(TOLVI_BUILD_NUMBER));
            // The kernel's release begins with its three numbers.
            const QRegularExpression threeNumbers(QStringLiteral("^[0-9]+\\.[0-9]+\\.[0-9]+$"));
            EXPECT_TRUE(threeNumbers.match(diagnostic.osVersion).hasMatch()) << diagnostic.osVersion.toStdString();
            // The record keeps only the leading numbers of the kernel release. A release of
            // 6.8.0-45-generic gives 6.8.0.
            EXPECT_TRUE(QSysInfo::kernelVersion().startsWith(diagnostic.osVersion)) << diagnostic.osVersion.toStdString();
            EXPECT_EQ(diagnostic.architecture, QSysInfo::currentCpuArchitecture());
            EXPECT_EQ(diagnostic.signal, crash.signal);
            EXPECT_EQ(diagnostic.exceptionType, crash.exceptionType);

            const QList<QJsonObject> frames = test::frameChain(diagnostic.callStackTree);
            ASSERT_FALSE(frames.isEmpty());
            // frames[0] is the root frame, where the signal was raised.
            EXPECT_EQ(stringOf(frames[0], "binaryName"), QLatin1String(crash.crashingBinary));
            if (crash.overflows)
                EXPECT_EQ(frames.size(), 64) << "the deepest a crash report reads";
            else
                EXPECT_LT(frames.size(), 64);
            const QJsonObject *tolviFrame = firstFrameOf(frames, "Tolvi");
            ASSERT_NE(tolviFrame, nullptr) << diagnostic.callStackTree.toStdString();
            // The frame's build UUID must match the one readelf reads from the same binary.
            EXPECT_EQ(stringOf(*tolviFrame, "binaryUUID"), buildUuid);
            const qint64 offset = tolviFrame->value(QStringLiteral("offsetIntoBinaryTextSegment")).toInteger(-1);
            // The recorded offset, or -1 if it is missing, is resolved to a function name in the
            // binary. That name must contain the crash's function.
            EXPECT_THAT(test::functionAt(tolvi, offset).toStdString(), HasSubstr(crash.function));
        }
    }
}

TEST_F(CrashHandlerTest, AnAbortIsFollowedThroughTheCLibraryIntoTolvi)
{
    const Ending ending = run(positionIndependentTolvi, "on", "abort");
    ASSERT_TRUE(ending.crashed) << ending.errors;
    const QList<CrashPayload> payloads = collect();
    ASSERT_EQ(payloads.size(), 1);
    const QList<QJsonObject> frames = test::frameChain(payloads[0].crashDiagnostics.value(0).callStackTree);

    // The stand-in runs with the C library this test runs with.
    const QString maps = QString::fromUtf8(test::readFile(QStringLiteral("/proc/self/maps")));
    const QString cLibrary =
        QRegularExpression(QStringLiteral(" (/\\S*/libc\\.so\\.6)\\n")).match(maps).captured(1);
    ASSERT_FALSE(cLibrary.isEmpty());
    const auto tolviFrame = std::find_if(frames.begin(), frames.end(), [](const QJsonObject &frame) {
        return stringOf(frame, "binaryName") == QLatin1String("Tolvi");
    });
    // Not being the first frame makes tolviFrame - 1 valid. That frame is the one just before it,
    // nearer the root.
    ASSERT_NE(tolviFrame, frames.begin());
    ASSERT_NE(tolviFrame, frames.end());
    const QJsonObject &abortFrame = *(tolviFrame - 1);
    EXPECT_EQ(stringOf(abortFrame, "binaryName"), QLatin1String("libc.so.6"));
    // The C library frame's build UUID must match the library mapped into this test.
    EXPECT_EQ(stringOf(abortFrame, "binaryUUID"), test::buildUuidByReadelf(cLibrary));
    EXPECT_THAT(test::functionAt(cLibrary, abortFrame.value(QStringLiteral("offsetIntoBinaryTextSegment")).toInteger(-1))
                    .toStdString(),
                HasSubstr("abort"));
}

TEST_F(CrashHandlerTest, ACrashSignalSentByAnotherProcessIsRecordedAndStillEndsTheProcess)
{
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGABRT}) {
        SCOPED_TRACE(signal);
        ASSERT_TRUE(QDir(home.filePath(QStringLiteral("data"))).removeRecursively());
        QProcess process;
        start(process, positionIndependentTolvi, "on", "wait-for-a-signal");
        ASSERT_TRUE(process.waitForReadyRead()) << "the handler is installed";
        ASSERT_EQ(::kill(pid_t(process.processId()), signal), 0);
        const Ending ending = endingOf(process);
        ASSERT_TRUE(ending.crashed) << ending.errors;
        // After recording, the process must still die of the same signal it was sent.
        EXPECT_EQ(ending.signalOrStatus, signal);
        const QList<CrashPayload> payloads = collect();
        ASSERT_EQ(payloads.size(), 1);
        EXPECT_EQ(payloads[0].crashDiagnostics.value(0).signal, signal);
    }
}

TEST_F(CrashHandlerTest, WithoutConsentNothingIsWritten)
{
    // "on-then-off" turns consent off after turning it on, and must also leave nothing behind.
    for (const char *consent : {"off", "on-then-off"}) {
        for (const Crash &crash : crashes) {
            SCOPED_TRACE(std::string(consent) + " " + crash.name);
            const Ending ending = run(positionIndependentTolvi, consent, crash.name);
            ASSERT_TRUE(ending.crashed) << ending.errors;
            EXPECT_EQ(ending.signalOrStatus, crash.signal);
            // The folder is still created with 0700 even when nothing is written into it.
            EXPECT_EQ(permissionsOf(spoolFolder()), 0700u);
            EXPECT_TRUE(spooled().isEmpty());
        }
    }
}

TEST_F(CrashHandlerTest, AThreadWithoutItsOwnSignalStackDiesOfAnOverflowUnrecorded)
{
    // Without an alternate signal stack, the handler cannot run on the overflowed thread. The
    // process dies of SIGSEGV with no record.
    const Ending ending = run(positionIndependentTolvi, "on", "unprepared-thread-stack-overflow");
    ASSERT_TRUE(ending.crashed) << ending.errors;
    EXPECT_EQ(ending.signalOrStatus, SIGSEGV);
    EXPECT_TRUE(spooled().isEmpty());
}

TEST_F(CrashHandlerTest, TheSpoolFolderIsMadePrivate)
{
    ASSERT_TRUE(QDir().mkpath(spoolFolder()));
    // Owner rwx plus group and others r-x gives 0755. The handler must tighten this to 0700 before
    // writing.
    ASSERT_TRUE(QFile::setPermissions(spoolFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                         | QFile::ExeOther));
    const Ending ending = run(positionIndependentTolvi, "on", "abort");
    ASSERT_TRUE(ending.crashed) << ending.errors;
    EXPECT_EQ(permissionsOf(spoolFolder()), 0700u);
    EXPECT_EQ(spooled().size(), 1);

    // A link in its place is not followed: the handler is not installed at all.
    ASSERT_TRUE(QDir(spoolFolder()).removeRecursively());
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const unsigned elsewherePermissions = permissionsOf(elsewhere);
    // A symbolic link to another folder takes the spool folder's place.
    ASSERT_TRUE(QFile::link(elsewhere, spoolFolder()));
    const Ending refused = run(positionIndependentTolvi, "on", "abort");
    EXPECT_FALSE(refused.crashed);
    EXPECT_EQ(refused.signalOrStatus, 3);
    EXPECT_THAT(refused.errors, HasSubstr("is not a folder"));
    // The link's target is left untouched: it gets no records and its permissions do not change.
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    EXPECT_EQ(permissionsOf(elsewhere), elsewherePermissions);
}

} // namespace
} // namespace tolvi
