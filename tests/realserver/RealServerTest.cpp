// The runtime, the engine and the headless benchmark against the real llama.cpp
// server, Debian's, packaged as the build packages it (its loader, its libraries and
// ggml's CPU backends), serving tiny real models whose answers the tests choose. They
// run as any user; as root, one of them runs again as another user.
#include "core/Error.h"
#include "localmodel/HyMTError.h"
#include "localmodel/HyMTTranslationEngine.h"
#include "runtime/DistributionServerError.h"
#include "runtime/NativeModelRuntime.h"
#include "runtime/PackagedRuntimeVerification.h"
#include "runtime/RuntimeStateFiles.h"

#include "support/PackagedRuntime.h"
#include "support/StandInServer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvi {
namespace {

using test::await;
using test::awaitError;

QByteArray tinyModel(const QString &reply)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tiny.gguf"));
    test::runTool(QStringLiteral("python3"), {QStringLiteral(TOLVI_TINY_MODEL_GENERATOR), path, reply});
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Sends signal 0, which delivers nothing and only probes. The result is true only when kill
// succeeds, that is, when a process with that pid exists and this process may signal it. A process
// this user may not signal therefore also reads as absent.
bool processExists(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0;
}

// Each test gets a fresh data folder under dataHome, a free loopback port and a runtime built over
// the packaged Debian server. Subclasses decide what the light and q4 model files contain by
// passing their bytes to the constructor.
class RealServerTest : public testing::Test {
protected:
    // The two byte arrays become the light and q4 model files of the packaged runtime helper,
    // built on the Debian server layout.
    RealServerTest(const QByteArray &lightModel, const QByteArray &q4Model)
        : packaged(test::PackagedRuntime::debianServer, lightModel, q4Model)
    {
    }

    // The q4 model is installed into the data folder before the runtime is constructed. The
    // runtime is only built here, not started, so each test starts the model it needs.
    void SetUp() override
    {
        packaged.installQ4Model(dataDirectory());
        runtime = std::make_unique<NativeModelRuntime>(packaged.resources(), dataDirectory(), port,
                                                       packaged.expectations());
    }

    // A null runtime means SetUp returned before building one, as DistributionServerTest does for
    // non-root users, so there is nothing to stop.
    void TearDown() override
    {
        if (!runtime)
            return;
        // The pid is taken before stop(), so that afterwards the check can look for that very
        // process and fail any test whose server outlived its stop.
        const auto pid = runtime->processId();
        await(runtime->stop());
        // No pid means no server process was running, so there is nothing to look for.
        if (pid) {
            EXPECT_FALSE(processExists(*pid)) << "the real server exits on SIGTERM";
        }
    }

    // The runtime's data folder is the Tolvi subfolder of the temporary dataHome. The headless
    // benchmark test sets XDG_DATA_HOME to dataHome, so the application sees this same folder.
    QString dataDirectory() const { return dataHome.path() + QStringLiteral("/Tolvi"); }
    QUrl serverUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)); }

    // Builds an engine for this fixture's server URL, the runtime subfolder of the data folder and
    // the given alias. Tests pass a key only to check that the server refuses a wrong one.
    HyMTTranslationEngine engine(const QString &alias, std::optional<QString> key = std::nullopt)
    {
        return HyMTTranslationEngine(QStringLiteral("zh-Hans"), &network,
                                     {serverUrl(), QDir(dataDirectory()).filePath(QStringLiteral("runtime")), std::move(key)},
                                     alias);
    }

    // Not $XDG_DATA_HOME: everything that reads the runtime's files must be told where.
    QTemporaryDir dataHome;
    test::PackagedRuntime packaged;
    // Picked once, when the fixture is built. The headless benchmark test replaces the runtime
    // with one on a fixed port instead.
    quint16 port = test::StandInServer::freeLoopbackPort();
    QNetworkAccessManager network;
    // Declared last, so it is destroyed first: the runtime ends before the network manager, the
    // packaged runtime and the temporary data folder it uses go away.
    std::unique_ptr<NativeModelRuntime> runtime;
};

