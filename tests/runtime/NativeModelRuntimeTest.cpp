/*
 * Tests NativeModelRuntime with a packaged runtime. PackagedRuntime builds the resources, an
 * expectations set and a server script that forwards to the StandInServer executable, with extra
 * flags per model alias; fixture subclasses choose flags that make the server exit, never become
 * ready, ignore SIGTERM or send an oversized health answer. Each test builds a runtime with
 * makeRuntime, starts profiles through start(), which records every server pid, and inspects the
 * lock, key, log, state and choice files in the runtime folder. TearDown stops the runtime, then
 * requires every recorded process to be gone and the flock lock to be free. ServerOwnerTest runs a
 * separate owner executable to check that the server ends with its owner.
 */
#include "core/Error.h"
#include "localmodel/HyMTError.h"
#include "localmodel/HyMTTranslationEngine.h"
#include "runtime/NativeModelRuntime.h"
#include "runtime/RuntimeStateFiles.h"

#include "support/ForeignListener.h"
#include "support/PackagedRuntime.h"
#include "support/StandInServer.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using test::await;
using test::awaitError;
using test::PackagedRuntime;


// lstat reports a symlink's own mode rather than its target's. The mask drops the file-type bits,
// so 0600 compares directly. If lstat fails, the zeroed struct gives 0.
mode_t permissions(const QString &path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

// Whether the process runs (a zombie that nobody reaped yet has ended).
bool processExists(qint64 pid)
{
    // Signal 0 only probes whether the pid exists and may be signalled.
    if (::kill(pid_t(pid), 0) != 0)
        return false;
    const QByteArray stat = test::readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The state letter follows the last ')', because the command name in parentheses may itself
    // contain ')'. Example: "123 (sh) Z 1": the last ')' is at index 7, so mid(9, 1) is "Z", a
    // zombie, which counts as ended.
    return !stat.mid(stat.lastIndexOf(')') + 2, 1).startsWith('Z');
}

// The description of the runtime error a task raises.
QString runtimeMessage(QCoro::Task<void> &&task)
{
    // Every runtime error carries the NativeModelRuntime domain. Only the description is returned,
    // for exact comparison.
    const ModuleError error = awaitError<ModuleError>(std::move(task));
    EXPECT_EQ(error.domain(), QStringLiteral("NativeModelRuntime"));
    return error.description();
}

class NativeModelRuntimeTest : public testing::Test {
protected:
    explicit NativeModelRuntimeTest(const QString &serverScript = PackagedRuntime::forwardingScript())
        : packaged(serverScript)
    {
    }

    void SetUp() override { packaged.installQ4Model(dataDirectory()); }

    // Every test ends with no server left and the lock free.
    void TearDown() override
    {
        if (runtime) {
            // The pid is read before stop(), which clears it, so the last server can still be
            // checked afterwards.
            const auto pid = runtime->processId();
            await(runtime->stop());
            EXPECT_FALSE(runtime->holdsLock());
            for (const qint64 seen : seenProcesses)
                EXPECT_FALSE(processExists(seen)) << "server " << seen << " still runs";
            if (pid) {
                EXPECT_FALSE(processExists(*pid));
            }
        }
        // This runs even when no runtime was made, so a test that only holds the lock from outside
        // must release it too.
        EXPECT_TRUE(lockIsFree());
    }

    QString dataDirectory() const { return dataHome.path() + QStringLiteral("/Tolvi"); }
    QString runtimeFile(const QString &name) const { return QDir(dataDirectory()).filePath(QStringLiteral("runtime/") + name); }

    NativeModelRuntime &makeRuntime(RuntimeDeadlines deadlines = {})
    {
        // Replacing runtime destroys any earlier instance. Tests pass short deadlines as
        // {readiness, stop}.
        runtime = std::make_unique<NativeModelRuntime>(packaged.resources(), dataDirectory(), port,
                                                       packaged.expectations(), deadlines);
        return *runtime;
    }

    void start(const NativeRuntimeProfile &profile, CancellationToken token = {})
    {
        await(runtime->start(profile, token));
        // Only starts that succeed go through here; after a failed start that still leaves a
        // process, tests call remember() themselves.
        remember();
    }

    void remember()
    {
        if (const auto pid = runtime->processId())
            seenProcesses.append(*pid);
    }

    bool lockIsFree() const
    {
        const QString path = runtimeFile(RuntimeStateFiles::lockFile);
        // The file is opened without O_CREAT, so a missing lock file reads as free and is not
        // created by this check.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            return true;
        // flock locks belong to the open file description, so this new descriptor conflicts even
        // with a lock the runtime holds in this same process. LOCK_NB makes a held lock fail at
        // once instead of blocking.
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return free;
    }

    QJsonObject stateFile(const QString &name) const
    {
        // A missing or unparsable file yields an empty object, which makes the comparisons fail
        // instead of crashing.
        return QJsonDocument::fromJson(test::readFile(runtimeFile(name))).object();
    }

    // Not $XDG_DATA_HOME: everything that reads the runtime's files must be told where.
    QTemporaryDir dataHome;
    PackagedRuntime packaged;
    quint16 port = test::StandInServer::freeLoopbackPort();
    std::unique_ptr<NativeModelRuntime> runtime;
    QList<qint64> seenProcesses;
};

TEST_F(NativeModelRuntimeTest, StartsTheServerAndRecordsWhatRuns)
{
    auto &runtime = makeRuntime();
    EXPECT_FALSE(runtime.isRunning());
    EXPECT_EQ(runtime.runningAlias(), std::nullopt);
    start(packaged.light());
    EXPECT_TRUE(runtime.isRunning());
    EXPECT_TRUE(runtime.holdsLock());
    EXPECT_FALSE(lockIsFree());
    EXPECT_EQ(runtime.runningAlias(), packaged.light().alias);

    // The runtime folder must be 0700 and each of its five files 0600, checked through lstat so a
    // link would not pass.
    EXPECT_EQ(permissions(QDir(dataDirectory()).filePath(QStringLiteral("runtime"))), mode_t(0700));
    for (const QString &name : {RuntimeStateFiles::lockFile, RuntimeStateFiles::keyFile, RuntimeStateFiles::logFile,
                                RuntimeStateFiles::stateFile, RuntimeStateFiles::choiceFile})
        EXPECT_EQ(permissions(runtimeFile(name)), mode_t(0600)) << name.toStdString();

    const QByteArray key = test::readFile(runtimeFile(RuntimeStateFiles::keyFile));
    EXPECT_EQ(key.size(), 44);
    EXPECT_EQ(QString::fromLatin1(key), runtime.key());
    // The lock file stays empty: only the flock on it counts.
    EXPECT_EQ(test::readFile(runtimeFile(RuntimeStateFiles::lockFile)), QByteArray());
    EXPECT_TRUE(test::readFile(runtimeFile(RuntimeStateFiles::logFile)).contains("listening")) << "the server's output";

    const QJsonObject state = stateFile(RuntimeStateFiles::stateFile);
    // Every state value is a string, numbers included, which is why sizes and ports are compared
    // with QString::number.
    for (auto it = state.begin(); it != state.end(); ++it)
        EXPECT_TRUE(it.value().isString()) << it.key().toStdString();
    EXPECT_EQ(state.value(QStringLiteral("modelAlias")), packaged.light().alias);
    EXPECT_EQ(state.value(QStringLiteral("loadedModelSHA256")), packaged.light().sha);
    EXPECT_EQ(state.value(QStringLiteral("officialModelSHA256")), packaged.light().officialSHA);
    EXPECT_NE(state.value(QStringLiteral("loadedModelSHA256")), state.value(QStringLiteral("officialModelSHA256")));
    EXPECT_EQ(state.value(QStringLiteral("modelBytes")), QString::number(packaged.light().bytes));
    EXPECT_EQ(state.value(QStringLiteral("runtimeSourceRevision")), PackagedRuntime::sourceRevision);
    EXPECT_EQ(state.value(QStringLiteral("runtimeBinarySHA256")), state.value(QStringLiteral("binarySHA256")));
    EXPECT_EQ(state.value(QStringLiteral("buildNote")), QStringLiteral("stand-in"));
    EXPECT_EQ(state.value(QStringLiteral("contextTokens")), QStringLiteral("8192"));
    EXPECT_EQ(state.value(QStringLiteral("promptKVCache")), QStringLiteral("disabled"));
    EXPECT_EQ(state.value(QStringLiteral("backend")), QStringLiteral("CPU-only build"));
    EXPECT_EQ(state.value(QStringLiteral("serverPort")), QString::number(port));
    // files holds one line per runtime file, one fewer than packaged.files(). With five entries
    // there, four lines are listed, joined by three newlines, hence size() - 2.
    EXPECT_EQ(state.value(QStringLiteral("files")).toString().count(QLatin1Char('\n')), packaged.files().size() - 2);
    // Exactly 19 keys, so any field added to or dropped from the state file fails here.
    EXPECT_EQ(state.size(), 19);
    EXPECT_EQ(test::readFile(runtimeFile(RuntimeStateFiles::choiceFile)), QByteArray(R"({"profile":"light"})"));

    // An engine created now finds the key and the provenance.
    QNetworkAccessManager network;
    const QUrl url(QStringLiteral("http://127.0.0.1:%1").arg(port));
    // The engine gets only the URL and the runtime directory; the key and the provenance come from
    // the files the runtime wrote.
    HyMTTranslationEngine engine(QStringLiteral("zh-Hans"), &network, {url, runtime.runtimeDirectory(), std::nullopt},
                                 packaged.light().alias);
    EXPECT_EQ(engine.provenance()->value(QStringLiteral("modelAlias")), packaged.light().alias);
    await(engine.prepare({}));
    EXPECT_EQ(await(engine.translate(QStringLiteral("Hi"), {})), QStringLiteral("[中文] Hi"));
    EXPECT_EQ(HyMTTranslationEngine::currentModelAlias(runtime.runtimeDirectory()), packaged.light().alias);
}

class LoggedStartTest : public NativeModelRuntimeTest {
protected:
    // Only the light alias gets --standin-start-log, so the start log shows the light server's
    // arguments and environment.
    LoggedStartTest()
        : NativeModelRuntimeTest(PackagedRuntime::forwardingScript(
              {{QStringLiteral("hy-mt2-1.8b-1.25bit"), {QStringLiteral("--standin-start-log"), startLog.filePath(QStringLiteral("start.json"))}}}))
    {
    }
    // static inline: one temporary folder for the whole test process, alive before the base
    // constructor receives the script.
    static inline QTemporaryDir startLog;
};

TEST_F(LoggedStartTest, PassesTheCommandLineEnvironmentAndNullInput)
{
    makeRuntime();
    start(packaged.light());
    const QJsonObject start = QJsonDocument::fromJson(test::readFile(startLog.filePath(QStringLiteral("start.json")))).object();
    const QString keyFile = runtimeFile(RuntimeStateFiles::keyFile);
    const QStringList expected = test::StandInServer::commandLine(
        QDir(packaged.resources()).filePath(QStringLiteral("models/light.gguf")), packaged.light().alias, port, keyFile);
    // Pins the length of the runtime's command line at 22 arguments, so an added or dropped flag
    // shows up here too.
    EXPECT_EQ(expected.size(), 22);
    EXPECT_EQ(start.value(QStringLiteral("arguments")).toArray().toVariantList(), QVariant(expected).toList());
    const QJsonObject environment = start.value(QStringLiteral("environment")).toObject();
    // The server gets a fixed PATH and the user's HOME and nothing else from this process's
    // environment.
    EXPECT_EQ(environment.value(QStringLiteral("PATH")), QStringLiteral("/usr/bin:/bin"));
    EXPECT_EQ(environment.value(QStringLiteral("HOME")), QDir::homePath());
    // /bin/sh adds PWD to what it passes on; nothing else may come from our environment.
    QStringList names = environment.keys();
    names.removeAll(QStringLiteral("PWD"));
    EXPECT_EQ(names, (QStringList{QStringLiteral("HOME"), QStringLiteral("PATH")}));
    // The server's stdin is /dev/null, so it cannot read from or wait on the test's input.
    EXPECT_EQ(start.value(QStringLiteral("stdin")), QStringLiteral("/dev/null"));
}

TEST_F(NativeModelRuntimeTest, StartingTheRunningProfileAgainKeepsServerAndKey)
{
    auto &runtime = makeRuntime();
    start(packaged.light());
    const auto pid = runtime.processId();
    const QByteArray key = test::readFile(runtimeFile(RuntimeStateFiles::keyFile));
    // A second start of the running profile changes neither the process nor the key.
    start(packaged.light());
    EXPECT_EQ(runtime.processId(), pid);
    EXPECT_EQ(test::readFile(runtimeFile(RuntimeStateFiles::keyFile)), key);
}

TEST_F(NativeModelRuntimeTest, TheRunningProfileIsVerifiedAgainOnlyWhenItsFilesChange)
{
    // Every verification runs the signature tool twice; this one counts its runs.
    QTemporaryDir tools;
    const QString calls = tools.filePath(QStringLiteral("calls"));
    const QString tool = tools.filePath(QStringLiteral("codesign"));
    // The wrapper logs one "run" per call and then execs the real tool with the same arguments.
    test::writeFile(tool, QStringLiteral("#!/bin/sh\necho run >> '%1'\nexec '%2' \"$@\"\n")
                              .arg(calls, packaged.expectations().codesignTool)
                              .toUtf8());
    // Owner-only read, write and execute; the exec bit is what lets the runtime run the wrapper.
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    PackagedRuntimeExpectations expectations = packaged.expectations();
    expectations.codesignTool = tool;
    runtime = std::make_unique<NativeModelRuntime>(packaged.resources(), dataDirectory(), port, expectations);
    // Integer division: two runs make one verification, so 2 runs give 1 and 4 runs give 2.
    const auto verifications = [&calls] { return test::readFile(calls).count("run") / 2; };

    start(packaged.q4());
    EXPECT_EQ(verifications(), 1);
    const auto pid = runtime->processId();
    const QByteArray key = test::readFile(runtimeFile(RuntimeStateFiles::keyFile));
    start(packaged.q4());
    EXPECT_EQ(verifications(), 1) << "the running server's verification is reused";

    // Touched files are verified again; the server keeps running when they pass.
    for (const QString &file : {runtime->modelURL(packaged.q4()), packaged.manifest(), packaged.executable()}) {
        const qsizetype before = verifications();
        QFile touched(file);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        // Moving the modification time 60 seconds ahead, without writing, is enough to make the
        // next start verify again. The start after that reuses the result, so the count rises by
        // exactly one.
        touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
        touched.close();
        start(packaged.q4());
        EXPECT_EQ(verifications(), before + 1) << file.toStdString();
        start(packaged.q4());
        EXPECT_EQ(verifications(), before + 1) << file.toStdString();
    }
    EXPECT_EQ(runtime->processId(), pid);
    EXPECT_EQ(test::readFile(runtimeFile(RuntimeStateFiles::keyFile)), key);

    // A model changed in place is refused at every start, and the running server stays.
    QByteArray model = test::readFile(runtime->modelURL(packaged.q4()));
    // Changing the last byte alters content and modification time. Both attempts are refused, so a
    // failed check is never remembered as a pass, while the old server keeps its pid.
    model[model.size() - 1] = 'x';
    test::writeFile(runtime->modelURL(packaged.q4()), model);
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(runtimeMessage(runtime->start(packaged.q4(), {})),
                  QStringLiteral("Selected model is missing or failed checksum verification"));
    EXPECT_EQ(runtime->processId(), pid);
}

TEST_F(NativeModelRuntimeTest, SwitchesToAnotherProfile)
{
    auto &runtime = makeRuntime();
    start(packaged.light());
    const auto lightPid = runtime.processId();
    const QByteArray lightKey = test::readFile(runtimeFile(RuntimeStateFiles::keyFile));
    start(packaged.q4());
    // A switch stops the light server, which must be fully gone and not just replaced, and writes
    // a new key.
    EXPECT_NE(runtime.processId(), lightPid);
    EXPECT_FALSE(processExists(*lightPid));
    EXPECT_NE(test::readFile(runtimeFile(RuntimeStateFiles::keyFile)), lightKey);
    EXPECT_EQ(runtime.runningAlias(), packaged.q4().alias);
    const QJsonObject state = stateFile(RuntimeStateFiles::stateFile);
    EXPECT_EQ(state.value(QStringLiteral("modelAlias")), packaged.q4().alias);
    // For Q4 the loaded and official hashes are equal, unlike the light model.
    EXPECT_EQ(state.value(QStringLiteral("loadedModelSHA256")), state.value(QStringLiteral("officialModelSHA256")));
    EXPECT_EQ(test::readFile(runtimeFile(RuntimeStateFiles::choiceFile)), QByteArray(R"({"profile":"q4"})"));
}

TEST_F(NativeModelRuntimeTest, ASwitchToAMissingModelFailsBeforeStoppingTheRunningOne)
{
    auto &runtime = makeRuntime();
    start(packaged.light());
    const auto pid = runtime.processId();
    // With the Q4 model removed, the switch fails at the model check, before the running light
    // server is stopped.
    QFile::remove(runtime.modelURL(packaged.q4()));
    EXPECT_EQ(runtimeMessage(runtime.start(packaged.q4(), {})),
              QStringLiteral("Selected model is missing or failed checksum verification"));
    EXPECT_EQ(runtime.processId(), pid);
    EXPECT_EQ(runtime.runningAlias(), packaged.light().alias);
}

TEST_F(NativeModelRuntimeTest, AnotherInstanceHoldingTheLockStopsTheStart)
{
    QDir().mkpath(QDir(dataDirectory()).filePath(QStringLiteral("runtime")));
    // The holder keeps the lock in its own process until it is killed.
    QProcess holder;
    // The shell opens the lock file on descriptor 9, takes flock without waiting, and then execs
    // sleep, which inherits the descriptor and so keeps the lock until it is killed.
    holder.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec 9>>\"$0\" && flock -n 9 && exec sleep 60"),
                                             runtimeFile(RuntimeStateFiles::lockFile)});
    ASSERT_TRUE(holder.waitForStarted());
    // Waits until the holder really holds the lock, since waitForStarted only means the shell was
    // spawned.
    while (lockIsFree())
        QThread::msleep(10);

    auto &runtime = makeRuntime();
    EXPECT_EQ(runtimeMessage(runtime.start(packaged.light(), {})),
              QStringLiteral("Another Tolvi instance is using the local model. Quit it and retry."));
    EXPECT_FALSE(runtime.isRunning());
    // No log file proves the lock is taken before any server process launches.
    EXPECT_FALSE(QFile::exists(runtimeFile(RuntimeStateFiles::logFile))) << "nothing was launched";
    holder.kill();
    holder.waitForFinished();
}

