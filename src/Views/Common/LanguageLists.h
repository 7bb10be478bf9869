#pragma once

#include "Net/AppConfig.h"

#include <QVariantList>

class AppModel;

/// The lists of languages that the gallery, the picker, the strip and the scope toggle show.
namespace languages {

/// Those that a set can have.
QList<LocaleRef> offered(const AppModel& app);

/// The one being edited. If the library's own list lacks it, it has a globe and goes by its code in capitals.
LocaleRef current(const AppModel& app);

/// Whether a name contains the query or the code begins with it, in any letter case.
bool matches(const LocaleRef& locale, const QString& query);

/// Each { code, flag, nativeName, englishName }; the English name is empty unless it differs.
QVariantList rows(const QList<LocaleRef>& locales);

} // namespace languages
