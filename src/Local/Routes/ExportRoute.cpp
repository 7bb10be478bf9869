/*
 * Builds the download in two steps. `downloadAll` lists the entries, language by language and in
 * the saved page order, and `archiveOf` then renders and packs them, so a refused language costs
 * no rendering. Renders overlap, but they are awaited in the order of the list, which is therefore
 * the order of the archive too.
 */
#include "Local/Routes/ExportRoute.h"

#include "Local/Compose/Composite.h"
#include "Local/Compose/ZipWriter.h"
#include "Local/PageReaders.h"
#include "Local/Render/HTMLRenderer.h"
#include "Local/Routes/ImageReplies.h"
#include "Support/Async.h"
#include "Support/Json.h"

#include <deque>

namespace {

struct Entry {
    QString name;
    PageVariant variant;
};

// The core script settles the order from the set's page ids and the saved list. The ids in their
// own order stand in when its answer cannot be read as strings.
QStringList orderedPages(Context& context, const QStringList& all, const QJsonValue& stored)
{
    // Qt leaves an undefined value out of an object, so a language without a saved order is sent
    // as an explicit null.
    const QJsonObject arguments{{"all", QJsonArray::fromStringList(all)},
                                {"stored", stored.isUndefined() ? QJsonValue::Null : stored}};
    return json::strings(context.core.callJSON("orderedPages", arguments)).value_or(all);
}

/// A separator in the id would make a folder, or reach outside the one that the archive is unpacked into.
QString entryName(int position, QString page)
{
    // Position 3 of the page "a/b" gives "03-a_b.png". Two digits keep the names sorted up to 99.
    return QString::asprintf("%02d-", position) + page.replace(u'/', u'_').replace(u'\\', u'_') + ".png";
}

/// The next pages render while one is packed, on every web view but one, which stays free for the editor.
QCoro::Task<QByteArray> archiveOf(Context& context, QList<Entry> entries)
{
    const std::size_t pagesAtOnce = HTMLRenderer::pagesAtOnce() - 1;
    ZipWriter zip;
    std::deque<QCoro::Task<CompositeFile>> started;
    auto next = entries.cbegin();
    for (const Entry& entry : std::as_const(entries)) {
        co_await delay(std::chrono::milliseconds(0)); // A cached page waits for nothing, but other requests do.
        // `next` runs ahead of `entry`, and `started` holds the tasks between the two, so its
        // front is the current entry's. A task starts when it is called, not when it is awaited.
        for (; next != entries.cend() && started.size() < pagesAtOnce; ++next)
            started.push_back(compositeFile(context, next->variant, {.amongMany = true}));
        const CompositeFile page = co_await started.front();
        started.pop_front();
        zip.add(entry.name, page.content);
    }
    co_return zip.finish();
}

} // namespace

QCoro::Task<Response> downloadAll(Context& context, Request request)
{
    const PageVariant asked = PageVariant::fromQuery(request.query);
    const bool isOneLocale = request.query.contains("locale");
    QStringList locales = localesOf(context, asked.set);
    // The parameter's presence picks the form of the archive: one language without a folder, or
    // all of them.
    if (isOneLocale) {
        if (!locales.contains(asked.locale))
            throw Failure(Response::text("Unknown locale for this set", 400));
        locales = {asked.locale};
    }
    const QJsonObject order = jsonObject(context.database.document(LocalDatabase::Document::order, asked.set));
    const QStringList pages = pageIdsOf(context, asked.set);

    QList<Entry> entries;
    for (const QString& locale : locales) {
        const QString folder = isOneLocale ? QString() : locale + u'/';
        // Numbering starts again at 01 in each language, so only the folder keeps equal names
        // apart.
        int position = 0;
        for (const QString& page : orderedPages(context, pages, order[locale]))
            entries.append({folder + entryName(++position, page), {asked.set, page, asked.os, asked.theme, locale}});
    }
    const QByteArray archive = co_await archiveOf(context, entries);

    const QString exported = isOneLocale ? asked.set + u'-' + asked.locale : asked.set;
    Response reply{.mime = "application/zip", .body = archive};
    // Filling all three places in one call leaves a "%2" inside a set's name as it is. The result
    // is, for example, "default-de-android-dark.zip".
    offerAsFile(reply, QString("%1-%2-%3.zip").arg(exported, asked.os, asked.theme));
    co_return reply;
}
