/*
 * Lists sticker packs and their pictures, serves one, adds one and copies one into a set. Packs
 * are plain folders under the library's sticker folder, read anew for each request, with no index
 * to keep in step. Names from a query pass through `safeName` and then a second check before they
 * become part of a path. Serving and placing share `stickerFile` for finding the picture.
 */
#include "Local/Routes/StickerRoutes.h"

#include "Local/Context.h"
#include "Local/Routes/ImageReplies.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/LayerAssets.h"
#include "Support/Files.h"

#include <QCollator>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

namespace {

/// The name with only the characters that are safe in a path. It may still be empty, "." or "..".
QString safeName(QString name)
{
    static const QRegularExpression unsafe("[^a-zA-Z0-9 _.-]");
    // Slashes go, so "../cats" becomes "..cats". Trimming comes last, because a removed character
    // can leave a space at either end.
    return name.remove(unsafe).trimmed();
}

bool isSticker(const QFileInfo& file)
{
    // The suffix is compared in small letters, so "CAT.PNG" is treated like "cat.png". A folder
    // with such a name is no sticker.
    return images::extensions.contains(file.suffix().toLower()) && file.isFile();
}

/// The folder's entries that pass `isWanted`, in the order in which people expect their names.
template <typename Predicate>
QFileInfoList entriesOf(const QString& folder, Predicate isWanted)
{
    // The "C" locale would put every capital before every small letter.
    const QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    QStringList names = files::namesIn(folder);
    std::sort(names.begin(), names.end(), collator);

    QFileInfoList entries;
    for (const QString& name : names) {
        // `std::invoke` lets the predicate be a member function such as `&QFileInfo::isDir` as
        // well as a free one such as `isSticker`.
        if (const QFileInfo entry(folder + u'/' + name); std::invoke(isWanted, entry))
            entries.append(entry);
    }
    return entries;
}

std::optional<QString> stickerFile(const LocalLibrary& library, const Query& query)
{
    const QString pack = safeName(query.value("pack"));
    const QString file = safeName(query.value("file"));
    if (!query.contains("pack") || !images::areNameParts({pack, file}))
        return std::nullopt;
    const QString path = library.stickerPacks() + u'/' + pack + u'/' + file;
    // Nothing is given for a file that does not exist or is no picture by its suffix.
    return isSticker(QFileInfo(path)) ? std::optional(path) : std::nullopt;
}

} // namespace

Response stickerPacks(Context& context, const Request&)
{
    QJsonArray packs;
    for (const QFileInfo& pack : entriesOf(context.library.stickerPacks(), &QFileInfo::isDir)) {
        // Counts what `stickerItems` would list, so other files in the folder do not add to it.
        const qint64 count = entriesOf(pack.filePath(), isSticker).size();
        packs.append(QJsonObject{{"id", pack.fileName()}, {"name", pack.fileName()}, {"count", count}});
    }
    return Response::json(QJsonObject{{"packs", packs}});
}

Response stickerItems(Context& context, const Request& request)
{
    const QString pack = safeName(request.query.value("pack"));
    const QString folder = context.library.stickerPacks() + u'/' + pack;
    // `safeName` lets ".." through, and that folder exists. Without the first check, the folder
    // above the packs would be listed.
    if (!files::isOneComponent(pack) || !QFileInfo::exists(folder))
        throw Failure::refusal(404, "Unknown pack");

    QJsonArray items;
    // For "red.cat.png" the name is "red.cat"; `file` keeps the suffix, which `stickerFile` needs
    // to find it again.
    for (const QFileInfo& sticker : entriesOf(folder, isSticker))
        items.append(QJsonObject{{"name", sticker.completeBaseName()}, {"file", sticker.fileName()}});
    return Response::json(QJsonObject{{"items", items}});
}

Response serveSticker(Context& context, const Request& request)
{
    return serveImage(stickerFile(context.library, request.query), caching::noStore);
}

Response addSticker(Context& context, const Request& request)
{
    const QString pack = safeName(request.query.value("pack"));
    const QString name = safeName(request.query.value("name"));
    // Checked before the folder is made, so a refused request leaves no empty pack behind.
    if (!files::isOneComponent(pack) || !files::isOneComponent(name) || request.body.isEmpty())
        throw Failure::refusal(400, "Need pack, name and an image");

    const QString folder = context.library.stickerPacks() + u'/' + pack;
    // The extension follows the content type, so the caller learns the final file name only from
    // the answer. The same name sent as another type can become a second file.
    const QString file = name + u'.' + images::mimeToExt(request.contentType);
    files::makeFolder(folder);
    files::write(folder + u'/' + file, request.body);
    return Response::ok({{"file", file}});
}

Response placeSticker(Context& context, const Request& request)
{
    const std::optional<QString> path = stickerFile(context.library, request.query);
    // A file that vanishes between the lookup and the reading is answered like an unknown one.
    const std::optional<QByteArray> content = path ? files::read(*path) : std::nullopt;
    if (!content)
        throw Failure::refusal(404, "Unknown sticker");

    // Going through the content type gives extensions of the same type one spelling.
    const QString extension = images::mimeToExt(images::mimeForExtension(*path));
    const QString set = request.query.value("set", "default");
    return Response::ok({{"asset", storeLayer(context.library, context.cache, set, *content, extension)}});
}
