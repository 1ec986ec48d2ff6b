#include "platform/SystemPackageInstaller.h"

#include "core/Error.h"
#include "core/NextEmission.h"
#include "core/ProcessStart.h"
#include "core/Worker.h"
#include "platform/CodeSignature.h"
#include "platform/PackageFile.h"
#include "platform/PackageInstallError.h"
#include "platform/PackageKitInstaller.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <openssl/crypto.h>

#include <algorithm>
#include <memory>

namespace tolvi {

namespace {

constexpr std::chrono::seconds startTimeout{30};

bool isProgram(const QString &path)
{
    const QFileInfo file(path);
    return file.isAbsolute() && file.isFile() && file.isExecutable();
}

// The file's bytes are the signed release: its length and the key's signature.
void verifySignedFile(const QString &path, const SignedRelease &release)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PackageInstallError(PackageInstallError::Code::notVerified, file.errorString());
    const QByteArray bytes = file.read(std::max<qint64>(release.length, 0) + 1);
    if (bytes.size() != release.length || !CodeSignature::verifySignature(bytes, release.signature, release.publicKey))
        throw PackageInstallError(PackageInstallError::Code::notVerified,
                                  QStringLiteral("%1 changed after it was downloaded.").arg(path));
}

// Not a coroutine, so the work's captures are built outside any coroutine frame.
QCoro::Task<void> verifyOffMainThread(QString path, SignedRelease release)
{
    return runOffMainThread([=] {
        // Pool threads may live as long as the process: OpenSSL's state for the thread is
        // released when the check is done.
        const struct ThreadState {
            ~ThreadState() { OPENSSL_thread_stop(); }
        } threadState;
        verifySignedFile(path, release);
    });
}

// A cancellation asks the elevation to end; once it runs as root the signal is refused.
void terminateOnCancel(QProcess *process, const CancellationToken &token)
{
    token.onCancel(process, [process] { process->terminate(); });
}

// A process left running goes once it ends, not with its owner: the destructor of a
// running QProcess kills it and waits, which a process of root's refuses.
void letGo(std::unique_ptr<QProcess> process)
{
    QProcess *running = process.release();
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    running->terminate();
}

// The last line the helper or the elevation wrote about a failure.
QString reason(QProcess &process)
{
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardError()).trimmed().split(QLatin1Char('\n'));
    return lines.last().trimmed();
}

void throwForStatus(int status, const QString &why)
{
    switch (status) {
    case int(UpdateHelperStatus::refused):
        throw PackageInstallError(PackageInstallError::Code::notVerified, why);
    case SystemPackageInstaller::dismissedStatus:
    case SystemPackageInstaller::notAuthorizedStatus:
        throw PackageInstallError(PackageInstallError::Code::notAuthorized, why);
    default:
        throw PackageInstallError(PackageInstallError::Code::failed,
                                  why.isEmpty() ? QStringLiteral("the installation ended with status %1").arg(status) : why);
    }
}

} // namespace

SystemPackageInstaller::Commands SystemPackageInstaller::Commands::installed()
{
    return {QStringLiteral("/usr/bin/pkexec"),
            QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../libexec/tolvi/tolvi-install-update"))};
}

SystemPackageInstaller::SystemPackageInstaller(QDBusConnection bus, Commands commands, DesktopHandler openInDesktop,
                                               std::chrono::milliseconds finishTimeout)
    : bus_(std::move(bus))
    , commands_(std::move(commands))
    , openInDesktop_(std::move(openInDesktop))
    , finishTimeout_(finishTimeout)
{
}

bool SystemPackageInstaller::openWithDesktopHandler(const QString &file)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

QCoro::Task<InstallOutcome> SystemPackageInstaller::install(SignedPackage package, CancellationToken token)
{
    const QString path = checkedPackageFile(package.file);
    token.throwIfCancelled();
    const bool offered = co_await PackageKitInstaller::isOffered(bus_);
    token.throwIfCancelled();
    if (offered && isProgram(commands_.elevate) && isProgram(commands_.helper)) {
        co_await installAsAdministrator(path, package.release, token);
        co_return InstallOutcome::installed;
    }
    // The desktop's installer reads the file by its path: it is checked right before.
    co_await verifyOffMainThread(path, package.release);
    token.throwIfCancelled();
    if (!openInDesktop_(path))
        throw PackageInstallError(PackageInstallError::Code::desktopRefused, path);
    co_return InstallOutcome::handedToDesktop;
}

QCoro::Task<void> SystemPackageInstaller::installAsAdministrator(QString path, SignedRelease release,
                                                                 CancellationToken token)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(commands_.elevate);
    process->setArguments({commands_.helper, QStringLiteral("--length"), QString::number(release.length),
                           QStringLiteral("--signature"), QString::fromLatin1(release.signature.toBase64())});
    // The helper checks what it reads: whatever stands at the path when it is opened.
    process->setStandardInputFile(path);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start();
    const bool started = co_await waitUntilStarted(process.get(), startTimeout);
    if (!started)
        throw PackageInstallError(PackageInstallError::Code::failed,
                                  commands_.elevate + QStringLiteral(": ") + process->errorString());
    terminateOnCancel(process.get(), token);
    const bool ended = co_await NextEmission(process.get(), &QProcess::finished, finishTimeout_);
    if (!ended) {
        letGo(std::move(process));
        throw PackageInstallError(PackageInstallError::Code::noAnswer);
    }
    const int status = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    // An installation that went through is reported as such, cancelled or not.
    if (status == int(UpdateHelperStatus::installed))
        co_return;
    token.throwIfCancelled();
    throwForStatus(status, reason(*process));
}

} // namespace tolvi
