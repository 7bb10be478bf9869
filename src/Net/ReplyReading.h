#pragma once

#include "Net/APIError.h"
#include "Support/JsonDecoding.h"

/// How the client's operations take what they need from a successful reply.
namespace reply {

template <typename T>
T member(const QJsonValue& reply, QStringView key)
{
    return json::decode<T>(json::decode<QJsonObject>(reply).value(key));
}

/// Some routes refuse with a status of 200 and an `error`.
inline void throwIfRefused(const QJsonValue& reply, int status = 400)
{
    if (const auto error = member<std::optional<QString>>(reply, u"error"))
        throw APIError::http(status, error->toUtf8());
}

/// A member that the caller cannot do without. Where it is missing the reply's `error` says why, else `fallback`.
template <typename T>
T required(const QJsonValue& reply, QStringView key, const QString& fallback, int status = 400)
{
    if (const auto value = member<std::optional<T>>(reply, key))
        return *value;
    throwIfRefused(reply, status);
    throw APIError::http(status, fallback.toUtf8());
}

/// As `required`, but an `error` counts even beside the member.
template <typename T>
T accepted(const QJsonValue& reply, QStringView key, const QString& fallback)
{
    throwIfRefused(reply);
    return required<T>(reply, key, fallback);
}

} // namespace reply
