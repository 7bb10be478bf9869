#pragma once

#include <QJsonObject>
#include <QMap>

#include <optional>

/// One text drawn inside a built-in screen.
struct ScreenTextEntry {
    QString key;
    QString value;

    static ScreenTextEntry fromJson(const QJsonValue& value);
    bool operator==(const ScreenTextEntry&) const = default;
};

/// The texts inside a built-in screen, and the user's replacements by key.
struct ScreenTextsResponse {
    QList<ScreenTextEntry> entries;
    QMap<QString, QString> overrides;

    static ScreenTextsResponse fromJson(const QJsonValue& value);
    bool operator==(const ScreenTextsResponse&) const = default;
};

/// How far the renders of a set have got on one platform and appearance.
struct GalleryStatus {
    /// One "language:page" for each render in the cache.
    QStringList ready;
    int total = 0;
    bool rendering = false;

    static GalleryStatus fromJson(const QJsonValue& value);
};

/// One uploaded screen of a set. Without a language or an appearance it serves them all.
struct ScreenSlot {
    QString page;
    QString os;
    std::optional<QString> locale;
    std::optional<QString> appearance;

    static ScreenSlot fromJson(const QJsonValue& value);
    bool operator==(const ScreenSlot&) const = default;
};

/// A named collection of stickers.
struct StickerPack {
    QString id;
    QString name;
    int count = 0;

    static StickerPack fromJson(const QJsonValue& value);
    bool operator==(const StickerPack&) const = default;
};

/// One sticker of a pack.
struct StickerItem {
    QString name;
    QString file;

    static StickerItem fromJson(const QJsonValue& value);
    bool operator==(const StickerItem&) const = default;
};

/// What the App Store knows about a link.
struct StoreListing {
    QString appId;
    QJsonObject info;
};

/// A reply that is no JSON, with its MIME type; empty when it names none.
struct Download {
    QByteArray data;
    QString mime;
};
