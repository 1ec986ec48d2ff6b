#include "core/Error.h"
#include "localmodel/HyMTError.h"
#include "models/Q4ModelDownload.h"
#include "models/RuntimeSettings.h"
#include "runtime/DistributionServerError.h"

#include "support/FileServer.h"
#include "support/ForeignListener.h"
#include "support/PackagedRuntime.h"
#include "support/RuntimeSettingsSetup.h"
#include "support/StandInServer.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using test::await;
using test::awaitError;

// Gives each test a fresh temporary data home, its own loopback port and one network manager for
// every controller the test builds.
class RuntimeSettingsTest : public testing::Test {
protected:
    // Combines the packaged runtime, the data directory, the chosen port and the file server's /q4
    // URL. Tests that need another source or resource path copy this result and change the copy,
    // so the shared parts stay the same.
    RuntimeSettingsConfiguration configuration() const
    {
        return test::runtimeSettingsFor(packaged, dataDirectory(), port, server.url(QStringLiteral("/q4")));
    }

    // Sits inside the temporary folder, so each test starts with no runtime key, no state file and
    // no models. All of it goes away with the QTemporaryDir.
    QString dataDirectory() const { return dataHome.path() + QStringLiteral("/Tolvi"); }

    // Stops only the controller held in settings. Controllers that a test builds on its own stack
    // are not stopped here.
    void TearDown() override
    {
        // Without this wait, a runtime started by a "start" action would outlive its test and
        // could still hold the port.
        if (settings)
            await(settings->native().stop());
    }

    // Replaces any earlier controller. The reference stays valid until the next make() or the end
    // of the test.
    RuntimeSettings &make()
    {
        settings = std::make_unique<RuntimeSettings>(&network, configuration());
        return *settings;
    }

    // Not $XDG_DATA_HOME: everything that reads the runtime's files must be told where.
    QTemporaryDir dataHome;
    // Supplies the light and Q4 model descriptions and can install the Q4 model file into a data
    // directory.
    test::PackagedRuntime packaged;
    test::FileServer server;
    quint16 port = test::StandInServer::freeLoopbackPort();
    // Declared before settings, so it is destroyed after the controller that was given a pointer
    // to it.
    QNetworkAccessManager network;
    std::unique_ptr<RuntimeSettings> settings;
};

// Before any check the status is the initial one. With nothing listening on the port, a status
// check reports that the model is not running, with no error, and leaves the controller idle.
TEST_F(RuntimeSettingsTest, ChecksAServerThatIsNotRunning)
{
    auto &settings = make();
    EXPECT_EQ(settings.status(), QStringLiteral("尚未检测"));
    await(settings.perform(QStringLiteral("status")));
    EXPECT_EQ(settings.status(), QStringLiteral("混元模型未运行"));
    EXPECT_EQ(settings.error(), QString());
    EXPECT_FALSE(settings.isBusy());
}

TEST_F(RuntimeSettingsTest, ChecksAServerThatServesAnotherModel)
{
    // Occupies the fixture's port, which is the port the controller will check.
    const test::StandInServer other({}, QStringLiteral("another-model"), port);
    test::writeFile(QDir(dataDirectory()).filePath(QStringLiteral("runtime/hymt-runtime.key")), other.key().toUtf8());
    auto &settings = make();
    await(settings.perform(QStringLiteral("status")));
    EXPECT_EQ(settings.status(), QStringLiteral("混元模型未就绪"));
    EXPECT_EQ(settings.error(), QStringLiteral("本机服务的模型与 所选 Hy-MT2 模型不符，已停止翻译。"));
}

TEST_F(RuntimeSettingsTest, TheCheckNeverTalksToAnotherUsersListenerAndTheStartGoesElsewhere)
{
    test::ForeignListener foreign;
    // ForeignListener needs root to listen as another user, so the test is skipped elsewhere.
    if (!foreign.start(port))
        GTEST_SKIP() << "only root can listen as another user";
    // This key is not the foreign listener's. The check must still end with "not running" and no
    // error, not with a mismatch.
    test::writeFile(QDir(dataDirectory()).filePath(QStringLiteral("runtime/hymt-runtime.key")), "the-users-key");
    auto &settings = make();
    await(settings.perform(QStringLiteral("status")));
    EXPECT_EQ(settings.status(), QStringLiteral("混元模型未运行"));
    EXPECT_EQ(settings.error(), QString());

    // The user's own model starts beside the other user's listener, and answers there.
    await(settings.perform(QStringLiteral("start")));
    EXPECT_EQ(settings.status(), QStringLiteral("混元模型已启动")) << settings.error().toStdString();
    // The started runtime's base URL must use a port other than the occupied one.
    EXPECT_NE(settings.localServer().baseUrl.port(), int(port));
    await(settings.perform(QStringLiteral("status")));
    EXPECT_EQ(settings.status(), QStringLiteral("混元模型运行中"));

    // The first connection the other user's listener ever saw is the test's own marker.
    foreign.sendMarker(port, "marker");
    EXPECT_EQ(foreign.nextLine(), QByteArray("marker"));
}