TEST_F(NativeModelRuntimeTest, AnotherListenerOnThePreferredPortMovesTheServerToAFreeOne)
{
    QTcpServer other;
    // Something else listens on the preferred port before the runtime starts, so the runtime must
    // pick another port.
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, port));
    auto &runtime = makeRuntime();
    start(packaged.light());
    EXPECT_NE(runtime.serverPort(), port);
    EXPECT_EQ(stateFile(RuntimeStateFiles::stateFile).value(QStringLiteral("serverPort")),
              QString::number(runtime.serverPort()));
    // The state file and recordedPort both name the port actually used, which is where engines
    // look for it.
    EXPECT_EQ(RuntimeStateFiles::recordedPort(runtime.runtimeDirectory()), runtime.serverPort());
    // No pending connection on other shows that the readiness probe never reached the foreign
    // listener.
    EXPECT_EQ(other.hasPendingConnections(), false) << "the readiness probe went to the runtime's own server";
}

TEST_F(NativeModelRuntimeTest, AnotherUsersServerOnThePortGetsNeitherKeyNorTextAndOursRunsBesideIt)
{
    test::ForeignListener foreign;
    // ForeignListener must listen as a different user, which needs root, so the test is skipped
    // otherwise.
    if (!foreign.start(port))
        GTEST_SKIP() << "only root can listen as another user";
    auto &runtime = makeRuntime();
    start(packaged.light());
    ASSERT_NE(runtime.serverPort(), port);

    QNetworkAccessManager network;
    const auto engineAt = [&](quint16 at) {
        return HyMTTranslationEngine(QStringLiteral("zh-Hans"), &network,
                                     {QUrl(QStringLiteral("http://127.0.0.1:%1").arg(at)), runtime.runtimeDirectory(),
                                      std::nullopt},
                                     packaged.light().alias);
    };
    // An engine told the other user's port (an old state file, say) refuses to talk to it.
    auto misdirected = engineAt(port);
    // An engine told the other user's port refuses it with unavailable and sends neither key nor
    // text.
    EXPECT_EQ(awaitError<HyMTError>(misdirected.prepare({})), HyMTError(HyMTError::Code::unavailable));
    auto ours = engineAt(runtime.serverPort());
    await(ours.prepare({}));
    EXPECT_EQ(await(ours.translate(QStringLiteral("Hi"), {})), QStringLiteral("[中文] Hi"));

    // The first connection the other user's listener ever saw is the test's own marker.
    foreign.sendMarker(port, "marker");
    // The listener's first line being the marker shows that neither engine nor runtime had
    // connected to it before.
    EXPECT_EQ(foreign.nextLine(), QByteArray("marker"));
}

