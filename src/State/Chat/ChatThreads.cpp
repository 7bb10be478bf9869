#include "State/Chat/ChatThreads.h"

#include "State/Library/AppModel.h"
#include "Support/Settings.h"

namespace {

QString unansweredKey(const QString& set)
{
    return "chat.unanswered." + set;
}

} // namespace

ChatThreads::ChatThreads(AppModel& app, EditorModel& editor, AIToolFinder& tools)
    : m_app(app)
    , m_editor(editor)
    , m_tools(tools)
{
}

EditorChat& ChatThreads::thread(const QString& setId)
{
    std::unique_ptr<EditorChat>& chat = m_threads[setId];
    if (!chat) {
        chat.reset(new EditorChat(setId, m_app, m_editor, m_tools));
        // It stays noted until this run quits, which notes it again only if it is still undone then. The settings
        // are not changed here, as views follow them and a chat is made while a view is.
        if (const std::optional<QString> request = m_app.settings().string(unansweredKey(setId)))
            chat->restoreUnanswered(*request);
    }
    return *chat;
}

const EditorChat* ChatThreads::busy() const
{
    for (const auto& [setId, chat] : m_threads) {
        if (chat->unanswered())
            return chat.get();
    }
    return nullptr;
}

void ChatThreads::stopAll()
{
    for (const auto& [setId, chat] : m_threads) {
        if (chat->unanswered())
            m_app.settings().setString(unansweredKey(setId), chat->unanswered());
        else if (m_app.settings().string(unansweredKey(setId)))
            m_app.settings().remove(unansweredKey(setId));
        chat->m_isQuitting = true;
        chat->stop();
    }
}

void ChatThreads::resume()
{
    for (const auto& [setId, chat] : m_threads) {
        chat->m_isQuitting = false;
        if (!chat->isRunning() && chat->m_unanswered) {
            chat->m_unanswered.reset();
            m_app.settings().remove(unansweredKey(setId));
        }
    }
}
