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
