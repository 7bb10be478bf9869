#pragma once

#include "support/Testing.h"
#include "support/desktop/Desktop.h"

#include <QLocalSocket>

/// The built `drovik` as a process on a desktop, used through the X server's pointer and keyboard. A `Probe` inside it
/// tells where things are. Every step waits for what it needs, and throws if that never comes about.
class RunningProgram {
public:
    /// The name of an item, as `ui::` knows it, after those of items around it: `{"designPanel", "words"}`.
    using Path = QStringList;

    /// How the program is started.
    enum class Launch {
        /// As a desktop's launcher does.
        direct,
        /// Typed at the prompt of an interactive shell in a terminal of its own.
        fromTerminal,
        /// The same, as `nohup drovik`.
        fromTerminalUnderNohup,
    };

    /// Waits until its window has the keyboard.
    explicit RunningProgram(const Desktop& desktop, Launch launch = Launch::direct);
    /// Fails the test if the program has logged a QML warning.
    ~RunningProgram();

    /// Waits until its window has the keyboard, or until none of its windows has.
    void seeKeyboard(bool inWindow);
    void see(const Path& path);
    void seeNo(const Path& path);
    QString text(const Path& path);

    void click(const Path& path);
    void rightClick(const Path& path);
    /// The one step that does not pass through the X server, where a drag needs a second program.
    void dropFiles(const Path& path, const QStringList& files);

    /// Keys as xdotool names them: "ctrl+a", "Return".
    void press(const QString& keys);
    void type(const QString& text);
    /// Clicks a field and types over what it holds.
    void fill(const Path& field, const QString& text);
    /// Types the path into the file dialog of that title.
    void answerDialog(const QString& title, const QString& path);

    /// Presses keys that end the program. It must end with status 0, and leave no process behind.
    void quitWith(const QString& keys);
    /// As `fill`, with Ctrl+Q as the very next keystroke.
    void fillAndQuit(const Path& field, const QString& text);
    /// As the system asks a program to end: a logout, `kill`, a closed terminal.
    void quitWithSignal(int signal);
    /// Sends the signal, and waits until the program has taken it.
    void sendSignal(int signal);
    /// Waits until the program has ended by itself, with status 0.
    void expectEnd();
    /// Waits until a signal has ended the program.
    void expectKilled();
    /// Waits until the program has ended, with this status.
    void expectExit(int status);
    /// Closes the terminal that it was started from, as a user closes its window: the shell is hung up, and ends.
    /// Waits until the shell has ended. Only for a program started from a terminal.
    void hangUp();

private:
    QJsonObject ask(const QJsonObject& question);
    /// Asks about the item until the answer is accepted.
    QJsonObject waitUntil(const QString& expectation, const Path& path,
                          const std::function<bool(const QJsonObject&)>& accepts);
    /// The item, once it is shown, enabled and at rest.
    QJsonObject reach(const Path& path);
    void clickButton(const Path& path, const QString& button);
    /// Waits until the program has had all `count` clicks or keystrokes.
    void deliver(const QStringList& commands, qsizetype count);
    void expectCleanExit();
    /// Starts the shell that the program is then started from, with the probe's questions and the log on sockets of
    /// their own.
    void startFromTerminal(const QString& program, bool underNohup);
    bool hasEnded();
    QIODevice& channel();
    QByteArray log();

    const Desktop& m_desktop;
    /// The program, or the shell in its terminal.
    QProcess m_process;
    // Only for a program started from a terminal.
    int m_terminal = -1;
    qint64 m_program = 0;
    std::optional<int> m_status;
    std::unique_ptr<QLocalSocket> m_questions;
    std::unique_ptr<QLocalSocket> m_logSocket;
    class QSocketNotifier* m_screen = nullptr;
    QByteArray m_log;
};
