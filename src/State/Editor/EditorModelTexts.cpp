/*
 * Carries the title and the in-screen values from the editor's state into the texts document, and
 * that document to the server. Typing changes only the state and emits a signal;
 * `scheduleTextSave` then writes the fields into the document and hands it to the text saver, and
 * `sendTexts` makes the request and shows the outcome. `m_textOwner` names the page and language
 * that the typed fields belong to, and nothing is scheduled without it. Two flags set when a save
 * is scheduled tell `sendTexts` whether to announce it and whether to refresh the preview.
 */
#include "State/Editor/EditorModel.h"

#include "Net/APIClient.h"
#include "State/Library/AppModel.h"

namespace {

constexpr std::chrono::milliseconds savedMessageTime(1500);

/// A text that the editor stores always has a subtitle and a description.
KesmoText withTitle(const KesmoText& text, const QString& title)
{
    return {title, text.subtitle.value_or(""), text.description.value_or(""), text.screen};
}

/// The in-screen texts that differ from their defaults.
QMap<QString, QString> overridesOf(const ScreenTextsResponse& screenTexts, const QMap<QString, QString>& values)
{
    QMap<QString, QString> overrides;
    for (const ScreenTextEntry& entry : screenTexts.entries) {
        // A key without a typed value falls back to its default and so never counts as an
        // override.
        if (const QString value = values.value(entry.key, entry.value); value != entry.value)
            overrides.insert(entry.key, value);
    }
    return overrides;
}

} // namespace

// Refills the title field after a load or a change of selection. The field is kept when its owner
// is unchanged and it holds unwritten typing or differs from the stored title only by outer
// spaces: "Hello " stays beside a stored "Hello".
void EditorModel::adoptText()
{
    // Cleared first, so that the owner stays empty when the texts belong to another set or no page
    // is active.
    const auto lastOwner = std::exchange(m_textOwner, std::nullopt);
    QString stored;
    if (m_state.texts && m_set == m_app.activeSet() && m_app.activePage()) {
        m_textOwner.emplace(*m_app.activePage(), m_app.activeLocale());
        stored = m_state.texts->value(m_textOwner->first).value(m_textOwner->second).title.value_or("");
    }
    // A load in the middle of typing takes neither the last keys nor a trailing space away.
    if (m_textOwner && m_textOwner == lastOwner && (m_hasUnwrittenText || m_state.title.trimmed() == stored))
        return;
    m_state.title = stored;
    m_hasUnwrittenText = false;
}

void EditorModel::setTitle(const QString& title)
{
    // The exchange returns the old title, so setting the same one again neither notifies nor
    // saves.
    if (std::exchange(m_state.title, title) != title)
        noteTextEdit();
}

QCoro::Task<> EditorModel::setTitle(QString title, QString page, QString locale)
{
    // The active page goes through the title field, as typing does; writing only the document
    // would leave the field showing the old title.
    if (page == m_app.activePage() && locale == m_app.activeLocale()) {
        setTitle(title);
        co_return;
    }
    if (!holdsActiveTexts())
        co_return;
    KesmoText& text = (*m_state.texts)[page][locale];
    text = withTitle(text, title);
    auto saved = m_textSaver.saveNow(*m_set, *m_state.texts);
    notify();
    co_await saved;
}

QCoro::Task<> EditorModel::storeTypedText(PageTarget page, CanvasSelection object, std::shared_ptr<const QString> typed)
{
    // The target, the object and the scope are all copies, so a selection made during the wait
    // redirects nothing. `typed` is shared and read only when the change runs, so it includes what
    // was typed until then.
    emit typedElsewhere();
    const StyleScope scope = m_state.styleScope;
    if (const std::optional<QString> id = object.layerId()) {
        co_await whileAlive(this, updateLayerOf(page, scope, *id, [=](KesmoLayer& layer) { layer.text = *typed; }));
        co_return;
    }
    try {
        co_await whileAlive(this, changeTexts(page.set, [=](TextsDocument& texts) {
                                KesmoText& text = texts[page.page][page.locale];
                                const KesmoText withTyped = withTitle(text, typed->trimmed());
                                // Tells `changeTexts` whether the text differs from what was
                                // there.
                                return std::exchange(text, withTyped) != withTyped;
                            }));
    } catch (const std::exception& error) {
        showError(error);
    }
}

void EditorModel::setScreenValue(const QString& key, const QString& value)
{
    if (std::exchange(m_state.screenValues[key], value) != value)
        noteTextEdit();
}

void EditorModel::resetScreenTexts()
{
    if (!m_state.screenTexts)
        return;
    // Cleared first, so that keys without a default entry vanish too. The next scheduled save then
    // finds no overrides and drops the stored ones.
    m_state.screenValues.clear();
    for (const ScreenTextEntry& entry : m_state.screenTexts->entries)
        m_state.screenValues.insert(entry.key, entry.value);
    noteTextEdit();
}

void EditorModel::noteTextEdit()
{
    // Set before the signal, because `scheduleTextSave`, which is connected to it, clears the flag
    // again.
    m_hasUnwrittenText = true;
    notify();
    emit textEdited();
}

bool EditorModel::holdsActiveTexts() const
{
    // An `m_set` without a value equals no set name, so a true result also allows callers to
    // dereference it.
    return m_state.texts && m_set == m_app.activeSet();
}

void EditorModel::scheduleTextSave()
{
    if (!holdsActiveTexts() || !m_textOwner || !m_app.activePage())
        return;
    // Cleared even if nothing turns out to differ, since the document then already holds the typed
    // text.
    m_hasUnwrittenText = false;

    // Compared with the document, which already holds a pending edit: typing that is taken back is saved as such.
    const auto& [page, locale] = *m_textOwner;
    const KesmoText existing = m_state.texts->value(page).value(locale);
    KesmoText text = withTitle(existing, m_state.title.trimmed());
    // Until the defaults have arrived, the overrides already in the document are kept.
    if (m_state.screenTexts)
        text.screen = overridesOf(*m_state.screenTexts, m_state.screenValues);
    // No overrides are stored as an absent map, so that the comparison below sees no difference
    // from a text that never had any.
    if (text.screen && text.screen->isEmpty())
        text.screen.reset();
    if (text == existing)
        return;

    (*m_state.texts)[page][locale] = text;
    m_announcesTextSave = true;
    // Combined with the earlier value, because several edits may be scheduled before one is sent.
    m_reloadsPreview = m_reloadsPreview || text.screen != existing.screen;
    m_textSaver.schedule(*m_set, *m_state.texts);
    notify();
}

QCoro::Task<> EditorModel::sendTexts(QString set, TextsDocument texts)
{
    // Both flags are taken before the wait, so that an edit made during the request sets them anew
    // for its own save.
    const bool announces = std::exchange(m_announcesTextSave, false);
    const bool reloadsPreview = std::exchange(m_reloadsPreview, false);
    try {
        co_await whileAlive(this, m_app.client().saveTexts(set, texts));
    } catch (const std::exception& error) {
        // A failed save hands its flags to the next one, without losing those set meanwhile.
        m_announcesTextSave = m_announcesTextSave || announces;
        m_reloadsPreview = m_reloadsPreview || reloadsPreview;
        showError(error);
        throw;
    }
    // Raised only after the request has succeeded, so that the preview is not fetched again before
    // the new texts are stored.
    if (reloadsPreview)
        ++m_state.pictures.previewVersion;
    if (announces) {
        m_state.status = {"Saved"};
        m_statusTimer.start(savedMessageTime);
    }
    notify();
}
