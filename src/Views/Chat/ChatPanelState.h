/*
 * Offers QML one object whose properties are mostly read through to the active set's `EditorChat`,
 * and which itself stores only the rows, the found tool and what it needs to notice changes.
 * Nearly all properties share the `changed` signal, so whatever alters one of them must lead to
 * it.
 */
#pragma once

#include "State/Generation/Agent/AITool.h"
#include "Views/Common/RowList.h"
#include "Views/Common/ViewState.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QUrl>

class EditorChat;

/// The conversation of the active set, as the chat panel shows it.
class ChatPanelState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowList* messages READ messages CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY changed)
    Q_PROPERTY(QString activity READ activity NOTIFY changed)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY changed)
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed)
    Q_PROPERTY(QString toolName READ toolName NOTIFY changed)
    /// False until the search for a tool has ended.
    Q_PROPERTY(bool lacksTool READ lacksTool NOTIFY changed)
    Q_PROPERTY(bool hasPage READ hasPage NOTIFY changed)
    Q_PROPERTY(bool canCompose READ canCompose NOTIFY changed)

public:
    RowList* messages() { return &m_messages; }
    bool isEmpty() const;
    bool isRunning() const;
    QString activity() const;
    QString draft() const;
    void setDraft(const QString& draft);
    bool canSend() const;
    // Stands in with "AI" until a tool is found.
    QString toolName() const { return m_tool ? label(*m_tool) : "AI"; }
    bool lacksTool() const { return m_lacksTool; }
    bool hasPage() const;
    // True during the first search as well, since `lacksTool` turns true only after a search has
    // failed.
    bool canCompose() const { return hasPage() && !lacksTool(); }

    Q_INVOKABLE void send();
    /// Sends `text` in place of the draft.
    Q_INVOKABLE void ask(const QString& text);
    Q_INVOKABLE void stop();
    Q_INVOKABLE void clear();
    Q_INVOKABLE void undoChange();
    Q_INVOKABLE void redoChange();
    Q_INVOKABLE void lookForTool() { findTool(); }

    Q_INVOKABLE static QString richText(const QString& reply, const QColor& linkColor);
    Q_INVOKABLE static void openLink(const QUrl& link);

signals:
    /// A message came or went, or the last one has more text.
    void endChanged();

private:
    void start() override;
    EditorChat& chat() const;
    void followThread();
    void showMessages();
    QCoro::Task<> findTool();
    void sendDebugRequest();

    // Kept so that `followThread` can disconnect from the thread it leaves; null before the first.
    const EditorChat* m_followed = nullptr;
    RowList m_messages;
    // The end of the conversation as last shown, for telling new text from other changes.
    QString m_lastText;
    // Empty both before the first search ends and after one without a result; `m_lacksTool` tells
    // these apart.
    std::optional<AITool> m_tool;
    bool m_lacksTool = false;
    // Number of the latest search, by which older ones know to give up.
    int m_toolToken = 0;
    bool m_hadStyles = false;
};