TEST_F(RuntimeSettingsTest, StartsChecksSwitchesAndStopsTheRuntime)
{
    auto &settings = make();
    // Counts busy-flag changes. One start should emit exactly two: busy, then idle.
    QSignalSpy busy(&settings, &RuntimeSettings::isBusyChanged);
    await(settings.perform(QStringLiteral("start")));
    EXPECT_EQ(settings.status(), QStringLiteral("混元模型已启动")) << settings.error().toStdString();
    // The data directory has no state file yet, so start falls back to the light model's alias.
    EXPECT_EQ(settings.native().runningAlias(), packaged.light().alias) << "no state file: the light model";
    EXPECT_EQ(busy.size(), 2);

    await(settings.perform(QStringLiteral("status")));
    EXPECT_EQ(settings.status(), QStringLiteral("混元模型运行中"));

    // Puts the Q4 model file where the controller looks, so the switch below has a file to use.
    packaged.installQ4Model(dataDirectory());
    bool operationRan = false;
    // The lambda is the operation switchModel runs as part of the switch. operationRan shows that
    // it was awaited.
    await(settings.switchModel(QStringLiteral("hy-mt2-1.8b-q4"), [&operationRan]() -> QCoro::Task<void> {
        operationRan = true;
        co_return;
    }, {}));
    EXPECT_TRUE(operationRan);
    EXPECT_EQ(settings.status(), QStringLiteral("混元模型运行中"));
    EXPECT_EQ(settings.native().runningAlias(), packaged.q4().alias);
    EXPECT_TRUE(settings.hasQ4Model());
    // Exactly the Q4 file must be labelled as the one in use after the switch.
    const auto active = std::find_if(settings.models().begin(), settings.models().end(),
                                     [](const LocalModelFile &model) { return model.statusLabel() == QStringLiteral("当前使用"); });
    ASSERT_NE(active, settings.models().end());
    EXPECT_EQ(active->filename(), packaged.q4().filename);

    // "start" follows the runtime's record of the running model.
    await(settings.perform(QStringLiteral("stop")));
    EXPECT_EQ(settings.status(), QStringLiteral("混元模型已停止"));
    EXPECT_FALSE(settings.native().isRunning());
    await(settings.perform(QStringLiteral("start")));
    EXPECT_EQ(settings.native().runningAlias(), packaged.q4().alias);

    await(settings.perform(QStringLiteral("restart")));
    EXPECT_EQ(settings.status(), QStringLiteral("混元模型已启动")) << "an unknown action changes nothing";
}

TEST_F(RuntimeSettingsTest, WithoutAPackagedRuntimeStartTurnsToTheQ4ModelOnTheDistributionsServer)
{
    packaged.installQ4Model(dataDirectory());
    RuntimeSettingsConfiguration withoutPackage = configuration();
    // Both paths point at names that do not exist inside the temporary home, so there is neither a
    // packaged runtime nor a server program to fall back on.
    withoutPackage.resources = dataHome.filePath(QStringLiteral("no-packaged-runtime"));
    withoutPackage.distributionServer = dataHome.filePath(QStringLiteral("no-llama-server"));
    settings = std::make_unique<RuntimeSettings>(&network, withoutPackage);
    EXPECT_FALSE(settings->hasPackagedRuntime());
    // The light model, the choice when none was made, would be refused before the
    // server is looked at.
    await(settings->perform(QStringLiteral("start")));
    // Builds the expected error from the same error type, code and path, so the test compares the
    // exact text the controller shows.
    const DistributionServerError missing(DistributionServerError::Code::missing, withoutPackage.distributionServer);
    EXPECT_EQ(settings->error(), missing.description());
    EXPECT_EQ(settings->status(), QStringLiteral("操作失败"));
}

