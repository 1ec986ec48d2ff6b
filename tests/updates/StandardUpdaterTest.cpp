// Tolvi's updater against a real HTTPS channel on loopback, with scripted windows and a
// scripted installer: what a check the user asks for shows, what a check that runs by
// itself does quietly, and that only a verified file is ever offered for installation.
#include "core/Error.h"
#include "core/SettingsStore.h"
#include "platform/PackageInstaller.h"
#include "platform/PackageInstallError.h"
#include "updates/StandardUpdater.h"
#include "updates/UpdateUserDriver.h"

#include "support/HttpsServer.h"
#include "support/TestEnvironment.h"
#include "support/UpdateFeed.h"

#include <QDir>
#include <QTemporaryDir>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using Choice = UpdateUserDriver::Choice;
using Key = SettingsStore::Key;
using test::FileServer;
using test::waitUntil;

// Answers the updater's questions as the test says and records what it was shown.
class ScriptedWindows final : public UpdateUserDriver {
public:
    void showChecking() override { shown.append(QStringLiteral("checking")); }
    QCoro::Task<Choice> askAboutUpdate(AppcastItem item, QString currentVersion) override
    {
        shown.append(QStringLiteral("found %1 over %2").arg(item.displayVersion, currentVersion));
        co_return choice;
    }
    void showDownloading(qint64 received, qint64 total) override
    {
        if (shown.last() != QLatin1String("downloading"))
            shown.append(QStringLiteral("downloading"));
        progress = {received, total};
        if (cancelWhileDownloading)
            Q_EMIT cancelRequested();
    }
    void showVerifying() override { shown.append(QStringLiteral("verifying")); }
    QCoro::Task<bool> askToInstall(AppcastItem item) override
    {
        shown.append(QStringLiteral("ready %1").arg(item.displayVersion));
        co_return agree;
    }
    void showInstalling() override { shown.append(QStringLiteral("installing")); }
    void showInstalled(AppcastItem, bool handedToDesktop) override
    {
        shown.append(handedToDesktop ? QStringLiteral("handed to the desktop") : QStringLiteral("installed"));
    }
    void showUpToDate(QString currentVersion) override { shown.append(QStringLiteral("up to date ") + currentVersion); }
    void showError(QString message) override { shown.append(QStringLiteral("error: ") + message); }
    void dismiss() override { shown.append(QStringLiteral("dismissed")); }

    Choice choice = Choice::install;
    bool agree = true;
    bool cancelWhileDownloading = false;
    QStringList shown;
    std::pair<qint64, qint64> progress;
};

class ScriptedInstaller final : public PackageInstaller {
public:
    QCoro::Task<InstallOutcome> install(SignedPackage package, CancellationToken) override
    {
        installed.append(package.file);
        releases.append(package.release);
        contents.append(test::readFile(package.file));
        if (failure)
            throw PackageInstallError(PackageInstallError::Code::failed, *failure);
        co_return outcome;
    }

    InstallOutcome outcome = InstallOutcome::installed;
    std::optional<QString> failure;
    QStringList installed;
    QList<SignedRelease> releases;
    QList<QByteArray> contents;
};

class StandardUpdaterTest : public testing::Test {
protected:
    void TearDown() override
    {
        if (updater) {
            updater->cancel();
            EXPECT_TRUE(waitUntil([this] { return updater->canCheckForUpdates() || !isStarted; }));
            EXPECT_TRUE(waitUntil([this] { return updater.use_count() == 1; })) << "no check left running";
        }
    }

