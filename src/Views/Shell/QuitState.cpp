#include "Views/Shell/QuitState.h"

#include "State/Chat/ChatThreads.h"
#include "State/Editor/EditorModel.h"
#include "State/Generation/GenerationModel.h"
#include "State/Library/AppModel.h"
#include "Support/Async.h"
#include "Support/Text.h"

#include <QEvent>
#include <QGuiApplication>

using namespace std::chrono_literals;

namespace {

/// A slow library gets the time to store them; one that does not answer does not keep the user waiting for long.
constexpr auto patience = 5s;
/// How often edits that the library refused are offered again while the user is asked about them.
constexpr auto retryPause = 1s;

/// The start of a request, enough to know it by.
QString quotedRequest(const QString& request)
{
    constexpr qsizetype longest = 60;
    const QString start = text::prefix(request.simplified(), longest);
    return "“" + start + (start.size() < request.simplified().size() ? "…”" : "”");
}

} // namespace

void QuitState::start()
{
    for (const auto edited : {&EditorModel::textEdited, &EditorModel::stylesChanged})
        connect(&editor(), edited, this, [this] { ++m_edits; });
    connect(&editor(), &EditorModel::statusChanged, this, &QuitState::reconsider);
    connect(&app().uploads(), &Uploads::countChanged, this, &QuitState::reconsider);
    // A generation that ends while the user is asked about it settles the question.
    connect(&services().generation, &GenerationModel::generatorChanged, this, [this] {
        if (ScreenshotGenerator* const job = services().generation.generator())
            connect(job, &ScreenshotGenerator::phaseChanged, this, &QuitState::reconsider, Qt::UniqueConnection);
        reconsider();
    });
    // The session manager ends the application with a Quit event; so does anything else that quits it from outside.
    QCoreApplication::instance()->installEventFilter(this);
    // It asks first that the work be kept, also when the session is only saved.
    if (auto* const gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, this, [this] { editor().flushSaves(); });
}

bool QuitState::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance() || m_step == Step::leaving)
        return false;
    quitWithoutAsking();
    return true;
}

bool QuitState::mayClose()
{
    switch (m_step) {
    case Step::leaving:
        return true;
    case Step::editing:
        if (isGenerating() || isChatting())
            go(Step::askingAboutWork);
        else
            store();
        return false;
    case Step::askingAboutWork:
    case Step::storing:
    case Step::askingAboutEdits:
        return false;
    }
    return false;
}

void QuitState::confirm()
{
    if (m_step == Step::askingAboutWork) {
        stopWork();
        store();
    } else if (m_step == Step::askingAboutEdits) {
        leave();
    }
}

void QuitState::quitWithoutAsking()
{
    if (m_step == Step::leaving)
        return;
    m_mayAsk = false;
    stopWork();
    if (m_step != Step::storing)
        store();
}

void QuitState::setAsks(bool asks)
{
    if (!asks && this->asks()) {
        go(Step::editing);
        services().chats.resume();
    }
}

QString QuitState::title() const
{
    if (m_step == Step::askingAboutWork && !isGenerating())
        return "Drovik is still changing a page";
    return m_step == Step::askingAboutWork ? "Drovik is still making screenshots" : "Your latest changes aren’t saved";
}

QString QuitState::message() const
{
    if (m_step == Step::askingAboutWork && !isGenerating()) {
        const EditorChat* const chat = services().chats.busy();
        const QString request = chat ? quotedRequest(*chat->unanswered()) : "your request";
        return "The AI is still working on " + request
            + ". If you quit now, the change isn’t made. Your request stays in the chat.";
    }
    if (m_step == Step::askingAboutWork) {
        const ScreenshotGenerator* const job = services().generation.generator();
        const auto set = job && app().config() ? app().config()->findSet(job->setId()) : std::nullopt;
        const QString name = set ? "“" + set->name + "”" : "this set";
        return "The pages of " + name + " are still being made. If you quit now, they stay half made.";
    }
    if (app().uploads().count() > 0)
        return "A picture is still on its way into the library. If you quit now, it may be lost.";
    return m_wasRefused ? "The library didn’t take them. If you quit now, they’re lost."
                        : "The library hasn’t taken them yet. If you quit now, they may be lost.";
}

QString QuitState::confirmText() const
{
    return m_step == Step::askingAboutWork ? "Stop and Quit" : "Quit Without Saving";
}

void QuitState::go(Step step)
{
    const bool wasLeaving = isLeaving();
    change(m_step, step);
    if (isLeaving() != wasLeaving)
        emit isLeavingChanged(isLeaving());
}

bool QuitState::isGenerating() const
{
    const ScreenshotGenerator* const job = services().generation.generator();
    return job && job->phase() == JobPhase::rendering;
}

bool QuitState::isChatting() const
{
    const EditorChat* const chat = services().chats.busy();
    // One that ends while the user is asked about it settles the question.
    if (chat) {
        for (const auto ended : {&EditorChat::isRunningChanged, &EditorChat::messagesChanged})
            connect(chat, ended, this, &QuitState::reconsider, Qt::UniqueConnection);
    }
    return chat != nullptr;
}

void QuitState::stopWork()
{
    services().generation.closeJob();
    services().chats.stopAll();
}

bool QuitState::hasUnstored() const
{
    return editor().hasUnsentChanges() || app().uploads().count() > 0;
}

QCoro::Task<> QuitState::store()
{
    go(Step::storing);
    const QDeadlineTimer deadline(patience);
    // What the user types meanwhile goes out with the next round.
    while (!deadline.hasExpired()) {
        const int edits = m_edits;
        const auto flushed = co_await whileAlive(
            this,
            attempt(withTimeout(editor().flushSaves(), std::chrono::milliseconds(deadline.remainingTime()),
                                "Saving took too long.")));
        m_wasRefused = flushed && m_edits == edits && editor().hasUnsentChanges();
        if (!flushed || m_wasRefused)
            break;
        if (!editor().hasUnsentChanges()) {
            // Pictures on their way are not hurried: they are waited for until they land, or patience runs out.
            if (app().uploads().count() == 0)
                break;
            co_await whileAlive(this,
                                attempt(withTimeout(app().uploads().settled(),
                                                    std::chrono::milliseconds(deadline.remainingTime()), "")));
        }
    }
    if (!hasUnstored() || !m_mayAsk) {
        leave();
        co_return;
    }
    go(Step::askingAboutEdits);
    // While the user is asked, the library may take them after all: a save still on its way may land, and a refused
    // one is tried again, as a full disk may have room again. Once they are stored the question goes by itself.
    const int round = ++m_askings;
    while (round == m_askings && m_step == Step::askingAboutEdits && editor().hasUnsentChanges()) {
        if (m_wasRefused)
            co_await whileAlive(this, delay(retryPause));
        if (round != m_askings || m_step != Step::askingAboutEdits)
            break;
        co_await whileAlive(this, attempt(editor().flushSaves()));
        m_wasRefused = editor().hasUnsentChanges();
        reconsider();
        emit changed();
    }
}

void QuitState::reconsider()
{
    if (m_step == Step::askingAboutWork && !isGenerating() && !isChatting())
        store();
    if (m_step != Step::askingAboutEdits)
        return;
    if (!hasUnstored())
        leave();
    else
        emit changed();
}

void QuitState::leave()
{
    // What is not on its way by now stays out, so that the process ends within its bound.
    app().uploads().close();
    go(Step::leaving);
    emit mayQuit();
}
