#include "Support/Json.h"

#include <QJsonDocument>

namespace json {

namespace {

template <typename T>
std::optional<QList<T>> listOf(const QJsonValue& value, std::optional<T> (*read)(const QJsonValue&))
{
    if (!value.isArray())
        return std::nullopt;
    QList<T> list;
    for (const QJsonValue element : value.toArray()) {
        const std::optional<T> item = read(element);
        if (!item)
            return std::nullopt;
        list.append(*item);
    }
    return list;
}

} // namespace

// QJsonDocument holds only objects and arrays, so a value travels inside an array of one.

std::optional<QJsonValue> parse(const QByteArray& text)
{
    constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    const QByteArray content = text.startsWith(byteOrderMark) ? text.sliced(byteOrderMark.size()) : text;
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + content + ']').array();
    if (wrapper.size() != 1)
        return std::nullopt;
    return wrapper.first();
}

QByteArray serialize(const QJsonValue& value)
{
    QJsonArray wrapper;
    wrapper.append(value);
    const QByteArray text = QJsonDocument(wrapper).toJson(QJsonDocument::Compact);
    return text.sliced(1, text.size() - 2);
}

std::optional<QString> string(const QJsonValue& value)
{
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<double> number(const QJsonValue& value)
{
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

std::optional<bool> boolean(const QJsonValue& value)
{
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

std::optional<QJsonObject> object(const QJsonValue& value)
{
    return value.isObject() ? std::optional(value.toObject()) : std::nullopt;
}

std::optional<QJsonArray> array(const QJsonValue& value)
{
    return value.isArray() ? std::optional(value.toArray()) : std::nullopt;
}

std::optional<QStringList> strings(const QJsonValue& value)
{
    return listOf(value, string);
}

std::optional<QList<QJsonObject>> objects(const QJsonValue& value)
{
    return listOf(value, object);
}

} // namespace json
