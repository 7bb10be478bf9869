/*
 * Sets up the delayed saves and keeps the views informed of the editor's state. Setters write a
 * field of `m_state` and call `notify`, which compares it with the copy last announced and emits a
 * signal for each field that differs. Status messages take the same path, with a timer that can
 * clear them.
 */
#include "State/Editor/EditorModel.h"

#include "State/Library/AppModel.h"

using namespace std::chrono_literals;

EditorModel::EditorModel(AppModel& app, FileDialogs& dialogs, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_dialogs(dialogs)
    , m_styleSaver(400ms, std::bind_front(&EditorModel::sendStyles, this))
    , m_textSaver(600ms, std::bind_front(&EditorModel::sendTexts, this))
{
    m_statusTimer.setSingleShot(true);
    m_statusTimer.callOnTimeout([this] { setStatus({}); });
}

void EditorModel::notify()
{
    // The copy is replaced before the first signal goes out, so a slot that changes the state and
    // gets here again compares with what is already being announced, and does not start the same
    // round anew.
    const EditorState before = std::exchange(m_notified, m_state);
    const auto announce = [&](auto field, void (EditorModel::*signal)()) {
        if (before.*field != m_state.*field)
            emit(this->*signal)();
    };
    announce(&EditorState::texts, &EditorModel::textsChanged);
    announce(&EditorState::styles, &EditorModel::stylesChanged);
    announce(&EditorState::history, &EditorModel::historyChanged);
    announce(&EditorState::styleScope, &EditorModel::styleScopeChanged);
    announce(&EditorState::title, &EditorModel::titleChanged);
    announce(&EditorState::screenTexts, &EditorModel::screenTextsChanged);
    announce(&EditorState::screenValues, &EditorModel::screenValuesChanged);
    announce(&EditorState::pictures, &EditorModel::picturesChanged);
    announce(&EditorState::selection, &EditorModel::selectionChanged);
    announce(&EditorState::editingText, &EditorModel::editingTextChanged);
    announce(&EditorState::rects, &EditorModel::rectsChanged);
    announce(&EditorState::status, &EditorModel::statusChanged);
    announce(&EditorState::inspectorMode, &EditorModel::inspectorModeChanged);
    announce(&EditorState::isDownloading, &EditorModel::isDownloadingChanged);
    announce(&EditorState::isShowingStickers, &EditorModel::isShowingStickersChanged);
    announce(&EditorState::isImportingImage, &EditorModel::isImportingImageChanged);
}

void EditorModel::setStatus(const StatusLine& status, std::optional<std::chrono::milliseconds> clearAfter)
{
    // Otherwise the timer of an earlier message could clear this one too soon.
    m_statusTimer.stop();
    m_statusPage = pageOnShow();
    assign(m_state.status, status);
    if (clearAfter)
        m_statusTimer.start(*clearAfter);
}

std::pair<QString, std::optional<QString>> EditorModel::pageOnShow() const
{
    return {m_app.activeSet(), m_app.activePage()};
}

void EditorModel::showError(const std::exception& error)
{
    // A cancelled operation is not a failure that the user has to see.
    if (!dynamic_cast<const Cancelled*>(&error))
        setStatus({describe(error), true});
}

QSizeF EditorModel::canvasSize() const
{
    return compositeSize(m_app.os());
}

std::optional<QString> EditorModel::editingKey() const
{
    // The phone has no text to edit, so nothing has to be hidden for it.
    if (!m_state.editingText || m_state.editingText == CanvasSelection::phone())
        return std::nullopt;
    const std::optional<QString> id = m_state.editingText->layerId();
    // The prefix keeps a layer apart from the title, whatever its id: a layer "a1" gives
    // "layer:a1".
    return id ? "layer:" + *id : QString("title");
}
