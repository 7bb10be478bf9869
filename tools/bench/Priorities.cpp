#include "Priorities.h"

#include "Load.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <linux/capability.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

using namespace std::chrono_literals;

namespace priorities {
namespace {

Watch* running = nullptr;

/// Without it, root raises any thread as it likes.
constexpr int raisingRight = CAP_SYS_NICE;

QString dropRight()
{
    QStringList failed;
    // Root regains the rights of the bounding set at each program that it starts; another user does not.
    if (prctl(PR_CAPBSET_DROP, raisingRight, 0, 0, 0) != 0 && prctl(PR_CAPBSET_READ, raisingRight, 0, 0, 0) == 1
        && geteuid() == 0)
        failed << "the bounding set";
    prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_LOWER, raisingRight, 0, 0);

    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return "the rights could not be read";
    const unsigned bit = 1U << (raisingRight % 32);
    __user_cap_data_struct& word = data[raisingRight / 32];
    word.effective &= ~bit;
    word.permitted &= ~bit;
    word.inheritable &= ~bit;
    if (syscall(SYS_capset, &header, data) != 0)
        failed << "this process's own rights";
    return failed.isEmpty() ? QString() : "the right to raise priorities stays in " + failed.join(" and ");
}

/// What an unprivileged thread may still do: a limit on niceness of 20 - n lets it reach nice n.
QString limitRaising(int niceness)
{
    const rlimit nice{.rlim_cur = rlim_t(20 - niceness), .rlim_max = rlim_t(20 - niceness)};
    const rlimit realTime{.rlim_cur = 0, .rlim_max = 0};
    rlimit current{};
    getrlimit(RLIMIT_NICE, &current);
    QStringList failed;
    if (current.rlim_max > nice.rlim_max && setrlimit(RLIMIT_NICE, &nice) != 0)
        failed << "niceness";
    if (setrlimit(RLIMIT_RTPRIO, &realTime) != 0)
        failed << "real-time priority";
    return failed.isEmpty() ? QString() : "the limits on " + failed.join(" and ") + " could not be lowered";
}

/// The bench's own: what its main thread was given when it started.
int ownNiceness()
{
    errno = 0;
    const int niceness = getpriority(PRIO_PROCESS, 0);
    return errno == 0 ? niceness : 0;
}

struct Thread {
    int niceness = 0;
    int policy = SCHED_OTHER;
};

bool isRealTime(int policy)
{
    return policy == SCHED_FIFO || policy == SCHED_RR;
}

std::optional<Thread> threadAt(const QString& task)
{
    QFile file(task + "/stat");
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The name in brackets may hold spaces and brackets of its own: the fields follow the last.
    const QByteArray line = file.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // Fields 19 and 41 of proc(5), counted from the state, which is field 3.
    constexpr int nicenessField = 19 - 3;
    constexpr int policyField = 41 - 3;
    if (fields.size() <= policyField)
        return std::nullopt;
    return Thread{fields[nicenessField].toInt(), fields[policyField].toInt()};
}

QString policyName(int policy)
{
    switch (policy) {
    case SCHED_OTHER:
        return "ordinary";
    case SCHED_BATCH:
        return "batch";
    case SCHED_IDLE:
        return "idle";
    case SCHED_FIFO:
        return "real-time first-in-first-out";
    case SCHED_RR:
        return "real-time round-robin";
    default:
        return QString("policy %1").arg(policy);
    }
}

/// What the threads of one side were seen at, each thread counted at the highest priority that it was seen at.
struct Side {
    /// Each thread with its process.
    std::map<pid_t, std::pair<pid_t, Thread>> threads;

    void see(pid_t process, pid_t thread, const Thread& seen)
    {
        const auto [place, isNew] = threads.try_emplace(thread, process, seen);
        Thread& known = place->second.second;
        if (isNew)
            return;
        known.niceness = std::min(known.niceness, seen.niceness);
        if (seen.policy != SCHED_OTHER && !isRealTime(known.policy))
            known.policy = seen.policy;
    }

    void forget(pid_t process)
    {
        std::erase_if(threads, [&](const auto& entry) { return entry.second.first == process; });
    }

    /// A thread that runs nicer than the bench, or in the batch or idle policy, only handicaps its own side.
    bool outranks(int niceness) const
    {
        return std::ranges::any_of(threads, [&](const auto& entry) {
            return entry.second.second.niceness < niceness || isRealTime(entry.second.second.policy);
        });
    }

