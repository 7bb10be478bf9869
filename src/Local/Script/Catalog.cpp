/*
 * Gives typed views of the catalog's JSON, which is kept as it came and read again at each call.
 * Lists of languages are put in the store's order by filtering the store's own list.
 */
#include "Local/Script/Catalog.h"

#include "Support/Json.h"

Catalog::Catalog(QJsonObject values)
    : m_values(std::move(values))
{
}

QList<QJsonObject> Catalog::entries(QStringView key) const
{
    return json::objects(m_values[key]).value_or(QList<QJsonObject>());
}

QStringList Catalog::storeLocaleCodes() const
{
    return json::strings(m_values["storeLocaleCodes"]).value_or(QStringList());
}

QJsonValue Catalog::pagesAppId() const
{
    // A missing key would read as undefined, which `QJsonObject` drops on insertion; null stays
    // visible.
    return m_values.contains(u"pagesAppId") ? m_values["pagesAppId"] : QJsonValue(QJsonValue::Null);
}

QString Catalog::pagesAppName() const
{
    return m_values["pagesAppName"].toString("another app");
}

QStringList Catalog::inStoreOrder(const QStringList& codes) const
{
    // With a store list of en, de, fr, the codes fr, xx, en, fr give en, fr.
    QStringList ordered = storeLocaleCodes();
    ordered.removeIf([&](const QString& code) { return !codes.contains(code); });
    return ordered;
}

std::optional<QStringList> Catalog::normaliseLocales(const QJsonValue& value) const
{
    const QStringList codes = inStoreOrder(json::strings(value).value_or(QStringList()));
    return codes.isEmpty() ? std::nullopt : std::optional(codes);
}

QStringList Catalog::column(QStringView key, QStringView field) const
{
    QStringList values;
    for (const QJsonObject& entry : entries(key)) {
        // Entries without a string in this field are skipped, so the result can be shorter than
        // the list.
        if (const std::optional<QString> value = json::string(entry[field]))
            values.append(*value);
    }
    return values;
}
