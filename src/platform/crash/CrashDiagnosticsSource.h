#pragma once

#include "platform/crash/CrashPayload.h"

#include <QList>

#include <QCoro/QCoroTask>

namespace tolvi {

// Where the crash reporter hears of crashes: the operating system's crash diagnostics.
class CrashDiagnosticsSource {
public:
    virtual ~CrashDiagnosticsSource() = default;

    // The crashes recorded since the last call, each handed out once: at most 10
    // payloads of at most 10 diagnostics. Crashes beyond that come with the next call.
    virtual QCoro::Task<QList<CrashPayload>> collect() = 0;

    // Forgets every crash recorded so far, unread (consent was withdrawn).
    virtual QCoro::Task<void> discard() = 0;
};

} // namespace tolvi
