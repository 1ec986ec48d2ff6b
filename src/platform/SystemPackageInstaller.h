#pragma once

#include "platform/PackageInstaller.h"

#include <QDBusConnection>

#include <chrono>
#include <functional>

namespace tolvi {

// How tolvi-install-update ends: its exit status.
enum class UpdateHelperStatus : int {
    installed = 0,
    failed = 1,       // PackageKit did not install the package; the reason on standard error
    refused = 2,      // the bytes are not a verified, newer release of this installation
    noPackageKit = 3, // PackageKit is neither running nor activatable on the system bus
    usage = 64,       // wrong arguments, or not run as root
};

// Installs update packages as the administrator, so that nothing of the user's can
// change the bytes between their last check and the installation.
//
// Where PackageKit runs on the system bus (or the bus starts it), the package goes to
// `tolvi-install-update`, started as root through pkexec (polkit asks for the
// administrator's password as the desktop's policy says): it reads the bytes from its
// standard input into a folder only root can write, checks that copy against the
// installation's own update key and version, and has PackageKit install exactly it.
// PackageKit takes paths, and Debian's backend resolves them before it reads, so a path
// that anything of the user's can change, or a descriptor's path under /proc, would not
// do.
//
// Without PackageKit, pkexec or the helper, the file goes to the desktop's handler for
// its type (a software centre or package installer) once checked again here, and the
// user finishes the installation there: that installer reads the file by its path.
class SystemPackageInstaller final : public PackageInstaller {
public:
    // Opens a file with the desktop's handler for its type; false when none took it.
    using DesktopHandler = std::function<bool(const QString &file)>;

    // The programs that install as root: the elevation, run as `elevate helper ARGS...`.
    struct Commands {
        QString elevate;
        QString helper;
        // /usr/bin/pkexec, and tolvi-install-update in this installation's libexec/tolvi.
        static Commands installed();
    };

    static constexpr std::chrono::minutes defaultFinishTimeout{10};
    // pkexec's own statuses: the user dismissed the authentication, or it failed.
    static constexpr int dismissedStatus = 126;
    static constexpr int notAuthorizedStatus = 127;

    explicit SystemPackageInstaller(QDBusConnection bus = QDBusConnection::systemBus(),
                                    Commands commands = Commands::installed(),
                                    DesktopHandler openInDesktop = openWithDesktopHandler,
                                    std::chrono::milliseconds finishTimeout = defaultFinishTimeout);

    // QDesktopServices::openUrl with the file's URL.
    static bool openWithDesktopHandler(const QString &file);

    // A cancellation stops the elevation while it waits for the password; once the
    // helper runs as root it cannot be stopped, and the installation ends as it ends.
    QCoro::Task<InstallOutcome> install(SignedPackage package, CancellationToken token) override;

private:
    QCoro::Task<void> installAsAdministrator(QString path, SignedRelease release, CancellationToken token);

    QDBusConnection bus_;
    Commands commands_;
    DesktopHandler openInDesktop_;
    std::chrono::milliseconds finishTimeout_;
};

} // namespace tolvi