class TranslatingServerTest : public RealServerTest {
protected:
    TranslatingServerTest()
        : RealServerTest(tinyModel(QStringLiteral("你好,世界")), tinyModel(QStringLiteral("I| do| not| know|.")))
    {
    }
};

TEST_F(TranslatingServerTest, TranslatesThroughRealInference)
{
    // Starting writes runtime/hymt-runtime.json, and its modelAlias must name the model that was
    // started.
    await(runtime->start(packaged.light(), {}));
    const QJsonObject state =
        QJsonDocument::fromJson(test::readFile(QDir(dataDirectory()).filePath(QStringLiteral("runtime/hymt-runtime.json"))))
            .object();
    EXPECT_EQ(state.value(QStringLiteral("modelAlias")), packaged.light().alias);

    // An engine with the running alias and no explicit key prepares, translates through real
    // inference, and reports the running alias as provenance.
    auto translator = engine(packaged.light().alias);
    await(translator.prepare({}));
    EXPECT_EQ(await(translator.translate(QStringLiteral("Hello, world"), {})), QStringLiteral("你好,世界"));
    EXPECT_EQ(translator.provenance()->value(QStringLiteral("modelAlias")), packaged.light().alias);

    // An explicit key the server does not accept ends in HTTP 401, while the engine above, given
    // no key, was accepted.
    auto stranger = engine(packaged.light().alias, QStringLiteral("not-the-key"));
    EXPECT_EQ(awaitError<HyMTError>(stranger.prepare({})), HyMTError::httpStatus(401));

    // Asking for the q4 alias while the light model runs fails at prepare with wrongModel, before
    // any text is sent.
    auto wrongModel = engine(packaged.q4().alias);
    EXPECT_EQ(awaitError<HyMTError>(wrongModel.prepare({})), HyMTError(HyMTError::Code::wrongModel));
}

TEST_F(TranslatingServerTest, AChangedBackendMeansNothingOfTheRuntimeRuns)
{
    const QString backend = QDir(packaged.resources()).filePath(QStringLiteral("lib/libggml-cpu-x64.so"));
    QByteArray bytes = test::readFile(backend);
    ASSERT_FALSE(bytes.isEmpty());
    // Flips the lowest bit of the middle byte. For example, a 1000-byte backend has byte 500
    // changed, which no size check alone would notice. Start must then refuse with the
    // verification message, leave nothing running and write no server log.
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x01);
    test::writeFile(backend, bytes);
    EXPECT_EQ(awaitError<ModuleError>(runtime->start(packaged.light(), {})).description(),
              QStringLiteral("Packaged runtime verification failed. Please reinstall Tolvi."));
    EXPECT_FALSE(runtime->isRunning());
    EXPECT_FALSE(QFile::exists(QDir(dataDirectory()).filePath(QStringLiteral("runtime/hymt-server.log"))))
        << "verification comes before anything runs";
}

