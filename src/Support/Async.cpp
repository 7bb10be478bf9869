/*
 * Turns a failed task into false, and a timer into a task. OwnerGone still passes through
 * attempt().
 */
#include "Support/Async.h"

QCoro::Task<bool> attempt(QCoro::Task<> task)
{
    try {
        co_await task;
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

QCoro::Task<> delay(std::chrono::milliseconds duration)
{
    const Completion<> elapsed;
    QTimer::singleShot(duration, Qt::PreciseTimer, [elapsed] { elapsed.resolve(); });
    return elapsed.wait();
}
