#pragma once

#include <QObject>
#include <QSocketNotifier>

/// Turns the signals by which the system asks a program to end (a logout, `kill`, a closed terminal, Ctrl+C) into a Qt
/// signal on the main thread. A second one ends the process at once, as if it were not handled.
class QuitSignals : public QObject {
    Q_OBJECT

public:
    QuitSignals();
    ~QuitSignals() override;

signals:
    void received(int signal);

private:
    void read();

    QSocketNotifier m_notifier;
};
