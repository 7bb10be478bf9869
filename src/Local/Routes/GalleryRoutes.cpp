#include "Local/Routes/GalleryRoutes.h"

#include "Local/Compose/Composite.h"
#include "Local/Compose/SetDocuments.h"
#include "Local/Compose/Warmups.h"
#include "Local/PageReaders.h"
#include "Local/Render/HTMLRenderer.h"
#include "Support/Async.h"

#include <QJsonArray>

namespace {

/// Renders the next variant that nobody has taken, until none is left.
QCoro::Task<> warmLane(Context& context, QList<PageVariant> variants, std::shared_ptr<qsizetype> next, bool background)
{
    while (*next < variants.size()) {
        const PageVariant variant = variants[(*next)++];
        // A cached page waits for nothing, and would keep the reply and other requests from their turn.
        co_await delay(std::chrono::milliseconds(0));
        // A page that fails stays pending, and reports why when somebody asks for it.
        co_await attempt(composite(context, variant, {.background = background, .thumbOnly = true}));
    }
}

/// As many pages at once as the renderer draws, taken in order, so that the first rows come first. The ticket ends
/// with the last variant.
QCoro::Task<> warmUp(Context& context, [[maybe_unused]] Warmups::Ticket ticket, QList<PageVariant> variants,
                     bool background)
{
    const auto next = std::make_shared<qsizetype>(0);
    std::vector<QCoro::Task<>> lanes;
    for (int lane = 0; lane < HTMLRenderer::pagesAtOnce(); ++lane)
        lanes.push_back(warmLane(context, variants, next, background));
    for (QCoro::Task<>& lane : lanes)
        co_await lane;
}

} // namespace

Response galleryStatus(Context& context, const Request& request)
{
    PageVariant variant = PageVariant::fromQuery(request.query);
    const QStringList locales = localesOf(context, variant.set);
    const QList<PageRow> pages = pagesOf(context, variant.set);
    const SetDocuments documents(context, variant.set);

    // Page by page, because the script remembers the style that it resolved last.
    QMap<QString, QStringList> readyByLocale;
    for (const PageRow& page : pages) {
        variant.page = page.id;
        for (const QString& locale : locales) {
            variant.locale = locale;
            if (isCompositeReady(context, variant, page, documents))
                readyByLocale[locale].append(locale + u':' + page.id);
        }
    }

    QStringList ready;
    for (const QString& locale : locales)
        ready += readyByLocale.value(locale);
    const qint64 total = locales.size() * pages.size();
    const bool isRendering = context.warmups.isRunning(variant.set, variant.os, variant.theme);
    return Response::json(
        QJsonObject{{"ready", QJsonArray::fromStringList(ready)}, {"total", total}, {"rendering", isRendering}});
}

QCoro::Task<Response> warm(Context& context, Request request)
{
    const PageVariant asked = PageVariant::fromQuery(request.query);
    Warmups::Ticket ticket = context.warmups.begin(asked.set, asked.os, asked.theme);
    if (!ticket)
        co_return Response::json(QJsonObject{{"started", false}, {"reason", "already warming"}});

    const QStringList pages = pageIdsOf(context, asked.set);
    QList<PageVariant> variants;
    for (const QString& locale : localesOf(context, asked.set)) {
        for (const QString& page : pages)
            variants.append({asked.set, page, asked.os, asked.theme, locale});
    }

    warmUp(context, std::move(ticket), variants, request.query.value("priority") != u"interactive");
    co_return Response::json(QJsonObject{{"started", true}, {"combinations", qint64(variants.size())}});
}

Response regenerate(Context& context, const Request& request)
{
    const Query& query = request.query;
    const int removed = context.cache.clear(query.value("set", "default"), query.value("os", "android"),
                                            query.value("theme", "dark"));
    return Response::json(QJsonObject{{"removed", removed}});
}
