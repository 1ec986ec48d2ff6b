#pragma once

#include <QList>
#include <QString>

#include <optional>

#include <sys/stat.h>
#include <sys/types.h>

namespace tolvi {

// What tells a file apart from its replacement or a changed version of it: the device,
// the inode, the size and the modification and change times (any write moves the
// change time, which no one can set back).
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNanoseconds = 0;
    qint64 changedNanoseconds = 0;

    static FileIdentity of(const struct stat &status);
    // Absent when the file cannot be looked at. Follows symbolic links.
    static std::optional<FileIdentity> of(const QString &path);
    // One identity per path; null when one of them cannot be looked at.
    static std::optional<QList<FileIdentity>> ofAll(const QStringList &paths);

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

} // namespace tolvi
