/*
 * Combines a set's database rows with the script's catalogue to answer which pages, languages and
 * documents it has. The page lookups all go through `pagesOf`, so they agree on which pages exist.
 */
#include "Local/PageReaders.h"

#include "Local/Script/Catalog.h"

QList<PageRow> pagesOf(Context& context, const QString& set)
{
    const QStringList builtinIds = Catalog(context.core.catalog()).builtinIds();
    QList<PageRow> pages = context.database.pages(set);
    // A built-in page whose screen is not in the catalogue is hidden from the result; its row
    // stays in the database.
    pages.removeIf([&](const PageRow& page) { return page.isBuiltin() && !builtinIds.contains(page.builtinKey()); });
    return pages;
}

QStringList pageIdsOf(Context& context, const QString& set)
{
    QStringList ids;
    for (const PageRow& row : pagesOf(context, set))
        ids.append(row.id);
    return ids;
}

std::optional<PageRow> pageOf(Context& context, const QString& set, const QString& page)
{
    for (const PageRow& row : pagesOf(context, set)) {
        if (row.id == page)
            return row;
    }
    return std::nullopt;
}

PageRow pageOrBuiltin(Context& context, const QString& set, const QString& page)
{
    // An id that is not listed gets a made-up built-in row, with the id as its label.
    return pageOf(context, set, page).value_or(PageRow{.id = page, .label = page, .source = "builtin"});
}

QStringList localesOf(Context& context, const QString& set)
{
    const Catalog catalog(context.core.catalog());
    const SetRow row = context.database.set(set).value_or(SetRow());
    const QStringList own = catalog.inStoreOrder(row.locales.value_or(QStringList()));
    // A set without a row, without languages, or with none that survive the ordering gets the
    // catalogue's languages.
    return own.isEmpty() ? catalog.inStoreOrder(catalog.localeCodes()) : own;
}

QJsonObject docs(Context& context, const QString& set)
{
    return {{"texts", QString::fromUtf8(context.database.document(LocalDatabase::Document::texts, set))},
            {"styles", QString::fromUtf8(context.database.document(LocalDatabase::Document::styles, set))}};
}
