#pragma once

#include "Views/Common/ViewState.h"

#include <QCoro/QCoroTask>

/// Every way out of the application comes here: the window's close, Ctrl+Q and the menu, which may ask, and a signal
/// or the session's end, which may not. It knows what still runs and what is unsent: a generation, or a chat's turn
/// that has yet to make its change, is stopped only with the user's leave, edits and uploads are stored first, and when
/// the library does not take them in time, the user is asked before they are lost.
class QuitState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")
    Q_PROPERTY(bool asks READ asks WRITE setAsks NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)

public:
    /// Whether the window may close now. If not, quitting begins, and `mayQuit` follows once it may, or `asks`.
    Q_INVOKABLE bool mayClose();
    /// The user's answer to the question: stop what runs, or let go of what is not stored.
    Q_INVOKABLE void confirm();
    /// For a signal and the session's end: stores what it can for a few seconds, stops what runs, and asks nothing.
    void quitWithoutAsking();

    bool asks() const { return m_step == Step::askingAboutWork || m_step == Step::askingAboutEdits; }
    /// False is the user's Cancel.
    void setAsks(bool asks);
    QString title() const;
    QString message() const;
    QString confirmText() const;
    /// From the moment quitting is decided until the process ends; the user may still type while the last edits go.
    bool isLeaving() const { return m_step == Step::storing || m_step == Step::leaving; }

signals:
    /// Close the window again: this time it may.
    void mayQuit();
    void isLeavingChanged(bool isLeaving);

private:
    enum class Step { editing, askingAboutWork, storing, askingAboutEdits, leaving };

    void start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void go(Step step);
    /// Whether a generation is making pages of a set, which quitting would leave half made.
    bool isGenerating() const;
    /// Whether a chat's turn has yet to carry out the user's request.
    bool isChatting() const;
    /// Stops the generation and the chats, which keep a request that they leave undone.
    void stopWork();
    bool hasUnstored() const;
    /// Sends what is unsent, again while the user goes on typing, for at most `patience`; then quits, or asks.
    QCoro::Task<> store();
    /// While the user is asked, a save that lands or a generation that ends may settle the question.
    void reconsider();
    void leave();

    Step m_step = Step::editing;
    /// Whether the library has answered every save since the last edit: what is unsent was refused.
    bool m_wasRefused = false;
    /// Counts the edits, so that a save that lands can tell whether it took the last of them.
    int m_edits = 0;
    /// Counts the questions about edits, each of which tries to store them for as long as it is asked.
    int m_askings = 0;
    /// A signal or the session's end does not wait for an answer.
    bool m_mayAsk = true;
};
