#pragma once

#include "core/Cancellation.h"
#include "runtime/NativeRuntimeProfile.h"

#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Proves that the distribution's llama-server may run in place of a packaged runtime:
// only root can change it, and it knows every flag the supervisor passes. Every
// function blocks and runs off the main thread. Refusals raise DistributionServerError.
namespace tolvi::DistributionServerVerification {

// The file behind `server` (links followed) and its folder: a regular file and a folder
// owned by root that neither its group nor other users may write. Answers that file's path.
QString checkOwnership(const QString &server);

// Runs `server --help` in `environment`; its output must list every one of `flags`.
void checkFlags(const QString &server, const QStringList &flags, const QProcessEnvironment &environment,
                const CancellationToken &token);

// The model file (size and digest), then the server as above. Answers what a start
// records: "executablePath" (the file that runs) and "binarySHA256" (its digest).
QMap<QString, QString> verifyDistributionServer(const QString &model, const NativeRuntimeProfile &profile,
                                                const QString &server, const QStringList &flags,
                                                const QProcessEnvironment &environment, const CancellationToken &token);

} // namespace tolvi::DistributionServerVerification
