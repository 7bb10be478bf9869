/*
 * Joins the chat panel to the thread of the active set, the editor and the search for an AI tool.
 * `start` makes the connections and takes the first state; after that a change of set moves the
 * panel to another thread through `followThread`, and each change of messages rebuilds the rows in
 * `showMessages`. Commands from the panel go straight to the current thread or the editor.
 */
#include "Views/Chat/ChatPanelState.h"

#include "State/Chat/ChatThreads.h"
#include "State/Chat/ReplyMarkup.h"
#include "State/Editor/EditorModel.h"
#include "State/Generation/Agent/AIToolFinder.h"
#include "State/Library/AppModel.h"
#include "Support/Async.h"
#include "Support/Settings.h"
#include "Support/Text.h"

#include <QDesktopServices>
#include <QGuiApplication>

namespace {

QVariantMap rowOf(const EditorChat::Message& message)
{
    using Role = EditorChat::Message::Role;
    // The keys are the names by which the view reads a row. A message is pending only until its
    // first text has streamed in.
    return {{"id", message.id},
            {"isUser", message.role == Role::user},
            {"isNote", message.role == Role::note},
            {"text", message.text},
            {"applied", message.applied},
            {"isError", message.isError},
            {"isPending", message.isStreaming && message.text.isEmpty()}};
}

} // namespace

void ChatPanelState::start()
{
    follow(app(), &AppModel::activePageChanged);
    connect(&app(), &AppModel::activeSetChanged, this, &ChatPanelState::followThread);
    followThread();

    connect(&services().settings, &Settings::changed, this, [this](const QString& key) {
        if (key == AIToolFinder::settingKey)
            findTool();
    });
    // The user may come back from installing one.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && m_lacksTool)
            findTool();
    });
    findTool();

    // Queued, so that the request is sent from the event loop after whoever changed the styles has
    // finished. The direct call below covers styles that are already there.
    connect(&editor(), &EditorModel::stylesChanged, this, &ChatPanelState::sendDebugRequest, Qt::QueuedConnection);
    sendDebugRequest();
}

EditorChat& ChatPanelState::chat() const
{
    // Looked up anew at each call, so every getter and command reaches the set that is active now.
    return services().chats.thread(app().activeSet());
}

void ChatPanelState::followThread()
{
    // Without this the thread left behind would go on refreshing the panel, and coming back to it
    // would connect it twice. The old thread must still exist here.
    if (m_followed)
        m_followed->disconnect(this);
    m_followed = &chat();
    follow(*m_followed, &EditorChat::isRunningChanged, &EditorChat::activityChanged, &EditorChat::draftChanged);
    connect(m_followed, &EditorChat::messagesChanged, this, &ChatPanelState::showMessages);
    showMessages();
}

void ChatPanelState::showMessages()
{
    const QList<EditorChat::Message>& messages = chat().messages();
    const QString lastText = messages.isEmpty() ? QString() : messages.last().text;
    // Compared before `assign`, while the model still has the old row count. The exchange stands
    // first so that it runs every time. "Hel" growing to "Hello" is a new end, as is a second
    // message with the same text; a changed `applied` flag alone is not.
    const bool hasNewEnd = std::exchange(m_lastText, lastText) != lastText || messages.size() != m_messages.rowCount();

    QList<QVariantMap> rows;
    std::ranges::transform(messages, std::back_inserter(rows), rowOf);
    m_messages.assign(rows);
    emit changed();
    if (hasNewEnd)
        emit endChanged();
}

QCoro::Task<> ChatPanelState::findTool()
{
    const int token = ++m_toolToken;
    const std::optional<DetectedTool> found = co_await whileAlive(this, services().tools.preferred());
    // Searches may overlap, and only the latest may answer: if a second starts while the first
    // waits, the first finds token 1 against 2 and drops its result.
    if (token != m_toolToken)
        co_return;
    m_tool = found ? std::optional(found->tool) : std::nullopt;
    m_lacksTool = !found;
    emit changed();
}

void ChatPanelState::sendDebugRequest()
{
    const bool hasStyles = editor().styles().has_value();
    // Acts only when styles appear where there were none, and only in an empty conversation. The
    // exchange notes the state even when nothing is sent.
    if (std::exchange(m_hadStyles, hasStyles) || !hasStyles || !isEmpty())
        return;
    if (const std::optional<QString> request = services().settings.string("debug.chat"))
        ask(*request);
}

bool ChatPanelState::isEmpty() const
{
    return chat().messages().isEmpty();
}

bool ChatPanelState::isRunning() const
{
    return chat().isRunning();
}

QString ChatPanelState::activity() const
{
    // Hidden while the conversation has no messages.
    return chat().activity() && !isEmpty() ? *chat().activity() + "…" : QString();
}

QString ChatPanelState::draft() const
{
    return chat().draft();
}

void ChatPanelState::setDraft(const QString& draft)
{
    chat().setDraft(draft);
}

bool ChatPanelState::canSend() const
{
    return !text::trimSpaces(draft()).isEmpty();
}

bool ChatPanelState::hasPage() const
{
    return app().activePage().has_value();
}

void ChatPanelState::send()
{
    chat().send();
}

void ChatPanelState::ask(const QString& text)
{
    setDraft(text);
    send();
}

void ChatPanelState::stop()
{
    chat().stop();
}

void ChatPanelState::clear()
{
    chat().clear();
}

void ChatPanelState::undoChange()
{
    // Takes back the editor's latest step; it isn't tied to a particular message.
    editor().undo();
}

void ChatPanelState::redoChange()
{
    editor().redo();
}

QString ChatPanelState::richText(const QString& reply, const QColor& linkColor)
{
    // The colour goes in as #rrggbb, without its alpha.
    return "<style>a { color: " + linkColor.name() + " }</style>" + replyMarkup::richText(reply);
}

void ChatPanelState::openLink(const QUrl& link)
{
    // A link that fails the check is ignored without a word.
    if (replyMarkup::isSafeLink(link))
        QDesktopServices::openUrl(link);
}