    // Publishes releases of these versions, each a signed package of its own size.
    void publish(const QStringList &versions)
    {
        QList<test::Release> releases;
        for (const QString &version : versions) {
            const QByteArray content = test::package(20'000 + releases.size());
            const QString path = QStringLiteral("/tolvi_%1_amd64.deb").arg(version);
            server.route(path, FileServer::respond(200, content));
            releases.append({version, server.url(path), content.size(), key.sign(content)});
        }
        server.route(feedPath, FileServer::respond(200, test::appcast(releases)));
    }

    StandardUpdater &make(std::chrono::milliseconds interval = 24h)
    {
        updater = StandardUpdater::create(
            Updater({server.url(feedPath), key.publicKey()}, QStringLiteral("5"), cache, server.clientConfiguration(),
                    {QStringLiteral("tolvi"), QStringLiteral("1.3.0")}),
            {settings, windows, installer, QStringLiteral("1.3.0")}, interval);
        return *updater;
    }

    StandardUpdater &started(std::chrono::milliseconds interval = 24h)
    {
        StandardUpdater &made = make(interval);
        EXPECT_EQ(made.start(), std::nullopt);
        isStarted = true;
        return made;
    }

    // Runs a check the user asks for to its end.
    void checkNow()
    {
        ASSERT_TRUE(updater->canCheckForUpdates());
        updater->checkForUpdates();
        EXPECT_FALSE(updater->canCheckForUpdates()) << "one check at a time";
        ASSERT_TRUE(waitUntil([this] { return updater->canCheckForUpdates(); }, 20s));
    }

    QStringList cacheEntries() const { return QDir(cache).entryList(QDir::Files | QDir::Hidden); }

    const QString feedPath = QStringLiteral("/linux/appcast.xml");
    test::ReleaseKey key;
    test::HttpsServer server;
    QTemporaryDir folder;
    QString cache = folder.filePath(QStringLiteral("cache/updates"));
    SettingsStore settings{folder.filePath(QStringLiteral("Tolvi.conf"))};
    ScriptedWindows windows;
    ScriptedInstaller installer;
    std::shared_ptr<StandardUpdater> updater;
    bool isStarted = false;
};

TEST_F(StandardUpdaterTest, AUsersCheckOffersTheNewestReleaseAndInstallsItsVerifiedFile)
{
    publish({QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("6")});
    started();
    checkNow();
    EXPECT_EQ(windows.shown, test::strings({"checking", "found 7 over 1.3.0", "downloading", "verifying", "ready 7",
                                            "installing", "installed"}));
    ASSERT_EQ(installer.installed, QStringList{QDir(cache).filePath(QStringLiteral("tolvi_7_amd64.deb"))});
    EXPECT_EQ(installer.contents.first(), test::package(20'001));
    const QByteArray signedBytes = test::package(20'001);
    EXPECT_EQ(installer.releases.first(), (SignedRelease{signedBytes.size(), key.sign(signedBytes), key.publicKey()}))
        << "what the installer checks the file against again";
    EXPECT_EQ(windows.progress, std::make_pair(qint64(signedBytes.size()), qint64(signedBytes.size())));
    EXPECT_TRUE(cacheEntries().isEmpty()) << "an installed package is not kept";

    installer.outcome = InstallOutcome::handedToDesktop;
    windows.shown.clear();
    checkNow();
    EXPECT_EQ(windows.shown.last(), QStringLiteral("handed to the desktop"));
    EXPECT_EQ(cacheEntries(), QStringList{QStringLiteral("tolvi_7_amd64.deb")}) << "the desktop's installer reads it";
}

TEST_F(StandardUpdaterTest, TheUsersAnswersAreKept)
{
    publish({QStringLiteral("7")});
    started();
    const struct {
        Choice choice;
        bool agree;
        QStringList shown;
    } cases[] = {
        {Choice::later, true, test::strings({"checking", "found 7 over 1.3.0"})},
        {Choice::skip, true, test::strings({"checking", "found 7 over 1.3.0"})},
        {Choice::install, false, test::strings({"checking", "found 7 over 1.3.0", "downloading", "verifying", "ready 7"})},
    };
    for (const auto &example : cases) {
        windows.choice = example.choice;
        windows.agree = example.agree;
        windows.shown.clear();
        checkNow();
        EXPECT_EQ(windows.shown, example.shown);
    }
    EXPECT_TRUE(installer.installed.isEmpty());
    EXPECT_EQ(settings.string(Key::updateSkippedVersion), QStringLiteral("7"));
}

// A download is installed at once or deleted: nothing the user's programs could have
// changed waits for a later session, and whatever an earlier one left goes at start.
TEST_F(StandardUpdaterTest, NoDownloadIsKeptForALaterSession)
{
    test::writeFile(QDir(cache).filePath(QStringLiteral("tolvi_6_amd64.deb")), test::package(100));
    test::writeFile(QDir(cache).filePath(QStringLiteral("1234.download")), "partial");
    publish({QStringLiteral("7")});
    started();
    EXPECT_TRUE(cacheEntries().isEmpty()) << "an earlier session's files go at start";

    windows.agree = false;
    checkNow();
    EXPECT_EQ(windows.shown.last(), QStringLiteral("ready 7"));
    EXPECT_TRUE(cacheEntries().isEmpty()) << "a download the user does not install now goes";

    windows.agree = true;
    installer.failure = QStringLiteral("Authorization failed");
    checkNow();
    EXPECT_TRUE(cacheEntries().isEmpty()) << "so does one whose installation failed";
}

TEST_F(StandardUpdaterTest, EqualAndOlderReleasesAreUpToDate)
{
    publish({QStringLiteral("5"), QStringLiteral("4")});
    started();
    checkNow();
    EXPECT_EQ(windows.shown, test::strings({"checking", "up to date 1.3.0"}));
}

TEST_F(StandardUpdaterTest, AUsersCheckSaysWhyItFailedAndNothingIsInstalled)
{
    started();
    const QByteArray content = test::package(30'000);
    const QByteArray older = test::package(30'000, QStringLiteral("1.2.0"));
    server.route(QStringLiteral("/tolvi_9_amd64.deb"), FileServer::respond(200, content));
    server.route(QStringLiteral("/tolvi_1.2.0_amd64.deb"), FileServer::respond(200, older));
    const QUrl file = server.url(QStringLiteral("/tolvi_9_amd64.deb"));
    QUrl plain = file;
    plain.setScheme(QStringLiteral("http"));
    const struct {
        const char *name;
        QByteArray feed;
        const char *error;
    } cases[] = {
        {"a signature of other bytes", test::appcast({{QStringLiteral("9"), file, content.size(), key.sign("other")}}),
         "signature"},
        {"a wrong length", test::appcast({{QStringLiteral("9"), file, content.size() + 1, key.sign(content)}}), "length"},
        {"an http enclosure", test::appcast({{QStringLiteral("9"), plain, content.size(), key.sign(content)}}), "HTTPS"},
        {"a malformed feed", "<rss><channel>", "feed"},
        {"an older package under a newer version",
         test::appcast({{QStringLiteral("9"), server.url(QStringLiteral("/tolvi_1.2.0_amd64.deb")), older.size(),
                         key.sign(older)}}),
         "not newer"},
    };
    for (const auto &example : cases) {
        server.route(feedPath, FileServer::respond(200, example.feed));
        windows.shown.clear();
        checkNow();
        ASSERT_FALSE(windows.shown.isEmpty());
        EXPECT_TRUE(windows.shown.last().startsWith(QStringLiteral("error: "))) << example.name;
        EXPECT_TRUE(windows.shown.last().contains(QString::fromUtf8(example.error), Qt::CaseInsensitive))
            << example.name << ": " << windows.shown.last().toStdString();
    }
    EXPECT_TRUE(installer.installed.isEmpty());
    EXPECT_TRUE(cacheEntries().isEmpty()) << "no unverified file is kept";

    publish({QStringLiteral("9")});
    installer.failure = QStringLiteral("Authorization failed");
    windows.shown.clear();
    checkNow();
    ASSERT_TRUE(windows.shown.last().startsWith(QStringLiteral("error: ")));
    EXPECT_TRUE(windows.shown.last().contains(QStringLiteral("Authorization failed"))) << "why the installation failed";
}

TEST_F(StandardUpdaterTest, CancellingTheDownloadEndsItQuietly)
{
    publish({QStringLiteral("8")});
    started();
    windows.cancelWhileDownloading = true;
    checkNow();
    EXPECT_EQ(windows.shown.last(), QStringLiteral("dismissed"));
    EXPECT_TRUE(installer.installed.isEmpty());
    EXPECT_TRUE(cacheEntries().isEmpty());
}

TEST_F(StandardUpdaterTest, AutomaticChecksRunAtStartThenOnTheirIntervalAndQuietly)
{
    settings.setBoolean(Key::updateAutomaticChecks, true);
    server.route(feedPath, FileServer::respond(500, "down"));
    StandardUpdater &checking = started(300ms);
    ASSERT_TRUE(waitUntil([&] { return server.requests(feedPath) >= 1; }));
    ASSERT_TRUE(waitUntil([&] { return server.requests(feedPath) >= 3; }, 10s)) << "again after each interval";
    EXPECT_TRUE(windows.shown.isEmpty()) << "a failed check that ran by itself shows nothing";

    checking.setAutomaticallyChecksForUpdates(false);
    ASSERT_TRUE(waitUntil([&] { return checking.canCheckForUpdates(); }));
    const int requests = server.requests(feedPath);
    EXPECT_FALSE(waitUntil([&] { return server.requests(feedPath) > requests; }, 1s)) << "no more once turned off";
}

TEST_F(StandardUpdaterTest, AnAutomaticCheckPassesOverASkippedVersion)
{
    settings.setBoolean(Key::updateAutomaticChecks, true);
    settings.setString(Key::updateSkippedVersion, QStringLiteral("7"));
    publish({QStringLiteral("7")});
    started();
    ASSERT_TRUE(waitUntil([&] { return server.requests(feedPath) == 1 && updater->canCheckForUpdates(); }));
    EXPECT_TRUE(windows.shown.isEmpty());
    checkNow();
    EXPECT_EQ(windows.shown.mid(0, 2), test::strings({"checking", "found 7 over 1.3.0"})) << "the user's own check offers it";
}

TEST_F(StandardUpdaterTest, AutomaticDownloadsAreVerifiedInTheBackgroundThenOffered)
{
    settings.setBoolean(Key::updateAutomaticChecks, true);
    settings.setBoolean(Key::updateAutomaticDownloads, true);
    publish({QStringLiteral("8")});
    started();
    ASSERT_TRUE(waitUntil([&] { return !installer.installed.isEmpty(); }, 20s));
    EXPECT_EQ(windows.shown, test::strings({"ready 8", "installing", "installed"})) << "no question, no progress";
}

TEST_F(StandardUpdaterTest, ItsSettingsAreStoredAndAnnounced)
{
    StandardUpdater &made = make();
    EXPECT_FALSE(made.canCheckForUpdates()) << "not before it started";
    EXPECT_FALSE(made.automaticallyChecksForUpdates());
    int announced = 0;
    QObject::connect(&made, &SoftwareUpdater::automaticallyDownloadsUpdatesChanged, [&] { ++announced; });
    made.setAutomaticallyDownloadsUpdates(true);
    EXPECT_TRUE(settings.boolean(Key::updateAutomaticDownloads));
    EXPECT_TRUE(made.automaticallyDownloadsUpdates());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(SettingsStore::name(Key::updateAutomaticChecks), QStringLiteral("SUEnableAutomaticChecks"));
}

TEST_F(StandardUpdaterTest, ItCannotStartWithoutItsCacheFolder)
{
    test::writeFile(folder.filePath(QStringLiteral("cache")), "a file where the folder would go");
    StandardUpdater &made = make();
    const std::optional<QString> failure = made.start();
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains(cache)) << failure->toStdString();
    EXPECT_FALSE(made.canCheckForUpdates());
}

} // namespace
} // namespace tolvi
