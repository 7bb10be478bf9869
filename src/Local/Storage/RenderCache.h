#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

struct LocalLibrary;
class Settings;

/// The one owner of the folder `output/`: renders, captures and the sRGB copies that pages draw. Each file is named
/// after everything it shows, so a file that exists is current. It is a cache that the user may delete at any moment,
/// also while the program runs: every write makes its folder again, and a reader that finds nothing draws anew. Its
/// size has a bound; a write that passes it removes the files used least recently. A name is one path component, or
/// one inside `srgb/`; any other touches no file. Copies of one cache share their bookkeeping, across threads.
class RenderCache {
public:
    /// In bytes.
    static constexpr qint64 defaultLimit = qint64(2) << 30;

    explicit RenderCache(const LocalLibrary& library, qint64 limit = defaultLimit);

    /// The bound that the user's setting "cache.megabytes" gives, within reason; the default without one.
    static qint64 limitIn(const Settings& settings);

    /// The name of an sRGB copy.
    static QString copyName(const QString& file) { return "srgb/" + file; }

    /// Both count as a use of the file.
    bool contains(const QString& name) const;
    std::optional<QByteArray> read(const QString& name) const;

    /// Throws the 400 reply for a name that `write` would refuse, so that no render is spent on it.
    static void requireValid(const QString& name);
    void write(const QString& name, const QByteArray& content) const;
    void remove(const QString& name) const;

    /// Removes a set's renders and captures for one platform and appearance, and says how many went.
    int clear(const QString& set, const QString& os, const QString& theme) const;
    /// Removes all of a deleted set's renders and captures. Those whose names also fit one of `otherSets`, whose id
    /// begins with the set's, are that set's and stay.
    void removeSet(const QString& set, const QStringList& otherSets) const;

    /// The bytes that the cache holds now. Reads the folder.
    qint64 size() const;

    /// Removes what writes that were cut short, by a crash or a kill, left beside the cache. Only while no write runs.
    void removeLeftovers() const;

private:
    struct Accounts;

    QString path(const QString& name) const { return m_folder + u'/' + name; }
    /// After a write of this many bytes.
    void account(qint64 written) const;
    void markUsed(const QString& name) const;

    /// The library's, on the same file system as the cache, unless the user has moved `output/` to another.
    QString m_root;
    QString m_folder;
    std::shared_ptr<Accounts> m_accounts;
};
