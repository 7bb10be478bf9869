#pragma once

#include <QJsonObject>
#include <QStringList>

#include <optional>

/// A set as the library stores it.
struct SetRow {
    QString id;
    QString name;
    std::optional<QString> appId;
    /// Absent when the set has no languages of its own.
    std::optional<QStringList> locales;

    /// What is absent is written as null.
    QJsonValue toJson() const;
};

/// A page of a set.
struct PageRow {
    QString id;
    QString label;
    /// "builtin", "upload" or "html".
    QString source;
    std::optional<QString> builtinId;

    bool isBuiltin() const { return source == u"builtin"; }
    /// The catalog page that draws the screen of a built-in page.
    QString builtinKey() const { return builtinId.value_or(id); }

    /// An absent `builtinId` is left out.
    QJsonValue toJson() const;
};

/// An app of the library: its store listing, or what the user told about it.
struct AppRow {
    QString appId;
    QJsonObject info;
    /// Milliseconds since 1970.
    qint64 savedAt = 0;
};

/// Whether the id is a store id, which is made of ASCII digits only.
bool isListed(const QString& appId);
