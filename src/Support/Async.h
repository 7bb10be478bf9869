#pragma once

#include "Support/Completion.h"
#include "Support/Error.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <chrono>

// Waiting, and moving work between threads. Every function here resumes its caller on the caller's own thread, and
// hands on what the work throws.

/// Unwinds a coroutine whose owner was destroyed while it waited. It is no `std::exception`, so that the handlers
/// which report failures through the owner do not catch it.
struct OwnerGone { };

/// Awaits `task`, and goes no further if `owner` was destroyed meanwhile.
template <typename T>
QCoro::Task<T> whileAlive(const QObject* owner, QCoro::Task<T> task)
{
    const QPointer<const QObject> alive(owner);
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            if (alive)
                co_return;
        } else {
            T value = co_await task;
            if (alive)
                co_return std::move(value);
        }
    } catch (...) {
        if (alive)
            throw;
    }
    throw OwnerGone();
}

/// The value of `task`, or nothing if it failed: for work whose failure is reported to nobody.
template <typename T>
QCoro::Task<std::optional<T>> attempt(QCoro::Task<T> task)
{
    try {
        co_return std::optional<T>(co_await task);
    } catch (const std::exception&) {
        co_return std::optional<T>();
    }
}

/// Whether `task` succeeded.
QCoro::Task<bool> attempt(QCoro::Task<> task);

QCoro::Task<> delay(std::chrono::milliseconds duration);

/// Awaits `task`, but throws `Error(message)` once `limit` has passed. The task itself runs on.
template <typename T>
QCoro::Task<T> withTimeout(QCoro::Task<T> task, std::chrono::milliseconds limit, QString message)
{
    const Completion<T> first;
    QTimer timer;
    timer.setSingleShot(true);
    timer.callOnTimeout([&] { first.reject(std::make_exception_ptr(Error(message))); });
    timer.start(limit);
    first.follow(std::move(task));
    co_return co_await first.wait();
}

namespace detail {

template <typename Work>
using ResultOf = typename QCoro::detail::isTask<std::invoke_result_t<Work&>>::return_type;

/// Holds `work` in its frame, so that what a lambda captured outlives the task that it returns.
template <typename Work>
QCoro::Task<ResultOf<Work>> perform(Work work)
{
    if constexpr (QCoro::detail::isTask_v<std::invoke_result_t<Work&>>)
        co_return co_await work();
    else
        co_return work();
}

} // namespace detail

/// Runs `work`, a plain function or one that returns a task, on the thread of `context`.
template <typename Work>
QCoro::Task<detail::ResultOf<Work>> runOn(QObject* context, Work work)
{
    const Completion<detail::ResultOf<Work>> result;
    QMetaObject::invokeMethod(
        context, [result, work = std::move(work)]() mutable { result.follow(detail::perform(std::move(work))); },
        Qt::QueuedConnection);
    return result.wait();
}

template <typename Work>
QCoro::Task<detail::ResultOf<Work>> onMainThread(Work work)
{
    return runOn(QCoreApplication::instance(), std::move(work));
}

/// Runs the plain function `work` on a thread of `pool`.
template <typename Work>
QCoro::Task<std::invoke_result_t<Work&>> inBackground(Work work, QThreadPool* pool = QThreadPool::globalInstance())
{
    static_assert(!QCoro::detail::isTask_v<std::invoke_result_t<Work&>>, "A pool thread has no event loop to wait in");
    const Completion<std::invoke_result_t<Work&>> result;
    pool->start([result, work = std::move(work)]() mutable { result.follow(detail::perform(std::move(work))); });
    return result.wait();
}
