/*
 * Names one stored screen in a request and fetches its picture.
 */
#include "State/Generation/PageSlot.h"

QueryItems PageSlot::query(const QString& set, const QString& page) const
{
    return {{"set", set},
            {"page", page},
            {"os", rawValue(os)},
            {"locale", locale},
            {"appearance", appearance ? std::optional(rawValue(*appearance)) : std::nullopt}};
}

QCoro::Task<QByteArray> PageSlot::fetch(APIClient& client, const QString& set, const QString& page) const
{
    QueryItems items = query(set, page);
    // The time in seconds makes the request differ from earlier ones, so a cached older picture
    // does not match it.
    items.insert("v", QString::number(QDateTime::currentSecsSinceEpoch()));
    return client.send("GET", "/api/screen", items);
}
