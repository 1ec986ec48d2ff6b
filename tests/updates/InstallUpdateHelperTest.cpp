// tolvi-install-update as root runs it: the build for the tests (their release key,
// "tolvi" 1.3.0 installed) with a package on its standard input, and PackageKit played by
// a process of our own on a private bus that stands for the system's. It installs as
// root only: without root the cases are skipped.
#include "platform/SystemPackageInstaller.h"

#include "support/FakePackageKit.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"
#include "support/UpdateFeed.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tolvi {
namespace {

using test::FakePackageKit;
using Behaviour = FakePackageKit::Behaviour;
using Status = UpdateHelperStatus;

class InstallUpdateHelperTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "it installs as root only";
    }

    struct Ending {
        int status;
        QString reason;
    };

    // Runs the helper with `input` on its standard input, announcing `length` bytes
    // signed with `signature`; `prefix` runs it through another program.
    Ending install(const QByteArray &input, qint64 length, const QByteArray &signature, const QStringList &prefix = {})
    {
        const QString file = folder.filePath(QStringLiteral("input.deb"));
        test::writeFile(file, input);
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.address());
        helper.setProcessEnvironment(environment);
        helper.setStandardInputFile(prefix.isEmpty() ? file : QProcess::nullDevice());
        QStringList arguments = prefix;
        arguments << QStringLiteral(TOLVI_INSTALL_UPDATE_FOR_TESTS) << QStringLiteral("--length") << QString::number(length)
                  << QStringLiteral("--signature") << QString::fromLatin1(signature.toBase64());
        helper.start(arguments.takeFirst(), arguments);
        EXPECT_TRUE(helper.waitForFinished(60'000));
        return {helper.exitStatus() == QProcess::NormalExit ? helper.exitCode() : -1,
                QString::fromLocal8Bit(helper.readAllStandardError()).trimmed()};
    }

    QList<QJsonObject> installations() const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &call : FakePackageKit::callsIn(logFile()))
            if (call[QStringLiteral("call")] == QStringLiteral("InstallFiles"))
                found.append(call);
        return found;
    }

    QString logFile() const { return folder.filePath(QStringLiteral("packagekit.log")); }

    QTemporaryDir folder;
    test::PrivateBus bus;
    test::ReleaseKey key{QStringLiteral(TOLVI_UPDATE_TEST_KEY)};
};

TEST_F(InstallUpdateHelperTest, PackageKitInstallsAVerifiedCopyThatOnlyRootCanChange)
{
    FakePackageKit packageKit(bus.address(), logFile(), Behaviour::succeed);
    const QByteArray package = test::package(40'000, QStringLiteral("1.4.0"));

    const Ending ending = install(package, package.size(), key.sign(package));
    ASSERT_EQ(ending.status, int(Status::installed)) << ending.reason.toStdString();

    const QList<QJsonObject> calls = installations();
    ASSERT_EQ(calls.size(), 1);
    const QString handed = calls[0][QStringLiteral("files")].toArray().first().toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^/run/tolvi-update-[^/]+/tolvi-update\\.deb$")).match(handed).hasMatch())
        << handed.toStdString();
    const QJsonObject read = calls[0][QStringLiteral("read")].toArray().first().toObject();
    EXPECT_EQ(read[QStringLiteral("sha256")].toString(),
              QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex()))
        << "PackageKit reads the bytes that were verified";
    EXPECT_EQ(read[QStringLiteral("owner")].toInt(), 0);
    EXPECT_EQ(read[QStringLiteral("mode")].toInt() & 022, 0) << "nobody else may write it";
    EXPECT_EQ(read[QStringLiteral("folderOwner")].toInt(), 0);
    EXPECT_EQ(read[QStringLiteral("folderMode")].toInt(), 0700) << "nobody else may replace it";
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(handed).path())) << "the copy goes afterwards";
}

TEST_F(InstallUpdateHelperTest, WhatIsNotASignedNewerReleaseIsNeverHandedToPackageKit)
{
    FakePackageKit packageKit(bus.address(), logFile(), Behaviour::succeed);
    const QByteArray package = test::package(40'000, QStringLiteral("1.4.0"));
    QByteArray changed = package;
    changed[package.size() - 10] = char(changed[package.size() - 10] ^ 1);
    const QByteArray older = test::package(40'000, QStringLiteral("1.2.0"));
    const QByteArray same = test::package(40'000, QStringLiteral("1.3.0"));
    const QByteArray other = test::package(40'000, QStringLiteral("9.0"), QStringLiteral("other"));
    const QByteArray garbage(40'000, 'g');
    test::ReleaseKey anotherKey;
    const struct {
        const char *name;
        QByteArray input;
        qint64 length;
        QByteArray signature;
    } cases[] = {
        {"changed after it was signed", changed, changed.size(), key.sign(package)},
        {"signed by another key", package, package.size(), anotherKey.sign(package)},
        {"longer than announced", package + "x", package.size(), key.sign(package)},
        {"shorter than announced", package.left(package.size() - 1), package.size(), key.sign(package)},
        {"an older version", older, older.size(), key.sign(older)},
        {"the installed version", same, same.size(), key.sign(same)},
        {"another application's package", other, other.size(), key.sign(other)},
        {"no package", garbage, garbage.size(), key.sign(garbage)},
        {"an update larger than an update may be", package, qint64(256) * 1024 * 1024 + 1, key.sign(package)},
    };
    for (const auto &c : cases) {
        const Ending ending = install(c.input, c.length, c.signature);
        EXPECT_EQ(ending.status, int(Status::refused)) << c.name;
        EXPECT_FALSE(ending.reason.isEmpty()) << c.name;
    }
    EXPECT_TRUE(installations().isEmpty());
}

TEST_F(InstallUpdateHelperTest, AFailureOfPackageKitOrItsAbsenceIsTold)
{
    const QByteArray package = test::package(40'000, QStringLiteral("1.4.0"));
    EXPECT_EQ(install(package, package.size(), key.sign(package)).status, int(Status::noPackageKit));

    FakePackageKit packageKit(bus.address(), logFile(), Behaviour::fail, QStringLiteral("Failed to obtain authentication."));
    const Ending ending = install(package, package.size(), key.sign(package));
    EXPECT_EQ(ending.status, int(Status::failed));
    EXPECT_TRUE(ending.reason.contains(QStringLiteral("Failed to obtain authentication."))) << ending.reason.toStdString();
}

TEST_F(InstallUpdateHelperTest, ItRunsAsRootOnly)
{
    const QByteArray package = test::package(100, QStringLiteral("1.4.0"));
    const Ending ending = install(package, package.size(), key.sign(package),
                                  {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                   QStringLiteral("--clear-groups")});
    EXPECT_EQ(ending.status, int(Status::usage)) << ending.reason.toStdString();
    EXPECT_FALSE(QFileInfo::exists(logFile()));
}

} // namespace
} // namespace tolvi
