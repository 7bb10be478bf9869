/*
 * Turns stored rows into JSON and tells store ids from other app ids.
 */
#include "Local/Storage/Rows.h"

#include "Support/JsonDecoding.h"

#include <algorithm>

QJsonValue SetRow::toJson() const
{
    return QJsonObject{{"id", id},
                       {"name", name},
                       {"appId", json::orNull(appId)},
                       {"locales", locales ? json::encode(*locales) : QJsonValue(QJsonValue::Null)}};
}

QJsonValue PageRow::toJson() const
{
    QJsonObject page{{"id", id}, {"label", label}, {"source", source}};
    // QJsonObject drops a key whose inserted value is undefined, so this cannot join the list
    // above.
    page.insert("builtinId", json::encode(builtinId));
    return page;
}

bool isListed(const QString& appId)
{
    // all_of holds for an empty range, hence the separate check.
    return !appId.isEmpty() && std::ranges::all_of(appId, [](QChar c) { return c >= u'0' && c <= u'9'; });
}
