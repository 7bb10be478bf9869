/*
 * Answers the live preview from what is stored or cached already. `preview` returns a document,
 * made by the page script for a built-in page and by the core, around the address of the stored
 * screen, for others. `decor` returns the decoration and may include an address that leads back to
 * `hero`. Both find the capture through `heroCaptures`, so that address has to carry the whole
 * variant.
 */
#include "Local/Routes/PreviewRoutes.h"

#include "Local/Compose/CapturedHero.h"
#include "Local/Compose/PageScript.h"
#include "Local/PageReaders.h"
#include "Local/Storage/RenderCache.h"

namespace {

// Only the values are escaped, so the names must be plain: a set called "a&b" becomes "set=a%26b".
QString address(const QString& path, const QList<std::pair<QString, QString>>& query)
{
    QStringList items;
    for (const auto& [name, value] : query)
        items.append(name + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    return path + u'?' + items.join(u'&');
}

std::optional<QString> storedScreenHtml(Context& context, const PageVariant& variant, const QString& label,
                                        const QString& version)
{
    const auto& [set, page, os, theme, locale] = variant;
    // Starts as null and stays so when no screen is stored, in which case the core gets no address
    // to show.
    QJsonValue imageUrl;
    if (findScreen(context.library, variant.screenKey())) {
        // The theme travels as `appearance` here, while the address of a hero calls it `theme`.
        QList<std::pair<QString, QString>> query{
            {"set", set}, {"page", page}, {"os", os}, {"locale", locale}, {"appearance", theme}};
        // The web engine keeps a picture by its address, and would go on showing a screen that has been replaced.
        if (!version.isEmpty())
            query.append({"v", version});
        // The preview draws the screen as pages do, which for a wide-gamut one is an sRGB copy that draws faster.
        query.emplaceBack("drawn", "1");
        imageUrl = address("/api/screen", query);
    }
    return context.core.string("uploadPreviewHtml", {{"label", label}, {"theme", theme}, {"imageUrl", imageUrl}});
}

// The names are taken from the page's plan and not put together here, so `decor` and `hero` look
// for the same cache entries when they are given the same variant.
CaptureNames heroCaptures(Context& context, const PageVariant& variant)
{
    return PageScript(context, variant, pageOrBuiltin(context, variant.set, variant.page)).plan().heroCaptures;
}

// Null until there is a capture to read. The picture stays out of the JSON, which gives its place,
// its shape and the address to load it from.
QJsonValue heroDescription(Context& context, const PageVariant& variant)
{
    const auto captured = CapturedHero::read(context.cache, heroCaptures(context, variant));
    if (!captured)
        return QJsonValue::Null;
    const auto& [set, page, os, theme, locale] = variant;
    const QString uri
        = address("/api/hero", {{"set", set}, {"page", page}, {"os", os}, {"theme", theme}, {"locale", locale}});
    return QJsonObject{{"rect", captured->rect}, {"uri", uri}, {"aspect", pngAspect(captured->png)}};
}

} // namespace

Response preview(Context& context, const Request& request)
{
    const PageVariant variant = PageVariant::fromQuery(request.query);
    const std::optional<PageRow> row = pageOf(context, variant.set, variant.page);
    if (!row)
        return Response::notFound();

    // `v` is the caller's own mark for the version of a screen. It matters only to an uploaded
    // page, where it changes the address of the picture.
    const std::optional<QString> html = row->isBuiltin()
        ? PageScript(context, variant, *row).previewHtml()
        : storedScreenHtml(context, variant, row->label, request.query.value("v"));
    // The row exists, but no document could be made for it.
    if (!html)
        return Response::notFound();
    return {.mime = "text/html; charset=utf-8", .body = html->toUtf8()};
}

Response decor(Context& context, const Request& request)
{
    const PageVariant variant = PageVariant::fromQuery(request.query);
    const std::optional<PageRow> row = pageOf(context, variant.set, variant.page);
    if (!row)
        throw Failure::refusal(404, "Unknown page");

    const QJsonObject body = jsonObject(request.body);
    const QJsonObject style = body[u"style"].toObject();
    // A page that used to be built in may have left a hero in the cache, which its export no longer shows.
    const bool liftsHero = row->isBuiltin() && style[u"decor"].toString("playful") == u"playful";
    // A style that names no `decor` counts as playful, so even an empty style gets the hero on a
    // built-in page. With any other value the hero is null, and the cache is not read for it.
    QJsonObject arguments{{"page", variant.page},
                          {"os", variant.os},
                          {"theme", variant.theme},
                          {"style", style},
                          {"hero", liftsHero ? heroDescription(context, variant) : QJsonValue::Null}};
    // What the body lacks is undefined, and so stays out.
    arguments.insert("hasTitle", body[u"hasTitle"]);
    arguments.insert("titleLines", body[u"titleLines"]);

    const QJsonValue decoration = context.core.callJSON("decor", arguments);
    // Without a decoration the reply is an empty object, so the editor still receives JSON.
    return Response::json(decoration.isUndefined() ? QJsonObject() : decoration);
}

Response hero(Context& context, const Request& request)
{
    const CaptureNames names = heroCaptures(context, PageVariant::fromQuery(request.query));
    // A miss ends in a 404 and starts no render.
    const std::optional<QByteArray> png = context.cache.read(names.hero);
    return png ? Response{.mime = "image/png", .body = *png} : Response::notFound();
}
