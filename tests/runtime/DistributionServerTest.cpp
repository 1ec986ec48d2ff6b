// The supervisor of an installation without a packaged runtime: it runs the
// distribution's llama-server, here a script in a folder only root can change that
// runs the stand-in.
#include "core/EngineIdentifiers.h"
#include "core/Error.h"
#include "core/SettingsStore.h"
#include "runtime/DistributionServerError.h"
#include "runtime/NativeModelRuntime.h"
#include "runtime/NativeRuntimePaths.h"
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
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace tolvi {
namespace {

using test::await;
using test::awaitError;

// Each test runs as root: the runtime accepts a distribution server only if root owns it and its
// folders, and lets no one else write them. The server sits in the temporary folder system at
// lib/llama-server, and bin/llama-server links to it.
class DistributionServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Without an effective uid of 0 the test cannot give the server and its folders to root,
        // so the whole fixture is skipped rather than failed.
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can own the distribution's server";
        // The Q4 model must be installed because the model is checked before the server, so a
        // missing model would hide every server check below.
        packaged.installQ4Model(dataDirectory());
        // The server script execs the StandInServer executable with --standin-start-log pointing
        // at start.json and passes on every argument it got, so a test can read back the exact
        // command line. No start.json means the script never ran.
        test::writeFile(server, QStringLiteral("#!/bin/sh\nexec '%1' --standin-start-log '%2' \"$@\"\n")
                                    .arg(test::StandInServer::executable(), startLog())
                                    .toUtf8());
        ::chmod(QFile::encodeName(server).constData(), 0755);
        ::chmod(QFile::encodeName(system.filePath(QStringLiteral("lib"))).constData(), 0755);
        // The runtime is told the name of a link, as /usr/bin names alternatives.
        QDir().mkpath(links.path());
        // The runtime receives only the symlink. Errors name the link, while the state file
        // records the file it resolves to.
        QFile::link(server, link);
        // The resources path given first, no-packaged-runtime, is created nowhere in this fixture,
        // so hasPackagedRuntime() reports false and the link passed last is the server the runtime
        // uses.
        runtime = std::make_unique<NativeModelRuntime>(dataHome.filePath(QStringLiteral("no-packaged-runtime")),
                                                       dataDirectory(), port, packaged.expectations(),
                                                       RuntimeDeadlines{}, link);
    }

    void TearDown() override
    {
        // runtime stays null when SetUp skipped, hence the check. Stop is awaited so the server
        // process ends before the temporary folders go away.
        if (runtime)
            await(runtime->stop());
    }

    QString dataDirectory() const { return dataHome.filePath(QStringLiteral("Tolvi")); }
    QString runtimeFile(const QString &name) const { return QDir(dataDirectory()).filePath(QStringLiteral("runtime/") + name); }
    QString startLog() const { return dataHome.filePath(QStringLiteral("start.json")); }

    QTemporaryDir dataHome;
    QTemporaryDir system; // owned by root, mode 0700
    QString server = system.filePath(QStringLiteral("lib/llama-server"));
    QDir links{system.filePath(QStringLiteral("bin"))};
    QString link = links.filePath(QStringLiteral("llama-server"));
    test::PackagedRuntime packaged;
    // The port is chosen free on loopback when the fixture is built and passed to the runtime as
    // the port it should use.
    quint16 port = test::StandInServer::freeLoopbackPort();
    std::unique_ptr<NativeModelRuntime> runtime;
};

