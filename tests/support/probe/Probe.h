#pragma once

#include <QFile>
#include <QJsonObject>
#include <QSocketNotifier>

/// A test's eyes inside a running program. Each line of JSON on the standard input is answered at once by one on the
/// standard output, so the program's event loop is never held up or nested.
///
/// A question may have `path`, the names that lead to an item, and `drop`, files to let go of on it.
class Probe : public QObject {
    Q_OBJECT

public:
    Probe();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void answerNextQuestion();
    QJsonObject answer(const QJsonObject& question);
    void countFrame() { ++m_frames; }

    QFile m_questions;
    QFile m_answers;
    QSocketNotifier m_notifier;
    int m_frames = 0;
    /// Clicks and keystrokes, modifiers aside.
    int m_inputs = 0;
};
