// Installing a package file through PackageKit's D-Bus service, played by a process of
// our own (tests/support/fake-packagekit) on a private message bus of each case.
#include "core/Cancellation.h"
#include "core/Error.h"
#include "platform/PackageInstallError.h"
#include "platform/PackageKitInstaller.h"

#include "support/FakePackageKit.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"

#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tolvi {
namespace {

using test::FakePackageKit;
using test::PrivateBus;
using Behaviour = FakePackageKit::Behaviour;
using Code = PackageInstallError::Code;

// The well-known bus name the private bus is told to start the fake under when it is started on
// demand.
const QString packageKitService = QStringLiteral("org.freedesktop.PackageKit");

class PackageKitInstallerTest : public testing::Test {
protected:
    // Writes `package` before each test body, so it exists as a regular file with a .deb name; the
    // last test shows that install refuses anything else before calling PackageKit.
    PackageKitInstallerTest() { test::writeFile(package, "!<arch>\ndebian-binary   \n2.0\n"); }

    QString logFile() const { return folder.filePath(QStringLiteral("packagekit.log")); }
    // The calls the fake recorded in its log, in order; each test indexes them as
    // CreateTransaction, InstallFiles and then Cancel.
    QList<QJsonObject> calls() const { return FakePackageKit::callsIn(logFile()); }
    bool installFilesCalled() const
    {
        const QList<QJsonObject> log = calls();
        return std::any_of(log.begin(), log.end(), [](const QJsonObject &call) {
            return call[QStringLiteral("call")] == QStringLiteral("InstallFiles");
        });
    }

    QTemporaryDir folder;
    // Declared after `folder` because members are built in declaration order; with the two
    // swapped, filePath would run on an unconstructed QTemporaryDir.
    const QString package = folder.filePath(QStringLiteral("tolvi_1.4.0_amd64.deb"));
};

TEST_F(PackageKitInstallerTest, PackageKitRunningOrStartedOnDemandInstallsExactlyTheFileWithoutFlags)
{
    // Both ways PackageKit can be reached: already on the bus, or started by the bus when the
    // first call names its service.
    for (const bool onDemand : {false, true}) {
        SCOPED_TRACE(onDemand ? "started on demand" : "running");
        QFile::remove(logFile());
        QList<PrivateBus::ActivatableService> activatable;
        if (onDemand)
            activatable.append({packageKitService, FakePackageKit::commandLine(Behaviour::succeed, logFile())});
        PrivateBus bus(activatable);
        std::unique_ptr<FakePackageKit> running;
        if (!onDemand)
            running = std::make_unique<FakePackageKit>(bus.address(), logFile(), Behaviour::succeed);
        // The installer and the isOffered check use separate connections to the same private bus.
        PackageKitInstaller installer(bus.connect());
        EXPECT_TRUE(test::await(PackageKitInstaller::isOffered(bus.connect())));

        test::await(installer.install(package, {}));

        const QList<QJsonObject> log = calls();
        // Exactly two calls: a transaction is made and InstallFiles is called on it, with nothing
        // after, such as a Cancel.
        ASSERT_EQ(log.size(), 2);
        EXPECT_EQ(log[0][QStringLiteral("call")], QStringLiteral("CreateTransaction"));
        EXPECT_EQ(log[1][QStringLiteral("call")], QStringLiteral("InstallFiles"));
        // The file goes into the very transaction just created, not into another one.
        EXPECT_EQ(log[1][QStringLiteral("transaction")], log[0][QStringLiteral("transaction")]);
        EXPECT_EQ(log[1][QStringLiteral("flags")], QStringLiteral("0"))
            << "not 'only trusted', which refuses a package that no repository signs";
        EXPECT_EQ(log[1][QStringLiteral("files")].toArray(), QJsonArray{package});
    }
}

TEST_F(PackageKitInstallerTest, AnInstallationThatDoesNotFinishWithSuccessFailsWithTheSystemsReason)
{
    // Each case sets how the fake behaves and what text it reports, and the code and detail
    // expected; an empty text makes the installer build its own detail from the exit code 2, and a
    // refusal adds the D-Bus error name in parentheses.
    const struct {
        Behaviour behaviour;
        const char *details;
        Code code;
        const char *detail;
    } cases[] = {
        {Behaviour::fail, "Failed to obtain authentication.", Code::failed, "Failed to obtain authentication."},
        {Behaviour::fail, "", Code::failed, "PackageKit ended the installation with exit code 2"},
        {Behaviour::refuse, "InstallFiles not supported by backend", Code::failed,
         "InstallFiles not supported by backend (org.freedesktop.PackageKit.Transaction.NotSupported)"},
        {Behaviour::destroy, "", Code::vanished, "PackageKit removed the transaction before it finished"},
        {Behaviour::exit, "", Code::vanished, "PackageKit left the bus before the transaction finished"},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.detail);
        QFile::remove(logFile());
        // A new bus and fake for each case, so no transaction or name from an earlier case is left
        // on it.
        PrivateBus bus;
        FakePackageKit packageKit(bus.address(), logFile(), example.behaviour, QString::fromUtf8(example.details));
        PackageKitInstaller installer(bus.connect());

        const auto error = test::awaitError<PackageInstallError>(installer.install(package, {}));

        EXPECT_EQ(error.code(), example.code);
        EXPECT_EQ(error.detail(), QString::fromUtf8(example.detail));
        // The description shown to the user must include the system's detail.
        EXPECT_TRUE(error.description().contains(error.detail())) << error.what();
        // Every failure came after InstallFiles was sent, not from a check before it.
        EXPECT_TRUE(installFilesCalled());
    }
}