// The server behind the link gets the same argument list as a packaged one. The state file names
// the resolved file and its SHA-256, and it has no source revision because nothing packaged ran.
TEST_F(DistributionServerTest, RunsTheServerBehindTheLinkWithTheRuntimesCommandLine)
{
    EXPECT_FALSE(runtime->hasPackagedRuntime());
    await(runtime->start(packaged.q4(), {}));
    EXPECT_EQ(runtime->runningAlias(), ModelAlias::q4);

    const QJsonObject start = QJsonDocument::fromJson(test::readFile(startLog())).object();
    const QStringList expected = test::StandInServer::commandLine(
        runtime->modelURL(packaged.q4()), packaged.q4().alias, port, runtimeFile(RuntimeStateFiles::keyFile));
    // Compared as a QVariantList, so the count, order and text of every argument must match.
    EXPECT_EQ(start.value(QStringLiteral("arguments")).toArray().toVariantList(), QVariant(expected).toList());

    const QJsonObject state = QJsonDocument::fromJson(test::readFile(runtimeFile(RuntimeStateFiles::stateFile))).object();
    // executablePath is server, the link's target, not link itself.
    EXPECT_EQ(state.value(QStringLiteral("executablePath")), server);
    EXPECT_EQ(state.value(QStringLiteral("runtimeBinarySHA256")), PackagedRuntimeVerification::fileSHA256(server, {}));
    EXPECT_EQ(state.value(QStringLiteral("backend")), QStringLiteral("llama-server of the distribution"));
    EXPECT_EQ(state.value(QStringLiteral("loadedModelSHA256")), packaged.q4().sha);
    EXPECT_FALSE(state.contains(QStringLiteral("runtimeSourceRevision")));
}

// The light model is refused before anything launches: there is no start log and no running
// process.
TEST_F(DistributionServerTest, TheLightModelNeedsAPackagedRuntime)
{
    const ModuleError error = awaitError<ModuleError>(runtime->start(packaged.light(), {}));
    EXPECT_EQ(error.domain(), QStringLiteral("NativeModelRuntime"));
    EXPECT_EQ(error.description(), QStringLiteral("The light model comes only with a packaged local runtime, which this "
                                                  "installation does not have. Choose the Q4 model."));
    EXPECT_FALSE(runtime->isRunning());
    EXPECT_FALSE(QFile::exists(startLog()));
}

