// The application's side of installing an update: the package goes to the update
// installer of the tests' build (their release key, "tolvi" 1.3.0 installed) through an
// elevation, here /usr/bin/env as root where pkexec would ask for the administrator's
// password; PackageKit is played by a process of our own on a private bus that stands for
// the system's. Cases that run the installer need root and are skipped without it.
#include "core/Cancellation.h"
#include "core/Error.h"
#include "platform/PackageInstallError.h"
#include "platform/SystemPackageInstaller.h"

#include "support/FakePackageKit.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"
#include "support/UpdateFeed.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tolvi {
namespace {

using test::FakePackageKit;
using test::PrivateBus;
using Behaviour = FakePackageKit::Behaviour;
using Code = PackageInstallError::Code;

// Each test gets a private bus, a temporary folder and a 30,000-byte package for 1.4.0. Members
// are built in declaration order, so `bus` exists before the constructor reads its address, and
// `folder` exists before `download` takes its path from it.
class SystemPackageInstallerTest : public testing::Test {
protected:
    SystemPackageInstallerTest()
    {
        // The installer's own check of PackageKit uses this connection; the update
        // installer it starts finds the bus by the variable.
        previousSystemBus = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
        // This is set before any installer or FakePackageKit is made, so the in-process check and
        // the update installer it starts both reach the private bus.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
        // The genuine bytes go to the cache path. Cases that rewrite this file still get a
        // signature of the original `package` from signedDownload, so a changed file no longer
        // matches it.
        test::writeFile(download, package);
    }
    // Puts back the address read in the constructor, so later tests in the same process are not
    // left on this fixture's bus.
    ~SystemPackageInstallerTest() override { qputenv("DBUS_SYSTEM_BUS_ADDRESS", previousSystemBus); }

    // Called first by the cases that run the update installer. An effective uid of 0 is taken as
    // root.
    static void requireRoot()
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "the update installer runs as root only";
    }

    // By default the elevation is /usr/bin/env, which starts the helper with no prompt. The
    // callback records each file handed to the desktop and reports success, so `opened` tells a
    // desktop hand-off apart from a PackageKit installation.
    SystemPackageInstaller installer(const QString &elevate = QStringLiteral("/usr/bin/env"),
                                     const QString &helper = QStringLiteral(TOLVI_INSTALL_UPDATE_FOR_TESTS))
    {
        return SystemPackageInstaller(bus.connect(), {elevate, helper}, [this](const QString &file) {
            opened.append(file);
            return true;
        });
    }

    // The size, signature and public key always describe the original `package` bytes, whatever
    // the file at `download` holds by then.
    SignedPackage signedDownload() { return {download, {package.size(), key.sign(package), key.publicKey()}}; }

    // An elevation of the test's own: a shell script.
    QString elevation(const QByteArray &script) const
    {
        // Every call writes the same file, so a new script replaces the one before.
        const QString path = folder.filePath(QStringLiteral("elevate"));
        test::writeFile(path, "#!/bin/sh\n" + script);
        // Owner-only read, write and execute: without the execute bit the script could not be
        // started as the elevation.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // Keeps only the InstallFiles calls from the fake's log. Any other call logged there is
    // ignored.
    QList<QJsonObject> installations() const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &call : FakePackageKit::callsIn(logFile()))
            if (call[QStringLiteral("call")] == QStringLiteral("InstallFiles"))
                found.append(call);
        return found;
    }

    QString logFile() const { return folder.filePath(QStringLiteral("packagekit.log")); }

    PrivateBus bus;
    QByteArray previousSystemBus;
    QTemporaryDir folder;
    test::ReleaseKey key{QStringLiteral(TOLVI_UPDATE_TEST_KEY)};
    const QByteArray package = test::package(30'000, QStringLiteral("1.4.0"));
    const QString download = folder.filePath(QStringLiteral("cache/tolvi_1.4.0_amd64.deb"));
    QStringList opened;
};

TEST_F(SystemPackageInstallerTest, ADownloadIsInstalledFromAVerifiedCopyThatOnlyRootCanChange)
{
    requireRoot();
    // The fake answers every installation with success, so only the installer's own checks can
    // change the outcome.
    FakePackageKit packageKit(bus.address(), logFile(), Behaviour::succeed);
    SystemPackageInstaller installing = installer();
    EXPECT_EQ(test::await(installing.install(signedDownload(), {})), InstallOutcome::installed);

    const QList<QJsonObject> calls = installations();
    ASSERT_EQ(calls.size(), 1);
    // PackageKit must receive a path other than the user's download, that is, a copy.
    EXPECT_NE(calls[0][QStringLiteral("files")].toArray().first().toString(), download) << "not the user's file";
    // The fake records what it found when reading the file. The hash must equal the original
    // package's, and the folder must belong to uid 0 with mode 0700, so nobody but root could swap
    // the bytes after the check.
    const QJsonObject read = calls[0][QStringLiteral("read")].toArray().first().toObject();
    EXPECT_EQ(read[QStringLiteral("sha256")].toString(),
              QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex()));
    EXPECT_EQ(read[QStringLiteral("folderOwner")].toInt(), 0);
    EXPECT_EQ(read[QStringLiteral("folderMode")].toInt(), 0700);
    // With PackageKit available, the desktop callback is never used.
    EXPECT_TRUE(opened.isEmpty());
}

