#include "core/Cancellation.h"

#include "core/Error.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

#include <algorithm>

#include <time.h>

namespace tolvi {

void CancellationToken::throwIfCancelled() const
{
    if (isCancelled())
        throw CancelledError();
}

CancellationSource::CancellationSource()
    : state_(std::make_shared<detail::CancellationState>())
{
}

void CancellationSource::cancel()
{
    if (state_->cancelled.exchange(true))
        return;
    Q_EMIT state_->cancelRequested();
}

QCoro::Task<void> sleepFor(std::chrono::milliseconds duration, CancellationToken token)
{
    token.throwIfCancelled();
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(duration);
    // Restarting with a zero interval wakes the sleeper on the next loop iteration.
    token.onCancel(&timer, [&timer] { timer.start(0); });
    co_await qCoro(timer).waitForTimeout();
    token.throwIfCancelled();
}

QCoro::Task<void> sleepCountingSuspension(std::chrono::milliseconds duration, CancellationToken token)
{
    // Qt's timers run on CLOCK_MONOTONIC, which stops during a suspension; short naps
    // measured against CLOCK_BOOTTIME notice the time that passed meanwhile.
    constexpr std::chrono::milliseconds nap = std::chrono::seconds(1);
    const auto bootTime = [] {
        timespec now{};
        ::clock_gettime(CLOCK_BOOTTIME, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    };
    const auto deadline = bootTime() + duration;
    for (auto remaining = duration; remaining > std::chrono::milliseconds::zero();
         remaining = std::chrono::ceil<std::chrono::milliseconds>(deadline - bootTime()))
        co_await sleepFor(std::min(remaining, nap), token);
    token.throwIfCancelled();
}

} // namespace tolvi
