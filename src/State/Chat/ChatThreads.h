#pragma once

#include "State/Chat/EditorChat.h"

#include <map>

/// The conversations of this run of the application, one for each set. None is removed or stored, except a request
/// that quitting left undone, which the next run shows where it was.
class ChatThreads {
public:
    ChatThreads(AppModel& app, EditorModel& editor, AIToolFinder& tools);

    /// Empty the first time that it is asked for.
    EditorChat& thread(const QString& setId);

    /// A conversation whose turn has yet to carry out the user's request, if any.
    const EditorChat* busy() const;

    /// For quitting: ends every tool's process, and lets no turn that is under way start another. A request that is
    /// left undone is kept for the next run.
    void stopAll();
    /// The user did not quit after all: turns may run again, and the requests that were stopped are the user's to
    /// send again in this run.
    void resume();

private:
    AppModel& m_app;
    EditorModel& m_editor;
    AIToolFinder& m_tools;
    std::map<QString, std::unique_ptr<EditorChat>> m_threads;
};
