/*
 * Runs the turns that follow from one request. Each turn saves the page, gives the tool its state
 * and picture, waits for the process to exit, and applies the operations found in the answer. If
 * the text then has problems, they become the request of the next turn, until a limit hands them
 * to the automatic fit. The process reports through callbacks, which update the streaming message
 * and finally resolve `m_exit`, on which `ask` waits. Focus is confirmed again after waits,
 * because edits go to whatever page is active.
 */
#include "State/Chat/EditorChat.h"

#include "State/Chat/ChatChanges.h"
#include "State/Chat/ChatFolder.h"
#include "State/Chat/ChatReply.h"
#include "State/Chat/PageState.h"
#include "State/Editor/TextFit.h"
#include "State/Generation/Agent/AIToolFinder.h"
#include "State/Library/AppModel.h"
#include "Support/Async.h"

namespace {

// Two allows three turns of the tool in all: the user's own and two fixes.
constexpr int mostFixTurns = 2;

} // namespace

QCoro::Task<> EditorChat::converse(QString request, DetectedTool tool, ChatFocus focus)
{
    // Rounds 0 and 1 may each lead to a fix by the tool; problems left after round 2 go to
    // `fitText`.
    for (int fixRound = 0;; ++fixRound) {
        const auto locales = co_await whileAlive(this, runTurn(request, tool, focus));
        if (!locales)
            co_return;
        const auto problems = co_await whileAlive(this, verifyText(*locales, focus));
        if (problems.isEmpty())
            co_return;

        // Looked up anew for each fix, so the fixer can be another tool than before. With none,
        // the fit takes over at once.
        const std::optional<DetectedTool> fixer = co_await whileAlive(this, m_tools.preferred());
        co_await whileAlive(this, focus.confirm());
        if (!fixer || fixRound == mostFixTurns)
            co_return co_await fitText(problems, focus);
        tool = *fixer;
        request = chatPrompts::textCheck(problems);
        announceFix(problems, tool.tool);
    }
}

QCoro::Task<std::optional<QSet<QString>>> EditorChat::runTurn(QString request, DetectedTool tool, ChatFocus focus)
{
    const Message placeholder{.role = Message::Role::assistant, .isStreaming = true};
    // The id is how later steps find this message; after `clear` it matches nothing and they
    // change nothing.
    m_answerId = placeholder.id;
    append(placeholder);
    setActivity("Looking at the page");

    const Exit exit = co_await whileAlive(this, ask(request, tool, focus));
    const std::optional<QString> answer = conclude(exit);
    if (!answer)
        co_return std::nullopt;
    // Settled before the next wait, because `send` removes messages that are still streaming when
    // the focus is lost.
    changeAnswer([&](Message& message) {
        message.text = chatReply::visibleText(*answer);
        message.isStreaming = false;
    });
    setActivity(std::nullopt);
    co_await whileAlive(this, focus.confirm());

    const QList<QJsonObject> changes = chatReply::changes(*answer);
    // An answer in words alone completes the request, and with nothing changed there is no text to
    // check.
    if (changes.isEmpty()) {
        m_unanswered.reset();
        co_return std::nullopt;
    }
    setActivity("Applying");
    ChatChanges::Result result = co_await whileAlive(this, ChatChanges::apply(changes, focus));
    // The change is made; what follows only checks its text.
    m_unanswered.reset();
    // Shown before the interruption is thrown on, so the user sees which changes were made.
    changeAnswer([&](Message& message) { message.applied = result.applied; });
    if (result.interruption)
        throw *result.interruption;
    // The text check measures through the client, so the edits have to be saved first.
    co_await whileAlive(this, focus.confirmSaved());
    // The language on show is checked even if no title was set: with `en` open and a title set in
    // `de`, both are.
    co_return result.locales << focus.target().locale;
}

