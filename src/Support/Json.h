#pragma once

#include "Support/Error.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <optional>

/// Any JSON value. An undefined one stands for "absent".
using JSONValue = QJsonValue;

/// JSON text, and readers that tell a value of the wrong kind from a missing one, which Qt's own do not.
namespace json {

/// Parses any JSON value, a lone string or number too; nothing if the text is not JSON, or not affordable.
std::optional<QJsonValue> parse(const QByteArray& text);

/// Whether Qt can hold the value that the text describes in a bounded multiple of its length. Arrays and objects
/// cost it far more than their brackets, so a text of little else would take many times its size.
bool isAffordable(QByteArrayView text);

/// The compact text of any JSON value.
QByteArray serialize(const QJsonValue& value);

// Each of these gives nothing when the value is absent or of another kind.
std::optional<QString> string(const QJsonValue& value);
std::optional<double> number(const QJsonValue& value);
std::optional<bool> boolean(const QJsonValue& value);
std::optional<QJsonObject> object(const QJsonValue& value);
std::optional<QJsonArray> array(const QJsonValue& value);
/// One element that is no string voids the list.
std::optional<QStringList> strings(const QJsonValue& value);
/// One element that is no object voids the list.
std::optional<QList<QJsonObject>> objects(const QJsonValue& value);

/// The value, or null when there is none.
template <typename T>
QJsonValue orNull(const std::optional<T>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace json
