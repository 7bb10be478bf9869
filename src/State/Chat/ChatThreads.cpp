#include "State/Chat/ChatThreads.h"

ChatThreads::ChatThreads(AppModel& app, EditorModel& editor, AIToolFinder& tools)
    : m_app(app)
    , m_editor(editor)
    , m_tools(tools)
{
}

EditorChat& ChatThreads::thread(const QString& setId)
{
    std::unique_ptr<EditorChat>& chat = m_threads[setId];
    if (!chat)
        chat.reset(new EditorChat(setId, m_app, m_editor, m_tools));
    return *chat;
}

void ChatThreads::stopAll()
{
    for (const auto& [setId, chat] : m_threads) {
        chat->m_isQuitting = true;
        chat->stop();
    }
}
