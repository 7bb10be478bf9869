#pragma once

#include "Support/Json.h"

#include <concepts>

/// A JSON value as the type of a style or layer field; nothing when it is absent or of the wrong kind. A boolean
/// counts as the number 1 or 0.
template <typename T>
std::optional<T> styleValue(const JSONValue& value)
{
    if constexpr (std::same_as<T, double>)
        return value.isBool() ? std::optional<double>(value.toBool()) : json::number(value);
    else if constexpr (std::same_as<T, QString>)
        return json::string(value);
    else
        return value.isUndefined() ? std::nullopt : std::optional<JSONValue>(value);
}
