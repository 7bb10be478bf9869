/*
 * Carries signals out of their handler through a socket pair: note writes the number as one byte,
 * the notifier wakes read, and read emits received. The pair is shared by the whole file, as a
 * handler is given no object, so one QuitSignals may live at a time. keepOutOfHangUps comes
 * earlier and may split the process, leaving a parent that forwards signals and waits.
 */
#include "App/QuitSignals.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::array handled{SIGTERM, SIGHUP, SIGINT};

/// Written by the handler, read on the main thread: a handler may do little more than write.
int pair[2] = {-1, -1};

void note(int signal)
{
    // The handler may interrupt code that is about to look at errno, which write can change.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // The socket does not block, so a full one loses the byte instead of hanging the handler.
    std::ignore = ::write(pair[0], &byte, 1);
    errno = saved;
}

// Called while the notifier is initialised, so both ends exist before a handler can write.
int madePair()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pair) != 0)
        qFatal("Couldn’t make a socket pair for signals");
    return pair[1];
}

/// The application, for the process that stays behind in the terminal's group.
pid_t application = 0;

void passOn(int signal)
{
    const int saved = errno;
    ::kill(application, signal);
    errno = saved;
}

bool ignoresHangUps()
{
    struct sigaction hangUp{};
    return ::sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler == SIG_IGN;
}

bool hasTerminal()
{
    // This open fails for a process without a controlling terminal.
    const int terminal = ::open("/dev/tty", O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (terminal < 0)
        return false;
    ::close(terminal);
    return true;
}

} // namespace

void QuitSignals::keepOutOfHangUps()
{
    if (!ignoresHangUps() || !hasTerminal())
        return;
    const pid_t child = ::fork();
    if (child < 0)
        return;
    // Parent and child both set the group, so it is in place whichever runs first.
    if (child == 0) {
        ::setpgid(0, 0);
        return;
    }
    ::setpgid(child, child);
    // Set before passOn is installed: kill with pid 0 would signal this process's whole group.
    application = child;
    struct sigaction forward{};
    forward.sa_handler = passOn;
    sigemptyset(&forward.sa_mask);
    forward.sa_flags = SA_RESTART;
    for (const int signal : std::array{SIGINT, SIGTERM, SIGQUIT}) {
        struct sigaction previous{};
        ::sigaction(signal, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN)
            ::sigaction(signal, &forward, nullptr);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    // Ends by the same signal as the child, so that the shell sees how the application ended.
    if (WIFSIGNALED(status)) {
        ::signal(WTERMSIG(status), SIG_DFL);
        ::kill(::getpid(), WTERMSIG(status));
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE);
}

QuitSignals::QuitSignals()
    : m_notifier(madePair(), QSocketNotifier::Read)
{
    connect(&m_notifier, &QSocketNotifier::activated, this, &QuitSignals::read);
    struct sigaction action{};
    action.sa_handler = note;
    sigemptyset(&action.sa_mask);
    // The handler stays for every later signal: reset to the default, a second hang-up would end the process while
    // it stores the first one's edits.
    action.sa_flags = SA_RESTART;
    for (const int signal : handled) {
        struct sigaction previous{};
        ::sigaction(signal, nullptr, &previous);
        if (previous.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(signal, &action, nullptr) == 0)
            m_previous.emplace_back(signal, previous);
    }
}

QuitSignals::~QuitSignals()
{
    // The old actions return before the pair closes, so that note does not write to a closed
    // descriptor.
    for (const auto& [signal, previous] : m_previous)
        ::sigaction(signal, &previous, nullptr);
    m_notifier.setEnabled(false);
    for (int& end : pair)
        ::close(std::exchange(end, -1));
}

void QuitSignals::read()
{
    unsigned char byte = 0;
    // Reads until the socket is empty: two hang-ups leave two bytes and emit received(1) twice.
    while (::read(pair[1], &byte, 1) == 1)
        emit received(byte);
}
