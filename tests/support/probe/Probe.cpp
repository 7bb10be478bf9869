/*
 * Answers a test's questions from inside the program, one line of JSON on standard input for one
 * on standard output. An event filter counts finished clicks and keystrokes, and each reply
 * carries that count with the frame count, the focused window and, if the question names one, the
 * item. Each question also requests new frames, so repeated questions show whether the windows
 * have come to rest.
 */
#include "support/probe/Probe.h"

#include "support/window/Items.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>

#include <unistd.h>

namespace {

// Each name is looked up within the item found before it, and the first match is taken. An empty
// path gives null, so the reply has no item.
QQuickItem* itemAt(const QStringList& path)
{
    QQuickItem* item = nullptr;
    for (const QString& name : path) {
        item = items::called(name, item).value(0);
        if (!item)
            break;
    }
    return item;
}

bool endsAnInput(const QEvent* event)
{
    if (event->type() != QEvent::KeyRelease)
        return event->type() == QEvent::MouseButtonRelease;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // Modifiers do not count, so `ctrl+a` is one input although two keys are released.
    return key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt;
}

} // namespace

Probe::Probe()
    : m_notifier(STDIN_FILENO, QSocketNotifier::Read)
{
    // Unbuffered, because the notifier watches the descriptor and would not report a line that had
    // already been read ahead.
    m_questions.open(STDIN_FILENO, QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_answers.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    connect(&m_notifier, &QSocketNotifier::activated, this, &Probe::answerNextQuestion);
    qApp->installEventFilter(this);
}

bool Probe::eventFilter(QObject* receiver, QEvent* event)
{
    // The window gets the event first and passes it on to its items, so counting only at windows
    // avoids counting it twice. Spontaneous events come from the window system.
    if (receiver->isWindowType() && event->spontaneous() && endsAnInput(event))
        ++m_inputs;
    return false;
}

void Probe::answerNextQuestion()
{
    const QByteArray line = m_questions.readLine();
    // The test has died, and cannot end the program any more.
    if (line.isEmpty())
        std::_Exit(EXIT_FAILURE);
    const QJsonObject reply = answer(QJsonDocument::fromJson(line).object());
    m_answers.write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
}

QJsonObject Probe::answer(const QJsonObject& question)
{
    // Layouts and animations only advance with a frame, so a window is at rest only if frames leave it as it is.
    for (QQuickWindow* window : items::openWindows()) {
        // This runs for every question, and a second connection would count each frame twice.
        connect(window, &QQuickWindow::afterAnimating, this, &Probe::countFrame, Qt::UniqueConnection);
        window->update();
    }

    const QWindow* const active = QGuiApplication::focusWindow();
    QJsonObject reply{
        {"activeWindow", active ? QJsonValue(active->title()) : QJsonValue()},
        {"inputs", m_inputs},
        {"frames", m_frames},
        {"look", QString::number(items::lookOfWindows())},
        {"shown", items::shownTexts()},
    };
    if (QQuickItem* const item = itemAt(question["path"].toVariant().toStringList())) {
        const QPointF middle(item->width() / 2, item->height() / 2);
        // Scrolling moves the item, so its position on the screen is worked out afterwards.
        items::scrollIntoView(item, middle);
        const QPoint onScreen = item->mapToGlobal(middle).toPoint();
        reply["item"] = QJsonObject{{"x", onScreen.x()},
                                    {"y", onScreen.y()},
                                    {"enabled", item->isEnabled()},
                                    {"text", item->property("text").toString()}};
        if (const QStringList files = question["drop"].toVariant().toStringList(); !files.isEmpty())
            items::dropFiles(item->window(), item->mapToScene(middle).toPoint(), files);
    }
    return reply;
}
