#pragma once

#include "crashreporting/CrashReport.h"
#include "crashreporting/CrashReportSubscription.h"
#include "platform/crash/CrashPayload.h"

#include <QDateTime>
#include <QList>

#include <functional>
#include <mutex>

namespace tolvi {

// Turns the system's crash diagnostics into crash reports for one consent period. Of
// each delivery it takes at most 10 payloads, skips those that began before the
// period, and of each payload at most 10 diagnostics; every payload that yields a
// report is handed to `deliver` on its own. Deliveries may come on any thread; none is
// handed on once cancel() has returned, except one already past its last check.
class CrashDiagnosticsSubscriber final : public CrashReportSubscription {
public:
    static constexpr qsizetype maximumPayloads = 10;
    static constexpr qsizetype maximumDiagnostics = 10;

    using Deliver = std::function<void(QList<CrashReport> reports, QDateTime payloadStart)>;

    CrashDiagnosticsSubscriber(QDateTime since, Deliver deliver);

    void cancel() override;
    void receive(const QList<CrashPayload> &payloads);

private:
    bool isCancelled();

    std::mutex cancellationLock_;
    bool cancelled_ = false;
    const QDateTime since_;
    const Deliver deliver_;
};

} // namespace tolvi
