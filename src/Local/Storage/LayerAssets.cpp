/*
 * Names each layer picture by a hash of its content, so storing the same bytes with the same
 * extension again finds the file in place and leaves it alone.
 */
#include "Local/Storage/LayerAssets.h"

#include "Local/Storage/DrawnPictures.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/LocalLibrary.h"
#include "Support/Files.h"

#include <QFileInfo>
#include <QRegularExpression>

std::optional<QString> layerAsset(const LocalLibrary& library, const QString& set, const QString& asset)
{
    // The pattern covers the whole name and leaves no room for a slash, so a match stays inside
    // the layer folder.
    static const QRegularExpression assetName(R"(\A[a-f0-9]{16,64}\.(png|jpg|jpeg|webp)\z)");
    const QString path = library.layerDir(set) + u'/' + asset;
    if (!assetName.match(asset).hasMatch() || !QFileInfo::exists(path))
        return std::nullopt;
    return path;
}

QString storeLayer(const LocalLibrary& library, const RenderCache& cache, const QString& set, const QByteArray& content,
                   const QString& extension)
{
    const QString asset = images::sha(content) + u'.' + extension;
    const QString folder = library.layerDir(set);
    files::makeFolder(folder);
    const QString path = folder + u'/' + asset;
    if (!QFileInfo::exists(path))
        files::write(path, content);
    // Also done for a picture stored earlier, whose copy may have gone from the cache.
    drawnPictures::prepare(cache, path);
    return asset;
}
