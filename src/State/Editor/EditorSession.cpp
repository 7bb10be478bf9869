/*
 * Turns the application's change signals into loads by comparing the current selection with the
 * one last asked for. All selection signals end in `followSelection`, so several signals for one
 * change lead to one load. What is remembered is the request and not its completion.
 */
#include "State/Editor/EditorSession.h"

#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"
#include "Support/Settings.h"

namespace {

// Nothing when no layer is of that kind, which clears the selection when passed to `setSelection`.
std::optional<CanvasSelection> firstOfKind(const QList<KesmoLayer>& layers, KesmoLayer::Kind kind)
{
    const auto found = std::ranges::find(layers, kind, &KesmoLayer::kind);
    return found == layers.end() ? std::nullopt : std::optional(CanvasSelection::layer(found->id));
}

} // namespace

EditorSession::EditorSession(AppModel& app, EditorModel& editor, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_editor(editor)
{
    for (const auto signal : {&AppModel::connectionChanged, &AppModel::activeSetChanged, &AppModel::pagesChanged,
                              &AppModel::activePageChanged, &AppModel::activeLocaleChanged, &AppModel::osChanged,
                              &AppModel::themeChanged, &AppModel::renderVersionChanged})
        connect(&app, signal, this, &EditorSession::followSelection);
    connect(&app, &AppModel::workspaceChanged, this, &EditorSession::followWorkspace);
    connect(&editor, &EditorModel::textEdited, this, [&editor] { editor.scheduleTextSave(); });
    connect(&editor, &EditorModel::setLoaded, this, &EditorSession::applyDebugSelection);
    // Signals tell only of later changes, so the selection that exists already is taken up here.
    followSelection();
}

void EditorSession::followSelection()
{
    if (!m_app.connection().isOnline() || m_app.isShowingAppStore()) {
        // Forgetting both makes the next call after coming back load the set and the page again,
        // even if neither has changed.
        m_loadedSet.reset();
        m_loadedPage.reset();
        return;
    }
    const std::pair set(m_app.activeSet(), m_app.renderVersion());
    // A new render version alone makes the set stale: going from ("a", 4) to ("a", 5) loads "a"
    // again.
    const bool isSetStale = std::exchange(m_loadedSet, set) != set;
    if (isSetStale)
        m_editor.loadSet();
    const std::optional<PageTarget> page = PageTarget::active(m_app);
    // The target includes system, theme and language, so a change of any of them loads the page.
    // With the same target and a stale set, only the screen is checked.
    if (std::exchange(m_loadedPage, page) != page)
        m_editor.loadPage();
    else if (isSetStale)
        m_editor.checkScreen();
}

void EditorSession::followWorkspace()
{
    if (m_app.workspace() != Workspace::editor)
        return;
    m_editor.setInspectorMode(InspectorMode::chat);
    m_editor.setSelection(std::nullopt);
}

void EditorSession::applyDebugSelection()
{
    const std::optional<QString> wanted = m_app.settings().string("debug.select");
    // `setLoaded` may find no styles yet, and then there are no layers to choose from.
    if (!m_editor.styles() || !wanted)
        return;

    constexpr QStringView layerPrefix = u"layer:";
    if (wanted == "phone")
        m_editor.setSelection(CanvasSelection::phone());
    else if (wanted == "title")
        m_editor.setSelection(CanvasSelection::title());
    else if (wanted == "sticker")
        m_editor.setSelection(firstOfKind(m_editor.layers(), KesmoLayer::Kind::image));
    else if (wanted == "text")
        m_editor.setSelection(firstOfKind(m_editor.layers(), KesmoLayer::Kind::text));
    else if (wanted->startsWith(layerPrefix))
        m_editor.setSelection(CanvasSelection::layer(wanted->mid(layerPrefix.size())));

    // Read back from the editor, because the wanted layer may not exist. Only a title or a text
    // layer can be opened for typing.
    const std::optional<KesmoLayer> layer = m_editor.selectedLayer();
    const bool isText
        = m_editor.selection() == CanvasSelection::title() || (layer && layer->kind == KesmoLayer::Kind::text);
    if (isText && m_app.settings().flag("debug.edit"))
        m_editor.setEditingText(m_editor.selection());
}
