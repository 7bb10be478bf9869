#pragma once

#include "Support/Async.h"

#include <QThread>
#include <QThreadPool>

#include <array>

/// The backend's threads: a pool for work that runs straight through, and a few event loops for work that waits.
class Workers {
public:
    Workers();
    ~Workers();

    /// Lets running work reach its end or its next wait, and abandons the rest.
    void stop();

    /// Runs `work` on a pool thread or, if it returns a task, on the event loop with the least to do.
    /// Call it from a thread that has an event loop.
    template <typename Work>
    QCoro::Task<detail::ResultOf<Work>> run(Work work)
    {
        if constexpr (QCoro::detail::isTask_v<std::invoke_result_t<Work&>>) {
            Loop& loop = leastBusyLoop();
            return runOn(&loop.context, [work = std::move(work), job = loop.jobs]() mutable { return work(); });
        } else {
            return inBackground(std::move(work), &m_pool);
        }
    }

private:
    struct Loop {
        QThread thread;
        QObject context;
        /// Each unfinished job holds a copy, so the use count says how busy the loop is.
        std::shared_ptr<const int> jobs = std::make_shared<const int>();
    };

    Loop& leastBusyLoop();

    QThreadPool m_pool;
    std::array<Loop, 4> m_loops;
};
