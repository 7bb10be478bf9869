#include "Local/Storage/RenderCache.h"

#include "Local/Response.h"
#include "Local/Storage/LocalLibrary.h"
#include "Support/Error.h"
#include "Support/Files.h"
#include "Support/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr QStringView copies = u"srgb/";
/// Writes that fail because the folder went in the middle of them, before the failure is taken for real.
constexpr int attempts = 8;

bool isValid(const QString& name)
{
    return files::isOneComponent(name)
        || (name.startsWith(copies) && files::isOneComponent(name.sliced(copies.size())));
}

/// Writes the content beside the cache folder, on its file system, and only then moves it into place: a folder that is
/// deleted meanwhile costs another move, not another write. False when that cannot be done, as when the user has put
/// `output/` on another file system.
const QString incomingPrefix = ".output-";

bool moveIntoPlace(const QString& root, const QString& target, const QByteArray& content)
{
    QTemporaryFile incoming(root + u'/' + incomingPrefix + "XXXXXX");
    if (!incoming.open() || incoming.write(content) != content.size() || !incoming.flush())
        return false;
    const QByteArray from = QFile::encodeName(incoming.fileName());
    const QByteArray to = QFile::encodeName(target);
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        QDir().mkpath(QFileInfo(target).path());
        if (::rename(from.constData(), to.constData()) == 0) {
            incoming.setAutoRemove(false);
            return true;
        }
        if (errno != ENOENT)
            return false;
    }
    return false;
}

struct Held {
    QString path;
    qint64 size;
    qint64 usedMs;
};

QList<Held> heldIn(const QString& folder)
{
    QList<Held> held;
    for (const QString& shelf : {folder, folder + u'/' + copies.toString()}) {
        for (const QFileInfo& file : QDir(shelf).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            held.append({file.filePath(), file.size(), file.fileTime(QFileDevice::FileAccessTime).toMSecsSinceEpoch()});
        }
    }
    return held;
}

qint64 totalOf(const QList<Held>& held)
{
    qint64 total = 0;
    for (const Held& file : held)
        total += file.size;
    return total;
}

/// Removes the files used least recently until the rest take at most `target` bytes, and gives what they take.
/// Renders and captures are named after their set first. The core script writes a set's id as it stands, unless it
/// holds control characters, slashes or letters beyond ASCII, which the ids that the library makes never do.
bool isOfSet(const QString& name, const QString& set)
{
    const QString prefix = set + u'-';
    return name.startsWith(prefix)
        || (name.startsWith(u"composite-") && QStringView(name).sliced(10).startsWith(prefix));
}

qint64 sweep(QList<Held> held, qint64 target)
{
    std::ranges::sort(held, {}, &Held::usedMs);
    qint64 total = totalOf(held);
    for (const Held& file : std::as_const(held)) {
        if (total <= target)
            break;
        if (QFile::remove(file.path) || !QFileInfo::exists(file.path))
            total -= file.size;
    }
    return total;
}

} // namespace

struct RenderCache::Accounts {
    std::mutex lock;
    qint64 limit = defaultLimit;
    /// Known once a write has looked at the folder. A guess between two looks: the user may remove files.
    std::optional<qint64> bytes;
};

RenderCache::RenderCache(const LocalLibrary& library, qint64 limit)
    : m_root(library.root)
    , m_folder(library.output())
    , m_accounts(std::make_shared<Accounts>())
{
    m_accounts->limit = limit;
}

qint64 RenderCache::limitIn(const Settings& settings)
{
    constexpr double megabyte = 1 << 20;
    constexpr double least = 100;
    constexpr double most = 1e9;
    const std::optional<double> megabytes = settings.number("cache.megabytes");
    if (!megabytes || !std::isfinite(*megabytes))
        return defaultLimit;
    return qint64(std::clamp(*megabytes, least, most) * megabyte);
}

bool RenderCache::contains(const QString& name) const
{
    if (!isValid(name))
        return false;
    markUsed(name);
    return QFileInfo::exists(path(name));
}

std::optional<QByteArray> RenderCache::read(const QString& name) const
{
    if (!isValid(name))
        return std::nullopt;
    std::optional<QByteArray> content = files::read(path(name));
    if (content)
        markUsed(name);
    return content;
}

void RenderCache::requireValid(const QString& name)
{
    if (!isValid(name))
        throw Failure::refusal(400, "Bad file name");
}

void RenderCache::write(const QString& name, const QByteArray& content) const
{
    requireValid(name);
    const QString target = path(name);
    if (moveIntoPlace(m_root, target, content)) {
        account(content.size());
        return;
    }
    const QString folder = QFileInfo(target).path();
    for (int attempt = 1;; ++attempt) {
        try {
            files::makeFolder(folder);
            files::write(target, content);
            break;
        } catch (const Error&) {
            // Most likely the folder was deleted between the two steps.
            if (attempt == attempts)
                throw;
        }
    }
    account(content.size());
}

void RenderCache::remove(const QString& name) const
{
    if (!isValid(name))
        return;
    const QFileInfo file(path(name));
    const qint64 size = file.size();
    if (!QFile::remove(file.filePath()))
        return;
    const std::scoped_lock lock(m_accounts->lock);
    if (m_accounts->bytes)
        *m_accounts->bytes -= size;
}

int RenderCache::clear(const QString& set, const QString& os, const QString& theme) const
{
    const QString look = QString("-%1-%2-").arg(os, theme);
    int removed = 0;
    for (const QString& name : files::namesIn(m_folder)) {
        if (isOfSet(name, set) && name.contains(look) && QFile::remove(path(name)))
            ++removed;
    }
    const std::scoped_lock lock(m_accounts->lock);
    m_accounts->bytes.reset();
    return removed;
}

void RenderCache::removeSet(const QString& set, const QStringList& otherSets) const
{
    if (set.isEmpty())
        return;
    // The renders of "default-copy-1" begin with "default-" too.
    QStringList closer = otherSets;
    closer.removeIf([&](const QString& other) { return !other.startsWith(set + u'-'); });
    for (const QString& name : files::namesIn(m_folder)) {
        const auto isCloser = [&](const QString& other) { return isOfSet(name, other); };
        if (isOfSet(name, set) && std::ranges::none_of(closer, isCloser))
            QFile::remove(path(name));
    }
    const std::scoped_lock lock(m_accounts->lock);
    m_accounts->bytes.reset();
}

qint64 RenderCache::size() const
{
    return totalOf(heldIn(m_folder));
}

void RenderCache::removeLeftovers() const
{
    for (const QString& name : QDir(m_root).entryList({incomingPrefix + u'*'}, QDir::Files | QDir::Hidden))
        QFile::remove(m_root + u'/' + name);
}

void RenderCache::account(qint64 written) const
{
    Accounts& accounts = *m_accounts;
    const std::scoped_lock lock(accounts.lock);
    if (accounts.bytes)
        *accounts.bytes += written;
    else
        accounts.bytes = size();
    // Down to three quarters, so that the next writes do not each look at the whole folder.
    if (*accounts.bytes > accounts.limit)
        accounts.bytes = sweep(heldIn(m_folder), accounts.limit / 4 * 3);
}

void RenderCache::markUsed(const QString& name) const
{
    // The time of the last read, whatever the file system's own rule for it; the content's time stays.
    const timespec times[2] = {{.tv_sec = 0, .tv_nsec = UTIME_NOW}, {.tv_sec = 0, .tv_nsec = UTIME_OMIT}};
    ::utimensat(AT_FDCWD, QFile::encodeName(path(name)).constData(), times, 0);
}
