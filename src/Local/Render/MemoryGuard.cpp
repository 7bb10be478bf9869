#include "Local/Render/MemoryGuard.h"

#include <QByteArray>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

/// A look every so often: a page that writes memory as fast as it can takes some 100 MB more in that time.
constexpr auto interval = 10ms;

/// The bytes that the process holds in memory now; nothing when it has ended.
std::optional<qint64> residentSize(qint64 process)
{
    // No Qt here: this runs often, and the file is one short line of page counts, the second of them resident.
    const int file = ::open(QByteArray("/proc/" + QByteArray::number(process) + "/statm").constData(), O_RDONLY);
    if (file < 0)
        return std::nullopt;
    char text[128];
    const ssize_t length = ::read(file, text, sizeof text - 1);
    ::close(file);
    if (length <= 0)
        return std::nullopt;
    const QList<QByteArray> counts = QByteArray(text, length).split(' ');
    bool isNumber = false;
    const qint64 pages = counts.value(1).toLongLong(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return pages * ::sysconf(_SC_PAGESIZE);
}

} // namespace

MemoryGuard::MemoryGuard(qint64 limit)
    : m_limit(limit)
    , m_patrol([this](const std::stop_token& stop) { patrol(stop); })
{
}

void MemoryGuard::watch(qint64 process)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_watched.insert(process);
    }
    m_watching.notify_all();
}

void MemoryGuard::forget(qint64 process)
{
    const std::scoped_lock lock(m_mutex);
    if (const auto watched = m_watched.find(process); watched != m_watched.end())
        m_watched.erase(watched);
    if (!m_watched.contains(process))
        m_ended.erase(process);
}

bool MemoryGuard::hasEnded(qint64 process) const
{
    const std::scoped_lock lock(m_mutex);
    return m_ended.contains(process);
}

void MemoryGuard::patrol(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        if (!m_watching.wait(lock, stop, [this] { return !m_watched.empty(); }))
            return;
        const std::set<qint64> processes(m_watched.begin(), m_watched.end());
        lock.unlock();
        for (const qint64 process : processes) {
            if (residentSize(process).value_or(0) > m_limit)
                end(process);
        }
        lock.lock();
        m_watching.wait_for(lock, stop, interval, [] { return false; });
    }
}

void MemoryGuard::end(qint64 process)
{
    {
        const std::scoped_lock lock(m_mutex);
        // It may have been forgotten, and its number given to another process, since it was read.
        if (!m_watched.contains(process))
            return;
        m_ended.insert(process);
    }
    ::kill(pid_t(process), SIGKILL);
}
