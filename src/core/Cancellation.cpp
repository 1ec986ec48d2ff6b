#include "core/Cancellation.h"

#include "core/Error.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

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

} // namespace tolvi
