#pragma once

#include "core/Worker.h"

#include <QPromise>

#include <functional>
#include <memory>
#include <thread>

struct _GMainContext;
struct _GMainLoop;

namespace tolvi {

// A thread that runs a GLib main loop on a context of its own. A GLib-based library
// that is not thread-safe (AT-SPI) is given this context and is then used only here:
// its calls run on this thread, and its incoming messages are dispatched here too.
class GLibThread {
public:
    GLibThread();
    // Runs what was submitted before, then ends the thread.
    ~GLibThread();
    GLibThread(const GLibThread &) = delete;
    GLibThread &operator=(const GLibThread &) = delete;

    _GMainContext *context() const { return context_; }

    // Runs `work` on the thread and resumes the awaiting coroutine on its own thread
    // with the result, or rethrows the error `work` threw.
    template<typename Work, typename Result = std::invoke_result_t<Work>>
    QCoro::Task<Result> run(Work work)
    {
        using Outcome = detail::WorkOutcome<Result>;
        auto promise = std::make_shared<QPromise<Outcome>>();
        QFuture<Outcome> future = promise->future();
        promise->start();
        post([promise, work = std::move(work)]() mutable {
            try {
                if constexpr (std::is_void_v<Result>) {
                    work();
                    promise->addResult(detail::WorkValue<Result>{});
                } else {
                    promise->addResult(work());
                }
            } catch (...) {
                promise->addResult(std::current_exception());
            }
            promise->finish();
        });
        return detail::awaitWork<Result>(std::move(future));
    }

    // Runs `task` on the thread, after everything posted before it.
    void post(std::function<void()> task);

private:

    _GMainContext *context_;
    _GMainLoop *loop_;
    std::thread thread_;
};

} // namespace tolvi
