#pragma once

#include <QList>
#include <QLocalServer>
#include <QPointer>
#include <QWindow>

class QLocalSocket;

/// One library, one process: a second launch on a library hands over to the process that has it, whose window comes
/// to the front, and ends. A launch that finds that process quitting waits until it has ended, and then opens the
/// library itself.
class LaunchHandOver : public QObject {
public:
    /// Asks a process that runs on the library to show its window, or else becomes the one that later launches ask.
    explicit LaunchHandOver(const QString& libraryRoot);

    /// Whether a running process has shown its window for this launch, so that this one has nothing more to do.
    bool handedOver() const { return m_handedOver; }

    /// Where launches on the same library meet: a socket in a folder that only the user may enter, or, where there
    /// is none, an abstract name.
    const QString& address() const { return m_address; }

    /// The window that later launches bring to the front. Until there is one, they wait for their answer. `shown`
    /// follows each time it comes forward for a launch.
    void showOnLaunch(QWindow& window, std::function<void()> shown = {});
    /// While the application quits, launches wait for it to end; if it does not quit after all, they are shown the
    /// window.
    void setQuitting(bool isQuitting);

private:
    enum class Answer { none, shown, stranger };

    /// Until the process at the address has shown its window, or there is none, or it is not this user's.
    Answer askRunningProcess();
    /// Under a lock, so that two launches that find the same stale socket do not remove each other's.
    bool becomeListener();
    void answer(QLocalSocket& launch);
    void answerWaiting();
    void bringWindowForward();

    const QString m_address;
    const bool m_isAbstract;
    bool m_handedOver = false;
    bool m_isQuitting = false;
    QLocalServer m_server;
    QPointer<QWindow> m_window;
    std::function<void()> m_shown;
    /// Launches that asked before the window was there, or while the application quit.
    QList<QPointer<QLocalSocket>> m_waiting;
};
