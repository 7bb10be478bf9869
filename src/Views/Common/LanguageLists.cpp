/*
 * Reads the languages from the app's configuration, which may not be there yet, and filters and
 * shapes them for the views.
 */
#include "Views/Common/LanguageLists.h"

#include "State/Library/AppModel.h"
#include "Support/Text.h"

namespace languages {

QList<LocaleRef> offered(const AppModel& app)
{
    return app.config() ? app.config()->offeredLocales() : QList<LocaleRef>();
}

LocaleRef current(const AppModel& app)
{
    const QString code = app.activeLocale();
    const QList<LocaleRef> known = app.config() ? app.config()->locales : QList<LocaleRef>();
    const auto found = std::ranges::find(known, code, &LocaleRef::code);
    // An unknown "pt" is shown as "PT", so the caller has a usable entry even without a
    // configuration.
    return found != known.end() ? *found : LocaleRef{.code = code, .nativeName = code.toUpper(), .flag = "🌐"};
}

bool matches(const LocaleRef& locale, const QString& query)
{
    // An empty or blank query matches every language, since each text contains the empty one.
    const QString wanted = text::trimSpaces(query).toLower();
    return locale.nativeName.toLower().contains(wanted) || locale.englishName.value_or("").toLower().contains(wanted)
        || locale.code.toLower().startsWith(wanted);
}

QVariantList rows(const QList<LocaleRef>& locales)
{
    QVariantList result;
    for (const LocaleRef& locale : locales) {
        result.append(QVariantMap{
            {"code", locale.code},
            {"flag", locale.flag},
            {"nativeName", locale.nativeName},
            {"englishName", locale.englishName == locale.nativeName ? "" : locale.englishName.value_or("")},
        });
    }
    return result;
}

} // namespace languages
