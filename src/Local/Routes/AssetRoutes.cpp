/*
 * Serves fonts and pattern tiles from the assets folder of the core script. Both handlers share
 * one function, which looks the name up in their list of the catalog before it reads a file; a
 * name not listed and a file that can't be read both give 404.
 */
#include "Local/Routes/AssetRoutes.h"

#include "Local/Context.h"
#include "Local/Routes/ImageReplies.h"
#include "Local/Script/Catalog.h"
#include "Support/Files.h"

#include <QFileInfo>

namespace {

QString mimeOf(const QString& name)
{
    static const QMap<QString, QString> types{{"woff2", "font/woff2"},
                                              {"ttf", "font/ttf"},
                                              {"png", "image/png"},
                                              {"svg", "image/svg+xml"},
                                              {"webp", "image/webp"}};
    // The suffix is compared in lower case, so "A.TTF" is a font too.
    return types.value(QFileInfo(name).suffix().toLower(), "application/octet-stream");
}

/// `path` is "/<folder>/<name>", which is also where the file lies among the assets.
Response asset(CoreJS& core, const QString& path, QStringView catalogKey)
{
    // Takes all that follows the second slash: "/x/a/b.png" gives "a/b.png", which the catalog
    // must list in just that form.
    const QString name = path.section(u'/', 2);
    if (!Catalog(core.catalog()).catalogFiles(catalogKey).contains(name))
        return Response::notFound();
    const std::optional<QByteArray> content = files::read(core.assetsRoot() + path);
    if (!content)
        return Response::notFound();
    return {.mime = mimeOf(name), .body = *content, .headers = {{"Cache-Control", caching::immutable}}};
}

} // namespace

Response getFont(Context& context, const Request& request)
{
    return asset(context.core, request.path, u"fontFiles");
}

Response getPattern(Context& context, const Request& request)
{
    return asset(context.core, request.path, u"patterns");
}
