/*
 * Shows the active set's languages and switches, adds and removes them through the app model,
 * holding only the search text and the last error itself. Adding and removing are coroutines that
 * save the whole list of codes first and change the active language after. `reportFailure` waits
 * for them and turns an exception into `m_error`.
 */
#include "Views/Sheets/Languages/LanguageStripState.h"

#include "State/Library/AppModel.h"
#include "Support/Async.h"
#include "Support/Text.h"
#include "Views/Common/LanguageLists.h"

namespace {

// `code` is taken by value, as a reference from the caller could dangle once the coroutine
// suspends.
QCoro::Task<> addLanguage(AppModel& app, QString code)
{
    const QString set = app.activeSet();
    co_await app.setLocales(set, codesOf(app.activeSetLocales()) << code);
    // The user may switch sets during the save; the language is then left alone, since it was
    // added to another set.
    if (app.activeSet() == set)
        app.setActiveLocale(code);
}

QCoro::Task<> removeLanguage(AppModel& app, QString code)
{
    const QString set = app.activeSet();
    QStringList codes = codesOf(app.activeSetLocales());
    codes.removeAll(code);
    if (codes.isEmpty())
        co_return;
    co_await app.setLocales(set, codes);
    // Only removing the language being edited moves the user: with en, de and fr, removing de
    // while editing it goes to en, and removing it while editing fr changes nothing.
    if (app.activeSet() == set && app.activeLocale() == code)
        app.setActiveLocale(codes.first());
}

} // namespace

void LanguageStripState::start()
{
    for (const auto changed : {&AppModel::configChanged, &AppModel::activeSetChanged})
        connect(&app(), changed, this, &LanguageStripState::inSetChanged);
    // What the set holds decides what is left to add, so a change to the one list refreshes the
    // other.
    connect(this, &LanguageStripState::inSetChanged, this, &LanguageStripState::othersChanged);
    follow(app(), &AppModel::configChanged, &AppModel::activeLocaleChanged);
}

QString LanguageStripState::activeLocale() const
{
    return app().activeLocale();
}

void LanguageStripState::setActiveLocale(const QString& code)
{
    app().setActiveLocale(code);
}

QString LanguageStripState::flag() const
{
    return languages::current(app()).flag;
}

QString LanguageStripState::name() const
{
    return languages::current(app()).nativeName;
}

QString LanguageStripState::countText() const
{
    return text::counted(app().activeSetLocales().size(), "language");
}

QVariantList LanguageStripState::inSet() const
{
    return languages::rows(app().activeSetLocales());
}

QList<LocaleRef> LanguageStripState::found() const
{
    const QStringList taken = codesOf(app().activeSetLocales());
    QList<LocaleRef> others = languages::offered(app());
    others.removeIf(
        [&](const LocaleRef& locale) { return taken.contains(locale.code) || !languages::matches(locale, m_search); });
    return others;
}

QVariantList LanguageStripState::others() const
{
    return languages::rows(found());
}

void LanguageStripState::add(const QString& code)
{
    reportFailure(addLanguage(app(), code));
}

bool LanguageStripState::addFirstFound()
{
    const QList<LocaleRef> others = found();
    // A blank search is turned down even if languages are left, so that none is added without
    // having been asked for.
    if (text::isBlank(m_search) || others.isEmpty())
        return false;
    add(others.first().code);
    return true;
}

void LanguageStripState::remove(const QString& code)
{
    reportFailure(removeLanguage(app(), code));
}

QCoro::Task<> LanguageStripState::reportFailure(QCoro::Task<> work)
{
    try {
        co_await whileAlive(this, std::move(work));
    } catch (const std::exception& error) {
        change(m_error, describe(error));
    }
}
