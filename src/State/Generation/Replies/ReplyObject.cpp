/*
 * Cuts JSON out of the free text that a tool answers with and reads its values leniently. What
 * cannot be read comes back empty, so callers decide what its absence means.
 */
#include "State/Generation/Replies/ReplyObject.h"

#include "Net/Style/StyleValue.h"
#include "Support/Json.h"
#include "Support/Text.h"

namespace {

// Keeps both end characters: from `Here: {"a":1} ok` it parses `{"a":1}`. Two separate objects are
// cut as one piece, which does not parse; that gives null, as does a missing bracket.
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

std::optional<double> replyNumber(const QJsonValue& value)
{
    return value.isString() ? text::toNumber(value.toString()) : styleValue<double>(value);
}

QList<QJsonObject> objectsIn(const QJsonValue& value)
{
    return json::objects(value).value_or(QList<QJsonObject>());
}

QList<QJsonObject> replyObjects(const QString& reply)
{
    return objectsIn(enclosed(reply, '[', ']'));
}
