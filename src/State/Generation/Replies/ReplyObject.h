#pragma once

#include <QJsonObject>

#include <optional>

/// The JSON object between the first "{" and the last "}" of a tool's reply: prose or a code fence may surround it.
std::optional<QJsonObject> replyObject(const QString& reply);

/// The elements of an array; none unless all of them are objects.
QList<QJsonObject> objectsIn(const QJsonValue& value);
/// The same, for the array between the first "[" and the last "]" of a reply.
QList<QJsonObject> replyObjects(const QString& reply);
