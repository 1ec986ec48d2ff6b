/*
 * Turns crash payloads into lists of CrashReport for one consent period. receive() skips payloads
 * that began before `since_`, turns each diagnostic into the extraction input, and runs
 * extractCrashReport on it. Each payload that yields at least one report goes to `deliver_` with
 * the payload's start time. The cancelled flag sits behind a mutex because cancel() and receive()
 * may run on different threads, and receive() checks it once before the loop and again before each
 * delivery.
 */
#include "crashreporting/CrashDiagnosticsSubscriber.h"

#include "crashreporting/CrashReportExtraction.h"

#include <QJsonValue>

namespace tolvi {

namespace {

// An absent value becomes an undefined JSON value, which extraction's bounded-integer check
// rejects, so the report records 0 for it.
QJsonValue numberOrNothing(const std::optional<int> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Undefined);
}

CrashDiagnostic extractionInput(const CrashPayload::Diagnostic &diagnostic)
{
    return {diagnostic.applicationVersion,
            diagnostic.buildVersion,
            diagnostic.osVersion,
            diagnostic.architecture,
            numberOrNothing(diagnostic.exceptionType),
            numberOrNothing(diagnostic.signal),
            diagnostic.callStackTree};
}

} // namespace

CrashDiagnosticsSubscriber::CrashDiagnosticsSubscriber(QDateTime since, Deliver deliver)
    : since_(std::move(since))
    , deliver_(std::move(deliver))
{
}

void CrashDiagnosticsSubscriber::cancel()
{
    const std::lock_guard lock(cancellationLock_);
    cancelled_ = true;
}

bool CrashDiagnosticsSubscriber::isCancelled()
{
    const std::lock_guard lock(cancellationLock_);
    return cancelled_;
}

void CrashDiagnosticsSubscriber::receive(const QList<CrashPayload> &payloads)
{
    if (isCancelled())
        return;
    for (const CrashPayload &payload : payloads.first(std::min(payloads.size(), maximumPayloads))) {
        if (payload.timeStampBegin < since_)
            continue;
        QList<CrashReport> reports;
        const QList<CrashPayload::Diagnostic> &diagnostics = payload.crashDiagnostics;
        for (const CrashPayload::Diagnostic &diagnostic :
             diagnostics.first(std::min(diagnostics.size(), maximumDiagnostics))) {
            if (std::optional<CrashReport> report = extractCrashReport(extractionInput(diagnostic)))
                reports.append(std::move(*report));
        }
        if (!reports.isEmpty() && !isCancelled())
            deliver_(std::move(reports), payload.timeStampBegin);
    }
}

} // namespace tolvi
