#pragma once

#include <QCache>
#include <QMutex>
#include <QString>

#include <optional>

#include <sys/stat.h>

/// Which file a path names and which version of it: a change time cannot be set back, and every write moves it on.
struct FileVersion {
    QString path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};

    /// Nothing when there is no such file.
    static std::optional<FileVersion> of(const QString& path);

    bool operator==(const FileVersion& other) const;
};

/// What was made last of files, by path, for as long as each file stays the version that it was made of. Safe on any
/// thread.
template <typename Made>
class MadeOfFiles {
public:
    /// In the units of the costs that `obtain` is given.
    explicit MadeOfFiles(qsizetype budget)
        : m_entries(budget)
    {
    }

    /// What `make` makes of the file at `path`, or made of this version of it before. What it makes is kept at the
    /// cost that `cost` gives it, unless that is nothing, or something wrote the file while `make` read it.
    template <typename Make, typename Cost>
    std::optional<Made> obtain(const QString& path, Make make, Cost cost)
    {
        const std::optional<FileVersion> before = FileVersion::of(path);
        if (before) {
            const QMutexLocker lock(&m_mutex);
            if (const Entry* const entry = m_entries.object(path); entry && entry->version == *before)
                return entry->made;
        }
        std::optional<Made> made = make();
        if (!made || !before)
            return made;
        if (const qsizetype costOfIt = cost(*made); costOfIt > 0 && FileVersion::of(path) == before) {
            const QMutexLocker lock(&m_mutex);
            m_entries.insert(path, new Entry{*before, *made}, costOfIt);
        }
        return made;
    }

private:
    struct Entry {
        FileVersion version;
        Made made;
    };

    QMutex m_mutex;
    QCache<QString, Entry> m_entries;
};
