#pragma once

#include "platform/PackageInstaller.h"
#include "updates/DebianPackage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tolvi {

// The package an update has to replace: this build's Debian package and its version.
struct InstalledPackage {
    QString name;
    QString version;

    // TOLVI_PACKAGE_NAME and TOLVI_PACKAGE_VERSION.
    static InstalledPackage fromBuild();

    friend bool operator==(const InstalledPackage &, const InstalledPackage &) = default;
};

// Checks an update's bytes: exactly the announced length, signed by the release key, a
// Debian package of `installed.name` whose own version is newer than
// `installed.version`. The version comes from the signed package, never from the
// unsigned feed. Answers the package's control fields; throws UpdateError
// lengthMismatch, signatureMismatch, notAPackage, otherPackage or notNewer.
DebianControl verifyUpdatePackage(QByteArrayView bytes, const SignedRelease &release, const InstalledPackage &installed);

} // namespace tolvi