// For each case the test starts Q4, then loosens one mode and starts again. The second start
// re-checks the server and its folders and fails, but the process already running keeps its pid.
// Worked case: 0770 on system sets the group-write bit 020, which counts as writable by others
// just as 0777 does.
TEST_F(DistributionServerTest, AServerOrFolderChangedSinceTheStartIsCheckedAgainAndTheRunningOneKept)
{
    using Code = DistributionServerError::Code;
    const QString folder = QFileInfo(server).absolutePath();
    const struct {
        QString path;
        mode_t changed;
        DistributionServerError error;
    } cases[] = {
        {server, 0775, {Code::writableByOthers, link}},
        {folder, 0777, {Code::folderWritableByOthers, link, folder}},
        // Whoever may write a folder above may swap the server's folder for another.
        {system.path(), 0777, {Code::folderWritableByOthers, link, system.path()}},
        {system.path(), 0770, {Code::folderWritableByOthers, link, system.path()}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        await(runtime->start(packaged.q4(), {}));
        const auto pid = runtime->processId();
        // The old mode is saved so the case can be undone once it is checked, masked with 07777 to
        // keep only the permission bits for chmod. The next case then begins from a passing tree.
        struct stat before {};
        ::stat(QFile::encodeName(c.path).constData(), &before);
        ::chmod(QFile::encodeName(c.path).constData(), c.changed);
        EXPECT_EQ(awaitError<DistributionServerError>(runtime->start(packaged.q4(), {})), c.error);
        EXPECT_EQ(runtime->processId(), pid);
        EXPECT_TRUE(runtime->isRunning());
        ::chmod(QFile::encodeName(c.path).constData(), before.st_mode & 07777);
    }
}

TEST_F(DistributionServerTest, AFolderAboveOwnedByAnotherUserIsRefused)
{
    // Giving the top folder to uid and gid 65534 means a folder above the server has an owner that
    // is not root. The start is refused before launch, and ownership goes back to root afterwards
    // so TearDown and later tests are unaffected.
    ASSERT_EQ(::chown(QFile::encodeName(system.path()).constData(), 65534, 65534), 0);
    EXPECT_EQ(awaitError<DistributionServerError>(runtime->start(packaged.q4(), {})),
              DistributionServerError(DistributionServerError::Code::folderNotOwnedByRoot, link, system.path()));
    EXPECT_FALSE(runtime->isRunning());
    EXPECT_FALSE(QFile::exists(startLog()));
    ::chown(QFile::encodeName(system.path()).constData(), 0, 0);
}

// The runtime must launch the very file it checked. If the path points at a different file by
// launch time, the start fails with Code::changed and the new file does not run.
TEST_F(DistributionServerTest, WhatRunsIsTheFileThatWasCheckedAndAReplacedOneNever)
{
    // The server replaces itself at the path while it is checked: the launch that
    // follows finds another file there, and refuses it.
    const QString replacement = system.filePath(QStringLiteral("lib/replacement"));
    const QString ran = dataHome.filePath(QStringLiteral("replacement-ran"));
    test::writeFile(replacement, QStringLiteral("#!/bin/sh\ntouch '%1'\nexec '%2' \"$@\"\n")
                                     .arg(ran, test::StandInServer::executable())
                                     .toUtf8());
    ::chmod(QFile::encodeName(replacement).constData(), 0755);
    // When called with --help, the script moves replacement over its own path, so the file at
    // server differs after that call. Every other call behaves like the normal server.
    test::writeFile(server, QStringLiteral("#!/bin/sh\ncase \"$1\" in --help) mv '%1' '%2';; esac\n"
                                           "exec '%3' --standin-start-log '%4' \"$@\"\n")
                                .arg(replacement, server, test::StandInServer::executable(), startLog())
                                .toUtf8());
    EXPECT_EQ(awaitError<DistributionServerError>(runtime->start(packaged.q4(), {})),
              DistributionServerError(DistributionServerError::Code::changed, link));
    EXPECT_FALSE(runtime->isRunning());
    EXPECT_FALSE(QFile::exists(ran)) << "the file found at the path later never runs";
    EXPECT_FALSE(QFile::exists(startLog()));

    // Checked afresh, the new file runs; the state names the file that ran.
    await(runtime->start(packaged.q4(), {}));
    EXPECT_TRUE(QFile::exists(ran));
}

TEST_F(DistributionServerTest, TheModelIsCheckedBeforeTheServer)
{
    // With the server removed and one byte appended to the model, the error that comes back is the
    // model's checksum failure, which shows the model check comes first.
    QFile::remove(server);
    QFile model(runtime->modelURL(packaged.q4()));
    ASSERT_TRUE(model.open(QIODevice::Append));
    model.write("x");
    model.close();
    EXPECT_EQ(awaitError<ModuleError>(runtime->start(packaged.q4(), {})).description(),
              QStringLiteral("Selected model is missing or failed checksum verification"));
}

// The test's settings live in a temporary configuration folder (TestMain).
TEST(DistributionServerPath, TheSettingNamesAnotherServerThanTheBuilds)
{
    SettingsStore &settings = SettingsStore::shared();
    const QString chosen = QStringLiteral("/opt/llama.cpp/bin/llama-server");
    // A localModelServer setting overrides the path; once the setting is removed,
    // distributionServer() falls back to a built-in path ending in /llama-server.
    settings.setString(SettingsStore::Key::localModelServer, chosen);
    EXPECT_EQ(NativeRuntimePaths::distributionServer(), chosen);
    settings.remove(SettingsStore::Key::localModelServer);
    const QString built = NativeRuntimePaths::distributionServer();
    EXPECT_NE(built, chosen);
    EXPECT_TRUE(built.endsWith(QStringLiteral("/llama-server"))) << built.toStdString();
}

} // namespace
} // namespace tolvi
