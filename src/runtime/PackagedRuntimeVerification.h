#pragma once

#include "core/Cancellation.h"
#include "runtime/NativeRuntimeProfile.h"

#include <QMap>
#include <QString>

namespace tolvi {

// What the packaged runtime must be, as this build was configured (or a test sets).
struct PackagedRuntimeExpectations {
    QString sourceRevision;       // 40 hexadecimal digits
    QString sourceArchiveSHA256;  // 64 hexadecimal digits
    QString minimumSystemVersion; // compared as text
    QString backend;              // recorded in the runtime state
    QString codesignTool;         // path of tolvi-codesign
    QString signingPublicKey;     // Base64 of the raw Ed25519 key that signs the server

    static PackagedRuntimeExpectations fromBuild();
};

// Proves that what the supervisor is about to run is exactly what was packaged. Every
// function blocks and runs off the main thread; each observes `token` and ends with
// CancelledError. Mismatches raise the runtime's errors; file-system failures raise
// PlatformError.
namespace PackagedRuntimeVerification {

// Checks the model, the manifest and the executable's signature; answers the manifest
// with "binarySHA256" (the shipped executable's digest) added.
QMap<QString, QString> verifyPackagedRuntime(const QString &model, const NativeRuntimeProfile &profile,
                                             const QString &manifest, const QString &executable,
                                             const PackagedRuntimeExpectations &expectations,
                                             const CancellationToken &token);

// A regular file (not a link) of the profile's exact size and digest.
void verifyModelFile(const QString &model, const NativeRuntimeProfile &profile, const CancellationToken &token);

// The digest of the executable with its signature removed, after checking that
// signature; works on a private copy, never on the executable itself.
QString unsignedExecutableDigest(const QString &executable, const PackagedRuntimeExpectations &expectations,
                                 const CancellationToken &token);

// SHA-256 of a file as 64 lowercase hexadecimal digits, read in 1 MiB chunks;
// cancellation is observed after every chunk.
QString fileSHA256(const QString &path, const CancellationToken &token);

} // namespace PackagedRuntimeVerification

} // namespace tolvi