TEST_F(NativeModelRuntimeTest, TheLockFileIsNeverFollowedThroughALink)
{
    QDir().mkpath(QDir(dataDirectory()).filePath(QStringLiteral("runtime")));
    const QString target = dataHome.path() + QStringLiteral("/elsewhere");
    // The lock path is a symlink to a path that does not exist yet.
    ASSERT_TRUE(QFile::link(target, runtimeFile(RuntimeStateFiles::lockFile)));
    auto &runtime = makeRuntime();
    EXPECT_EQ(runtimeMessage(runtime.start(packaged.light(), {})), QStringLiteral("Cannot open the local runtime lock."));
    // The start fails and the target still does not exist, so the link was not followed to create
    // a file.
    EXPECT_FALSE(QFile::exists(target));
    QFile::remove(runtimeFile(RuntimeStateFiles::lockFile));
}

class MisbehavingServerTest : public NativeModelRuntimeTest {
protected:
    // Maps each model alias to extra flags for the StandInServer; an empty list starts that alias
    // normally.
    explicit MisbehavingServerTest(const QStringList &lightFlags, const QStringList &q4Flags = {})
        : NativeModelRuntimeTest(PackagedRuntime::forwardingScript(
              {{QStringLiteral("hy-mt2-1.8b-1.25bit"), lightFlags}, {QStringLiteral("hy-mt2-1.8b-q4"), q4Flags}}))
    {
    }
};

