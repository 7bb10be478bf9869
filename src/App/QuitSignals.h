#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <vector>

/// Turns the signals by which the system asks a program to end (a logout, `kill`, a closed terminal, Ctrl+C) into a Qt
/// signal on the main thread. Each one that comes is reported, also while the program already quits: a closed
/// terminal sends two hang-ups, and neither may cut short what is being stored. SIGKILL ends it at once. A signal that
/// was ignored when the program started (`nohup`, a background job of a script) stays ignored.
class QuitSignals : public QObject {
    Q_OBJECT

public:
    /// Under `nohup` a closed terminal must end neither the application nor the web engine's processes, which set
    /// their signals back to the defaults. The terminal and the shell hang up this process's whole group: so the
    /// application goes on in a child with a group of its own, and this process stays behind in that group, passes
    /// on what the user sends from there (Ctrl+C) and ends as the child ends. Call it first,
    /// before any thread or child process is made. Does nothing unless a hang-up is ignored and there is a terminal.
    static void keepOutOfHangUps();

    QuitSignals();
    /// Puts back what was there before.
    ~QuitSignals() override;

signals:
    void received(int signal);

private:
    void read();

    QSocketNotifier m_notifier;
    /// The signals taken over, and what they did before.
    std::vector<std::pair<int, struct sigaction>> m_previous;
};
