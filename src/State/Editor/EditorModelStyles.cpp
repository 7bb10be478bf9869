/*
 * Reads and edits a set's styles document, where a page's entry lies under its id and a language's
 * own entry under `localeStyleKey`. Edits to the page on show change `m_state.styles` in place and
 * hand it to `m_styleSaver`. Edits to a named page go through `changeStyles`, which waits its turn
 * and works even when another set is loaded. `checkpoint` must run before an edit; `restore` steps
 * the whole document back or forward and saves it at once.
 */
#include "State/Editor/EditorModel.h"

#include "Net/APIClient.h"
#include "State/Library/AppModel.h"
#include "Support/Text.h"

namespace {

// The gradient and pattern fields that `copyBackgroundToAllPages` carries over. A field missing
// here is not copied, and neither is an uploaded background picture, which is no style field.
constexpr StyleField backgroundFields[] = {
    StyleField::gradFrom,  StyleField::gradVia,          StyleField::gradTo,         StyleField::gradAngle,
    StyleField::bgPattern, StyleField::bgPatternOpacity, StyleField::bgPatternScale, StyleField::bgPatternColor,
};

/// How long a note on an edit that went well stays.
constexpr std::chrono::milliseconds noteTime(3000);

} // namespace

// Equality with the active set also proves that `m_set` has a value, so code behind this check may
// dereference both `m_set` and `m_state.styles`.
bool EditorModel::holdsActiveStyles() const
{
    return m_state.styles && m_set == m_app.activeSet();
}

bool EditorModel::canEditPage() const
{
    // Until a newly chosen set's pages arrive, the active page may still be one of the previous set's.
    return holdsActiveStyles() && m_app.activePage() && m_app.arePagesLoaded();
}

QString EditorModel::styleKey(const QString& page, const QString& locale) const
{
    return m_state.styleScope == StyleScope::locale ? localeStyleKey(page, locale) : page;
}

// `page` may also be a key from `localeStyleKey`, as `localeStyle` passes.
KesmoStyle EditorModel::pageStyle(const QString& page) const
{
    return m_state.styles ? m_state.styles->value(page) : KesmoStyle();
}

KesmoStyle EditorModel::localeStyle(const QString& page, const QString& locale) const
{
    return pageStyle(localeStyleKey(page, locale));
}

ResolvedStyle EditorModel::resolved(const QString& page, const QString& locale) const
{
    return ResolvedStyle::resolve(pageStyle(page), localeStyle(page, locale));
}

ResolvedStyle EditorModel::resolved() const
{
    return resolved(m_app.activePage().value_or(""), m_app.activeLocale());
}

// Writes one field at the current scope and leaves the undo step to the caller. At page scope,
// `layers` still goes to the language's entry if that has layers of its own, while other fields go
// to the page.
void EditorModel::setStyle(StyleField field, const std::optional<JSONValue>& value)
{
    if (!canEditPage())
        return;
    const QString page = *m_app.activePage();
    const QString locale = m_app.activeLocale();
    // A language's own layers are the ones on show. Written to the page, they would replace every other language's.
    const bool editsOwnLayers = field == StyleField::layers && localeStyle(page, locale).layers;
    (*m_state.styles)[editsOwnLayers ? localeStyleKey(page, locale) : styleKey(page, locale)].set(field, value);
    m_styleSaver.schedule(*m_set, *m_state.styles);
    notify();
}

QCoro::Task<> EditorModel::setStyleOf(PageTarget page, StyleScope scope, StyleField field,
                                      std::optional<JSONValue> value)
{
    try {
        co_await whileAlive(this, changeStyles(page.set, [=](StylesDocument& styles) {
                                const QString own = localeStyleKey(page.page, page.locale);
                                const bool editsOwnLayers = field == StyleField::layers && styles.value(own).layers;
                                KesmoStyle& style
                                    = styles[editsOwnLayers || scope == StyleScope::locale ? own : page.page];
                                // An equal value returns false, which makes `changeDocument` skip
                                // both the notice and the save.
                                if (style[field] == value)
                                    return false;
                                style.set(field, value);
                                return true;
                            }));
    } catch (const std::exception& error) {
        showError(error);
    }
}