class ExitingServerTest : public MisbehavingServerTest {
protected:
    ExitingServerTest()
        : MisbehavingServerTest({QStringLiteral("--standin-exit-at-start"), QStringLiteral("3")})
    {
    }
};

TEST_F(ExitingServerTest, AServerThatExitsDuringStartupIsReportedAtOnce)
{
    auto &runtime = makeRuntime();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(runtimeMessage(runtime.start(packaged.light(), {})),
              QStringLiteral("Local model exited during startup. See hymt-server.log in Tolvi's data folder."));
    // Well under a minute: the exit is noticed as it happens rather than at the readiness
    // deadline.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 60s);
    EXPECT_FALSE(runtime.isRunning());
    EXPECT_FALSE(runtime.holdsLock());
}

class NeverReadyServerTest : public MisbehavingServerTest {
protected:
    NeverReadyServerTest()
        : MisbehavingServerTest({QStringLiteral("--standin-never-ready")},
                                {QStringLiteral("--standin-serve-model"), QStringLiteral("another-model")})
    {
    }
};

TEST_F(NeverReadyServerTest, ServersThatNeverServeTheProfileHitTheDeadline)
{
    // Deadlines {1s, 10s}: a one-second readiness wait and a ten-second stop.
    auto &runtime = makeRuntime({1s, 10s});
    for (const auto &profile : {packaged.light(), packaged.q4()}) {
        // Light never becomes ready and Q4 serves a different model name, so neither passes
        // readiness; after each failure the lock is released too.
        EXPECT_EQ(runtimeMessage(runtime.start(profile, {})),
                  QStringLiteral("Local model did not become ready within 120 seconds."));
        EXPECT_FALSE(runtime.isRunning());
        EXPECT_FALSE(runtime.holdsLock());
    }
    // The state file is written only once a server is ready, so none exists here.
    EXPECT_FALSE(QFile::exists(runtimeFile(RuntimeStateFiles::stateFile))) << "nothing became ready";
}

