#pragma once

#include <QJsonValue>
#include <QStringList>

#include <optional>

/// One screenshot set.
struct KesmoSet {
    QString id;
    QString name;
    std::optional<QString> appId;
    /// Absent or empty: the set has all of the configuration's languages.
    std::optional<QStringList> locales;

    static KesmoSet fromJson(const QJsonValue& value);
    bool operator==(const KesmoSet&) const = default;
};

/// One built-in page of the catalogue.
struct PageRef {
    QString id;
    QString label;

    static PageRef fromJson(const QJsonValue& value);
    bool operator==(const PageRef&) const = default;
};

/// One language.
struct LocaleRef {
    QString code;
    QString nativeName;
    QString flag;
    std::optional<QString> englishName;

    static LocaleRef fromJson(const QJsonValue& value);
    bool operator==(const LocaleRef&) const = default;
};

QStringList codesOf(const QList<LocaleRef>& locales);

/// One app of the library.
struct AppSummary {
    QString appId;
    QString name;
    QString icon;
    QString developer;
    QStringList screenshots;
    std::optional<QStringList> platforms;
    std::optional<QString> about;
    std::optional<QString> audience;
    std::optional<QString> category;
    std::optional<bool> unlisted;
    std::optional<QString> storeUrl;

    static AppSummary fromJson(const QJsonValue& value);
    bool operator==(const AppSummary&) const = default;
};

/// What the library holds: its sets and apps, the languages and the built-in pages.
struct AppConfig {
    QList<PageRef> pages;
    std::optional<QString> pagesAppId;
    QList<LocaleRef> locales;
    std::optional<QList<LocaleRef>> storeLocales;
    QList<KesmoSet> sets;
    std::optional<QList<AppSummary>> apps;

    static AppConfig fromJson(const QJsonValue& value);

    std::optional<KesmoSet> findSet(const QString& id) const;
    std::optional<AppSummary> findApp(const std::optional<QString>& appId) const;
    /// Without an id, the sets that belong to no app.
    QList<KesmoSet> setsOf(const std::optional<QString>& appId) const;

    /// The languages that a set can have: the stores', or else `locales`.
    QList<LocaleRef> offeredLocales() const;
    /// The languages of a set, in the configuration's order; `locales` when the set names none that is known.
    QList<LocaleRef> localesForSet(const QString& id) const;
};
