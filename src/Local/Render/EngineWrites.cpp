#include "Local/Render/EngineWrites.h"

#include <QByteArray>
#include <QByteArrayView>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// The engine's threads that take in what pages send, and those that store it.
bool isEngines(QByteArrayView thread)
{
    return thread == "Chrome_IOThread" || thread.startsWith("ThreadPool");
}

/// The thread's name and its count of faults that gave it fresh pages, from its `stat` file.
std::optional<std::pair<QByteArray, qint64>> readStat(int threads, const char* thread)
{
    const std::optional<QByteArray> read = proc::read(threads, (QByteArray(thread) + "/stat").constData());
    if (!read)
        return std::nullopt;
    // "tid (name) state ppid pgrp session tty tpgid flags minflt …"; the name may hold blanks and brackets.
    const QByteArray& stat = *read;
    const qsizetype open = stat.indexOf('(');
    const qsizetype close = stat.lastIndexOf(')');
    if (open < 0 || close < open)
        return std::nullopt;
    bool isNumber = false;
    const qint64 faults = stat.mid(close + 2).split(' ').value(7).toLongLong(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return std::pair(stat.mid(open + 1, close - open - 1), faults);
}

} // namespace

std::optional<QByteArray> proc::read(int folder, const char* path)
{
    const int file = ::openat(folder, path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    char text[512];
    const ssize_t length = ::read(file, text, sizeof text);
    ::close(file);
    if (length <= 0)
        return std::nullopt;
    return QByteArray(text, length);
}

std::optional<qint64> EngineWrites::total()
{
    DIR* const threads = ::opendir("/proc/self/task");
    if (!threads)
        return std::nullopt;
    std::unordered_map<pid_t, qint64> counts;
    while (const dirent* entry = ::readdir(threads)) {
        if (entry->d_name[0] == '.')
            continue;
        const auto stat = readStat(::dirfd(threads), entry->d_name);
        if (!stat || !isEngines(stat->first))
            continue;
        const pid_t thread = pid_t(std::atoll(entry->d_name));
        const auto known = m_counts.find(thread);
        m_total += (stat->second - (known == m_counts.end() ? 0 : known->second)) * ::sysconf(_SC_PAGESIZE);
        counts.emplace(thread, stat->second);
    }
    ::closedir(threads);
    m_counts = std::move(counts);
    if (m_counts.empty())
        return std::nullopt;
    return m_total;
}
