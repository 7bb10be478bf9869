#pragma once

#include "State/Chat/EditorChat.h"

#include <map>

/// The conversations of this run of the application, one for each set. None is removed or stored.
class ChatThreads {
public:
    ChatThreads(AppModel& app, EditorModel& editor, AIToolFinder& tools);

    /// Empty the first time that it is asked for.
    EditorChat& thread(const QString& setId);

    /// For quitting: ends every tool's process, and lets no turn that is under way start another.
    void stopAll();

private:
    AppModel& m_app;
    EditorModel& m_editor;
    AIToolFinder& m_tools;
    std::map<QString, std::unique_ptr<EditorChat>> m_threads;
};
