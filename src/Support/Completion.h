#pragma once

#include <QCoro/QCoroTask>
#include <QFutureWatcher>
#include <QPromise>

#include <atomic>
#include <memory>
#include <optional>
#include <variant>

namespace detail {

/// Resumes from the event loop of the awaiting thread, also when the future is already finished, so that the order
/// in which things happen does not depend on which thread was faster.
struct FinishedAwaiter {
    QFuture<void> future;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) const;
    void await_resume() const noexcept { }
};

} // namespace detail

/// A result that arrives later: the bridge from a callback or another thread to `co_await`.
///
/// Copies share one result. Any thread may settle it; the first to do so wins. A value goes to one waiter;
/// `Completion<>` may have many.
template <typename T = void>
class Completion {
public:
    Completion() { m_state->done.start(); }

    template <typename... Args>
    void resolve(Args&&... args) const
    {
        if (m_state->isSettled.exchange(true))
            return;
        m_state->value.emplace(std::forward<Args>(args)...);
        m_state->done.finish();
    }

    void reject(std::exception_ptr error) const
    {
        if (m_state->isSettled.exchange(true))
            return;
        m_state->error = std::move(error);
        m_state->done.finish();
    }

    /// Settles with whatever `task` returns or throws.
    void follow(QCoro::Task<T> task) const { forward(std::move(task), *this); }

    bool isSettled() const { return m_state->isSettled; }

    QCoro::Task<T> wait() const
    {
        const std::shared_ptr<State> state = m_state;
        co_await detail::FinishedAwaiter{state->done.future()};
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>)
            co_return std::move(*state->value);
    }

private:
    struct State {
        std::atomic<bool> isSettled = false;
        std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
        std::exception_ptr error;
        QPromise<void> done;
    };

    static QCoro::Task<> forward(QCoro::Task<T> task, Completion target)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                target.resolve();
            } else {
                target.resolve(co_await task);
            }
        } catch (...) {
            target.reject(std::current_exception());
        }
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};
