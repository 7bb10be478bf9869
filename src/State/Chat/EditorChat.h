#pragma once

#include "State/Chat/ChatFocus.h"
#include "State/Chat/ChatPrompts.h"
#include "State/Generation/Agent/AgentRun.h"
#include "Support/Completion.h"

#include <QUuid>

class AIToolFinder;

/// The conversation in which the user has an AI tool change the pages of one set. Every failure of a turn becomes a
/// message in it.
class EditorChat : public QObject {
    Q_OBJECT

public:
    struct Message {
        /// A note is a remark of the application itself.
        enum class Role { user, assistant, note };

        QUuid id = QUuid::createUuid();
        Role role = Role::note;
        QString text;
        /// One line for each change that was made.
        QStringList applied;
        bool isError = false;
        bool isStreaming = false;

        bool operator==(const Message&) const = default;
    };

    ~EditorChat() override;

    const QString& setId() const { return m_setId; }
    /// Oldest first.
    const QList<Message>& messages() const { return m_messages; }
    bool isRunning() const { return m_isRunning; }
    /// What the running turn is doing; nothing while the answer streams.
    const std::optional<QString>& activity() const { return m_activity; }
    const QString& draft() const { return m_draft; }
    void setDraft(const QString& draft);

    /// Sends the draft about the active page. The task ends with the last of the turns that follow from it.
    QCoro::Task<> send();
    /// Ends the tool's process, if there is one.
    void stop();
    /// Ends the process, empties the conversation and forgets the tool's session. The draft stays.
    void clear();
    /// The user's request that the running turn has not yet carried out, if any: quitting now would leave it undone.
    const std::optional<QString>& unanswered() const { return m_unanswered; }

signals:
    void messagesChanged();
    void isRunningChanged();
    void activityChanged();
    void draftChanged();

private:
    friend class ChatThreads;

    /// What the user did to the run that is under way.
    enum class Intervention { none, stopped, cleared };

    struct Exit {
        bool ok = false;
        QString reply;
    };

    EditorChat(QString setId, AppModel& app, EditorModel& editor, AIToolFinder& tools);

    void append(const Message& message);
    /// Changes the assistant's message of the running turn, unless the conversation was cleared since.
    void changeAnswer(const std::function<void(Message&)>& change);
    bool answerHasText() const;
    /// Ends the assistant's message, with the error as its text if it has none.
    void finish(const QString& error);
    void setRunning(bool isRunning);
    void setActivity(const std::optional<QString>& activity);
    /// A request that an earlier run of the application quit before carrying out: it stands where it was, with a note,
    /// and in the draft, to be sent again.
    void restoreUnanswered(const QString& request);

    QCoro::Task<> converse(QString request, DetectedTool tool, ChatFocus focus);
    /// The languages to check if the turn changed the page.
    QCoro::Task<std::optional<QSet<QString>>> runTurn(QString request, DetectedTool tool, ChatFocus focus);
    QCoro::Task<Exit> ask(QString request, DetectedTool tool, ChatFocus focus);
    void start(const DetectedTool& tool, const AgentRun::Turn& turn);
    /// The tool's answer; nothing when the turn has ended without one.
    std::optional<QString> conclude(const Exit& exit);

    QCoro::Task<QList<chatPrompts::Problems>> verifyText(QSet<QString> locales, ChatFocus focus);
    void announceFix(const QList<chatPrompts::Problems>& problems, AITool tool);
    QCoro::Task<> fitText(QList<chatPrompts::Problems> problems, ChatFocus focus);

    const QString m_setId;
    AppModel& m_app;
    EditorModel& m_editor;
    AIToolFinder& m_tools;

    QList<Message> m_messages;
    QString m_draft;
    std::optional<QString> m_activity;
    bool m_isRunning = false;
    bool m_isLookingForTool = false;
    bool m_isQuitting = false;
    std::optional<QString> m_unanswered;

    std::optional<QString> m_sessionId;
    std::optional<AITool> m_sessionTool;

    QUuid m_answerId;
    std::unique_ptr<AgentRun> m_run;
    Completion<Exit> m_exit;
    Intervention m_intervention = Intervention::none;
    /// The answer since the tool last used one of its own tools.
    QString m_streamed;
};