QCoro::Task<EditorChat::Exit> EditorChat::ask(QString request, DetectedTool tool, ChatFocus focus)
{
    // Comes first so that the picture and the measurement show the latest edits.
    co_await whileAlive(this, focus.confirmSaved());
    const QUrl render = focus.target().freshRenderUrl(m_app.renderVersion());
    const ChatFolder folder = co_await whileAlive(this, ChatFolder::prepare(m_app.client(), m_setId, render));
    const auto fit = co_await whileAlive(this, TextFit::measure(m_app.client(), focus.target()));
    co_await whileAlive(this, focus.confirm());
    // Quitting during the preparation found no process to stop, so a new one must not start now.
    if (m_isQuitting)
        throw Cancelled();

    // A session can be resumed only by the tool that began it.
    if (m_sessionTool != tool.tool)
        m_sessionId.reset();
    start(tool,
          {.folder = folder.path,
           .prompt = chatPrompts::turn(stateJSON(m_app, m_editor, focus.target().page, fit), request),
           .resume = m_sessionId,
           .images = folder.picture ? QStringList(*folder.picture) : QStringList(),
           .system = chatPrompts::designAssistant(),
           .access = AgentRun::Access::readOnly});
    co_return co_await m_exit.wait();
}

void EditorChat::start(const DetectedTool& tool, const AgentRun::Turn& turn)
{
    m_streamed.clear();
    // A mark left by an earlier run would make `conclude` report this one as stopped.
    m_intervention = Intervention::none;
    // Replaced before the run starts, or `ask` would receive the exit of the previous turn.
    m_exit = {};

    auto run = std::make_unique<AgentRun>(tool);
    run->onText = [this](const QString& text) {
        m_streamed += text;
        setActivity(std::nullopt);
        // Reads the whole buffer again for each piece, so the JSON block disappears from view once
        // its fence has arrived.
        changeAnswer([&](Message& answer) { answer.text = chatReply::visibleText(m_streamed); });
    };
    run->onToolCall = [this](const AgentRun::ToolCall&) {
        setActivity("Looking at the screenshot");
        // Only what follows the last tool call counts as the answer. The message keeps showing the
        // earlier text until new text arrives.
        m_streamed.clear();
    };
    run->onExit = [this](bool ok, const QString& reply) { m_exit.resolve(Exit{ok, reply}); };
    run->start(turn);
    m_run = std::move(run);
}

std::optional<QString> EditorChat::conclude(const Exit& exit)
{
    // Taken out of the member, so `stop` finds no run from here on; the run is destroyed on
    // return.
    const std::unique_ptr<AgentRun> run = std::move(m_run);
    if (run->sessionId() && m_intervention != Intervention::cleared) {
        m_sessionId = run->sessionId();
        m_sessionTool = run->tool();
    }
    // Even a complete reply is dropped here, so no change is applied after the user stopped the
    // run.
    if (m_intervention != Intervention::none) {
        finish("Stopped.");
        return std::nullopt;
    }

    // The reply of a failed run is the tool's own error text, so what streamed stands for its answer.
    const bool isLost = !exit.ok && exit.reply.isEmpty();
    // If a run fails with an error text after streaming an answer, that answer is returned and its
    // operations are still applied. If it fails without any reply, nothing is returned, even if
    // text had streamed.
    const QString answer = exit.ok || isLost ? exit.reply : m_streamed;
    const QString failure = label(run->tool()) + " stopped with an error. Try again.";
    // A note is added only where there is an answer to stand beside; otherwise `finish` puts the
    // error into the empty message.
    if (!exit.ok && (answerHasText() || !answer.isEmpty()))
        append({.role = Message::Role::note, .text = failure, .isError = true});
    if (!answer.isEmpty())
        return answer;

    // The next request then begins a new session instead of resuming one that failed without a
    // word.
    if (isLost)
        m_sessionId.reset();
    finish(isLost ? failure : (m_sessionTool ? label(*m_sessionTool) : "The AI") + " didn’t answer. Try again.");
    return std::nullopt;
}
