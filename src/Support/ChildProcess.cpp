/*
 * Starts a program as the leader of its own process group and signals that group as a whole.
 * launch() records the group, stop() sends SIGTERM and later SIGKILL, and the finished signal
 * clears the group. Dropping the handle runs Release, which leaves the object alive until the
 * program has ended.
 */
#include "Support/ChildProcess.h"

#include "Support/Error.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr auto graceAfterStop = 2s;
constexpr int graceWhenQuittingMs = 300;

} // namespace

ChildProcess::ChildProcess()
{
    setStandardErrorFile(nullDevice());
    // Runs in the child before exec(). setsid() makes it the leader of a new group whose id is its
    // own process id, which is why launch() can store processId() as the group.
    setChildProcessModifier([] {
        ::setsid();
        // Covers the ways of quitting in which no destructor runs.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    connect(this, &QProcess::finished, this, [this] {
        // Ends what the program left behind in its group. The id is then cleared, as the system
        // may give it to others.
        signalGroup(SIGKILL);
        m_group = 0;
    });
}

ChildProcess::~ChildProcess()
{
    if (state() == NotRunning)
        return;
    // Leaves 300 ms for a SIGTERM sent earlier by stop() to take effect before the group is
    // killed.
    waitForFinished(graceWhenQuittingMs);
    signalGroup(SIGKILL);
    waitForFinished();
}

ChildProcess::Handle ChildProcess::launch(const Command& command)
{
    // Held by the handle from the start, so that Release also disposes of it if the launch throws.
    Handle process(new ChildProcess);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!command.searchPath.isEmpty())
        environment.insert("PATH", command.searchPath);
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(command.folder);
    // A program that reads its input meets the end at once instead of waiting.
    if (command.input.isEmpty())
        process->setStandardInputFile(nullDevice());

    process->start(command.program, command.arguments);
    // This waits for exec() alone, not for anything that the program does.
    if (!process->waitForStarted())
        throw Error(process->errorString().section(": ", -1));
    process->m_group = process->processId();

    if (!command.input.isEmpty()) {
        process->write(command.input);
        // Closes only after the pending input is written, so the program gets all of it and then
        // the end.
        process->closeWriteChannel();
    }
    return process;
}

void ChildProcess::stop()
{
    signalGroup(SIGTERM);
    // Does nothing if the program has finished by then, since the group is 0. The timer lapses if
    // the object is gone.
    QTimer::singleShot(graceAfterStop, this, [this] { signalGroup(SIGKILL); });
}

void ChildProcess::signalGroup(int signal) const
{
    // To killpg(), group 0 would mean the application's own group.
    if (m_group > 0)
        ::killpg(static_cast<pid_t>(m_group), signal);
}

void ChildProcess::Release::operator()(ChildProcess* process) const
{
    // The application adopts it, so that quitting ends one that is slow to go.
    if (qApp && qApp->thread() == process->thread())
        process->setParent(qApp);
    if (process->state() == NotRunning) {
        process->deleteLater();
        return;
    }
    // Connected before stop(), so that the object is deleted however soon the program ends.
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->stop();
}
