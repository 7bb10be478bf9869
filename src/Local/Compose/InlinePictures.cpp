#include "Local/Compose/InlinePictures.h"

#include "Local/Storage/DrawnPictures.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/LayerAssets.h"

#include <QJsonArray>

QJsonValue inlinePicture(const QByteArray& content, const QString& mime)
{
    return QJsonObject{{"mime", mime}, {"base64", QLatin1String(content.toBase64())}};
}

QJsonValue inlinePictureFile(const RenderCache& cache, const std::optional<QString>& path)
{
    const std::optional<QByteArray> content = path ? drawnPictures::read(cache, *path) : std::nullopt;
    return content ? inlinePicture(*content, images::sniffMime(*content, *path)) : QJsonValue::Null;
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
