#include "State/Editor/EditorModel.h"

#include "Net/APIClient.h"
#include "State/Library/AppModel.h"

namespace {

QMap<QString, QString> valuesOf(const std::optional<ScreenTextsResponse>& screenTexts)
{
    QMap<QString, QString> values;
    if (screenTexts) {
        for (const ScreenTextEntry& entry : screenTexts->entries)
            values.insert(entry.key, screenTexts->overrides.value(entry.key, entry.value));
    }
    return values;
}

} // namespace

template <typename Document>
QCoro::Task<Document> EditorModel::unheld(QString set, DocumentSaver<Document> EditorModel::* saver,
                                          QCoro::Task<Document> (APIClient::*fetch)(QString))
{
    APIClient& client = m_app.client();
    return (this->*saver).newest(set, [&client, fetch, set] { return (client.*fetch)(set); });
}

QCoro::Task<> EditorModel::loadSet()
{
    const int token = ++m_setToken;
    const QString set = m_app.activeSet();
    m_isLoadingSet = true;
    // A set that is only read again stays on show and open to edits, so that the canvas does not flash.
    if (std::exchange(m_set, set) != set) {
        m_state.texts.reset();
        m_state.styles.reset();
        m_state.history = {};
        adoptText();
    }
    const std::optional<TextsDocument> heldTexts = m_state.texts;
    const std::optional<StylesDocument> heldStyles = m_state.styles;
    setStatus({});
    const std::optional<Completion<>> change = m_lastChange;

    co_await whileAlive(this, flushTextSave());
    co_await whileAlive(this, flushStyleSave());
    // A change that began before the load was read from elsewhere, and the load must see where it went.
    if (change)
        co_await whileAlive(this, change->wait());
    if (token != m_setToken)
        co_return;

    // What is not stored yet is newer than the library's copy: every writer of a set goes through the savers.
    auto textsReply = attempt(unheld(set, &EditorModel::m_textSaver, &APIClient::texts));
    auto stylesReply = attempt(unheld(set, &EditorModel::m_styleSaver, &APIClient::styles));
    const auto texts = co_await whileAlive(this, std::move(textsReply));
    const auto styles = co_await whileAlive(this, std::move(stylesReply));
    // Until a newly chosen set's pages are in, the active page may still be one of the previous set's.
    co_await whileAlive(this, m_app.pagesLoaded(set));
    if (token != m_setToken)
        co_return;

    // An edit made meanwhile was made on the newest version, and the documents read may be older.
    if (m_state.texts == heldTexts)
        m_state.texts = texts;
    if (m_state.styles == heldStyles)
        m_state.styles = styles;
    m_isLoadingSet = false;
    finishLoad();
    emit setLoaded();
}

QCoro::Task<> EditorModel::loadPage()
{
    if (m_statusPage != pageOnShow())
        setStatus({});
    const std::optional<PageTarget> target = PageTarget::active(m_app);
    if (!target)
        co_return;
    const int token = ++m_pageToken;
    m_isLoadingPage = true;
    // The fields follow at once, or a key pressed during the load would write the last page's texts into this one.
    m_state.screenTexts.reset();
    adoptText();
    notify();

    co_await whileAlive(this, flushTextSave());
    if (token != m_pageToken)
        co_return;

    const auto& [set, page, os, theme, locale] = *target;
    APIClient& client = m_app.client();
    auto screenTextsReply = attempt(client.screenTexts(set, page, os, theme, locale));
    auto backgroundReply = attempt(client.hasBackground(set, page, os));
    auto overlayReply = attempt(client.hasOverlay(set, page, os));
    auto screenReply = attempt(client.hasScreen(set, page, os, locale, theme));
    const auto screenTexts = co_await whileAlive(this, std::move(screenTextsReply));
    const auto hasBackground = co_await whileAlive(this, std::move(backgroundReply));
    const auto hasOverlay = co_await whileAlive(this, std::move(overlayReply));
    const auto hasScreen = co_await whileAlive(this, std::move(screenReply));
    if (token != m_pageToken)
        co_return;

    m_state.pictures.hasBackground = hasBackground.value_or(false);
    m_state.pictures.hasOverlay = hasOverlay.value_or(false);
    m_state.pictures.hasScreen = hasScreen.value_or(false);
    m_state.screenTexts = screenTexts;
    m_state.screenValues = valuesOf(screenTexts);
    m_isLoadingPage = false;
    finishLoad();
}

