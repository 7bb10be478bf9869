/*
 * Keeps the messages of one conversation and takes a request from the draft to its end. `send`
 * admits one request at a time, looks for a tool, moves the draft into the list and awaits
 * `converse`, whose failures it turns into messages. `stop` does not end the turn itself: it marks
 * the intervention and stops the process, and the waiting turn finds the mark when it concludes.
 * The setters store a value before they signal it, and signal only a real difference.
 */
#include "State/Chat/EditorChat.h"

#include "State/Generation/Agent/AIToolFinder.h"
#include "Support/Async.h"
#include "Support/Wording.h"

using Role = EditorChat::Message::Role;

EditorChat::EditorChat(QString setId, AppModel& app, EditorModel& editor, AIToolFinder& tools)
    : m_setId(std::move(setId))
    , m_app(app)
    , m_editor(editor)
    , m_tools(tools)
{
}

EditorChat::~EditorChat()
{
    // Lets a turn that waits for the tool unwind.
    m_exit.resolve();
}

QCoro::Task<> EditorChat::send()
{
    const QString request = m_draft.trimmed();
    const std::optional<PageTarget> target = PageTarget::active(m_app);
    // `m_isRunning` is set only after the search for a tool, so `m_isLookingForTool` keeps a
    // second call out until then.
    if (request.isEmpty() || m_isRunning || m_isLookingForTool || !target || target->set != m_setId)
        co_return;

    // Noted before the first wait, so that quitting during the search still finds the request.
    m_unanswered = request;
    m_isLookingForTool = true;
    const std::optional<DetectedTool> tool = co_await whileAlive(this, m_tools.preferred());
    m_isLookingForTool = false;
    if (!tool) {
        m_unanswered.reset();
        append({.role = Role::assistant,
                .text = "No AI tool is installed on " + wording::thisComputer
                    + ". Install Claude Code, Codex CLI or Gemini CLI and sign in, then try again.",
                .isError = true});
        co_return;
    }

    // The search can take seconds, and what was typed meanwhile is not part of the request.
    if (m_draft.trimmed() == request)
        setDraft({});
    append({.role = Role::user, .text = request});
    setRunning(true);
    try {
        // The focus is built from the target taken before the search. If the user has opened
        // another page since, the turn ends as `Lost` instead of changing that page.
        co_await whileAlive(this, converse(request, *tool, ChatFocus(m_app, m_editor, *target)));
    } catch (const ChatFocus::Lost& lost) {
        // Before the tool was asked, its message is still an empty placeholder.
        m_messages.removeIf([](const Message& message) { return message.isStreaming; });
        append({.role = Role::note, .text = lost.message, .isError = true});
    } catch (const std::exception& error) {
        finish(describe(error));
    }
    // While quitting, the request stays noted; `ChatThreads::resume` clears it if the application
    // goes on after all.
    if (!m_isQuitting)
        m_unanswered.reset();
    setActivity(std::nullopt);
    setRunning(false);
}

void EditorChat::stop()
{
    if (!m_run || !m_run->isRunning())
        return;
    // Must not overwrite `cleared`, which `clear` sets before it calls this: `conclude` would then
    // store the session that the user wanted forgotten.
    if (m_intervention == Intervention::none)
        m_intervention = Intervention::stopped;
    m_run->stop();
}

void EditorChat::clear()
{
    m_intervention = Intervention::cleared;
    stop();
    m_sessionId.reset();
    // The list is already empty when the signal goes out, so a view that reads it in response sees
    // the new state.
    if (!std::exchange(m_messages, {}).isEmpty())
        emit messagesChanged();
}

void EditorChat::restoreUnanswered(const QString& request)
{
    append({.role = Role::user, .text = request});
    append(
        {.role = Role::note,
         .text = "Drovik quit before this was carried out, so nothing was changed. Send it again to make the change.",
         .isError = true});
    // Text that the user has already typed is not replaced.
    if (m_draft.trimmed().isEmpty())
        setDraft(request);
}

void EditorChat::append(const Message& message)
{
    m_messages.append(message);
    emit messagesChanged();
}

void EditorChat::changeAnswer(const std::function<void(Message&)>& change)
{
    // Looked up by id, as notes may have been appended behind the answer and `clear` may have
    // removed it.
    const auto answer = std::ranges::find(m_messages, m_answerId, &Message::id);
    if (answer == m_messages.end())
        return;
    // Works on a copy, so that a change without effect can be told apart and sends no signal.
    Message changed = *answer;
    change(changed);
    if (changed == *answer)
        return;
    *answer = std::move(changed);
    emit messagesChanged();
}

bool EditorChat::answerHasText() const
{
    const auto answer = std::ranges::find(m_messages, m_answerId, &Message::id);
    return answer != m_messages.end() && !answer->text.isEmpty();
}

void EditorChat::finish(const QString& error)
{
    changeAnswer([&](Message& answer) {
        answer.isStreaming = false;
        // Text that has already streamed in is kept, and the message is then not marked as an
        // error.
        if (answer.text.isEmpty()) {
            answer.text = error;
            answer.isError = true;
        }
    });
}

void EditorChat::setDraft(const QString& draft)
{
    if (std::exchange(m_draft, draft) != draft)
        emit draftChanged();
}

void EditorChat::setRunning(bool isRunning)
{
    if (std::exchange(m_isRunning, isRunning) != isRunning)
        emit isRunningChanged();
}

void EditorChat::setActivity(const std::optional<QString>& activity)
{
    if (std::exchange(m_activity, activity) != activity)
        emit activityChanged();
}
