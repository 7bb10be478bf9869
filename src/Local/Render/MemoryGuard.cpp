#include "Local/Render/MemoryGuard.h"

#include "Local/Render/RenderError.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <optional>

using namespace std::chrono_literals;

namespace {

/// A look every so often: a page that writes memory as fast as it can takes some 100 MB more in that time.
constexpr auto interval = 10ms;
/// The engine lets go of what a page kept in the application a little after the page has gone.
constexpr auto giveBackDelay = 500ms;

/// The bytes that the process holds in memory now, from the `statm` file in its folder; nothing when it has ended.
std::optional<qint64> residentSize(int folder, const char* statm)
{
    // The file is one short line of page counts, the second of them resident.
    const std::optional<QByteArray> text = proc::read(folder, statm);
    if (!text)
        return std::nullopt;
    const QList<QByteArray> counts = text->split(' ');
    bool isNumber = false;
    const qint64 pages = counts.value(1).toLongLong(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return pages * ::sysconf(_SC_PAGESIZE);
}

/// A handle on the process: its folder in /proc, opened while it runs. Once the process has gone, nothing is read
/// through it, even when its number has been given to another; the kernel also signals through it.
int handleOn(qint64 process)
{
    return ::open(("/proc/" + QByteArray::number(process)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

std::optional<qint64> residentSize(int handle)
{
    return residentSize(handle, "statm");
}

qint64 ownSize()
{
    return residentSize(AT_FDCWD, "/proc/self/statm").value_or(0);
}

void kill(int handle, qint64 process)
{
    if (::syscall(SYS_pidfd_send_signal, handle, SIGKILL, nullptr, 0) == 0 || errno == ESRCH)
        return;
    // Where the kernel signals through no handle (before 5.1, or a container's filter refuses it), by number, once the
    // handle shows that the number is still the process's own: it is given again only once the process has gone.
    if (residentSize(handle))
        ::kill(pid_t(process), SIGKILL);
}

} // namespace

MemoryGuard::MemoryGuard(qint64 limit)
    : m_limit(limit)
    , m_patrol([this](const std::stop_token& stop) { patrol(stop); })
{
}

MemoryGuard::~MemoryGuard()
{
    m_patrol.request_stop();
    m_patrol.join();
    for (const auto& [id, watched] : m_watched) {
        if (watched.handle >= 0)
            ::close(watched.handle);
    }
}

int MemoryGuard::watch(qint64 process)
{
    Watched watched{.process = process, .ownBaseline = ownSize()};
    if (process != ::getpid()) {
        watched.handle = handleOn(process);
        if (watched.handle < 0 || !residentSize(watched.handle)) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            if (watched.handle >= 0)
                ::close(watched.handle);
            throw RenderError::load("its memory cannot be watched (" + reason + ")");
        }
    }
    int id = 0;
    {
        const std::scoped_lock lock(m_mutex);
        id = ++m_lastWatch;
        m_watched.emplace(id, watched);
    }
    m_watching.notify_all();
    return id;
}

bool MemoryGuard::forget(int watch)
{
    bool hasGrown = false;
    {
        const std::scoped_lock lock(m_mutex);
        const auto watched = m_watched.find(watch);
        if (watched == m_watched.end())
            return false;
        // Another page may have what this one leaves of the limit only in a new process.
        const bool isFull
            = watched->second.handle >= 0 && residentSize(watched->second.handle).value_or(0) > m_limit / 2;
        if (watched->second.handle >= 0)
            ::close(watched->second.handle);
        // Blobs and databases of a page lie in the application; the allocator keeps them once they are freed.
        const qint64 grown = watched->second.handle >= 0
            ? gainedForPages(watched->second.ownBaseline, watched->second.engineBaseline)
            : 0;
        if (grown > m_limit / 4)
            m_giveBackAt = std::chrono::steady_clock::now() + giveBackDelay;
        hasGrown = grown > m_limit / 8 || isFull;
        m_idleAt = std::chrono::steady_clock::now() + idleTime;
        m_watched.erase(watched);
    }
    m_watching.notify_all();
    return hasGrown;
}

bool MemoryGuard::hasEnded(int watch) const
{
    const std::scoped_lock lock(m_mutex);
    const auto watched = m_watched.find(watch);
    return watched != m_watched.end() && watched->second.ended;
}

void MemoryGuard::patrol(const std::stop_token& stop)
{
    ::pthread_setname_np(::pthread_self(), "memory guard");
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        if (m_watched.empty() && (m_giveBackAt || m_idleAt)) {
            const auto due = std::min(m_giveBackAt.value_or(std::chrono::steady_clock::time_point::max()),
                                      m_idleAt.value_or(std::chrono::steady_clock::time_point::max()));
            m_watching.wait_until(lock, stop, due, [this] { return !m_watched.empty(); });
            giveBackIfDue(lock);
            continue;
        }
        if (!m_watching.wait(lock, stop, [this] { return !m_watched.empty() || m_giveBackAt || m_idleAt; }))
            return;
        if (m_watched.empty())
            continue;
        takeEngineBaselines(lock);
        // The handles stay open while the lock is held, and the lock is held while they are read.
        const qint64 own = ownSize();
        std::optional<qint64> ownBaseline;
        std::optional<qint64> engineBaseline;
        for (auto& [id, watched] : m_watched) {
            if (watched.ended || watched.handle < 0)
                continue;
            // What the application held when the page came may have been given back since.
            watched.ownBaseline = std::min(watched.ownBaseline, own);
            ownBaseline = std::min(ownBaseline.value_or(watched.ownBaseline), watched.ownBaseline);
            if (watched.engineBaseline)
                engineBaseline = std::min(engineBaseline.value_or(*watched.engineBaseline), *watched.engineBaseline);
            if (residentSize(watched.handle).value_or(0) > m_limit)
                end(watched);
        }
        // What the engine keeps for the pages in the application belongs to them all: the oldest has been shown
        // the longest, and what the application gained since then is theirs.
        if (ownBaseline && own - *ownBaseline > m_limit && gainedForPages(*ownBaseline, engineBaseline) > m_limit) {
            for (auto& [id, watched] : m_watched) {
                if (!watched.ended && watched.handle >= 0)
                    end(watched);
            }
        }
        giveBackIfDue(lock);
        m_watching.wait_for(lock, stop, interval, [this] { return awaitsEngineBaseline(); });
    }
}

bool MemoryGuard::awaitsEngineBaseline() const
{
    return std::ranges::any_of(m_watched, [](const auto& watched) { return watched.second.awaitsEngineBaseline; });
}

void MemoryGuard::takeEngineBaselines(std::unique_lock<std::mutex>& lock)
{
    if (!awaitsEngineBaseline())
        return;
    lock.unlock();
    const std::optional<qint64> written = engineWrites();
    lock.lock();
    // A watch that came while the engine was read takes that reading too, a little before or after it came.
    for (auto& [id, watched] : m_watched) {
        if (std::exchange(watched.awaitsEngineBaseline, false))
            watched.engineBaseline = written;
    }
}

std::optional<qint64> MemoryGuard::engineWrites()
{
    const std::scoped_lock lock(m_engineWritesLock);
    return m_engineWrites.total();
}

void MemoryGuard::giveBackIfDue(std::unique_lock<std::mutex>& lock)
{
    const auto now = std::chrono::steady_clock::now();
    const bool isDue = m_giveBackAt && now >= *m_giveBackAt;
    const bool isIdle = m_idleAt && now >= *m_idleAt && m_watched.empty();
    if (!isDue && !isIdle)
        return;
    m_giveBackAt.reset();
    m_idleAt.reset();
    lock.unlock();
    ::malloc_trim(0);
    lock.lock();
}

qint64 MemoryGuard::gainedForPages(qint64 ownBaseline, std::optional<qint64> engineBaseline)
{
    const qint64 gained = ownSize() - ownBaseline;
    // The engine's threads are read only when the answer may matter: no less than an eighth of the limit ever does.
    if (gained <= m_limit / 8 || !engineBaseline)
        return gained;
    const std::optional<qint64> written = engineWrites();
    if (!written)
        return gained;
    return std::min(gained, *written - *engineBaseline);
}

void MemoryGuard::end(Watched& watched)
{
    watched.ended = true;
    kill(watched.handle, watched.process);
}
