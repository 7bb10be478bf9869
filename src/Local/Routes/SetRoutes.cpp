/*
 * Lists, creates, changes, deletes and duplicates sets, whose rows live in the database and whose
 * pictures are files. Each change of rows runs in a transaction, and a refusal thrown inside one
 * leaves before the write. File work stays outside the transactions: a deletion removes files
 * after the rows, and a duplication copies them once the new rows are stored. Because of that gap,
 * a copy is noted as unfinished until its files are there.
 */
#include "Local/Routes/SetRoutes.h"

#include "Local/PageReaders.h"
#include "Local/Script/Catalog.h"
#include "Local/Storage/NewId.h"
#include "Local/Storage/SetFiles.h"
#include "Support/JsonDecoding.h"
#include "Support/Text.h"

namespace {

/// Call it in the transaction that stores the set.
QString newSetId(LocalDatabase& database, const QString& name)
{
    // The lambda tells `newId` whether an id is taken. Outside the storing transaction, another
    // request could take the id between this look and the insert.
    return newId(name, "set", [&](const QString& id) { return database.set(id).has_value(); });
}

} // namespace

Response listSets(Context& context, const Request&)
{
    return Response::json(json::encode(context.database.loadSets()));
}

Response createSet(Context& context, const Request& request)
{
    const QJsonObject body = jsonObject(request.body);
    // "Untitled" stands in only for a name that is missing or no string; an empty string is kept.
    const QString name = body["name"].toString("Untitled");
    SetRow set{.name = name,
               .appId = json::string(body["appId"]),
               .locales = Catalog(context.core.catalog()).normaliseLocales(body["locales"])};
    context.database.transaction([&] {
        set.id = newSetId(context.database, name);
        context.database.insertSet(set);
    });
    return Response::json(set.toJson());
}

Response patchSet(Context& context, const Request& request)
{
    const QJsonObject body = jsonObject(request.body);
    // Reading the catalog can block on the script's thread, so it is done before the transaction
    // opens.
    const Catalog catalog(context.core.catalog());
    std::optional<SetRow> set;
    context.database.transaction([&] {
        if (const std::optional<QString> id = json::string(body["id"]))
            set = context.database.set(*id);
        // A request without an id and one with an unknown id both end here.
        if (!set)
            throw Failure::refusal(200, "Unknown set");

        set->name = body["name"].toString(set->name);
        // An absent key leaves the stored value alone, while a present one replaces it. So
        // {"locales": []} clears the languages, and a body without `locales` keeps them.
        if (body.contains(u"appId"))
            set->appId = json::string(body["appId"]);
        if (body.contains(u"locales"))
            set->locales = catalog.normaliseLocales(body["locales"]);
        context.database.updateSet(*set);
    });
    return Response::ok({{"set", set->toJson()}});
}

Response deleteSet(Context& context, const Request& request)
{
    const QString id = request.query.value("id");
    context.database.transaction([&] {
        // Counted in the same transaction as the deletion, so that the two act as one step and one
        // set remains.
        if (context.database.loadSets().size() < 2)
            throw Failure::refusal(400, "Cannot delete last set");
        context.database.deleteSet(id);
    });
    // The files go only after the rows: if the transaction throws, the set keeps its pictures. The
    // list passed is read afterwards and holds the sets that remain.
    removeSetFiles(context.library, context.cache, id, context.database.loadSets());
    return Response::ok();
}

Response duplicateSet(Context& context, const Request& request)
{
    LocalDatabase& database = context.database;
    const QJsonObject body = jsonObject(request.body);
    const std::optional<SetRow> source = database.set(body["from"].toString());
    if (!source)
        throw Failure::refusal(404, "Unknown set");

    SetRow copy = *source;
    const QString name = text::trimSpaces(body["name"].toString());
    // A name of nothing but spaces counts as none: a copy of "Shop" is then called "Shop copy".
    copy.name = name.isEmpty() ? source->name + " copy" : name;

    // The same list serves the rows and the copying of files, so both cover the same pages.
    const QList<PageRow> pages = pagesOf(context, source->id);
    // The rows hold the id, so the pictures can be copied without keeping every other request waiting.
    database.transaction([&] {
        using enum LocalDatabase::Document;
        copy.id = newSetId(database, copy.name);
        database.insertSet(copy);
        database.savePages(copy.id, pages);
        for (const LocalDatabase::Document kind : {texts, styles, order})
            database.saveDocument(kind, copy.id, database.document(kind, source->id));
        // Stored together with the rows, so a copy that is cut short is on record from the moment
        // it exists.
        database.noteUnfinishedCopy(copy.id, source->id);
    });
    try {
        copySetFiles(context.library, source->id, copy.id, pages);
    } catch (const Error&) {
        // The pictures go first: on a full disk, removing the rows may need the room that they take.
        QList<SetRow> others = database.loadSets();
        // The copy's row is still in the database here, so it is taken out by hand to leave only
        // the other sets.
        others.removeIf([&](const SetRow& set) { return set.id == copy.id; });
        removeSetFiles(context.library, context.cache, copy.id, others);
        database.deleteSet(copy.id);
        throw;
    }
    try {
        database.noteFinishedCopy(copy.id);
    } catch (const DBError&) {
        // The copy is whole; the next start only looks it over again.
    }
    return Response::json(copy.toJson());
}