// The server's health answer is too large to be one.
class OversizedHealthTest : public MisbehavingServerTest {
protected:
    OversizedHealthTest()
        : MisbehavingServerTest({QStringLiteral("--standin-respond"), QStringLiteral("health=200:@") + answerFile()})
    {
    }
    static QString answerFile()
    {
        // A function-local static, so the file's folder exists before the base constructor uses
        // the path and lasts for the whole process.
        static QTemporaryDir directory;
        return directory.filePath(QStringLiteral("health.json"));
    }
    void SetUp() override
    {
        MisbehavingServerTest::SetUp();
        // The body is valid JSON with status ok, but its padding is 5 << 20 = 5,242,880 spaces;
        // the runtime must not take that as a ready answer.
        test::writeFile(answerFile(), R"({"status":"ok","padding":")" + QByteArray(5 << 20, ' ') + R"("})");
    }
};

TEST_F(OversizedHealthTest, IsNoAnswerAndTheServerNeverBecomesReady)
{
    auto &runtime = makeRuntime({1s, 10s});
    EXPECT_EQ(runtimeMessage(runtime.start(packaged.light(), {})),
              QStringLiteral("Local model did not become ready within 120 seconds."));
    EXPECT_FALSE(runtime.isRunning());
}

class FailingSwitchTest : public MisbehavingServerTest {
protected:
    FailingSwitchTest()
        : MisbehavingServerTest({}, {QStringLiteral("--standin-never-ready")})
    {
    }
};

