/*
 * Applies the ownership and write-permission rules to single stat entries, and to every folder
 * from "/" down to a given folder.
 */
#include "runtime/TrustedPath.h"

#include <QFile>
#include <QStringList>

#include <unistd.h>

namespace tolvi::TrustedPath {

std::optional<Fault::Kind> checkEntry(const struct stat &status, Owners owners)
{
    // Root is trusted in both modes; the effective user counts only under rootOrCurrentUser.
    const bool ownerTrusted = status.st_uid == 0 || (owners == Owners::rootOrCurrentUser && status.st_uid == ::geteuid());
    if (!ownerTrusted)
        return Fault::Kind::notOwned;
    // The sticky exemption needs all three: a folder, the sticky bit and owner root; a sticky
    // folder of the current user writable by others still fails.
    const bool stickyRootFolder = S_ISDIR(status.st_mode) && (status.st_mode & S_ISVTX) && status.st_uid == 0;
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) && !stickyRootFolder)
        return Fault::Kind::writableByOthers;
    return std::nullopt;
}

std::optional<Fault> checkFolders(const QString &folder, Owners owners)
{
    QStringList chain;
    // Walks up by cutting at the last slash and prepends each step, so "/a/b" yields "/", "/a",
    // "/a/b" and a fault is reported for the highest folder first.
    for (QString path = folder; !path.isEmpty();) {
        chain.prepend(path);
        if (path == QLatin1String("/"))
            break;
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        path = slash <= 0 ? QStringLiteral("/") : path.left(slash);
    }
    for (const QString &path : chain) {
        struct stat status {};
        // lstat does not follow links, so a symbolic link in the chain fails the directory test
        // and is reported as unreadable.
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
            return Fault{Fault::Kind::unreadable, path};
        if (const auto kind = checkEntry(status, owners))
            return Fault{*kind, path};
    }
    return std::nullopt;
}

} // namespace tolvi::TrustedPath
