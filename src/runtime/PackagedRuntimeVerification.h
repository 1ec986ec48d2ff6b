#pragma once

#include "core/Cancellation.h"
#include "runtime/NativeRuntimeProfile.h"
#include "runtime/ServerLaunch.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace tolvi {

// What the packaged runtime must be, as this build was configured (or a test sets).
struct PackagedRuntimeExpectations {
    QString sourceRevision;       // the Debian version of the packaged llama.cpp-tools
    QString sourceArchiveSHA256;  // SHA-256 of the manifest's list of bundled packages
    QString minimumSystemVersion; // compared as text
    QString backend;              // recorded in the runtime state
    QString codesignTool;         // path of tolvi-codesign
    QString signingPublicKey;     // Base64 of the raw Ed25519 key that signs the manifest

    static PackagedRuntimeExpectations fromBuild();
};

// Proves that what the supervisor is about to run is exactly what was packaged: the
// manifest's signature and pins, and every file of the runtime folder, which only root
// or the user may change, down to the last library. Every function blocks and runs off
// the main thread; each observes `token` and ends with CancelledError. Mismatches raise
// the runtime's errors; file-system failures raise PlatformError.
namespace PackagedRuntimeVerification {

// The runtime folder's files, as packaging/make-local-runtime lays them out.
inline const QString executableName = QStringLiteral("llama-server");
inline const QString manifestName = QStringLiteral("manifest.json");
inline const QString loaderName = QStringLiteral("lib/ld-linux-x86-64.so.2");
inline const QString librariesName = QStringLiteral("lib");

// Checks the model, the manifest's signature and pins, and every file of `resources`
// against the manifest; answers the manifest with "binarySHA256" (the server's digest)
// added, and the launch of what was checked: the folder's loader runs the folder's
// server with the folder's libraries.
VerifiedRuntime verifyPackagedRuntime(const QString &model, const NativeRuntimeProfile &profile,
                                      const QString &resources, const PackagedRuntimeExpectations &expectations,
                                      const CancellationToken &token);

// A regular file (not a link) of the profile's exact size and digest.
void verifyModelFile(const QString &model, const NativeRuntimeProfile &profile, const CancellationToken &token);

// The manifest's content without its signature, after checking that signature; works
// on a private copy of `signedManifest`.
QByteArray unsignedManifest(const QByteArray &signedManifest, const PackagedRuntimeExpectations &expectations,
                            const CancellationToken &token);

// SHA-256 as 64 lowercase hexadecimal digits, read in 1 MiB chunks; cancellation is
// observed after every chunk. `path` names the file in errors.
QString fileSHA256(const QString &path, const CancellationToken &token);
QString descriptorSHA256(int fd, const QString &path, const CancellationToken &token);

} // namespace PackagedRuntimeVerification

} // namespace tolvi
