/*
 * Gives a test its own X server and window manager, and drives them with xdotool. The constructor
 * builds one environment step by step and starts both processes with it, the server first, since
 * the window manager needs its display number. Making the test process a subreaper lets
 * otherProcesses() find programs whose parents have ended.
 */
#include "support/desktop/Desktop.h"

#include "Support/Error.h"
#include "Support/Files.h"
#include "support/WebProcesses.h"

#include <sys/prctl.h>

namespace {

constexpr int patienceInMilliseconds = 120'000;

Error failureOf(QProcess& process)
{
    return Error(process.program() + " failed: " + process.errorString() + u'\n' + process.readAllStandardError());
}

} // namespace

Desktop::Desktop(const QString& home)
{
    // A process that outlives its parent becomes our child, and so stays in sight.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);

    // The environment starts empty, so only these variables come through from the test's own.
    for (const char* name : {"PATH", "TMPDIR", "XDG_RUNTIME_DIR", "DROVIK_AI_TOOLS_PATH", "LD_LIBRARY_PATH",
                             "QTWEBENGINE_DISABLE_SANDBOX", "ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(name))
            m_environment.insert(name, qEnvironmentVariable(name));
    }
    files::makeFolder(home);
    m_environment.insert("HOME", home);
    m_environment.insert("LANG", "C.UTF-8");
    // Without an address, the first program to want a session bus would start one and leave it running.
    m_environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    // -r turns key repeat off: on a busy machine a release can come late.
    const QString display
        = start(m_server, "Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1100x24", "-nolisten", "tcp", "-r"});
    // The server picks a free number and prints it: `99` becomes `:99`.
    m_environment.insert("DISPLAY", u':' + display);
    // Openbox runs the startup command itself, and its echo is the line that start() waits for.
    start(m_windowManager, "openbox", {"--startup", "echo ready"});
}

Desktop::~Desktop()
{
    // The window manager goes first, as it is a client of the server.
    for (QProcess* process : {&m_windowManager, &m_server}) {
        process->terminate();
        process->waitForFinished();
    }
}

void Desktop::send(const QStringList& commands) const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(m_environment);
    xdotool.start("xdotool", commands);
    if (!xdotool.waitForFinished(patienceInMilliseconds) || xdotool.exitCode() != 0)
        throw failureOf(xdotool);
}

void Desktop::endServer()
{
    m_server.kill();
    m_server.waitForFinished();
}

QList<qint64> Desktop::otherProcesses() const
{
    QList<qint64> processes = descendantsOf(QCoreApplication::applicationPid());
    processes.removeIf([&](qint64 process) {
        return process == m_server.processId() || process == m_windowManager.processId() || hasEnded(process);
    });
    return processes;
}

QString Desktop::start(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.setProcessEnvironment(m_environment);
    process.start(program, arguments);
    // Output can arrive with half a line, so this waits until a whole one is there. The wait also
    // fails when the program ends early.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(patienceInMilliseconds))
            throw failureOf(process);
    }
    return process.readLine().trimmed();
}
