#pragma once

#include "Support/Json.h"

#include <QMap>

#include <cmath>
#include <concepts>
#include <limits>

// Strict conversion between JSON and value types: one value of the wrong kind fails the whole document.
// A type takes part with `static T fromJson(const QJsonValue&)` and `QJsonValue toJson() const`.
namespace json {

class DecodingError : public Error {
public:
    DecodingError()
        : Error("The data couldn’t be read because it isn’t in the correct format.")
    {
    }
};

namespace detail {

template <typename T>
T require(std::optional<T> value)
{
    if (!value)
        throw DecodingError();
    return std::move(*value);
}

template <typename T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <typename T>
concept List = std::same_as<T, QList<typename T::value_type>>;
template <typename T>
concept Map = std::same_as<T, QMap<QString, typename T::mapped_type>>;

} // namespace detail

/// Reads a `T`; `std::optional` also takes null and absent. Throws `DecodingError`.
template <typename T>
T decode(const QJsonValue& value)
{
    if constexpr (std::same_as<T, QJsonValue>) {
        return value;
    } else if constexpr (std::same_as<T, QString>) {
        return detail::require(string(value));
    } else if constexpr (std::same_as<T, bool>) {
        return detail::require(boolean(value));
    } else if constexpr (std::same_as<T, double>) {
        return detail::require(number(value));
    } else if constexpr (std::same_as<T, int>) {
        const double whole = detail::require(number(value));
        if (whole != std::trunc(whole) || std::abs(whole) > std::numeric_limits<int>::max())
            throw DecodingError();
        return static_cast<int>(whole);
    } else if constexpr (std::same_as<T, QJsonObject>) {
        return detail::require(object(value));
    } else if constexpr (detail::Optional<T>) {
        return value.isNull() || value.isUndefined() ? T() : T(decode<typename T::value_type>(value));
    } else if constexpr (detail::List<T>) {
        T list;
        for (const QJsonValue element : detail::require(array(value)))
            list.append(decode<typename T::value_type>(element));
        return list;
    } else if constexpr (detail::Map<T>) {
        T map;
        const QJsonObject members = detail::require(object(value));
        for (auto member = members.begin(); member != members.end(); ++member)
            map.insert(member.key(), decode<typename T::mapped_type>(member.value()));
        return map;
    } else {
        return T::fromJson(value);
    }
}

template <typename T>
T decodeText(const QByteArray& text)
{
    return decode<T>(detail::require(parse(text)));
}

/// Reads the members of an object one by one: `fields.read(u"id", set.id)`.
class Fields {
public:
    explicit Fields(const QJsonValue& value)
        : m_object(decode<QJsonObject>(value))
    {
    }

    template <typename T>
    void read(QStringView key, T& target) const
    {
        target = decode<T>(m_object.value(key));
    }

private:
    QJsonObject m_object;
};

/// The JSON form of a value. An empty optional is undefined, which `QJsonObject::insert` leaves out.
template <typename T>
QJsonValue encode(const T& value)
{
    if constexpr (detail::Optional<T>) {
        return value ? encode(*value) : QJsonValue(QJsonValue::Undefined);
    } else if constexpr (detail::List<T>) {
        QJsonArray elements;
        for (const auto& element : value)
            elements.append(encode(element));
        return elements;
    } else if constexpr (detail::Map<T>) {
        QJsonObject members;
        for (auto member = value.begin(); member != value.end(); ++member)
            members.insert(member.key(), encode(member.value()));
        return members;
    } else if constexpr (requires { value.toJson(); }) {
        return value.toJson();
    } else {
        return QJsonValue(value);
    }
}

} // namespace json
