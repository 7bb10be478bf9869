/*
 * Turns the texts of a page into JSON and back under the same four keys, so a key changed in one
 * direction must be changed in the other as well.
 */
#include "Net/KesmoText.h"

#include "Support/JsonDecoding.h"

KesmoText KesmoText::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    KesmoText text;
    fields.read(u"title", text.title);
    fields.read(u"subtitle", text.subtitle);
    fields.read(u"description", text.description);
    fields.read(u"screen", text.screen);
    return text;
}

QJsonValue KesmoText::toJson() const
{
    QJsonObject object;
    object.insert("title", json::encode(title));
    object.insert("subtitle", json::encode(subtitle));
    object.insert("description", json::encode(description));
    object.insert("screen", json::encode(screen));
    return object;
}
