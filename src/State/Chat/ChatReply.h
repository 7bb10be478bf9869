#pragma once

#include <QJsonObject>
#include <QList>

/// Reads an answer of the AI tool: a few sentences for the user, then a fenced JSON block of changes.
namespace chatReply {

/// What stands before the first fence.
QString visibleText(const QString& answer);

/// The operations of the last JSON block, which need not be closed; none when it is no list of objects.
QList<QJsonObject> changes(const QString& answer);

} // namespace chatReply
