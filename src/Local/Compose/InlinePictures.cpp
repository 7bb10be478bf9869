#include "Local/Compose/InlinePictures.h"

#include "Local/Storage/DrawnPictures.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/LayerAssets.h"

#include <QJsonArray>
#include <QMutex>

#include <sys/stat.h>

namespace {

/// Which file a path names and which version of it: a change time cannot be set back, and every write moves it on.
struct Version {
    QString path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};

    static std::optional<Version> of(const QString& path)
    {
        struct stat status{};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return std::nullopt;
        return Version{path, status.st_dev, status.st_ino, status.st_size, status.st_ctim};
    }

    bool operator==(const Version& other) const
    {
        return path == other.path && device == other.device && inode == other.inode && size == other.size
            && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

/// The pictures that pages drew last, as the core script takes them. A page is drawn again after every edit of its
/// text, and a photograph's Base64 took longer to make than the script took to write the page.
class RecentPictures {
public:
    std::optional<QJsonValue> find(const Version& version)
    {
        const QMutexLocker lock(&m_mutex);
        const auto found = std::ranges::find(m_entries, version, &Entry::version);
        if (found == m_entries.end())
            return std::nullopt;
        // The most recent first, so that the oldest goes when there is no room.
        m_entries.move(found - m_entries.begin(), 0);
        return m_entries.first().picture;
    }

    void keep(const Version& version, const QJsonValue& picture)
    {
        const QMutexLocker lock(&m_mutex);
        m_entries.removeIf([&](const Entry& entry) { return entry.version.path == version.path; });
        m_entries.prepend({version, picture, picture[u"base64"].toString().size()});
        qsizetype length = 0;
        for (qsizetype index = 0; index < m_entries.size(); ++index) {
            length += m_entries[index].length;
            if (index > 0 && (index >= mostPictures || length > mostCharacters)) {
                m_entries.resize(index);
                break;
            }
        }
    }

private:
    static constexpr qsizetype mostPictures = 8;
    static constexpr qsizetype mostCharacters = 24 << 20;

    struct Entry {
        Version version;
        QJsonValue picture;
        qsizetype length = 0;
    };

    QMutex m_mutex;
    QList<Entry> m_entries;
};

RecentPictures& recentPictures()
{
    static RecentPictures pictures;
    return pictures;
}

} // namespace

QJsonValue inlinePicture(const QByteArray& content, const QString& mime)
{
    return QJsonObject{{"mime", mime}, {"base64", QLatin1String(content.toBase64())}};
}

QJsonValue inlinePictureFile(const RenderCache& cache, const std::optional<QString>& path)
{
    if (!path)
        return QJsonValue::Null;
    const std::optional<Version> before = Version::of(*path);
    if (before) {
        if (std::optional<QJsonValue> picture = recentPictures().find(*before))
            return *picture;
    }
    const std::optional<QByteArray> content = drawnPictures::read(cache, *path);
    if (!content)
        return QJsonValue::Null;
    const QJsonValue picture = inlinePicture(*content, images::sniffMime(*content, *path));
    // Kept only when nothing wrote the file while it was read.
    if (before && Version::of(*path) == before)
        recentPictures().keep(*before, picture);
    return picture;
}

QJsonObject layerUris(const LocalLibrary& library, const RenderCache& cache, const QString& set,
                      const QJsonObject& style)
{
    QJsonObject uris;
    // The script draws the sound layers of a list that also holds damaged ones, and so needs their pictures.
    for (const QJsonValue layer : style[u"layers"].toArray()) {
        const QString asset = layer[u"asset"].toString();
        if (uris.contains(asset))
            continue;
        if (const QJsonValue picture = inlinePictureFile(cache, layerAsset(library, set, asset)); picture.isObject())
            uris.insert(asset, "data:" + picture[u"mime"].toString() + ";base64," + picture[u"base64"].toString());
    }
    return uris;
}