TEST_F(PackageKitInstallerTest, AnInstallationThatNeverFinishesIsCancelledAfterTheWait)
{
    PrivateBus bus;
    FakePackageKit packageKit(bus.address(), logFile(), Behaviour::hold);
    // The installer waits 200 ms; since the fake holds the transaction open, that wait runs out.
    PackageKitInstaller installer(bus.connect(), std::chrono::milliseconds(200));

    const auto error = test::awaitError<PackageInstallError>(installer.install(package, {}));

    EXPECT_EQ(error.code(), Code::noAnswer);
    const QList<QJsonObject> log = calls();
    // Three calls: CreateTransaction, InstallFiles and then Cancel, so the held transaction is not
    // left running after the installer gives up.
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[2][QStringLiteral("call")], QStringLiteral("Cancel"));
    // log[1] is the InstallFiles call, so the Cancel names the same transaction.
    EXPECT_EQ(log[2][QStringLiteral("transaction")], log[1][QStringLiteral("transaction")]);
}

TEST_F(PackageKitInstallerTest, CancellingTheTokenCancelsTheRunningTransaction)
{
    PrivateBus bus;
    FakePackageKit packageKit(bus.address(), logFile(), Behaviour::hold);
    PackageKitInstaller installer(bus.connect());

    CancellationSource cancelledBefore;
    // A token already cancelled: install ends with CancelledError before sending anything.
    cancelledBefore.cancel();
    test::awaitError<CancelledError>(installer.install(package, cancelledBefore.token()));
    EXPECT_TRUE(calls().isEmpty()) << "nothing asked of PackageKit";

    CancellationSource source;
    QCoro::Task<void> installation = installer.install(package, source.token());
    // Cancels only once InstallFiles is logged, so the cancellation meets a running transaction
    // and not one still being made.
    ASSERT_TRUE(test::waitUntil([&] { return installFilesCalled(); }));
    source.cancel();
    // Cancellation ends the task with CancelledError, not a PackageInstallError.
    test::awaitError<CancelledError>(std::move(installation));

    const QList<QJsonObject> log = calls();
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[2][QStringLiteral("call")], QStringLiteral("Cancel"));
    EXPECT_EQ(log[2][QStringLiteral("transaction")], log[1][QStringLiteral("transaction")]);
}

