#pragma once

#include <QJsonObject>

#include <optional>

/// The JSON object between the first "{" and the last "}" of a tool's reply: prose or a code fence may surround it.
std::optional<QJsonObject> replyObject(const QString& reply);

/// Also takes a boolean as 1 or 0, and a finite decimal number in quotes, as tools often write it.
std::optional<double> replyNumber(const QJsonValue& value);

/// The elements of an array; none unless all of them are objects.
QList<QJsonObject> objectsIn(const QJsonValue& value);
/// The same, for the array between the first "[" and the last "]" of a reply.
QList<QJsonObject> replyObjects(const QString& reply);
