#include "State/Generation/Replies/ReplyObject.h"

#include "Support/Json.h"

namespace {

QJsonValue enclosed(const QString& reply, QChar opening, QChar closing)
{
    const qsizetype first = reply.indexOf(opening);
    const qsizetype last = reply.lastIndexOf(closing);
    if (first < 0 || last < first)
        return {};
    return json::parse(reply.mid(first, last - first + 1).toUtf8()).value_or(QJsonValue());
}

} // namespace

std::optional<QJsonObject> replyObject(const QString& reply)
{
    return json::object(enclosed(reply, '{', '}'));
}

QList<QJsonObject> objectsIn(const QJsonValue& value)
{
    return json::objects(value).value_or(QList<QJsonObject>());
}

QList<QJsonObject> replyObjects(const QString& reply)
{
    return objectsIn(enclosed(reply, '[', ']'));
}