TEST_F(FailingSwitchTest, AFailedSwitchRestartsThePreviousProfile)
{
    auto &runtime = makeRuntime({1s, 10s});
    start(packaged.light());
    const auto lightPid = runtime.processId();
    EXPECT_EQ(runtimeMessage(runtime.start(packaged.q4(), {})),
              QStringLiteral("Local model did not become ready within 120 seconds."));
    // The failed switch restarted light as a new process, which is recorded here so TearDown
    // checks it too.
    remember();
    EXPECT_EQ(runtime.runningAlias(), packaged.light().alias);
    EXPECT_NE(runtime.processId(), lightPid) << "a new light server";
    EXPECT_EQ(stateFile(RuntimeStateFiles::stateFile).value(QStringLiteral("modelAlias")), packaged.light().alias);
}

TEST_F(FailingSwitchTest, CancellingDuringTheReadinessWaitStopsTheNewServerWithoutRollBack)
{
    auto &runtime = makeRuntime();
    start(packaged.light());
    // Cancel once the new server runs and the readiness wait has begun.
    CancellationSource source;
    QTimer poll;
    // Every 20 ms the poll looks for the Q4 alias, which appears once the new server is launched
    // and the readiness wait has begun, and cancels only then.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (runtime.runningAlias() == packaged.q4().alias) {
            remember();
            source.cancel();
            poll.stop();
        }
    });
    poll.start(20ms);
    const auto started = std::chrono::steady_clock::now();
    awaitError<CancelledError>(runtime.start(packaged.q4(), source.token()));
    // Returns in under 30 seconds, far from the default readiness deadline, so the cancellation
    // cut the wait short.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
    EXPECT_FALSE(runtime.isRunning()) << "no roll-back after a cancellation";
    EXPECT_FALSE(runtime.holdsLock());
}

