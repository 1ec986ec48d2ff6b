#pragma once

#include "crashreporting/CrashReport.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace tolvi {

// What one crash diagnostic offers to extraction, in the shape of the system's crash
// diagnostics (MetricKit's on macOS; on Linux the crash handler writes the same shape).
struct CrashDiagnostic {
    QString applicationVersion;
    QString buildVersion;
    QString osVersion; // "macOS 14.5 (23F79)", "Version 15.1.2", "6.1.0", ...
    QString architecture;
    QJsonValue exceptionType; // a number; undefined or null when the diagnostic has none
    QJsonValue signal; // likewise
    // The call-stack tree as JSON: an object with "callStacks", or one that wraps such
    // an object in "callStackTree".
    QByteArray callStackTree;
};

// The allow-listed report of a crash, or nothing when any part of the diagnostic is
// malformed, oversized, too deeply nested or outside the allowed shapes. Only frames of
// the threads the crash is attributed to, inside our own executable or the updater,
// are kept, at most 64 in a depth-first pre-order walk. The work spent is bounded
// whatever the input: 1 MiB of JSON nested at most 140 deep, the first 256 call
// stacks, 65 levels of frames and 4096 frames examined.
std::optional<CrashReport> extractCrashReport(const CrashDiagnostic &diagnostic);

} // namespace tolvi