// The same end-to-end run as a user who owns nothing of the build: the runtime needs
// no root, no chroot and nothing of the user who built it but read access.
TEST_F(TranslatingServerTest, RunsForAnUnprivilegedUser)
{
    // Running as another user needs root, so a run that is already unprivileged has nothing to
    // add.
    if (::geteuid() != 0)
        GTEST_SKIP() << "this run is already unprivileged";
    // Skips where the environment marks the run this test starts as the other user, so that run
    // never starts another one.
    if (qEnvironmentVariableIsSet("TOLVI_REAL_SERVER_AS_OTHER_USER"))
        GTEST_SKIP() << "the run as another user";
    const QString self = QCoreApplication::applicationFilePath();
    // /usr/bin/test -x, run as the other user, probes whether that user can execute this test
    // binary at all. Every folder on its path must be searchable. If it cannot, the test is
    // skipped rather than failed.
    if (QProcess::execute(QStringLiteral("setpriv"), {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                                      QStringLiteral("--clear-groups"), QStringLiteral("/usr/bin/test"),
                                                      QStringLiteral("-x"), self})
        != 0)
        GTEST_SKIP() << "another user cannot reach this build";
    // A temporary home for the other user. The staged packages are copied inside it, so that user
    // can read them.
    QTemporaryDir home;
    // The build's Debian packages, where that user can read them.
    const QString staged = home.filePath(QStringLiteral("staged"));
    test::runTool(QStringLiteral("cp"), {QStringLiteral("-R"), QStringLiteral(TOLVI_LLAMA_RUNTIME_STAGED), staged});
    // Only the home folder itself changes owner, so the other user can create files there. The
    // copied packages stay as cp made them and only need to be readable.
    ASSERT_EQ(::chown(QFile::encodeName(home.path()).constData(), 65534, 65534), 0);
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child finds the staged packages at the copy, and HOME and TMPDIR point at the home
    // folder. QTemporaryDir in the child therefore creates its folders where the other user may
    // write.
    environment.insert(QStringLiteral("TOLVI_LLAMA_RUNTIME_STAGED"), staged);
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("TMPDIR"), home.path());
    environment.insert(QStringLiteral("TOLVI_REAL_SERVER_AS_OTHER_USER"), QStringLiteral("1"));
    other.setProcessEnvironment(environment);
    // Merged channels, so the failure message below carries both the child's stdout and its
    // stderr.
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"),
                 self, QStringLiteral("--gtest_filter=TranslatingServerTest.TranslatesThroughRealInference")});
    // The child test run gets up to 240 seconds. A run that takes longer fails here.
    ASSERT_TRUE(other.waitForFinished(240'000));
    const QByteArray output = other.readAll();
    EXPECT_EQ(other.exitCode(), 0) << output.toStdString();
    // Exit code 0 alone would also come from a run whose filter matched nothing or whose test was
    // skipped. The summary line proves that exactly one test passed.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
}

TEST_F(TranslatingServerTest, SwitchesModelsAndGuardsRephrasing)
{
    // Starting q4 while the light model runs switches the model, so runningAlias must name q4
    // afterwards.
    await(runtime->start(packaged.light(), {}));
    await(runtime->start(packaged.q4(), {}));
    EXPECT_EQ(runtime->runningAlias(), packaged.q4().alias);

    auto rephraser = engine(packaged.q4().alias);
    await(rephraser.prepare({}));
    // The model answers "I do not know." whatever it is asked.
    EXPECT_EQ(await(rephraser.rephrase(QStringLiteral("I don't know."), RephraseStyle::proofreading, {})),
              QStringLiteral("I do not know."));
    EXPECT_EQ(awaitError<HyMTError>(rephraser.rephrase(QStringLiteral("I know the answer now."), RephraseStyle::formal, {})),
              HyMTError(HyMTError::Code::unsafeRephrase));
}

// The q4 file is an 8-byte header followed by 4096 bytes of 0x7f, 4104 bytes in all. The explicit
// length 8 is needed because the literal contains zero bytes, at which QByteArray's plain const
// char* constructor would stop.
class CorruptQ4Test : public RealServerTest {
protected:
    // A q4 file with a valid header and digest but nothing the server can load.
    CorruptQ4Test()
        : RealServerTest(tinyModel(QStringLiteral("OK")), QByteArray("GGUF\x03\x00\x00\x00", 8) + QByteArray(4096, '\x7f'))
    {
    }
};

// After the q4 server fails to load, the runtime must report the startup exit, keep the light
// model's alias as the running one, and still translate with it ("OK").
TEST_F(CorruptQ4Test, AModelTheServerCannotLoadRollsBackToThePreviousOne)
{
    await(runtime->start(packaged.light(), {}));
    const ModuleError error = awaitError<ModuleError>(runtime->start(packaged.q4(), {}));
    EXPECT_EQ(error.description(),
              QStringLiteral("Local model exited during startup. See hymt-server.log in Tolvi's data folder."));
    EXPECT_EQ(runtime->runningAlias(), packaged.light().alias);
    auto translator = engine(packaged.light().alias);
    await(translator.prepare({}));
    EXPECT_EQ(await(translator.translate(QStringLiteral("Hi"), {})), QStringLiteral("OK"));
}

TEST_F(TranslatingServerTest, HeadlessBenchmarkMeasuresTheRealServer)
{
    // The application finds the server on the local model's own port.
    runtime = std::make_unique<NativeModelRuntime>(packaged.resources(), dataDirectory(), quint16(18089),
                                                   packaged.expectations());
    await(runtime->start(packaged.q4(), {}));
    QTemporaryDir work;
    QProcess application;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY the application has no X display to open, so the benchmark must run
    // headless.
    environment.remove(QStringLiteral("DISPLAY"));
    // Points the application at dataHome, so it reads the runtime files this test's runtime wrote
    // under dataHome/Tolvi.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    application.setProcessEnvironment(environment);
    // report.json is a relative path, so it is written into this temporary working folder.
    application.setWorkingDirectory(work.path());
    application.start(QStringLiteral(TOLVI_APPLICATION),
                      {QStringLiteral("--benchmark-output"), QStringLiteral("report.json"), QStringLiteral("--hymt")});
    // The whole benchmark run gets 60 seconds.
    ASSERT_TRUE(application.waitForFinished(60'000));
    EXPECT_EQ(application.exitCode(), 0) << application.readAllStandardError().toStdString();
    // Standard output must be exactly this one line, naming the report file.
    EXPECT_EQ(application.readAllStandardOutput(), QByteArray("BENCHMARK_OK report.json\n"));
    const QJsonArray reports = QJsonDocument::fromJson(test::readFile(work.filePath(QStringLiteral("report.json")))).array();
    // Each of the two reports must name the q4 engine, carry the q4 alias as provenance and hold
    // seven samples. The first sample's translation is the model's fixed answer.
    ASSERT_EQ(reports.size(), 2);
    for (const QJsonValue &report : reports) {
        const QJsonObject object = report.toObject();
        EXPECT_EQ(object.value(QStringLiteral("engine")), QStringLiteral("Hy-MT2 1.8B Q4_K_M (1.13 GB)"));
        EXPECT_EQ(object.value(QStringLiteral("provenance")).toObject().value(QStringLiteral("modelAlias")),
                  packaged.q4().alias);
        const QJsonArray samples = object.value(QStringLiteral("samples")).toArray();
        ASSERT_EQ(samples.size(), 7);
        EXPECT_EQ(samples[0].toObject().value(QStringLiteral("translation")), QStringLiteral("I do not know."));
    }
}

// The runtime an installed package carries (its folder in $TOLVI_INSTALLED_RUNTIME), as
// this build verifies it, run by whoever runs the test.
TEST(InstalledRuntime, TranslatesForThisUser)
{
    const QString installed = qEnvironmentVariable("TOLVI_INSTALLED_RUNTIME");
    // Without a folder named in TOLVI_INSTALLED_RUNTIME there is nothing installed to test.
    if (installed.isEmpty())
        GTEST_SKIP() << "no installed runtime named";
    QTemporaryDir data;
    const QString model = data.filePath(QStringLiteral("model.gguf"));
    test::writeFile(model, tinyModel(QStringLiteral("早上好")));
    // The profile keeps the real q4 alias and filename, but takes the size and digest of this
    // generated file. The digest fills both of the last two fields.
    const QString sha = PackagedRuntimeVerification::fileSHA256(model, {});
    const NativeRuntimeProfile q4{NativeRuntimeProfile::q4().alias, NativeRuntimeProfile::q4().filename,
                                  QFileInfo(model).size(), sha, sha};
    QDir().mkpath(data.filePath(QStringLiteral("Tolvi/models")));
    // Moves the model under Tolvi/models with the profile's filename, inside the data folder the
    // runtime is given below.
    QFile::rename(model, data.filePath(QStringLiteral("Tolvi/models/")) + q4.filename);
    const quint16 port = test::StandInServer::freeLoopbackPort();
    // Constructed without the expectations the fixture passes.
    NativeModelRuntime runtime(installed, data.filePath(QStringLiteral("Tolvi")), port);
    await(runtime.start(q4, {}));
    QNetworkAccessManager network;
    // The URL comes from serverPort() and the key folder from runtimeDirectory(), both as the
    // runtime reports them.
    HyMTTranslationEngine engine(QStringLiteral("zh-Hans"), &network,
                                 {QUrl(QStringLiteral("http://127.0.0.1:%1").arg(runtime.serverPort())),
                                  runtime.runtimeDirectory(), std::nullopt},
                                 q4.alias);
    await(engine.prepare({}));
    EXPECT_EQ(await(engine.translate(QStringLiteral("Good morning"), {})), QStringLiteral("早上好"));
    // There is no fixture TearDown here, so the test stops the server itself.
    await(runtime.stop());
}

// An installation without a packaged runtime runs the distribution's llama-server:
// here the test setup's, and scripts of ours in its place.
class DistributionServerTest : public TranslatingServerTest {
protected:
    void SetUp() override
    {
        // Skipping before the base SetUp leaves runtime null, which TearDown treats as nothing to
        // stop.
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can own the distribution's server";
        TranslatingServerTest::SetUp();
    }

    // Debian's llama-server as the packaged runtime holds it, run by its own loader.
    QString realServer() const
    {
        // Builds a shell command that runs the packaged dynamic loader directly. It loads
        // libraries from the packaged lib folder and presents the server as llama-server. Each
        // path is single-quoted because the command is embedded in a script.
        const QDir folder(packaged.resources());
        return QStringLiteral("'%1' --library-path '%2' --argv0 llama-server '%3'")
            .arg(folder.filePath(QStringLiteral("lib/ld-linux-x86-64.so.2")), folder.filePath(QStringLiteral("lib")),
                 folder.filePath(QStringLiteral("llama-server")));
    }

    void useDistributionServer(const QString &server)
    {
        // The resources folder named here is never created under dataHome. The given server path
        // is passed as the last argument.
        runtime = std::make_unique<NativeModelRuntime>(dataHome.filePath(QStringLiteral("no-packaged-runtime")),
                                                       dataDirectory(), port, packaged.expectations(),
                                                       RuntimeDeadlines{}, server);
    }

    // A script in a folder of its own; both owned by root and writable only by it.
    QString script(const QString &name, const QString &body)
    {
        // Each script lives in its own subfolder, name/llama-server, so one case can change a
        // folder's owner without touching another case's server.
        const QString path = scripts.filePath(name + QStringLiteral("/llama-server"));
        // The script is a shell script: its body follows the #!/bin/sh line.
        test::writeFile(path, QStringLiteral("#!/bin/sh\n").toUtf8() + body.toUtf8());
        ::chmod(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), 0755);
        ::chmod(QFile::encodeName(path).constData(), 0755);
        return path;
    }

    // Holds every script folder for the test and removes them all when the fixture ends.
    QTemporaryDir scripts;
};

TEST_F(DistributionServerTest, RunsTheDistributionsServerWithTheQ4Model)
{
    // The script hands all its arguments to the real server through exec, so the runtime talks to
    // the real server.
    useDistributionServer(script(QStringLiteral("real"), QStringLiteral("exec %1 \"$@\"\n").arg(realServer())));
    await(runtime->start(packaged.q4(), {}));
    auto translator = engine(packaged.q4().alias);
    await(translator.prepare({}));
    EXPECT_EQ(await(translator.translate(QStringLiteral("Good morning"), {})), QStringLiteral("I do not know."));
    // Once the q4 model has worked, the light model is refused under this runtime with its own
    // message.
    EXPECT_EQ(awaitError<ModuleError>(runtime->start(packaged.light(), {})).description(),
              QStringLiteral("The light model comes only with a packaged local runtime, which this installation does "
                             "not have. Choose the Q4 model."));
}

TEST_F(DistributionServerTest, RefusesServersOthersCanChangeOrThatLackAFlag)
{
    using Code = DistributionServerError::Code;
    // The body of a script that runs the real server with every argument it was given.
    const QString forwarding = QStringLiteral("exec %1 \"$@\"\n").arg(realServer());
    const struct {
        const char *name;
        // The fields of each case: make returns the server's path.
        std::function<QString()> make; // answers the server's path
        Code code;
        // The expected reason uses %1 as a placeholder for the server's folder.
        const char *reason; // %1: the server's folder
    } cases[] = {
        {"writable by others",
         [&] {
             const QString path = script(QStringLiteral("others"), forwarding);
             ::chmod(QFile::encodeName(path).constData(), 0757);
             return path;
         },
         Code::writableByOthers, "users other than root can change it"},
        {"writable by its group",
         [&] {
             const QString path = script(QStringLiteral("group"), forwarding);
             ::chmod(QFile::encodeName(path).constData(), 0775);
             return path;
         },
         Code::writableByOthers, "users other than root can change it"},
        {"owned by another user",
         [&] {
             const QString path = script(QStringLiteral("owner"), forwarding);
             // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning
             // void and this lambda returns a QString.
             EXPECT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
             return path;
         },
         Code::notOwnedByRoot, "it is not owned by root"},
        {"in a folder of another user",
         [&] {
             const QString path = script(QStringLiteral("folder"), forwarding);
             EXPECT_EQ(::chown(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), 65534, 65534), 0);
             return path;
         },
         Code::folderNotOwnedByRoot, "the folder %1 is not owned by root"},
        {"a folder",
         [&] {
             // mkpath creates the whole path as folders, so the server path names a folder, not a
             // file.
             const QString path = scripts.filePath(QStringLiteral("folder-named-llama-server/llama-server"));
             QDir().mkpath(path);
             return path;
         },
         Code::notARegularFile, "it is not a regular file"},
        {"missing", [&] { return scripts.filePath(QStringLiteral("nowhere/llama-server")); }, Code::missing,
         "there is no such file. Install llama.cpp's llama-server (on Debian: llama.cpp-tools)"},
        {"lacking a flag",
         [&] {
             // The script answers --help with the real server's help minus every line mentioning
             // --no-cors-credentials. Any other call falls through to the forwarding line.
             return script(QStringLiteral("old"),
                           QStringLiteral("case \"$1\" in --help) %1 --help 2>&1 | grep -v -e --no-cors-credentials; "
                                          "exit 0;; esac\n")
                                   .arg(realServer())
                               + forwarding);
         },
         Code::lacksFlag,
         "its --help does not list --no-cors-credentials, which Tolvi passes to it; it is too old or not llama.cpp's"},
    };
    // For each case: build its server, give the runtime that server, and start q4. The start must
    // fail with the case's code, and the description must carry %1 replaced by the server's
    // folder. Afterwards no server may run and no lock may be held.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString server = c.make();
        useDistributionServer(server);
        const auto error = awaitError<DistributionServerError>(runtime->start(packaged.q4(), {}));
        EXPECT_EQ(error.code(), c.code);
        const QString reason =
            QString::fromUtf8(c.reason).replace(QStringLiteral("%1"), QFileInfo(server).absolutePath());
        EXPECT_EQ(error.description(), QStringLiteral("Tolvi does not run the local model server %1: %2.").arg(server, reason));
        EXPECT_FALSE(runtime->isRunning());
        EXPECT_FALSE(runtime->holdsLock());
    }
}

} // namespace
} // namespace tolvi
