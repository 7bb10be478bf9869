#pragma once

#include <type_traits>

/// Stores the value, and tells whether it differs from the old one: `if (change(m_name, name)) emit nameChanged();`.
template <typename T>
[[nodiscard]] bool change(T& member, const std::type_identity_t<T>& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}
