#pragma once

#include "support/Testing.h"
#include "support/desktop/Desktop.h"

/// The built `drovik` as a process on a desktop, used through the X server's pointer and keyboard. A `Probe` inside it
/// tells where things are. Every step waits for what it needs, and throws if that never comes about.
class RunningProgram {
public:
    /// The name of an item, as `ui::` knows it, after those of items around it: `{"designPanel", "words"}`.
    using Path = QStringList;

    /// Waits until its window has the keyboard.
    explicit RunningProgram(const Desktop& desktop);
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
    /// Waits until the program has ended by itself, with status 0.
    void expectEnd();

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

    const Desktop& m_desktop;
    QProcess m_process;
};
