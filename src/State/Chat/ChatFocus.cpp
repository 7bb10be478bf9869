/*
 * Ties a request to the set, page and language it was made for, and ends it by exception when they
 * are no longer open.
 */
#include "State/Chat/ChatFocus.h"

#include "State/Editor/EditorModel.h"
#include "State/Library/AppModel.h"

ChatFocus::ChatFocus(AppModel& app, EditorModel& editor, PageTarget target)
    : m_app(app)
    , m_editor(editor)
    , m_target(std::move(target))
{
}

PageTarget ChatFocus::target() const
{
    // Platform and appearance are read afresh, so switching them does not count as leaving the
    // page.
    return {m_target.set, m_target.page, m_app.os(), m_app.theme(), m_target.locale};
}

QCoro::Task<> ChatFocus::confirm() const
{
    co_await m_editor.loaded();
    if (PageTarget::active(m_app) != target())
        throw Lost{"Another page or language is open now, so nothing further was changed. Go back and ask again."};
    if (!m_editor.styles() || !m_editor.texts())
        throw Lost{"The set couldn’t be loaded, so nothing further was changed."};
}

QCoro::Task<> ChatFocus::confirmSaved() const
{
    // Saving comes first because it waits too; the check must follow the last wait.
    co_await m_editor.flushSaves();
    co_await confirm();
}
