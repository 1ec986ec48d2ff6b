#pragma once

#include <QByteArrayView>
#include <QString>

namespace tolvi {

// What a Debian package says of itself in its control file.
struct DebianControl {
    QString package;
    QString version;
    QString architecture;

    friend bool operator==(const DebianControl &, const DebianControl &) = default;
};

// The control file of a Debian package held in memory: the ar archive's control.tar
// member (uncompressed, gzip, xz or zstd) and its "control" file. At most
// `maximumControlBytes` of each are read. Throws UpdateError notAPackage when the bytes
// are not such a package or the control file names no package or version.
DebianControl readDebianControl(QByteArrayView package);
inline constexpr qsizetype maximumControlBytes = 4 * 1024 * 1024;

// Debian's order of versions, as dpkg and apt compare them: negative when `a` is older
// than `b`, zero when they are equal, positive when `a` is newer.
int compareDebianVersions(const QString &a, const QString &b);

} // namespace tolvi
