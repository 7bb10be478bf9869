#include "App/QuitSignals.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array handled{SIGTERM, SIGHUP, SIGINT};

/// Written by the handler, read on the main thread: a handler may do little more than write.
int pair[2] = {-1, -1};

void note(int signal)
{
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    std::ignore = ::write(pair[0], &byte, 1);
    errno = saved;
}

int madePair()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pair) != 0)
        qFatal("Couldn’t make a socket pair for signals");
    return pair[1];
}

} // namespace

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
    for (const auto& [signal, previous] : m_previous)
        ::sigaction(signal, &previous, nullptr);
    m_notifier.setEnabled(false);
    for (int& end : pair)
        ::close(std::exchange(end, -1));
}

void QuitSignals::read()
{
    unsigned char byte = 0;
    while (::read(pair[1], &byte, 1) == 1)
        emit received(byte);
}