TEST_F(RuntimeSettingsTest, SwitchingToQ4WithoutItsFileFails)
{
    auto &settings = make();
    const QString message = QStringLiteral("请先下载 Hy-MT2 Q4 模型，再开始翻译。");
    // The same message must come from the thrown ModuleError and later from error(). The busy flag
    // must be cleared even though the switch failed.
    EXPECT_EQ(awaitError<ModuleError>(settings.switchModel(QStringLiteral("hy-mt2-1.8b-q4"), {})).description(), message);
    EXPECT_EQ(settings.status(), QStringLiteral("操作失败"));
    EXPECT_EQ(settings.error(), message);
    EXPECT_FALSE(settings.isBusy());

    // A file of the right name but another size does not count.
    QDir().mkpath(settings.modelsFolder());
    test::writeFile(QDir(settings.modelsFolder()).filePath(packaged.q4().filename), "GGUF");
    // The file was written behind the controller's back, so the list must be refreshed before
    // hasQ4Model can see it.
    settings.refreshModels();
    EXPECT_FALSE(settings.hasQ4Model());

    // An alias the controller does not know throws HyMTError, and the busy flag is cleared even
    // after the throw.
    EXPECT_THROW(await(settings.switchModel(QStringLiteral("other"), {})), HyMTError);
    EXPECT_FALSE(settings.isBusy());
}

TEST_F(RuntimeSettingsTest, ImportsEveryFileItCanAndReportsTheOthers)
{
    auto &settings = make();
    QTemporaryDir sources;
    // The explicit size keeps the embedded zero bytes. Built from the literal alone, the array
    // would stop at the first zero.
    const QByteArray header("GGUF\x03\x00\x00\x00", 8);
    test::writeFile(sources.filePath(QStringLiteral("one.gguf")), header);
    test::writeFile(sources.filePath(QStringLiteral("two.gguf")), "GGML");
    test::writeFile(sources.filePath(QStringLiteral("three.gguf")), header);
    await(settings.importModels({sources.filePath(QStringLiteral("one.gguf")), sources.filePath(QStringLiteral("two.gguf")),
                                 sources.filePath(QStringLiteral("three.gguf"))}));
    // Only two.gguf, whose header starts with other magic bytes, is named. The import goes on past
    // it.
    EXPECT_EQ(settings.error(), QStringLiteral("Invalid or unsupported GGUF header: two.gguf"));
    QStringList names;
    for (const auto &model : settings.models())
        names.append(model.filename());
    // The two good files are added beside light.gguf, and the bad one is not copied in.
    EXPECT_EQ(names, test::strings({"light.gguf", "one.gguf", "three.gguf"}));
    EXPECT_FALSE(settings.isBusy());
}

TEST_F(RuntimeSettingsTest, DownloadsTheQ4ModelWithThrottledProgress)
{
    QFile source(packaged.q4ModelSource());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // Big enough for several progress steps of 1 MiB.
    QByteArray model = source.readAll();
    model += QByteArray(5 * 1024 * 1024, 'q');
    auto configuration = this->configuration();
    configuration.q4Source = {server.url(QStringLiteral("/q4")), model.size(),
                              QString::fromLatin1(QCryptographicHash::hash(model, QCryptographicHash::Sha256).toHex())};
    server.route(QStringLiteral("/q4"), test::FileServer::respond(200, model, -1, 5));
    RuntimeSettings settings(&network, configuration);

    QList<qint64> progress;
    // Records downloadedBytes at each change, so the gaps between reports can be checked
    // afterwards.
    QObject::connect(&settings, &RuntimeSettings::downloadedBytesChanged, [&] { progress.append(settings.downloadedBytes()); });
    settings.startQ4Download();
    EXPECT_TRUE(settings.isBusy());
    EXPECT_TRUE(settings.isDownloadingQ4());
    EXPECT_EQ(settings.q4DownloadMessage(), QStringLiteral("正在下载模型…"));
    // The download continues after startQ4Download returns, so the test polls every 20 ms until it
    // ends.
    while (settings.isDownloadingQ4())
        await(sleepFor(std::chrono::milliseconds(20), {}));
    EXPECT_EQ(settings.q4DownloadMessage(), QStringLiteral("模型已下载，可开始翻译。"));
    EXPECT_FALSE(settings.isBusy());
    EXPECT_TRUE(settings.hasQ4Model());
    ASSERT_FALSE(progress.isEmpty());
    // The last report is the whole file, whatever size it had to be rounded to.
    EXPECT_EQ(progress.last(), model.size());
    // The loop checks every gap except the last. Each earlier report is more than 0xFFFFF bytes,
    // that is at least 1 MiB, after the one before it. The final report may come sooner, when the
    // file ends.
    for (qsizetype i = 1; i + 1 < progress.size(); ++i)
        EXPECT_GT(progress[i] - progress[i - 1], 0xFFFFF);
    // About 5 MiB or more, reported in steps of at least 1 MiB, gives well under eight reports.
    EXPECT_LT(progress.size(), 8);
}

