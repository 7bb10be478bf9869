#pragma once

#include "State/Editor/PageTarget.h"

#include <QCoro/QCoroTask>

class EditorModel;

/// The set, page and language that a request is about. The editor acts on whatever is active, so a turn confirms
/// after every wait that this is still it.
class ChatFocus {
public:
    /// Ends a turn. No `std::exception`, so that the handlers for a failed request do not take it.
    struct Lost {
        QString message;
    };

    ChatFocus(AppModel& app, EditorModel& editor, PageTarget target);

    AppModel& app() const { return m_app; }
    EditorModel& editor() const { return m_editor; }
    /// With the platform and appearance that are shown now.
    PageTarget target() const;

    /// Waits for the editor's loads, then throws `Lost` unless the editor holds this page.
    QCoro::Task<> confirm() const;
    /// As `confirm`, once the editor's edits have reached the backend.
    QCoro::Task<> confirmSaved() const;

private:
    AppModel& m_app;
    EditorModel& m_editor;
    PageTarget m_target;
};
