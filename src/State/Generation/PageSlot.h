#pragma once

#include "Net/APIClient.h"

/// One of a page's screens. Without a language or an appearance it serves them all.
struct PageSlot {
    DeviceOS os = DeviceOS::ios;
    std::optional<QString> locale;
    std::optional<ThemeName> appearance;

    /// What names this screen to the backend.
    QueryItems query(const QString& set, const QString& page) const;
    /// The stored picture.
    QCoro::Task<QByteArray> fetch(APIClient& client, const QString& set, const QString& page) const;

    bool operator==(const PageSlot&) const = default;
};