QCoro::Task<> EditorModel::checkScreen()
{
    co_await whileAlive(this, loaded());
    const std::optional<PageTarget> target = PageTarget::active(m_app);
    if (!target)
        co_return;
    const int renderVersion = m_app.renderVersion();
    const auto& [set, page, os, theme, locale] = *target;
    const auto hasScreen = co_await whileAlive(this, attempt(m_app.client().hasScreen(set, page, os, locale, theme)));
    if (hasScreen && target == PageTarget::active(m_app) && renderVersion == m_app.renderVersion())
        assign(m_state.pictures.hasScreen, *hasScreen);
}

void EditorModel::finishLoad()
{
    adoptText();
    std::exchange(m_loadFinished, {}).resolve();
    notify();
    if (m_hasUnwrittenText)
        emit textEdited();
}

QCoro::Task<> EditorModel::loaded()
{
    while (isLoading())
        co_await whileAlive(this, m_loadFinished.wait());
}

QCoro::Task<> EditorModel::flushSaves()
{
    co_await whileAlive(this, loaded());
    co_await whileAlive(this, flushTextSave());
    co_await whileAlive(this, flushStyleSave());
}

QCoro::Task<Completion<>> EditorModel::changeTurn()
{
    for (;;) {
        co_await whileAlive(this, loaded());
        if (!m_lastChange || m_lastChange->isSettled())
            break;
        co_await whileAlive(this, m_lastChange->wait());
    }
    // Taken in the same turn of the event loop as the check, so that no load or other change comes between.
    m_lastChange.emplace();
    co_return std::as_const(*m_lastChange);
}

void EditorModel::noteDocumentChange()
{
    adoptText();
    if (m_state.selection && m_state.selection->layerId() && !selectedLayer())
        m_state.selection.reset();
    notify();
}

namespace {

/// Settles the turn however the change ends.
struct TurnEnd {
    Completion<> turn;
    ~TurnEnd() { turn.resolve(); }
};

} // namespace

template <typename Document>
QCoro::Task<bool> EditorModel::changeDocument(QString set, std::function<bool(Document&)> change,
                                              std::optional<Document> EditorState::* held,
                                              DocumentSaver<Document> EditorModel::* saver,
                                              QCoro::Task<Document> (APIClient::*fetch)(QString))
{
    const TurnEnd end{co_await changeTurn()};
    std::optional<Document> document;
    if (m_set == set && m_state.*held) {
        if (!change(*(m_state.*held)))
            co_return false;
        noteDocumentChange();
        document = m_state.*held;
    } else {
        document = co_await whileAlive(this, unheld(set, saver, fetch));
        if (!change(*document))
            co_return false;
    }
    co_await whileAlive(this, (this->*saver).store(set, *document));
    co_return true;
}

QCoro::Task<StylesDocument> EditorModel::newestStyles(QString set)
{
    co_await whileAlive(this, loaded());
    if (m_set == set && m_state.styles)
        co_return *m_state.styles;
    co_return co_await whileAlive(this, unheld(set, &EditorModel::m_styleSaver, &APIClient::styles));
}

QCoro::Task<bool> EditorModel::changeStyles(QString set, std::function<bool(StylesDocument&)> change)
{
    return changeDocument(std::move(set), std::move(change), &EditorState::styles, &EditorModel::m_styleSaver,
                          &APIClient::styles);
}

QCoro::Task<bool> EditorModel::changeTexts(QString set, std::function<bool(TextsDocument&)> change)
{
    return changeDocument(std::move(set), std::move(change), &EditorState::texts, &EditorModel::m_textSaver,
                          &APIClient::texts);
}
