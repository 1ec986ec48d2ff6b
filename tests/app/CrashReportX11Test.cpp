// A crash of the real program, reported: Tolvi built to send its crash reports to
// https://127.0.0.1/diagnostics/crash runs in a desktop session of its own, is killed
// with SIGSEGV, and its next start delivers the report to a server there whose
// certificate the system trusts. Tolvi runs in a mount namespace of its own, where the
// system's certificate folder holds that certificate alone: the host's store is never
// changed, so a test that is killed leaves nothing trusted. Port 443 and the namespace
// need root: without it the cases are skipped.
#include "crashreporting/CrashReport.h"

#include "support/CrashInspection.h"
#include "support/HttpsServer.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSslCertificate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using test::waitUntil;

const QString endpointPath = QStringLiteral("/diagnostics/crash");

// A certificate folder as OpenSSL and Qt read the system's: the certificate under the
// hash of its subject.
class CertificateFolder {
public:
    explicit CertificateFolder(const QSslCertificate &certificate)
    {
        const QString pem = folder_.filePath(QStringLiteral("certificate.pem"));
        test::writeFile(pem, certificate.toPem());
        const QString hash = test::toolOutput(QStringLiteral("openssl"), {QStringLiteral("x509"),
                                                                          QStringLiteral("-subject_hash"),
                                                                          QStringLiteral("-noout"), QStringLiteral("-in"), pem})
                                 .trimmed();
        test::writeFile(path() + QStringLiteral("/%1.0").arg(hash), certificate.toPem());
    }

    QString path() const { return folder_.filePath(QStringLiteral("certs")); }

    // Whether the host's own store holds the certificate, under any name.
    static bool isInHostStore(const QSslCertificate &certificate)
    {
        const QDir store(QStringLiteral("/etc/ssl/certs"));
        for (const QString &name : store.entryList(QDir::Files | QDir::System)) {
            const QList<QSslCertificate> found = QSslCertificate::fromPath(store.filePath(name));
            if (found.contains(certificate))
                return true;
        }
        return false;
    }

private:
    QTemporaryDir folder_;
};

class CrashReportX11Test : public testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "port 443 and a mount namespace need root";
        server = std::make_unique<test::HttpsServer>(QHostAddress(QHostAddress::LocalHost), quint16(443));
        server->route(endpointPath, test::FileServer::respond(202, {}));
        trust = std::make_unique<CertificateFolder>(server->certificate());
    }

    void TearDown() override
    {
        if (tolvi.state() != QProcess::NotRunning) {
            tolvi.kill();
            tolvi.waitForFinished();
        }
    }

    static bool isRunning()
    {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.tolvi.Tolvi"));
    }

    // Consent given a minute ago, as the Settings window gives it, or not given.
    void consent(bool given)
    {
        const QByteArray since = QDateTime::currentDateTimeUtc().addSecs(-60).toString(Qt::ISODateWithMs).toUtf8();
        test::writeFile(home.filePath(QStringLiteral("config/Tolvi/Tolvi.conf")),
                        given ? "[General]\nanonymousCrashReportsEnabled=true\nanonymousCrashReportsConsentSince=" + since
                                    + "\n"
                              : "[General]\nanonymousCrashReportsEnabled=false\n");
    }

    // Starts Tolvi in the background and waits until it runs.
    void start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        // In a sanitized build AddressSanitizer's handler would take SIGSEGV over after
        // Tolvi's and end the process with a status instead of the signal.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":handle_segv=0"));
        tolvi.setProcessEnvironment(environment);
        tolvi.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // unshare and sh replace themselves: the process is Tolvi's.
        tolvi.start(QStringLiteral("unshare"),
                    {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"), QStringLiteral("--"),
                     QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("mount --bind \"$0\" /etc/ssl/certs && exec \"$1\" --background"), trust->path(),
                     QStringLiteral(TOLVI_LOOPBACK_APPLICATION)});
        ASSERT_TRUE(waitUntil(&isRunning, 20s)) << "Tolvi takes org.tolvi.Tolvi";
    }

    void crash()
    {
        ASSERT_EQ(::kill(pid_t(tolvi.processId()), SIGSEGV), 0);
        ASSERT_TRUE(tolvi.waitForFinished(20'000));
        EXPECT_EQ(tolvi.exitStatus(), QProcess::CrashExit) << "it died of its signal";
        ASSERT_TRUE(waitUntil([] { return !isRunning(); }));
    }

    void quit()
    {
        tolvi.terminate();
        ASSERT_TRUE(tolvi.waitForFinished(20'000));
    }

    QStringList spooled() const
    {
        return QDir(home.filePath(QStringLiteral("data/Tolvi/diagnostics"))).entryList(QDir::Files);
    }

    QTemporaryDir home;
    std::unique_ptr<test::HttpsServer> server;
    std::unique_ptr<CertificateFolder> trust;
    QProcess tolvi;
};

TEST_F(CrashReportX11Test, WithConsentTheNextStartDeliversTheCrashOfTolvisOwnCode)
{
    consent(true);
    start();
    EXPECT_FALSE(CertificateFolder::isInHostStore(server->certificate())) << "the host trusts nothing new";
    crash();
    EXPECT_EQ(spooled().size(), 1);
    EXPECT_EQ(server->requests(endpointPath), 0);

    start();
    ASSERT_TRUE(waitUntil([&] { return server->requests(endpointPath) == 1; }, 30s));
    const test::FileServer::Request &request = server->received().first();
    EXPECT_EQ(request.method, "POST");
    const std::optional<CrashReport> report = crashReportFromJson(QJsonDocument::fromJson(request.body).object());
    ASSERT_TRUE(report.has_value()) << request.body.toStdString();
    EXPECT_EQ(request.body, encodeForUpload(*report)) << "the compact sorted-key record";
    EXPECT_TRUE(isValid(*report));
    EXPECT_EQ(report->signal, SIGSEGV);
    EXPECT_EQ(report->exceptionType, 1);
    ASSERT_FALSE(report->frames.isEmpty());
    // Tolvi's code is the application library's; the launcher's own frame is no part of it.
    const QString buildUuid = test::buildUuidByReadelf(QStringLiteral(TOLVI_LOOPBACK_APPLICATION_LIBRARY));
    for (const CrashReport::Frame &frame : report->frames) {
        EXPECT_EQ(frame.module, QStringLiteral("app"));
        EXPECT_EQ(frame.binaryUUID, buildUuid);
    }
    EXPECT_TRUE(spooled().isEmpty()) << "each record is read once";
    quit();
}

TEST_F(CrashReportX11Test, WithoutConsentNothingIsWrittenOrSent)
{
    consent(false);
    start();
    crash();
    EXPECT_TRUE(spooled().isEmpty());
    start();
    EXPECT_FALSE(waitUntil([&] { return server->requests(endpointPath) > 0; }, 2s));
    quit();
}

} // namespace
} // namespace tolvi