    QString summary(const QString& name, int niceness) const
    {
        std::map<int, int> byNiceness;
        std::map<int, int> byPolicy;
        std::set<pid_t> processes;
        for (const auto& [id, seen] : threads) {
            processes.insert(seen.first);
            ++byNiceness[seen.second.niceness];
            ++byPolicy[seen.second.policy];
        }
        QStringList parts;
        for (const auto& [value, count] : byNiceness)
            parts << QString("nice %1 in %2").arg(value).arg(count);
        for (const auto& [policy, count] : byPolicy) {
            if (policy != SCHED_OTHER)
                parts << QString("the %1 policy in %2").arg(policyName(policy)).arg(count);
        }
        const QString verdict = outranks(niceness) ? "AHEAD OF THE BENCH" : "none ahead of the bench";
        return QString("%1 ran at %2 of its %3 threads in %4 processes: %5")
            .arg(name, parts.join(", "))
            .arg(threads.size())
            .arg(processes.size())
            .arg(verdict);
    }
};

QList<pid_t> numbersIn(const QString& folder)
{
    QList<pid_t> numbers;
    for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        numbers.append(pid_t(name.toInt()));
    return numbers;
}

QList<pid_t> childrenOf(const QString& task)
{
    QFile file(task + "/children");
    QList<pid_t> children;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& number : file.readAll().split(' ')) {
            if (const int child = number.trimmed().toInt(); child > 0)
                children.append(pid_t(child));
        }
    }
    return children;
}

} // namespace

QString holdDown()
{
    QStringList failed;
    for (const QString& failure : {dropRight(), limitRaising(ownNiceness())}) {
        if (!failure.isEmpty())
            failed << failure;
    }
    return failed.join("; ");
}

struct Watch::State {
    const int niceness = ownNiceness();
    const pid_t bench = getpid();

    mutable std::mutex lock;
    std::condition_variable wake;
    bool stopping = false;
    pid_t peer = -1;
    Side drovik;
    Side peerSide;
    double mostLoad = 0;
    double loadSum = 0;
    int loadSamples = 0;
    std::thread looker;

    /// Walks the bench's processes from the top; the peer's process and those below it are the peer's.
    void look()
    {
        const std::scoped_lock guard(lock);
        QList<std::pair<pid_t, bool>> pending{{bench, false}};
        while (!pending.isEmpty()) {
            const auto [process, isPeer] = pending.takeLast();
            const QString tasks = QString("/proc/%1/task").arg(process);
            for (const pid_t thread : numbersIn(tasks)) {
                const QString task = tasks + u'/' + QString::number(thread);
                if (const std::optional<Thread> seen = threadAt(task))
                    (isPeer ? peerSide : drovik).see(process, thread, *seen);
                for (const pid_t child : childrenOf(task))
                    pending.append({child, isPeer || child == peer});
            }
        }
    }

    void sampleLoad()
    {
        const double load = load::lastMinute();
        if (load < 0)
            return;
        const std::scoped_lock guard(lock);
        mostLoad = std::max(mostLoad, load);
        loadSum += load;
        ++loadSamples;
    }

    void run()
    {
        // A look at some 700 threads costs a few milliseconds of a core. Chromium sets a thread's priority as the
        // thread starts, and a thread is counted at the highest that it was seen at, so twice a second will do.
        constexpr auto pause = 500ms;
        constexpr int looksPerLoadSample = 2;
        std::unique_lock guard(lock);
        for (int look = 0; !stopping; ++look) {
            guard.unlock();
            this->look();
            if (look % looksPerLoadSample == 0)
                sampleLoad();
            guard.lock();
            wake.wait_for(guard, pause, [this] { return stopping; });
        }
    }
};

Watch::Watch()
    : m_state(std::make_unique<State>())
{
    m_state->looker = std::thread([state = m_state.get()] { state->run(); });
    running = this;
}

Watch::~Watch()
{
    running = nullptr;
    {
        const std::scoped_lock guard(m_state->lock);
        m_state->stopping = true;
    }
    m_state->wake.notify_all();
    m_state->looker.join();
}

void Watch::setPeer(pid_t process)
{
    const std::scoped_lock guard(m_state->lock);
    m_state->peer = process;
    // A look between its start and now counted it as Drovik's.
    m_state->drovik.forget(process);
}

QString Watch::summary() const
{
    m_state->look();
    m_state->sampleLoad();
    const State& state = *m_state;
    const std::scoped_lock guard(state.lock);
    QStringList lines;
    lines << QString("The bench ran at nice %1 in the ordinary policy.").arg(state.niceness);
    lines << state.drovik.summary("Drovik", state.niceness);
    if (state.peerSide.threads.empty())
        lines << "The peer did not run.";
    else
        lines << state.peerSide.summary("The peer", state.niceness);
    if (state.loadSamples > 0)
        lines << QString("The load average during the run: %1 on average, at most %2 (sampled every second).")
                     .arg(state.loadSum / state.loadSamples, 0, 'f', 2)
                     .arg(state.mostLoad, 0, 'f', 2);
    return lines.join(u'\n');
}

double Watch::mostLoad() const
{
    const std::scoped_lock guard(m_state->lock);
    return m_state->mostLoad;
}

bool Watch::unequal() const
{
    const std::scoped_lock guard(m_state->lock);
    return m_state->drovik.outranks(m_state->niceness) || m_state->peerSide.outranks(m_state->niceness);
}

Watch* current()
{
    return running;
}

} // namespace priorities