class FailingRollBackTest : public NativeModelRuntimeTest {
protected:
    // The light server starts once; after the marker exists it exits at start, at once:
    // the roll-back has the switch's one second to see it go, also on a loaded machine.
    FailingRollBackTest()
        : NativeModelRuntimeTest(QStringLiteral("#!/bin/sh\n"
                                                "case \" $* \" in *\" --alias hy-mt2-1.8b-q4 \"*) exec @STANDIN@ --standin-never-ready \"$@\";; esac\n"
                                                "[ -e %1 ] && exit 1\n"
                                                "exec @STANDIN@ \"$@\"\n")
                                     .arg(marker.filePath(QStringLiteral("light-broken"))))
    {
    }
    // static inline, so the marker's folder exists before the constructor builds the script that
    // names it.
    static inline QTemporaryDir marker;
};

TEST_F(FailingRollBackTest, AFailedRollBackReportsBothFailures)
{
    auto &runtime = makeRuntime({1s, 10s});
    start(packaged.light());
    // Creating the marker after light started means the next light start, the roll-back, fails.
    test::writeFile(marker.filePath(QStringLiteral("light-broken")), "");
    // The message joins the switch error and the roll-back error in that order.
    EXPECT_EQ(runtimeMessage(runtime.start(packaged.q4(), {})),
              QStringLiteral("Model switch failed: Local model did not become ready within 120 seconds.. Previous model "
                             "could not restart: Local model exited during startup. See hymt-server.log in Tolvi's data "
                             "folder."));
    EXPECT_FALSE(runtime.isRunning());
    EXPECT_FALSE(runtime.holdsLock());
    QFile::remove(marker.filePath(QStringLiteral("light-broken")));
}

class StubbornServerTest : public MisbehavingServerTest {
protected:
    StubbornServerTest()
        : MisbehavingServerTest({QStringLiteral("--standin-ignore-sigterm")})
    {
    }
};

// A server that survives the terminate request is killed at the stop deadline: a stop
// that failed while the server kept running would leave its memory and port taken.
TEST_F(StubbornServerTest, AServerIgnoringTerminationIsKilledAtTheStopDeadline)
{
    // Deadlines {120s, 500ms}: the stop deadline is half a second.
    auto &runtime = makeRuntime({120s, 500ms});
    start(packaged.light());
    const auto pid = runtime.processId();
    ASSERT_TRUE(pid);
    const auto asked = std::chrono::steady_clock::now();
    await(runtime.stop());
    // stop() lasting at least the stop deadline shows a terminate request came first and a kill
    // only after the deadline.
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 500ms) << "asked to terminate first";
    EXPECT_FALSE(runtime.isRunning());
    EXPECT_EQ(runtime.runningAlias(), std::nullopt);
    EXPECT_FALSE(runtime.holdsLock());
    EXPECT_NE(::kill(pid_t(*pid), 0), 0) << "the server is gone";

    // And the runtime starts again.
    start(packaged.light());
    EXPECT_EQ(runtime.runningAlias(), packaged.light().alias);

    // A server that died keeps the lock until stop clears the exited process.
    ::kill(pid_t(*runtime.processId()), SIGKILL);
    while (runtime.isRunning())
        await(sleepFor(20ms, {}));
    EXPECT_EQ(runtime.runningAlias(), std::nullopt);
    // runningAlias becomes empty, but the lock is released only by stop().
    EXPECT_TRUE(runtime.holdsLock()) << "an exited server still holds the lock";
    await(runtime.stop());
    EXPECT_FALSE(runtime.holdsLock());
}

class SignatureTest : public NativeModelRuntimeTest {};

TEST_F(SignatureTest, AChangedByteInAnyFileOfTheRuntimeMeansNothingOfItRuns)
{
    auto &runtime = makeRuntime();
    for (const QString &file : packaged.files()) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray original = test::readFile(file);
        QByteArray changed = original;
        // XOR with 0x04 flips one bit of the middle byte, so size and name stay the same and only
        // the content differs.
        changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 0x04);
        test::writeFile(file, changed);
        const QString message = runtimeMessage(runtime.start(packaged.light(), {}));
        // Depending on the file, the manifest check, the signature check or the model checksum
        // catches it; any of the three is accepted.
        EXPECT_TRUE(message == QStringLiteral("Packaged runtime verification failed. Please reinstall Tolvi.")
                    || message == QStringLiteral("Packaged runtime signature verification failed. Please reinstall Tolvi.")
                    || message == QStringLiteral("Selected model is missing or failed checksum verification"))
            << message.toStdString();
        EXPECT_FALSE(runtime.isRunning());
        // No lock file exists, so verification runs before the runtime folder is touched.
        EXPECT_FALSE(QFile::exists(runtimeFile(RuntimeStateFiles::lockFile))) << "verification comes before everything";
        // Each file is restored before the next, so exactly one file is changed at a time and the
        // final start succeeds.
        test::writeFile(file, original);
    }
    start(packaged.light());
    EXPECT_TRUE(runtime.isRunning());
}

