#include "Local/Routes/PageRoutes.h"

#include "Local/Context.h"
#include "Local/PageReaders.h"
#include "Local/Script/Catalog.h"
#include "Local/Storage/ScreenFiles.h"
#include "Support/JsonDecoding.h"

#include <algorithm>

namespace {

Failure refusal(const QString& message)
{
    return Failure::refusal(400, message);
}

bool hasPage(const QList<PageRow>& pages, const QString& id)
{
    return std::ranges::find(pages, id, &PageRow::id) != pages.end();
}

PageRow pageFrom(const QJsonObject& entry)
{
    const QString id = entry["id"].toString();
    return {.id = id,
            .label = entry["label"].toString(id),
            .source = entry["source"].toString("builtin"),
            .builtinId = json::string(entry["builtinId"])};
}

/// The list to store for `entries`. Throws the refusal of the first one that the set cannot take.
QList<PageRow> newPageList(const QList<QJsonObject>& entries, const SetRow& set, QList<PageRow> storedBuiltins,
                           const Catalog& catalog)
{
    const QStringList builtinIds = catalog.builtinIds();
    const bool isOfPagesApp = set.appId && set.appId == json::string(catalog.pagesAppId());

    QList<PageRow> pages;
    for (const QJsonObject& entry : entries) {
        const PageRow page = pageFrom(entry);
        if (page.id.isEmpty() || hasPage(pages, page.id))
            throw refusal("Duplicate or missing page id: " + page.id);
        if (page.isBuiltin()) {
            if (!builtinIds.contains(page.builtinKey()))
                throw refusal("Unknown built-in page: " + page.builtinKey());
            if (!isOfPagesApp && !hasPage(storedBuiltins, page.id))
                throw refusal("Built-in screens are " + catalog.pagesAppName() + "’s — this set isn’t filed under it");
        } else if (page.source != u"upload" && page.source != u"html") {
            throw refusal("Unknown page source: " + page.source);
        }
        pages.append(page);
    }

    // The caller never saw the pages that the catalog hides, so leaving them out is no wish to delete them.
    storedBuiltins.removeIf(
        [&](const PageRow& page) { return builtinIds.contains(page.builtinKey()) || hasPage(pages, page.id); });
    return pages + storedBuiltins;
}

/// The screens of the pages that the list no longer has go with them, also one whose upload has only just finished.
/// A page whose id begins another's, with a hyphen after it, leaves its files alone: their names cannot tell which of
/// the two they belong to.
void removeScreensOfRemovedPages(Context& context, const QString& set, const QList<PageRow>& before,
                                 const QList<PageRow>& after)
{
    QStringList removed;
    for (const PageRow& page : before) {
        const bool isPrefix
            = std::ranges::any_of(after, [&](const PageRow& kept) { return kept.id.startsWith(page.id + u'-'); });
        if (!page.isBuiltin() && !hasPage(after, page.id) && !isPrefix)
            removed.append(page.id);
    }
    for (const ScreenKey& screen : storedScreens(context.library, set, removed))
        removeScreen(context.library, context.cache, screen);
}

} // namespace

Response listPages(Context& context, const Request& request)
{
    const QString set = request.query.value("set", "default");
    return Response::json(QJsonObject{{"pages", json::encode(pagesOf(context, set))}});
}

Response savePages(Context& context, const Request& request)
{
    const QString set = request.query.value("set", "default");
    const std::optional<QList<QJsonObject>> entries = json::objects(jsonObject(request.body).value("pages"));
    if (!entries || entries->isEmpty())
        throw refusal("A set needs at least one page");

    const QList<PageRow> before = context.database.pages(set);
    QList<PageRow> storedBuiltins = before;
    storedBuiltins.removeIf([](const PageRow& page) { return !page.isBuiltin(); });
    const SetRow row = context.database.set(set).value_or(SetRow());
    const QList<PageRow> after = newPageList(*entries, row, storedBuiltins, Catalog(context.core.catalog()));
    context.database.savePages(set, after);
    removeScreensOfRemovedPages(context, set, before, after);
    return Response::ok({{"pages", json::encode(pagesOf(context, set))}});
}
