/*
 * Keeps a working copy of one set's language codes, which toggling changes in memory and `save`
 * alone hands to the app model. Rows, count and saved order come from the languages on offer, so a
 * config change refreshes those while the user's picks stay.
 */
#include "Views/Sheets/Languages/LanguagePickerState.h"

#include "State/Library/AppModel.h"
#include "Views/Common/LanguageLists.h"

void LanguagePickerState::start()
{
    connect(&app(), &AppModel::configChanged, this, &LanguagePickerState::offeredChanged);
    follow(app(), &AppModel::configChanged);
    if (app().config())
        m_selected = codesOf(app().config()->localesForSet(m_setId));
}

QString LanguagePickerState::setName() const
{
    const std::optional<KesmoSet> set = app().config() ? app().config()->findSet(m_setId) : std::nullopt;
    return set ? set->name : m_setId;
}

QVariantList LanguagePickerState::offered() const
{
    return languages::rows(languages::offered(app()));
}

QString LanguagePickerState::summary() const
{
    const qsizetype total = languages::offered(app()).size();
    // An empty choice reads like a full one: with 12 on offer, 0 or 12 selected give "Every
    // language" and 3 give "3 of 12".
    if (m_selected.isEmpty() || m_selected.size() == total)
        return "Every language";
    return QString("%1 of %2").arg(m_selected.size()).arg(total);
}

void LanguagePickerState::toggle(const QString& code)
{
    if (!m_selected.removeOne(code))
        m_selected.append(code);
    emit changed();
}

void LanguagePickerState::selectAll()
{
    change(m_selected, codesOf(languages::offered(app())));
}

void LanguagePickerState::save()
{
    if (isWorking())
        return;
    setError({});
    QStringList codes = codesOf(languages::offered(app()));
    // Filtering the offered list saves the codes in its order, whatever order they were picked in,
    // and drops any no longer offered.
    codes.removeIf([this](const QString& code) { return !m_selected.contains(code); });
    submit(app().setLocales(m_setId, codes));
}
