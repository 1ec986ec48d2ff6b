#pragma once

#include "platform/crash/CrashDiagnosticsSource.h"

#include <QString>

namespace tolvi {

// The crash handler's spooled records (CrashHandler.h) as crash diagnostics. Each
// collection takes the oldest records, at most 10: one payload each, dated at the crash,
// with one diagnostic. Every record taken is deleted, whether or not it yields a payload
// (unreadable, damaged, or larger than a record can be); partial records whose writer
// is gone are deleted too. Files are read and deleted off the main thread.
class LinuxCrashDiagnostics final : public CrashDiagnosticsSource {
public:
    static constexpr qsizetype maximumRecordsPerCollection = 10;

    explicit LinuxCrashDiagnostics(QString spoolFolder);

    QCoro::Task<QList<CrashPayload>> collect() override;
    QCoro::Task<void> discard() override;

private:
    QString folder_;
};

} // namespace tolvi
