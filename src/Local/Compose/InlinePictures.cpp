#include "Local/Compose/InlinePictures.h"

#include "Local/Storage/DrawnPictures.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/LayerAssets.h"
#include "Support/FileVersions.h"

#include <QJsonArray>

namespace {

/// The pictures that pages drew last, as the core script takes them, counted in characters of Base64: a few
/// photographs. A page is drawn again after every edit of its text, and a photograph's Base64 took longer to make than
/// the script took to write the page.
MadeOfFiles<QJsonValue>& recentPictures()
{
    static MadeOfFiles<QJsonValue> pictures(24 << 20);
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
    const auto inlined = [&]() -> std::optional<QJsonValue> {
        const std::optional<QByteArray> content = drawnPictures::read(cache, *path);
        return content ? std::optional(inlinePicture(*content, images::sniffMime(*content, *path))) : std::nullopt;
    };
    const auto base64Length = [](const QJsonValue& picture) { return picture[u"base64"].toString().size(); };
    return recentPictures().obtain(*path, inlined, base64Length).value_or(QJsonValue::Null);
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