TEST_F(RuntimeSettingsTest, RefreshingTheListRemovesWhatADeadRunLeftButNotARunningDownload)
{
    auto &settings = make();
    const QDir models(settings.modelsFolder());
    QDir().mkpath(models.path());
    // Both leftovers are removed by the refresh, including the hidden .importing file, since the
    // check counts hidden entries too.
    test::writeFile(models.filePath(QStringLiteral("0F0F.downloading")), "left by a run that died");
    test::writeFile(models.filePath(QStringLiteral(".1E1E.importing")), "left by a run that died");
    settings.refreshModels();
    EXPECT_TRUE(models.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    server.route(QStringLiteral("/q4"), test::FileServer::respond(200, test::readFile(packaged.q4ModelSource()), -1, 50));
    settings.startQ4Download();
    // Also stops waiting if the download ends early, so the test cannot hang before the
    // mid-download refresh.
    ASSERT_TRUE(test::waitUntil([&] { return settings.downloadedBytes() > 0 || !settings.isDownloadingQ4(); }));
    // The refresh runs while the partial file is live. The download must still finish, so the
    // refresh did not delete it.
    settings.refreshModels();
    while (settings.isDownloadingQ4())
        await(sleepFor(std::chrono::milliseconds(20), {}));
    EXPECT_EQ(settings.q4DownloadMessage(), QStringLiteral("模型已下载，可开始翻译。"));
    EXPECT_TRUE(settings.hasQ4Model());
}

// A cancelled download keeps its bytes: the next one, in this run or after a restart,
// continues them, unless the user discards them.
TEST_F(RuntimeSettingsTest, ACancelledDownloadContinuesOrIsDiscarded)
{
    QByteArray model = test::readFile(packaged.q4ModelSource());
    // 4 MiB of padding puts the 2 MiB hold point well inside the file.
    model += QByteArray(4 * 1024 * 1024, 'q');
    auto configuration = this->configuration();
    configuration.q4Source = {server.url(QStringLiteral("/q4")), model.size(),
                              QString::fromLatin1(QCryptographicHash::hash(model, QCryptographicHash::Sha256).toHex())};
    test::FileServer::Route held = test::FileServer::file(model);
    // The server stops sending after 2 MiB, so the download stalls with exactly that many bytes
    // kept on disk.
    held.holdAfter = 2 * 1024 * 1024;
    server.route(QStringLiteral("/q4"), held);
    auto settings = std::make_unique<RuntimeSettings>(&network, configuration);
    // A new controller with nothing in its models folder reports no kept bytes.
    EXPECT_EQ(settings->keptQ4Bytes(), 0);
    settings->startQ4Download();
    // The file, not the progress, which moves in steps of a mebibyte.
    ASSERT_TRUE(test::waitUntil([&] { return Q4ModelDownload::keptBytes(settings->modelsFolder()) == held.holdAfter; }));
    settings->cancelQ4Download();
    ASSERT_TRUE(test::waitUntil([&] { return !settings->isDownloadingQ4(); }));
    EXPECT_EQ(settings->q4DownloadMessage(), QStringLiteral("下载已暂停，已下载的部分已保留，可继续下载。"));
    // Cancelling keeps the 2 MiB already written, and the incomplete file does not count as the Q4
    // model.
    EXPECT_EQ(settings->keptQ4Bytes(), held.holdAfter);
    EXPECT_FALSE(settings->hasQ4Model());

    // Tolvi starts again and continues where the download stopped.
    settings = std::make_unique<RuntimeSettings>(&network, configuration);
    // Kept bytes are read back from disk by the new controller, not carried over in memory.
    EXPECT_EQ(settings->keptQ4Bytes(), held.holdAfter);
    // This route has no hold, so the resumed transfer can finish.
    server.route(QStringLiteral("/q4"), test::FileServer::file(model));
    QList<qint64> progress;
    QObject::connect(settings.get(), &RuntimeSettings::downloadedBytesChanged,
                     [&] { progress.append(settings->downloadedBytes()); });
    settings->startQ4Download();
    ASSERT_TRUE(test::waitUntil([&] { return !settings->isDownloadingQ4(); }));
    EXPECT_EQ(settings->q4DownloadMessage(), QStringLiteral("模型已下载，可开始翻译。"));
    EXPECT_TRUE(settings->hasQ4Model());
    EXPECT_EQ(settings->keptQ4Bytes(), 0);
    ASSERT_FALSE(progress.isEmpty());
    // Progress starts at the kept bytes, not at zero.
    EXPECT_EQ(progress.first(), held.holdAfter);
    // 2 * 1024 * 1024 is 2097152, so the resumed request must ask for "bytes=2097152-".
    EXPECT_EQ(server.received().last().header("Range"), "bytes=" + QByteArray::number(held.holdAfter) + '-');

    // Discarded, the kept bytes are gone and the next download starts from the beginning.
    QFile::remove(QDir(settings->modelsFolder()).filePath(configuration.q4.filename));
    server.route(QStringLiteral("/q4"), held);
    settings->refreshModels();
    settings->startQ4Download();
    ASSERT_TRUE(test::waitUntil([&] { return Q4ModelDownload::keptBytes(settings->modelsFolder()) == held.holdAfter; }));
    settings->discardKeptQ4Download();
    EXPECT_EQ(settings->keptQ4Bytes(), 0) << "nothing is discarded while the download runs";
    // The partial file must still be there while the transfer runs.
    EXPECT_TRUE(QFileInfo::exists(Q4ModelDownload::partialFile(settings->modelsFolder())));
    settings->cancelQ4Download();
    ASSERT_TRUE(test::waitUntil([&] { return !settings->isDownloadingQ4(); }));
    settings->discardKeptQ4Download();
    EXPECT_EQ(settings->keptQ4Bytes(), 0);
    EXPECT_EQ(settings->q4DownloadMessage(), QStringLiteral("下载已取消，可重新下载。"));
    // After the discard, no partial or hidden file is left in the models folder.
    EXPECT_TRUE(QDir(settings->modelsFolder()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(RuntimeSettingsTest, TheProgressShowsTheRateAndTheTimeLeft)
{
    // 6 MiB sent slowly by the route takes long enough for a rate to be measured.
    const QByteArray model = QByteArray(6 * 1024 * 1024, 'r');
    auto configuration = this->configuration();
    configuration.q4Source = {server.url(QStringLiteral("/q4")), model.size(),
                              QString::fromLatin1(QCryptographicHash::hash(model, QCryptographicHash::Sha256).toHex())};
    server.route(QStringLiteral("/q4"), test::FileServer::respond(200, model, -1, 20));
    RuntimeSettings settings(&network, configuration);
    // -1 means no rate yet, before any bytes have moved.
    EXPECT_EQ(settings.q4BytesPerSecond(), -1);
    int measured = 0;
    QObject::connect(&settings, &RuntimeSettings::downloadedBytesChanged, [&] {
        // While the rate is unknown, the time left must be unknown too.
        if (settings.q4BytesPerSecond() < 0) {
            EXPECT_EQ(settings.q4SecondsLeft(), -1);
            return;
        }
        ++measured;
        EXPECT_GT(settings.q4BytesPerSecond(), 0);
        const qint64 left = model.size() - settings.downloadedBytes();
        // The time left is the remaining bytes divided by the rate, rounded up. For example,
        // 3000001 bytes left at 1000000 bytes per second gives (3000001 + 999999) / 1000000 = 4
        // seconds, not 3.
        EXPECT_EQ(settings.q4SecondsLeft(), (left + settings.q4BytesPerSecond() - 1) / settings.q4BytesPerSecond());
    });
    settings.startQ4Download();
    ASSERT_TRUE(test::waitUntil([&] { return !settings.isDownloadingQ4(); }));
    EXPECT_TRUE(settings.hasQ4Model());
    EXPECT_GT(measured, 0) << "a transfer of several seconds has a rate";
}

TEST_F(RuntimeSettingsTest, OperationsWaitForOrSkipABusyController)
{
    // holdAfter of 0 makes the server send nothing of the body, so the download stays busy until
    // it is cancelled.
    test::FileServer::Route silent = test::FileServer::respond(200, QByteArray(packaged.q4().bytes, 'x'));
    silent.holdAfter = 0;
    server.route(QStringLiteral("/q4"), silent);
    auto &settings = make();
    settings.startQ4Download();
    ASSERT_TRUE(settings.isBusy());
    await(settings.perform(QStringLiteral("status")));
    // The check is skipped rather than queued, so the initial status is still shown.
    EXPECT_EQ(settings.status(), QStringLiteral("尚未检测")) << "a check does not run during a download";
    settings.cancelQ4Download();
    // Cancelling is not immediate, so the test polls until the controller is idle.
    while (settings.isBusy())
        await(sleepFor(std::chrono::milliseconds(20), {}));
    EXPECT_EQ(settings.q4DownloadMessage(), QStringLiteral("下载已取消，可重新下载。"));
}

} // namespace
} // namespace tolvi
