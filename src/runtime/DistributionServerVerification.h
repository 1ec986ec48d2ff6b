#pragma once

#include "core/Cancellation.h"
#include "core/FileDescriptor.h"
#include "runtime/NativeRuntimeProfile.h"
#include "runtime/ServerLaunch.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

// Proves that the distribution's llama-server may run in place of a packaged runtime:
// only root can change it or any folder above it, and it knows every flag the
// supervisor passes. What was checked is what runs: the file is opened once, and its
// descriptor is what `--help` and the server execute. Every function blocks and runs
// off the main thread. Refusals raise DistributionServerError.
namespace tolvi::DistributionServerVerification {

// The file behind `server` (links followed), opened: a regular file owned by root that
// neither its group nor other users may write, in folders of which none up to "/" may be
// changed by anyone but root.
std::shared_ptr<FileDescriptor> openTrusted(const QString &server);

// Runs the opened server with `--help` in `environment`; its output must list every one
// of `flags`.
void checkFlags(const FileDescriptor &file, const QString &server, const QStringList &flags,
                const QProcessEnvironment &environment, const CancellationToken &token);

// The model file (size and digest), then the server as above. Answers what a start
// records, "executablePath" (the file that runs) and "binarySHA256" (its digest), and
// the launch of the opened file, which refuses to run once the path leads elsewhere or
// the file or a folder above it changed.
VerifiedRuntime verifyDistributionServer(const QString &model, const NativeRuntimeProfile &profile,
                                         const QString &server, const QStringList &flags,
                                         const QProcessEnvironment &environment, const CancellationToken &token);

} // namespace tolvi::DistributionServerVerification
