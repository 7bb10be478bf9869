#pragma once

#include <QLocalServer>
#include <QPointer>
#include <QWindow>

/// One library, one process: a second launch on a library hands over to the process that has it, whose window comes
/// to the front, and ends.
class LaunchHandOver : public QObject {
public:
    /// Asks a process that runs on the library to show its window, or else becomes the one that later launches ask.
    explicit LaunchHandOver(const QString& libraryRoot);

    /// Whether a running process took this launch over, so that this one has nothing more to do.
    bool handedOver() const { return m_handedOver; }

    /// The abstract socket name at which launches on the same library meet.
    const QString& address() const { return m_address; }

    /// The window that later launches bring to the front.
    void showOnLaunch(QWindow& window) { m_window = &window; }

private:
    bool askRunningProcess();
    void answer(QLocalSocket& launch);
    void bringWindowForward();

    const QString m_address;
    bool m_handedOver = false;
    QLocalServer m_server;
    QPointer<QWindow> m_window;
};
