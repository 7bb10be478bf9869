#pragma once

#include <QString>

#include <sys/types.h>

#include <memory>

/// Keeps both sides of a comparison at one priority, and says what each ran at: Drovik with its web engine, and the
/// peer's browser. Chromium gives its display threads nice -8 and its ordinary ones nice 0 wherever the system lets
/// it, as it does for root; at `nice 5` the peer then ran ahead of Drovik on a busy machine.
namespace priorities {

/// Takes from this process, and so from every process that it starts, the right to raise the priority of a thread:
/// no thread below the bench can then run at a lower niceness or in a real-time policy than the bench itself. Call it
/// first in `main`, before any thread starts, as a thread keeps the rights that it started with. Returns what did not
/// hold, or nothing.
QString holdDown();

/// Looks, twice a second while it lives, at every thread of the bench's processes, and at the machine's load.
class Watch {
public:
    Watch();
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    /// The process under which the peer's browser runs; the bench's other processes are Drovik's.
    void setPeer(pid_t process);

    /// What each side ran at, and the load during the run, as lines of the report.
    QString summary() const;
    /// The highest one-minute load average that the run saw.
    double mostLoad() const;
    /// Whether a thread of one side ran at another niceness or policy than the bench, so that the sides were not
    /// loaded alike.
    bool unequal() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// The one of this run, for the peer to name its process to; none outside a run.
Watch* current();

} // namespace priorities
