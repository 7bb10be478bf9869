#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

/// Ends the web processes that hold more memory than a page may have.
///
/// A page can fill memory far faster than a main thread busy with other pages would look, so a thread of its own
/// reads the processes' resident size many times a second. Its methods may be called from any thread.
class MemoryGuard {
public:
    /// In bytes.
    explicit MemoryGuard(qint64 limit);

    qint64 limit() const { return m_limit; }

    /// Watches the process once more for every time that it is named.
    void watch(qint64 process);
    /// Watches it once less, and forgets whether it ended it.
    void forget(qint64 process);
    /// Whether it ended the process for its memory.
    bool hasEnded(qint64 process) const;

private:
    void patrol(const std::stop_token& stop);
    void end(qint64 process);

    const qint64 m_limit;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_watching;
    std::multiset<qint64> m_watched;
    std::set<qint64> m_ended;
    /// Declared last, so that it stops before the rest is gone.
    std::jthread m_patrol;
};
