#pragma once

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <exception>
#include <type_traits>
#include <variant>

namespace tolvi {

namespace detail {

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

// Runs `work` on Qt's thread pool and resumes the awaiting coroutine on its own thread
// with the result, or rethrows the error `work` threw (any exception type, unlike a
// plain QFuture). `work` must not touch main-thread state.
template<typename Work, typename Result = std::invoke_result_t<Work>>
QCoro::Task<Result> runOffMainThread(Work work)
{
    using Outcome = detail::WorkOutcome<Result>;
    QFuture<Outcome> future = QtConcurrent::run([work = std::move(work)]() -> Outcome {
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

} // namespace tolvi
