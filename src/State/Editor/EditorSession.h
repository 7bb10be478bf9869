#pragma once

#include "State/Editor/PageTarget.h"

#include <QObject>

class AppModel;
class EditorModel;

/// Keeps the editor in step with the application: loads the set and the page when the selection or the renders
/// change, saves what is typed, and resets the inspector when the editor is entered. It loads nothing while the
/// library is closed or the store's listing is shown.
class EditorSession : public QObject {
public:
    EditorSession(AppModel& app, EditorModel& editor, QObject* parent = nullptr);

private:
    void followSelection();
    void followWorkspace();
    /// The developer switches "debug.select" and "debug.edit", applied when a set's styles have arrived.
    void applyDebugSelection();

    AppModel& m_app;
    EditorModel& m_editor;
    /// The set and the render version at which it was loaded.
    std::optional<std::pair<QString, int>> m_loadedSet;
    std::optional<PageTarget> m_loadedPage;
};
