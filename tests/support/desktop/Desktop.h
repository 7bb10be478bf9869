#pragma once

#include <QProcess>

/// An X server without a screen and a window manager, which belong to one test.
class Desktop {
public:
    /// Waits until both are ready. Programs on it keep their files in `home`.
    explicit Desktop(const QString& home);
    ~Desktop();

    /// For a program on this desktop. It has nothing of the session, theme or scaling of whoever runs the test.
    QProcessEnvironment environment() const { return m_environment; }

    /// Moves the pointer and presses keys, with commands of xdotool.
    void send(const QStringList& commands) const;

    /// Ends the X server at once, as a display that goes away.
    void endServer();

    /// What the test has started, directly or not, that still runs and is no part of the desktop.
    QList<qint64> otherProcesses() const;

private:
    /// Gives the line that the program prints once it is ready.
    QString start(QProcess& process, const QString& program, const QStringList& arguments);

    QProcessEnvironment m_environment;
    QProcess m_server;
    QProcess m_windowManager;
};
