#pragma once

#include <QList>
#include <QLocalServer>
#include <QPointer>
#include <QWindow>

#include <memory>

class QLocalSocket;

/// One library, one process: a second launch on a library hands over to the process that has it, whose window comes
/// to the front, and ends. A launch that finds that process quitting opens its own window at once, and the library
/// once that process has ended; the user may also end it.
class LaunchHandOver : public QObject {
    Q_OBJECT

public:
    /// Asks a process that runs on the library to show its window, or else becomes the one that later launches ask.
    explicit LaunchHandOver(const QString& libraryRoot);
    ~LaunchHandOver() override;

    /// Whether a running process has shown its window for this launch, so that this one has nothing more to do.
    bool handedOver() const { return m_handedOver; }
    /// Whether an earlier process still has the library as it quits: `earlierEnded` follows once it has ended.
    bool isEarlierQuitting() const { return m_earlier != nullptr; }
    /// Ends the earlier process at once, whatever it has not stored.
    void endEarlier();

    /// Where launches on the same library meet: a socket in a folder that only the user may enter, or, where there
    /// is none, an abstract name.
    const QString& address() const { return m_address; }

    /// The window that later launches bring to the front. Until there is one, they wait for their answer. `shown`
    /// follows each time it comes forward for a launch.
    void showOnLaunch(QWindow& window, std::function<void()> shown = {});
    /// While the application quits, launches wait for it to end; if it does not quit after all, they are shown the
    /// window.
    void setQuitting(bool isQuitting);

signals:
    /// The earlier process has ended, and this one is where later launches meet.
    void earlierEnded();

private:
    enum class Answer { none, shown, stranger, quitting };

    /// Until the process at the address has shown its window, or there is none, or it is not this user's.
    Answer askRunningProcess();
    /// Under a lock, so that two launches that find the same stale socket do not remove each other's.
    bool becomeListener();
    void answer(QLocalSocket& launch);
    void answerWaiting();
    void bringWindowForward();
    /// Keeps the connection to a process that quits, to learn when it has ended.
    void followEarlier(std::unique_ptr<QLocalSocket> socket);
    void noteEarlierEnded();
    /// Whether a process that quits holds the mark, which it does until it has ended, also where it no longer answers.
    bool isMarkedQuitting() const;

    const QString m_address;
    const bool m_isAbstract;
    bool m_handedOver = false;
    bool m_isQuitting = false;
    QLocalServer m_server;
    QPointer<QWindow> m_window;
    std::function<void()> m_shown;
    /// Launches that asked before the window was there, or while the application quit.
    QList<QPointer<QLocalSocket>> m_waiting;
    /// Held from the moment quitting is decided until it is called off or the process ends.
    int m_quittingMark = -1;
    /// The process that quits, for as long as it runs.
    std::unique_ptr<QLocalSocket> m_earlier;
    qint64 m_earlierProcess = 0;
    int m_earlierHandle = -1;
    std::unique_ptr<class QSocketNotifier> m_earlierEnd;
};
