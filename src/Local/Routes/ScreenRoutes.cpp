/*
 * Lists, serves, checks, uploads, deletes and draws the stored screens of pages. All but the
 * listing turn the query into a `ScreenKey`, which names one screen by set, page, system, language
 * and appearance. An uploaded picture and one drawn from HTML both end in `storePageScreen`, so a
 * page that is gone is refused alike for both. Storing and removing are given the library and the
 * cache together, while lookups go to the library alone.
 */
#include "Local/Routes/ScreenRoutes.h"

#include "Local/Compose/RenderSettings.h"
#include "Local/PageReaders.h"
#include "Local/Render/HTMLRenderer.h"
#include "Local/Routes/ImageReplies.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/ScreenFiles.h"
#include "Support/Json.h"

namespace {

// Pixels per unit of the device's size, along each side.
constexpr double drawnScreenScale = 3;

ScreenKey screenKey(const Query& query)
{
    return {.set = query.value("set", "default"),
            .page = query.value("page"),
            .os = query.value("os", "android"),
            .locale = query.value("locale"),
            .appearance = appearance(query)};
}

QString screenExtension(const QString& contentType)
{
    // The type is searched and not compared, so "image/jpeg; q=1" still gives "jpg". A type that
    // names neither format, an empty one included, gives "png".
    if (contentType.contains(u"jpeg"))
        return "jpg";
    return contentType.contains(u"webp") ? "webp" : "png";
}

/// A screen belongs to a page of its set. The page may be removed while its screen is on its way or being written, and
/// then nothing of it stays, and the sender hears why.
void storePageScreen(Context& context, const ScreenKey& key, const QString& extension, const QByteArray& content)
{
    const auto refuse = [] { return Failure::refusal(404, "The page was removed before its screen was stored."); };
    if (!pageOf(context, key.set, key.page))
        throw refuse();
    storeScreen(context.library, context.cache, key, extension, content);
    if (!pageOf(context, key.set, key.page)) {
        removeScreen(context.library, context.cache, key);
        throw refuse();
    }
}

} // namespace

Response screens(Context& context, const Request& request)
{
    const QString set = request.query.value("set", "default");
    QJsonArray list;
    for (const ScreenKey& screen : storedScreens(context.library, set, pageIdsOf(context, set))) {
        // A screen without a language is listed with a null `locale`, not an empty string.
        list.append(QJsonObject{{"page", screen.page},
                                {"os", screen.os},
                                {"locale", screen.locale.isEmpty() ? QJsonValue() : screen.locale},
                                {"appearance", json::orNull(screen.appearance)}});
    }
    return Response::json(QJsonObject{{"screens", list}});
}

Response serveScreen(Context& context, const Request& request)
{
    const std::optional<QString> path = findScreen(context.library, screenKey(request.query));
    const std::optional<QByteArray> content = readPicture(context.cache, path, request.query);
    if (!content)
        return Response::notFound();
    return {
        .mime = images::mimeForExtension(*path), .body = *content, .headers = {{"Cache-Control", caching::noCache}}};
}

Response hasScreen(Context& context, const Request& request)
{
    return Response::json(QJsonObject{{"exists", findScreen(context.library, screenKey(request.query)).has_value()}});
}

Response uploadScreen(Context& context, const Request& request)
{
    const ScreenKey key = screenKey(request.query);
    // Both checks come before the store, so a refused name or body writes nothing.
    requireNameParts(key.nameParts());
    requirePicture(request.body);
    storePageScreen(context, key, screenExtension(request.contentType), request.body);
    return Response::ok();
}

Response deleteScreen(Context& context, const Request& request)
{
    // Unlike an upload, this does not ask whether the page still exists.
    const ScreenKey key = screenKey(request.query);
    requireNameParts(key.nameParts());
    removeScreen(context.library, context.cache, key);
    return Response::ok();
}

// The request is taken by value because the coroutine still needs it after the wait, when a
// caller's reference might be dead. The context is only referred to and must outlive the task.
QCoro::Task<Response> screenHTML(Context& context, Request request)
{
    ScreenKey key = screenKey(request.query);
    // Replaces the plain query value, so that the device size and the stored key go by the same
    // system.
    key.os = os(request.query);
    const QString html = jsonObject(request.body).value("html").toString();
    if (key.page.isEmpty() || html.trimmed().isEmpty())
        throw Failure::refusal(400, "Need page and html");
    requireNameParts(key.nameParts());

    const QSizeF size = RenderSettings::fromCatalog(context.core.catalog(), key.os).deviceSize;
    // Other requests run during this wait and may remove the page. Whether it exists is asked only
    // afterwards, in `storePageScreen`, so HTML for an unknown page is drawn and then refused.
    const QByteArray png = co_await context.renderer.renderHTML(html, size, drawnScreenScale, /*opaque=*/true);
    storePageScreen(context, key, "png", png);

    // A device of 360 by 800 is reported as 1080 by 2400.
    const QSizeF pixels = size * drawnScreenScale;
    co_return Response::ok({{"width", pixels.width()}, {"height", pixels.height()}});
}
