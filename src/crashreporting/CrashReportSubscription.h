#pragma once

namespace tolvi {

// A live subscription to crash diagnostics; cancel() stops its deliveries for good.
class CrashReportSubscription {
public:
    virtual ~CrashReportSubscription() = default;
    virtual void cancel() = 0;
};

} // namespace tolvi