QCoro::Task<> EditorModel::updateLayerOf(PageTarget page, StyleScope scope, QString id,
                                         std::function<void(KesmoLayer&)> change)
{
    try {
        co_await whileAlive(this, changeStyles(page.set, [=](StylesDocument& styles) {
                                const QString shown = layersStyleKey(styles, page.page, page.locale);
                                QList<KesmoLayer> layers = KesmoLayer::list(styles.value(shown));
                                KesmoLayer* const layer = findLayer(layers, id);
                                if (!layer)
                                    return false;
                                const KesmoLayer before = *layer;
                                change(*layer);
                                if (*layer == before)
                                    return false;
                                // Where `setStyle` would have written it while the page was on show.
                                const bool isLanguages = shown != page.page || scope == StyleScope::locale;
                                // Take page `home` and language `de` without layers of its own:
                                // `shown` is `home`, and locale scope writes the whole changed
                                // list under the key for `de`, leaving the page's list alone. Page
                                // scope writes back to `home`.
                                styles[isLanguages ? localeStyleKey(page.page, page.locale) : page.page].set(
                                    StyleField::layers, KesmoLayer::json(layers));
                                return true;
                            }));
    } catch (const std::exception& error) {
        showError(error);
    }
}

// Goes by `target`, not by the current scope. For all pages only the page entries are written, and
// the languages' own entries stay. Three pages and two fields make six writes but one save.
void EditorModel::setStyleFields(const StyleChanges& fields, StyleTarget target)
{
    if (!canEditPage() || fields.isEmpty())
        return;
    QStringList keys;
    if (target == StyleTarget::allPages) {
        for (const SetPage& page : m_app.pages())
            keys.append(page.id);
    } else {
        const QString page = *m_app.activePage();
        keys.append(target == StyleTarget::locale ? localeStyleKey(page, m_app.activeLocale()) : page);
    }
    for (const QString& key : keys) {
        for (const auto& [field, value] : fields.asKeyValueRange())
            (*m_state.styles)[key].set(field, value);
    }
    saveStylesNow();
}

void EditorModel::copyBackgroundToAllPages(const QString& sourcePage)
{
    // Without the set's pages, which are still loading after a change of set, there is nothing to copy to.
    const QList<SetPage>& pages = m_app.pages();
    if (!holdsActiveStyles() || std::ranges::find(pages, sourcePage, &SetPage::id) == pages.end())
        return;
    const ResolvedStyle source = resolved(sourcePage, m_app.activeLocale());
    // One checkpoint before the loop lets a single undo take back the copy on all pages.
    checkpoint();
    for (const SetPage& page : pages) {
        if (page.id == sourcePage)
            continue;
        for (const StyleField field : backgroundFields)
            (*m_state.styles)[page.id].set(field, source[field]);
    }
    saveStylesNow();
    // The guard above proved that the source is in the list, so taking one off is exact: four
    // pages report three.
    setStatus({"Background used on " + text::counted(pages.size() - 1, "other page")}, noteTime);
}

// Callers must have checked `holdsActiveStyles` or `canEditPage`, since both values are
// dereferenced unchecked.
void EditorModel::saveStylesNow()
{
    m_styleSaver.saveNow(*m_set, *m_state.styles);
    notify();
}

QCoro::Task<> EditorModel::sendStyles(QString set, StylesDocument styles)
{
    try {
        co_await whileAlive(this, m_app.client().saveStyles(set, styles));
    } catch (const std::exception& error) {
        // The saver keeps the document, and it goes out with the next save.
        showError(error);
        // Passed on so that the caller learns of the failure; otherwise the coroutine would end as
        // a success.
        throw;
    }
}

void EditorModel::checkpoint()
{
    if (!holdsActiveStyles())
        return;
    m_state.history.checkpoint(*m_state.styles);
    notify();
}

void EditorModel::checkpointIfIdle()
{
    // The order matters: without the active set's styles the edit is not noted at all. A
    // checkpoint follows only where `noteEdit` returns true.
    if (holdsActiveStyles() && m_inspectorEdits.noteEdit())
        checkpoint();
}

void EditorModel::undo()
{
    restore(&StyleHistory::undo);
}

void EditorModel::redo()
{
    restore(&StyleHistory::redo);
}

void EditorModel::restore(bool (StyleHistory::*step)(StylesDocument&))
{
    if (!holdsActiveStyles() || !(m_state.history.*step)(*m_state.styles))
        return;
    // Checked after the step, against the restored layers: undoing `addLayer` removes the layer
    // that it had selected.
    if (m_state.selection && m_state.selection->layerId() && !selectedLayer())
        m_state.selection.reset();
    saveStylesNow();
}
