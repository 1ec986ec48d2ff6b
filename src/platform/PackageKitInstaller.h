#pragma once

#include "core/Cancellation.h"

#include <QDBusConnection>

#include <QCoro/QCoroTask>

#include <chrono>

namespace tolvi {

// Installs a package file through PackageKit (org.freedesktop.PackageKit) on the system
// bus unless another connection is given: CreateTransaction, then InstallFiles with
// `installFlags` on the new transaction, then the wait for its Finished signal; exit
// "success" is an installed package, any other exit a `failed` error with the details of
// PackageKit's ErrorCode signals. A transaction destroyed before it finished, or
// PackageKit leaving the bus, is `vanished`; no end within `finishTimeout` is `noAnswer`,
// and the transaction is cancelled then, as it is when the caller's token is cancelled
// (CancelledError at once). Late in its work PackageKit may no longer stop, so a
// cancelled installation may still complete. A file that is not an existing regular .deb
// file is refused before anything is asked of the system.
//
// PackageKit opens the file by its path, as root, when it gets to it: the caller hands
// it a file that only root can change (tolvi-install-update does).
class PackageKitInstaller {
public:
    // No transaction flags. PackageKit's "only trusted" flag admits only packages that
    // the system's package signatures vouch for (signed repositories), and Debian's
    // backend fails a local .deb under it ("Local packages cannot be authenticated"). The
    // file's integrity rests on the Ed25519 signature checked by root on the very copy
    // installed.
    static constexpr quint64 installFlags = 0;
    static constexpr std::chrono::minutes defaultFinishTimeout{10};

    explicit PackageKitInstaller(QDBusConnection bus = QDBusConnection::systemBus(),
                                 std::chrono::milliseconds finishTimeout = defaultFinishTimeout);

    // Whether PackageKit runs on the bus or the bus starts it on demand.
    static QCoro::Task<bool> isOffered(QDBusConnection bus);

    // Fails with PackageInstallError, or CancelledError.
    QCoro::Task<void> install(QString packageFile, CancellationToken token);

private:
    QDBusConnection bus_;
    std::chrono::milliseconds finishTimeout_;
};

} // namespace tolvi
