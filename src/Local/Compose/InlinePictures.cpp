#include "Local/Compose/InlinePictures.h"

#include "Local/Storage/DrawnPictures.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/LayerAssets.h"

#include <QCache>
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

/// The pictures that pages drew last, as the core script takes them, by path. A page is drawn again after every edit
/// of its text, and a photograph's Base64 took longer to make than the script took to write the page.
class RecentPictures {
public:
    std::optional<QJsonValue> find(const Version& version)
    {
        const QMutexLocker lock(&m_mutex);
        const Entry* const entry = m_entries.object(version.path);
        return entry && entry->version == version ? std::optional(entry->picture) : std::nullopt;
    }

    void keep(const Version& version, const QJsonValue& picture)
    {
        const QMutexLocker lock(&m_mutex);
        m_entries.insert(version.path, new Entry{version, picture}, picture[u"base64"].toString().size());
    }

private:
    struct Entry {
        Version version;
        QJsonValue picture;
    };

    QMutex m_mutex;
    /// Counted in characters of Base64: a few photographs.
    QCache<QString, Entry> m_entries{24 << 20};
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
