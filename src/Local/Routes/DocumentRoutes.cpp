/*
 * Lists the texts on the screen of a built-in page, with the changes that a set makes to them. The
 * core script gives the entries and the database the changes; any other page gets two empty lists
 * without a call to the script.
 */
#include "Local/Routes/DocumentRoutes.h"

#include "Local/PageReaders.h"
#include "Local/Script/Catalog.h"
#include "Support/Json.h"

#include <algorithm>

namespace {

QJsonObject overridesOf(Context& context, const QString& set, const QString& page, const QString& locale)
{
    const QJsonObject texts = jsonObject(context.database.document(LocalDatabase::Document::texts, set));
    // A missing page or locale gives undefined at that step, and so an empty object at the end.
    const QJsonObject overrides = texts[page][locale]["screen"].toObject();
    // A single value that is no string voids all the overrides of this page and locale.
    const bool areTexts = std::all_of(overrides.begin(), overrides.end(), [](auto value) { return value.isString(); });
    return areTexts ? overrides : QJsonObject();
}

Response textsReply(const QJsonValue& entries, const QJsonObject& overrides)
{
    // An undefined value would drop the key from the object, so an empty array takes its place.
    return Response::json(
        QJsonObject{{"entries", entries.isUndefined() ? QJsonArray() : entries}, {"overrides", overrides}});
}

} // namespace

Response screenTexts(Context& context, const Request& request)
{
    const Query& query = request.query;
    const QString set = query.value("set", "default");
    const QString page = query.value("page", "home");
    const QString locale = query.value("locale", "en");

    const PageRow row = pageOrBuiltin(context, set, page);
    if (!row.isBuiltin() || !Catalog(context.core.catalog()).builtinIds().contains(row.builtinKey()))
        return textsReply(QJsonArray(), {});

    const QJsonValue entries = context.core.callJSON(
        "screenTexts", {{"page", row.builtinKey()}, {"locale", locale}, {"os", os(query)}, {"theme", theme(query)}});
    return textsReply(entries, overridesOf(context, set, page, locale));
}
