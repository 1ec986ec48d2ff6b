#pragma once

#include "core/Cancellation.h"

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

namespace tolvi {

// An update's file as the feed announced it and the release key signed it.
struct SignedRelease {
    qint64 length = -1;
    QByteArray signature; // Ed25519 over the file's bytes
    QByteArray publicKey; // the raw release key

    friend bool operator==(const SignedRelease &, const SignedRelease &) = default;
};

// A downloaded update and what it has to be.
struct SignedPackage {
    QString file;
    SignedRelease release;

    friend bool operator==(const SignedPackage &, const SignedPackage &) = default;
};

// How an installation ended, so that the caller can say what happens next.
enum class InstallOutcome {
    installed,       // the system installed the package: restarting Tolvi runs the new version
    handedToDesktop, // the desktop's own package installer opened the file; the user goes on there
};

// Installs a downloaded and verified update package on the system. The file lies where
// anything of the user's can change it, so an installer checks what it hands over
// against the signature again, immediately before. Runs on the main thread; the
// installer must outlive the installations it runs.
class PackageInstaller {
public:
    virtual ~PackageInstaller() = default;

    // Installs a package file. Fails with PackageInstallError carrying the system's
    // reason (notVerified when the bytes are not the signed release any more), and with
    // CancelledError when the token is cancelled first.
    virtual QCoro::Task<InstallOutcome> install(SignedPackage package, CancellationToken token) = 0;
};

} // namespace tolvi
