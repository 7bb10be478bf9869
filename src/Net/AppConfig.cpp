/*
 * Reads the library's configuration from JSON and answers questions about its sets, apps and
 * languages. Each `fromJson` starts from a default value and fills it member by member through
 * `json::Fields`. The lookups return copies, so a result stays valid after the configuration is
 * replaced. `localesForSet` builds on `findSet` and `offeredLocales`.
 */
#include "Net/AppConfig.h"

#include "Support/JsonDecoding.h"

KesmoSet KesmoSet::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    KesmoSet set;
    fields.read(u"id", set.id);
    fields.read(u"name", set.name);
    fields.read(u"appId", set.appId);
    fields.read(u"locales", set.locales);
    return set;
}

PageRef PageRef::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    PageRef page;
    fields.read(u"id", page.id);
    fields.read(u"label", page.label);
    return page;
}

LocaleRef LocaleRef::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    LocaleRef locale;
    fields.read(u"code", locale.code);
    fields.read(u"nativeName", locale.nativeName);
    fields.read(u"flag", locale.flag);
    fields.read(u"englishName", locale.englishName);
    return locale;
}

QStringList codesOf(const QList<LocaleRef>& locales)
{
    QStringList codes;
    for (const LocaleRef& locale : locales)
        codes.append(locale.code);
    return codes;
}

AppSummary AppSummary::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    AppSummary app;
    fields.read(u"appId", app.appId);
    fields.read(u"name", app.name);
    fields.read(u"icon", app.icon);
    fields.read(u"developer", app.developer);
    fields.read(u"screenshots", app.screenshots);
    fields.read(u"platforms", app.platforms);
    fields.read(u"about", app.about);
    fields.read(u"audience", app.audience);
    fields.read(u"category", app.category);
    fields.read(u"unlisted", app.unlisted);
    fields.read(u"storeUrl", app.storeUrl);
    return app;
}

AppConfig AppConfig::fromJson(const QJsonValue& value)
{
    const json::Fields fields(value);
    AppConfig config;
    fields.read(u"pages", config.pages);
    fields.read(u"pagesAppId", config.pagesAppId);
    fields.read(u"locales", config.locales);
    fields.read(u"storeLocales", config.storeLocales);
    fields.read(u"sets", config.sets);
    fields.read(u"apps", config.apps);
    return config;
}

std::optional<KesmoSet> AppConfig::findSet(const QString& id) const
{
    const auto found = std::ranges::find(sets, id, &KesmoSet::id);
    return found == sets.end() ? std::nullopt : std::optional(*found);
}

std::optional<AppSummary> AppConfig::findApp(const std::optional<QString>& appId) const
{
    // Both optionals are tested before they are dereferenced below: without an id, or without a
    // list of apps, there is nothing to find.
    if (!apps || !appId)
        return std::nullopt;
    const auto found = std::ranges::find(*apps, *appId, &AppSummary::appId);
    return found == apps->end() ? std::nullopt : std::optional(*found);
}

QList<KesmoSet> AppConfig::setsOf(const std::optional<QString>& appId) const
{
    QList<KesmoSet> result = sets;
    // Two empty optionals compare equal, so a call without an id keeps just the sets whose `appId`
    // is absent.
    result.removeIf([&](const KesmoSet& set) { return set.appId != appId; });
    return result;
}

QList<LocaleRef> AppConfig::offeredLocales() const
{
    // A list of store languages that is there but empty counts as missing.
    return storeLocales && !storeLocales->isEmpty() ? *storeLocales : locales;
}

// Filtering the offered list, rather than walking the set's codes, keeps the configuration's
// order: with en, fr, de on offer and a set that names de, xx, en, the result is en, de. An
// unknown id is treated as a set without languages, so nothing matches and the answer is
// `locales`, even where the stores offer others.
QList<LocaleRef> AppConfig::localesForSet(const QString& id) const
{
    const QStringList codes = findSet(id).value_or(KesmoSet()).locales.value_or(QStringList());
    QList<LocaleRef> chosen = offeredLocales();
    chosen.removeIf([&](const LocaleRef& locale) { return !codes.contains(locale.code); });
    return chosen.isEmpty() ? locales : chosen;
}
