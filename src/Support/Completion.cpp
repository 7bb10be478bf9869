/*
 * Hands the coroutine to a self-deleting watcher, connected before it gets the future so that no
 * finish is missed.
 */
#include "Support/Completion.h"

void detail::FinishedAwaiter::await_suspend(std::coroutine_handle<> coroutine) const
{
    auto* watcher = new QFutureWatcher<void>;
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, coroutine] {
        watcher->deleteLater();
        coroutine.resume();
    });
    watcher->setFuture(future);
}