TEST_F(PackageKitInstallerTest, ATransactionsSignalsCountOnlyFromPackageKit)
{
    PrivateBus bus;
    FakePackageKit packageKit(bus.address(), logFile(), Behaviour::hold);
    PackageKitInstaller installer(bus.connect());
    QCoro::Task<void> installation = installer.install(package, {});
    ASSERT_TRUE(test::waitUntil([&] { return installFilesCalled(); }));

    // Another client of the bus claims the transaction succeeded; PackageKit then fails
    // it. The bus delivers the claim first: both go out through the other client in order.
    QDBusConnection other = bus.connect();
    // The forged signal uses the real transaction path, taken from the first logged call, and the
    // real interface, so only its sender sets it apart.
    QDBusMessage claim = QDBusMessage::createSignal(calls()[0][QStringLiteral("transaction")].toString(),
                                                    QStringLiteral("org.freedesktop.PackageKit.Transaction"),
                                                    QStringLiteral("Finished"));
    // The two uint arguments Finished carries: the exit value of the success claim, then a runtime
    // of zero.
    claim.setArguments({1u, 0u});
    ASSERT_TRUE(other.send(claim));
    // Exit code 2 is the value that, with no details, gave "PackageKit ended the installation with
    // exit code 2" above.
    FakePackageKit::finishHeld(other, 2, QStringLiteral("Failed to obtain authentication."));

    // The installer ignored the claim from the other client and failed with PackageKit's own
    // finish.
    const auto error = test::awaitError<PackageInstallError>(std::move(installation));
    EXPECT_EQ(error.code(), Code::failed);
    EXPECT_EQ(error.detail(), QStringLiteral("Failed to obtain authentication."));
}

TEST_F(PackageKitInstallerTest, PackageKitIsOfferedOnlyWhereItRunsOrStartsOnDemand)
{
    PrivateBus withoutPackageKit;
    EXPECT_FALSE(test::await(PackageKitInstaller::isOffered(withoutPackageKit.connect())));
    // A connection named "none" that was never opened also gives false instead of an error.
    EXPECT_FALSE(test::await(PackageKitInstaller::isOffered(QDBusConnection(QStringLiteral("none")))));
}

TEST_F(PackageKitInstallerTest, OnlyAnExistingRegularDebFileIsInstalled)
{
    // A symbolic link to the valid package is refused, even though its target is a regular .deb
    // file.
    ASSERT_TRUE(QFile::link(package, folder.filePath(QStringLiteral("link.deb"))));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.deb")));
    // The file content starts like the package's, but the name ends in .txt, so the name alone
    // rules it out.
    test::writeFile(folder.filePath(QStringLiteral("tolvi_1.4.0_amd64.deb.txt")), "!<arch>\n");
    const struct {
        const char *name;
        const char *reason;
    } cases[] = {
        {"tolvi_1.4.0_amd64.deb.txt", "not a .deb file"},
        {"missing.deb", "No such file or directory"},
        {"link.deb", "a symbolic link"},
        {"folder.deb", "not a regular file"},
    };
    PrivateBus bus;
    FakePackageKit packageKit(bus.address(), logFile(), Behaviour::succeed);
    PackageKitInstaller installer(bus.connect());
    for (const auto &example : cases) {
        SCOPED_TRACE(example.name);
        const QString file = folder.filePath(QString::fromUtf8(example.name));
        // The expected detail is the path with the reason in parentheses, e.g. ".../missing.deb
        // (No such file or directory)".
        const auto error = test::awaitError<PackageInstallError>(installer.install(file, {}));
        EXPECT_EQ(error, PackageInstallError(Code::notAPackageFile,
                                             file + QStringLiteral(" (") + QString::fromUtf8(example.reason)
                                                 + QStringLiteral(")")));
    }
    // Every refusal came before any D-Bus call, so the fake logged none.
    EXPECT_TRUE(calls().isEmpty()) << "nothing asked of PackageKit";
}

} // namespace
} // namespace tolvi
