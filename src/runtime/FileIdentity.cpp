/*
 * Records a file's device, inode, size, and modification and change times from stat data, so that
 * a later look can tell whether the same unchanged file is still in place. Both times are
 * flattened to nanoseconds so that identities compare field by field.
 */
#include "runtime/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

namespace tolvi {

namespace {

qint64 nanoseconds(const timespec &time)
{
    // Example: 2 seconds and 500 nanoseconds give 2'000'000'500.
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

FileIdentity FileIdentity::of(const struct stat &status)
{
    return FileIdentity{status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim),
                        nanoseconds(status.st_ctim)};
}

std::optional<FileIdentity> FileIdentity::of(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return of(status);
}

std::optional<QList<FileIdentity>> FileIdentity::ofAll(const QStringList &paths)
{
    QList<FileIdentity> identities;
    for (const QString &path : paths) {
        const auto identity = of(path);
        // One path that cannot be looked at makes the whole answer null rather than a shorter
        // list.
        if (!identity)
            return std::nullopt;
        identities.append(*identity);
    }
    return identities;
}

} // namespace tolvi
