#pragma once

#include <QJsonObject>
#include <QStringList>

#include <optional>

/// Reads the core script's catalog. A value that is missing or of another kind reads as empty.
class Catalog {
public:
    explicit Catalog(QJsonObject values);

    /// The list of objects under `key`, such as "pages", "locales" or "storeLocales".
    QList<QJsonObject> entries(QStringView key) const;

    QStringList builtinIds() const { return column(u"pages", u"id"); }
    /// The languages in which the built-in screens are written.
    QStringList localeCodes() const { return column(u"locales", u"code"); }
    QStringList storeLocaleCodes() const;
    /// The asset files that are listed under "fontFiles" or "patterns".
    QStringList catalogFiles(QStringView key) const { return column(key, u"file"); }

    /// The app that the built-in pages belong to.
    QJsonValue pagesAppId() const;
    QString pagesAppName() const;

    /// Those of `codes` that the store knows, in its order and each once.
    QStringList inStoreOrder(const QStringList& codes) const;
    /// A request's list of languages as a set stores it; nothing when it names no store language.
    std::optional<QStringList> normaliseLocales(const QJsonValue& value) const;

private:
    QStringList column(QStringView key, QStringView field) const;

    QJsonObject m_values;
};
