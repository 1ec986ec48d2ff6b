#pragma once

#include <QObject>

#include <QCoro/QCoroTask>

#include <atomic>
#include <chrono>
#include <memory>

namespace tolvi {

namespace detail {
// Shared between a source and its tokens. The flag may be read from worker threads;
// the signal is emitted on the thread that cancels (the main thread).
class CancellationState final : public QObject {
    Q_OBJECT
public:
    std::atomic<bool> cancelled{false};
Q_SIGNALS:
    void cancelRequested();
};
} // namespace detail

// What an operation observes to learn that its owner wants it to stop. A default
// token is never cancelled. Tokens are cheap to copy and are passed by value into
// coroutines.
class CancellationToken {
public:
    CancellationToken() = default;

    bool isCancelled() const noexcept { return state_ && state_->cancelled.load(); }

    // Ends the current operation with CancelledError when cancellation was requested.
    void throwIfCancelled() const;

    // Calls `handler` once when cancellation is requested, as long as `context` lives;
    // at once when it already was.
    template<typename Handler>
    QMetaObject::Connection onCancel(QObject *context, Handler handler) const
    {
        if (!state_)
            return {};
        if (state_->cancelled.load()) {
            handler();
            return {};
        }
        return QObject::connect(state_.get(), &detail::CancellationState::cancelRequested, context,
                                std::move(handler), Qt::SingleShotConnection);
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
        : state_(std::move(state))
    {
    }

    std::shared_ptr<detail::CancellationState> state_;
};

// Owned by whoever starts an operation and may want to stop it.
class CancellationSource {
public:
    CancellationSource();

    CancellationToken token() const { return CancellationToken(state_); }
    bool isCancelled() const noexcept { return state_->cancelled.load(); }

    // Idempotent; must be called on the thread the source was created on.
    void cancel();

private:
    std::shared_ptr<detail::CancellationState> state_;
};

// Waits for `duration`; ends early with CancelledError when the token is cancelled.
QCoro::Task<void> sleepFor(std::chrono::milliseconds duration, CancellationToken token);

// Likewise, on a clock that keeps counting while the computer is suspended: a wait that
// a suspension interrupted ends within a second of the resumption once it is due.
QCoro::Task<void> sleepCountingSuspension(std::chrono::milliseconds duration, CancellationToken token);

} // namespace tolvi
