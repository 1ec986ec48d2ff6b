#pragma once

#include <QString>

#include <optional>

#include <sys/stat.h>

// Who can change a file or a folder: a path is only as safe as every folder above it,
// since whoever may write a folder may replace what lies in it.
namespace tolvi::TrustedPath {

// Whose files may be trusted: root's alone, or also the current user's own.
enum class Owners { root, rootOrCurrentUser };

// Why a path cannot be trusted, and where.
struct Fault {
    enum class Kind { notOwned, writableByOthers, unreadable };
    Kind kind;
    QString path;
};

// Whether an entry's owner is trusted and neither its group nor other users may write it.
// A folder that everyone may write but only an entry's owner may rename from (the sticky
// bit, as /tmp) is trusted when root owns it.
std::optional<Fault::Kind> checkEntry(const struct stat &status, Owners owners);

// Checks `folder` (an absolute path without symbolic links) and every folder above it
// up to "/"; the first fault found, from the top down.
std::optional<Fault> checkFolders(const QString &folder, Owners owners);

} // namespace tolvi::TrustedPath