// Anything of the user's can change the download between its verification and the
// installation: the bytes handed over are checked again, by root.
TEST_F(SystemPackageInstallerTest, ADownloadChangedAfterItsVerificationIsNeverInstalled)
{
    requireRoot();
    FakePackageKit packageKit(bus.address(), logFile(), Behaviour::succeed);
    // The first case is a different package altogether. The second replaces the byte five from the
    // end with '#', so the size stays 30,000 and a size check alone would pass.
    const struct {
        const char *name;
        QByteArray replacement;
    } cases[] = {
        {"other bytes", test::package(30'000, QStringLiteral("6.6"), QStringLiteral("tolvi"), QStringLiteral("gzip"))},
        {"one byte changed", QByteArray(package).replace(package.size() - 5, 1, "#")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The file is overwritten, but signedDownload still signs the unchanged `package`.
        test::writeFile(download, c.replacement);
        SystemPackageInstaller installing = installer();
        const auto error = test::awaitError<PackageInstallError>(installing.install(signedDownload(), {}));
        EXPECT_EQ(error.code(), Code::notVerified) << error.what();
    }
    // The log is shared by both cases, so it is checked once, after the loop.
    EXPECT_TRUE(installations().isEmpty()) << "nothing reaches PackageKit";
}

TEST_F(SystemPackageInstallerTest, TheAdministratorsRefusalOrACancellationEndsIt)
{
    // No requireRoot here: neither script ever starts the helper.
    FakePackageKit packageKit(bus.address(), logFile(), Behaviour::succeed);
    SystemPackageInstaller refused =
        installer(elevation("echo 'Error executing command as another user: Not authorized' >&2\nexit 126\n"));
    const auto error = test::awaitError<PackageInstallError>(refused.install(signedDownload(), {}));
    EXPECT_EQ(error.code(), Code::notAuthorized);
    EXPECT_TRUE(error.description().contains(QStringLiteral("Not authorized"))) << error.what();

    // Waiting for the password, as pkexec does, until the installation is cancelled.
    const QString started = folder.filePath(QStringLiteral("asking"));
    // The script drops a marker and then sleeps for 60 seconds, standing in for a password prompt.
    SystemPackageInstaller waiting = installer(elevation("touch '" + started.toUtf8() + "'\nexec sleep 60\n"));
    CancellationSource source;
    QCoro::Task<InstallOutcome> installation = waiting.install(signedDownload(), source.token());
    // Waiting for the marker makes sure the cancellation arrives while the elevation is running,
    // not before it has started.
    ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(started); }));
    source.cancel();
    // A cancellation ends as CancelledError, not as a PackageInstallError.
    test::awaitError<CancelledError>(std::move(installation));
    EXPECT_TRUE(installations().isEmpty());
}

TEST_F(SystemPackageInstallerTest, WithoutPackageKitOrTheInstallerTheDesktopGetsTheFileCheckedAgain)
{
    // A second bus on which no fake PackageKit runs.
    PrivateBus withoutPackageKit;
    const struct {
        const char *name;
        bool packageKit;
        QString elevate;
        QString helper;
    } cases[] = {
        {"no PackageKit", false, QStringLiteral("/usr/bin/env"), QStringLiteral(TOLVI_INSTALL_UPDATE_FOR_TESTS)},
        {"no pkexec", true, folder.filePath(QStringLiteral("missing")), QStringLiteral(TOLVI_INSTALL_UPDATE_FOR_TESTS)},
        {"no update installer", true, QStringLiteral("/usr/bin/env"), folder.filePath(QStringLiteral("missing"))},
    };
    FakePackageKit packageKit(bus.address(), logFile(), Behaviour::succeed);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        test::writeFile(download, package);
        // Each case lacks exactly one of the three: PackageKit on the bus, the elevation, or the
        // update installer.
        SystemPackageInstaller installing(c.packageKit ? bus.connect() : withoutPackageKit.connect(), {c.elevate, c.helper},
                                          [this](const QString &file) {
                                              opened.append(file);
                                              return true;
                                          });
        EXPECT_EQ(test::await(installing.install(signedDownload(), {})), InstallOutcome::handedToDesktop);
        // The desktop is given the user's own path, not a copy.
        EXPECT_EQ(opened, QStringList{download});

        opened.clear();
        // Only the last byte changes, so the size still matches. The desktop hand-off must still
        // check the bytes again.
        test::writeFile(download, package.left(package.size() - 1) + "#");
        const auto error = test::awaitError<PackageInstallError>(installing.install(signedDownload(), {}));
        EXPECT_EQ(error.code(), Code::notVerified);
        EXPECT_TRUE(opened.isEmpty()) << "a changed file goes nowhere";
    }
    EXPECT_TRUE(installations().isEmpty());
}

TEST_F(SystemPackageInstallerTest, OnlyAnExistingRegularDebFileIsInstalled)
{
    // A symlink pointing at a genuine, correctly signed download.
    ASSERT_TRUE(QFile::link(download, folder.filePath(QStringLiteral("link.deb"))));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.deb")));
    FakePackageKit packageKit(bus.address(), logFile(), Behaviour::succeed);
    SystemPackageInstaller installing = installer();
    // A link, a directory with a .deb name, a file that does not exist and a directory without the
    // suffix. The signature matches each time, so only the file check can refuse them.
    for (const char *name : {"link.deb", "folder.deb", "missing.deb", "cache"}) {
        SignedPackage package = signedDownload();
        package.file = folder.filePath(QString::fromUtf8(name));
        const auto error = test::awaitError<PackageInstallError>(installing.install(package, {}));
        EXPECT_EQ(error.code(), Code::notAPackageFile) << name;
    }
    // All logged calls are counted, not just installations: the file is refused before PackageKit
    // is asked anything.
    EXPECT_TRUE(FakePackageKit::callsIn(logFile()).isEmpty()) << "nothing asked of PackageKit";
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
} // namespace tolvi
