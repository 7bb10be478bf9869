/*
 * Starts the pool and the event loops, picks a loop for each waiting job, and joins all threads at
 * the end.
 */
#include "Local/Workers.h"

#include <algorithm>

Workers::Workers()
{
    m_pool.setObjectName("drovik.pool");
    m_pool.setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
    for (Loop& loop : m_loops) {
        loop.thread.setObjectName("drovik.worker");
        loop.context.moveToThread(&loop.thread);
        loop.thread.start();
    }
}

Workers::~Workers()
{
    stop();
}

void Workers::stop()
{
    // Every loop is told to quit before the first wait, so they wind down side by side.
    for (Loop& loop : m_loops)
        loop.thread.quit();
    for (Loop& loop : m_loops)
        loop.thread.wait();
    m_pool.waitForDone();
}

Workers::Loop& Workers::leastBusyLoop()
{
    return *std::ranges::min_element(m_loops, {}, [](const Loop& loop) { return loop.jobs.use_count(); });
}
