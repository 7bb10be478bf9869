#pragma once

#include "Local/Render/EngineWrites.h"

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

/// Ends the web process of a page that takes more memory than a page may have.
///
/// A page can fill memory far faster than a main thread busy with other pages would look, so a thread of its own
/// reads the resident sizes many times a second while a page draws, and sleeps while none does. A page's process may
/// hold no more than the limit, whatever the pages before it left there; and the application may gain no more while it
/// is shown: the engine keeps a page's blobs and databases there. Of what the application gains, only what the engine
/// wrote counts, not its own pictures and archives. A process is held by a handle, so that its number, once given to
/// another process, is neither read nor signalled. Once a page that grew the application has gone, what
/// the engine gave back is given back to the system too: the allocator would keep it. So is all that the pages left
/// with the allocator once none has been shown for a few seconds: it keeps hundreds of megabytes of the pictures and
/// texts of pages that have gone, which the next page may want again, but not an idle application. Its methods may be
/// called from any thread.
class MemoryGuard {
public:
    /// How long after the last page the allocator gives back what it keeps, unless another page has come.
    static constexpr std::chrono::seconds idleTime{3};

    /// In bytes.
    explicit MemoryGuard(qint64 limit);
    ~MemoryGuard();

    qint64 limit() const { return m_limit; }

    /// Starts to watch the process that shows a page, and returns what names that watch. Throws `RenderError` when
    /// the system gives no way to watch it.
    int watch(qint64 process);
    /// Stops watching, and tells whether the next page had better have a new process: when this one holds half the
    /// limit, or the application much more than when the page came, as what the page made may lie there for as long
    /// as its process runs.
    bool forget(int watch);
    /// Whether it ended the watched process for its memory.
    bool hasEnded(int watch) const;

private:
    struct Watched {
        qint64 process = 0;
        /// -1 when the process is the application itself, which the guard never ends.
        int handle = -1;
        qint64 ownBaseline = 0;
        std::optional<qint64> engineBaseline;
        /// Until the guard's thread has read what the engine wrote so far: that takes a millisecond of reading, which
        /// the thread that shows the page, often the main thread, had better spend on the page.
        bool awaitsEngineBaseline = true;
        bool ended = false;
    };

    void patrol(const std::stop_token& stop);
    void end(Watched& watched);
    void giveBackIfDue(std::unique_lock<std::mutex>& lock);
    bool awaitsEngineBaseline() const;
    /// Gives every new watch what the engine has written so far, read without the lock held.
    void takeEngineBaselines(std::unique_lock<std::mutex>& lock);
    std::optional<qint64> engineWrites();
    /// What the application gained since `ownBaseline`, of which the engine wrote what it wrote since
    /// `engineBaseline`: the lesser of the two, as the one counts what the application gives back and the other
    /// what the engine wrote of its own.
    qint64 gainedForPages(qint64 ownBaseline, std::optional<qint64> engineBaseline);

    const qint64 m_limit;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_watching;
    std::map<int, Watched> m_watched;
    /// Taken alone, or while the other is held, never the other way round.
    std::mutex m_engineWritesLock;
    EngineWrites m_engineWrites;
    int m_lastWatch = 0;
    /// When to give back what the pages that have gone left with the allocator.
    std::optional<std::chrono::steady_clock::time_point> m_giveBackAt;
    /// When to give it back if no page is shown by then.
    std::optional<std::chrono::steady_clock::time_point> m_idleAt;
    /// Declared last, so that it stops before the rest is gone.
    std::jthread m_patrol;
};