TEST_F(NativeModelRuntimeTest, CancellingBeforeTheLaunchChangesNothing)
{
    auto &runtime = makeRuntime();
    start(packaged.light());
    const auto pid = runtime.processId();
    CancellationSource source;
    // A token cancelled before start() gives CancelledError, and the running light server keeps
    // its pid.
    source.cancel();
    awaitError<CancelledError>(runtime.start(packaged.q4(), source.token()));
    EXPECT_EQ(runtime.processId(), pid);
    EXPECT_TRUE(runtime.isRunning());
}

} // namespace
} // namespace tolvi

namespace tolvi {
namespace {

// Runs tests/runtime/server-owner: another process that owns a runtime with a running
// server, as Tolvi does.
class ServerOwnerTest : public NativeModelRuntimeTest {
protected:
    QString writeConfig()
    {
        const auto &expectations = packaged.expectations();
        const auto &profile = packaged.light();
        // Every value is a string, port and byte count included, in the form the owner executable
        // reads.
        const QJsonObject config{
            {QStringLiteral("resources"), packaged.resources()},
            {QStringLiteral("dataDirectory"), dataDirectory()},
            {QStringLiteral("port"), QString::number(port)},
            {QStringLiteral("sourceRevision"), expectations.sourceRevision},
            {QStringLiteral("sourceArchiveSHA256"), expectations.sourceArchiveSHA256},
            {QStringLiteral("minimumSystemVersion"), expectations.minimumSystemVersion},
            {QStringLiteral("backend"), expectations.backend},
            {QStringLiteral("codesignTool"), expectations.codesignTool},
            {QStringLiteral("signingPublicKey"), expectations.signingPublicKey},
            {QStringLiteral("alias"), profile.alias},
            {QStringLiteral("filename"), profile.filename},
            {QStringLiteral("bytes"), QString::number(profile.bytes)},
            {QStringLiteral("sha"), profile.sha},
            {QStringLiteral("officialSHA"), profile.officialSHA},
        };
        const QString configFile = dataHome.path() + QStringLiteral("/server-owner.json");
        test::writeFile(configFile, QJsonDocument(config).toJson());
        return configFile;
    }

    static bool endsWithin(qint64 pid, std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        // Polls every 20 ms; a zombie counts as ended through processExists.
        while (processExists(pid) && std::chrono::steady_clock::now() < deadline)
            QThread::msleep(20);
        return !processExists(pid);
    }
};

TEST_F(ServerOwnerTest, QuittingTheApplicationTerminatesTheServer)
{
    // In quit mode the owner prints the server's pid and exits, leaving the server behind.
    const qint64 pid = test::runTool(QStringLiteral(TOLVI_RUNTIME_SERVER_OWNER), {writeConfig(), QStringLiteral("quit")})
                           .toLongLong();
    ASSERT_GT(pid, 0);
    // The server is an orphan now; the terminate request makes it exit.
    EXPECT_TRUE(endsWithin(pid, 10s));
}

TEST_F(ServerOwnerTest, TheServerEndsWithAnOwnerThatIsKilled)
{
    QProcess owner;
    owner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    owner.start(QStringLiteral(TOLVI_RUNTIME_SERVER_OWNER), {writeConfig(), QStringLiteral("stay")});
    // In stay mode the owner prints the pid and keeps running; the read waits up to 30 seconds.
    ASSERT_TRUE(owner.waitForReadyRead(30'000));
    const qint64 pid = owner.readLine().trimmed().toLongLong();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(processExists(pid));

    ::kill(pid_t(owner.processId()), SIGKILL);
    owner.waitForFinished();
    EXPECT_TRUE(endsWithin(pid, 5s)) << "the server outlived its owner";
    // The port is free again for the next start.
    NativeModelRuntime &runtime = makeRuntime();
    // A new runtime on the same data folder and port starts, so neither the lock nor the server
    // was left behind.
    start(packaged.light());
    EXPECT_TRUE(runtime.isRunning());
}

} // namespace
} // namespace tolvi
