/*
 * Serves a page's own picture and its finished composite. Both routes look the page up first, so
 * an unknown one is answered before anything renders. `kesmo` reads and fills the render cache
 * itself, and sends an uploaded screen as it was stored, while `compositeRoute` leaves that work
 * to `compositeFile` and only shapes the reply.
 */
#include "Local/Routes/RenderRoutes.h"

#include "Local/Compose/Composite.h"
#include "Local/Compose/PageScript.h"
#include "Local/Compose/RenderSettings.h"
#include "Local/PageReaders.h"
#include "Local/Render/HTMLRenderer.h"
#include "Local/Routes/ImageReplies.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/RenderCache.h"
#include "Support/Files.h"

namespace {

constexpr double deviceScreenScale = 3;

bool isOn(const Query& query, const QString& flag)
{
    return query.value(flag) == u"1";
}

Response storedScreen(const LocalLibrary& library, const PageVariant& variant)
{
    const std::optional<QString> path = findScreen(library, variant.screenKey());
    // A screen that is not stored and one that cannot be read get the same 404.
    const std::optional<QByteArray> content = path ? files::read(*path) : std::nullopt;
    if (!content)
        return Response::text("No screen uploaded for this page", 404);
    // The type comes from the file's extension; the content is not examined.
    return {.mime = images::mimeForExtension(*path), .body = *content};
}

} // namespace

QCoro::Task<Response> kesmo(Context& context, Request request)
{
    const PageVariant variant = PageVariant::fromQuery(request.query);
    const std::optional<PageRow> row = pageOf(context, variant.set, variant.page);
    if (!row)
        co_return Response::notFound();
    if (!row->isBuiltin())
        co_return storedScreen(context.library, variant);

    const RenderCache& cache = context.cache;
    const PageScript script(context, variant, *row);
    const QString name = script.plan().kesmo;
    // `fresh=1` skips only the read. The new render is still written under the same name, so later
    // requests get it.
    std::optional<QByteArray> png = isOn(request.query, "fresh") ? std::nullopt : cache.read(name);
    if (!png) {
        // Checked ahead of the slow render, not after it when the result is to be written.
        RenderCache::requireValid(name);
        const std::optional<QString> html = script.pageHtml();
        if (!html)
            co_return Response::notFound();
        const QSizeF size = RenderSettings::fromCatalog(context.core.catalog(), variant.os).deviceSize;
        png = co_await context.renderer.renderDevice(*html, size, deviceScreenScale);
        cache.write(name, *png);
    }
    co_return Response{.mime = "image/png", .body = *png};
}

QCoro::Task<Response> compositeRoute(Context& context, Request request)
{
    const PageVariant variant = PageVariant::fromQuery(request.query);
    if (!pageOf(context, variant.set, variant.page))
        co_return Response::notFound();

    const bool isDownload = isOn(request.query, "dl");
    // With `dl=1&thumb=1` the download wins, and the full PNG is asked for.
    const CompositeFlags flags{.fresh = isOn(request.query, "fresh"),
                               .thumbOnly = isOn(request.query, "thumb") && !isDownload};
    const auto [result, isThumbnail, content] = co_await compositeFile(context, variant, flags);
    // The type follows what came back, not what the query asked for.
    Response reply{.mime = isThumbnail ? "image/jpeg" : "image/png", .body = content};
    // The thumbnail and the PNG share one filename, so the prefix is what keeps their tags apart:
    // "x.png" and "thumb-x.png".
    reply.headers.insert("ETag", QString("\"%1%2\"").arg(isThumbnail ? "thumb-" : "", result.filename));
    if (result.stages)
        reply.headers.insert("Server-Timing", result.stages->serverTiming());
    if (isDownload)
        offerAsFile(reply, result.filename);
    co_return reply;
}
