/*
 * Converts a page of a set between its JSON form and `SetPage`, and each page source to and from
 * its word in that JSON. Reading compares against `rawValue` and writing calls it, so both
 * directions share one spelling.
 */
#include "Net/SetPage.h"

#include "Support/JsonDecoding.h"

QString rawValue(PageSource source)
{
    switch (source) {
    case PageSource::builtin:
        return "builtin";
    case PageSource::upload:
        return "upload";
    case PageSource::html:
        return "html";
    }
    Q_UNREACHABLE();
}

std::optional<PageSource> pageSource(const QString& name)
{
    // A new source has to be listed here too; otherwise `toJson` writes it but `fromJson` refuses
    // it.
    for (const PageSource source : {PageSource::builtin, PageSource::upload, PageSource::html}) {
        if (name == rawValue(source))
            return source;
    }
    return std::nullopt;
}

SetPage SetPage::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    const std::optional<PageSource> source = pageSource(json::decode<QString>(value[u"source"]));
    // An unknown source fails the whole page instead of leaving it at the struct's default,
    // `upload`.
    if (!source)
        throw json::DecodingError();

    SetPage page{.source = *source};
    fields.read(u"id", page.id);
    fields.read(u"label", page.label);
    fields.read(u"builtinId", page.builtinId);
    return page;
}

QJsonValue SetPage::toJson() const
{
    QJsonObject object{{"id", id}, {"label", label}, {"source", rawValue(source)}};
    object.insert("builtinId", json::encode(builtinId));
    return object;
}

QList<SetPage> uploadPages(QList<SetPage> pages)
{
    pages.removeIf([](const SetPage& page) { return page.source != PageSource::upload; });
    return pages;
}
