#pragma once

#include "updates/UpdateVerification.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QStringList>

#include <QCoro/QCoroTask>

namespace tolvi {

// What the administrator's side of an update trusts: this installation's own release
// key, package and version, never anything its caller says.
struct InstallationPolicy {
    QByteArray publicKey; // raw; anything else than 32 bytes refuses every update
    InstalledPackage installed;
    // Where the copy to install is kept, in a folder of its own that only root can write.
    QString stagingParent = QStringLiteral("/run");
};

// tolvi-install-update, run as root through pkexec by SystemPackageInstaller:
//
//   tolvi-install-update --length N --signature BASE64   (the package on standard input)
//
// Reads at most N + 1 bytes of the package into a new folder under the policy's staging
// parent that only root can write, checks that copy with verifyUpdatePackage against the
// policy, and has PackageKit on `bus` install exactly that copy, which goes afterwards.
// Answers an UpdateHelperStatus and writes the reason of a failure to standard error.
QCoro::Task<int> runUpdateInstallation(QStringList arguments, InstallationPolicy policy, QDBusConnection bus);

} // namespace tolvi
