#pragma once

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <exception>
#include <type_traits>
#include <variant>

namespace tolvi {

// What every worker thread of runOffMainThread and SerialWorker runs once, before its
// first piece of work (the crash handler's alternate signal stack); set once at start,
// before any work runs.
void setWorkerThreadPreparation(void (*prepare)());

namespace detail {

void prepareWorkerThread();

template<typename Result>
using WorkValue = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;

template<typename Result>
using WorkOutcome = std::variant<WorkValue<Result>, std::exception_ptr>;

template<typename Result>
QCoro::Task<Result> awaitWork(QFuture<WorkOutcome<Result>> future)
{
    const WorkOutcome<Result> outcome = co_await future;
    if (const auto *error = std::get_if<std::exception_ptr>(&outcome))
        std::rethrow_exception(*error);
    if constexpr (!std::is_void_v<Result>)
        co_return std::get<WorkValue<Result>>(outcome);
}

} // namespace detail

// Runs `work` on a thread pool (Qt's own by default) and resumes the awaiting coroutine
// on its own thread with the result, or rethrows the error `work` threw (any exception
// type, unlike a plain QFuture). `work` must not touch main-thread state.
template<typename Work, typename Result = std::invoke_result_t<Work>>
QCoro::Task<Result> runOffMainThread(Work work, QThreadPool *pool = QThreadPool::globalInstance())
{
    using Outcome = detail::WorkOutcome<Result>;
    QFuture<Outcome> future = QtConcurrent::run(pool, [work = std::move(work)]() -> Outcome {
        detail::prepareWorkerThread();
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                return detail::WorkValue<Result>{};
            } else {
                return work();
            }
        } catch (...) {
            return std::current_exception();
        }
    });
    return detail::awaitWork<Result>(std::move(future));
}

// One thread of its own that runs work one piece at a time, in order, for a service
// that must never be used from two threads at once. Destruction waits for the work
// that runs, so the owner declares it last: it goes first, before what the work uses.
class SerialWorker {
public:
    SerialWorker()
    {
        pool_.setMaxThreadCount(1);
        pool_.setExpiryTimeout(-1);
    }
    ~SerialWorker() { pool_.waitForDone(); }
    SerialWorker(const SerialWorker &) = delete;
    SerialWorker &operator=(const SerialWorker &) = delete;

    template<typename Work, typename Result = std::invoke_result_t<Work>>
    QCoro::Task<Result> run(Work work)
    {
        return runOffMainThread(std::move(work), &pool_);
    }

private:
    QThreadPool pool_;
};

} // namespace tolvi
