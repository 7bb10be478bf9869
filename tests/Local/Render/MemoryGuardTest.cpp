#include "Local/Render/MemoryGuard.h"
#include "Local/Render/SlotPool.h"
#include "Support/Files.h"
#include "support/Testing.h"
#include "support/WebProcesses.h"

#include <QDir>
#include <QProcess>

#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr qint64 megabyte = 1 << 20;

/// A process that holds this many megabytes once it has read a line.
class Hog : public QProcess {
public:
    explicit Hog(int megabytes)
    {
        // dd holds its block while it waits to write it to a pipe that nobody reads.
        start("sh", {"-c", QString("read line; exec dd if=/dev/zero bs=%1M count=2 status=none").arg(megabytes)});
        waitForStarted();
    }
    ~Hog() override
    {
        kill();
        waitForFinished();
    }

    void eat() { write("\n"); }
};

/// How often the guard's thread has gone to sleep.
qint64 guardSleeps()
{
    const QString tasks = "/proc/self/task/";
    for (const QString& thread : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (files::read(tasks + thread + "/comm").value_or("") != "memory guard\n")
            continue;
        for (const QByteArray& line : files::read(tasks + thread + "/status").value_or("").split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                return line.split(':').value(1).trimmed().toLongLong();
        }
    }
    return -1;
}

} // namespace

TEST(MemoryGuard, EndsAProcessForWhatItTakesOnceWatchedAndNotForWhatItHeldBefore)
{
    MemoryGuard guard(32 * megabyte);
    Hog before(48);
    before.eat();
    ASSERT_TRUE(eventually([&] { return residentSize(before.processId()) > 40 * megabyte; }, 10s));
    const int held = guard.watch(before.processId());

    Hog after(48);
    const int taken = guard.watch(after.processId());
    after.eat();
    EXPECT_TRUE(after.waitForFinished(10'000));
    EXPECT_EQ(after.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(guard.hasEnded(taken));

    EXPECT_EQ(before.state(), QProcess::Running);
    EXPECT_FALSE(guard.hasEnded(held));
}

TEST(MemoryGuard, NeverEndsTheApplication)
{
    MemoryGuard guard(megabyte);
    const int application = guard.watch(QCoreApplication::applicationPid());
    const auto taken = std::make_unique<char[]>(64 * megabyte);
    std::fill_n(taken.get(), 64 * megabyte, 1);
    EXPECT_FALSE(eventually([&] { return guard.hasEnded(application); }, 500ms));
}

TEST(MemoryGuard, SleepsWhileNoPageIsShown)
{
    SlotPool pool(1, {60s, 1 << 30});
    const auto sleepsIn = [](std::chrono::milliseconds time) {
        const qint64 before = guardSleeps();
        std::ignore = eventually([] { return false; }, time);
        return guardSleeps() - before;
    };
    {
        const SlotPool::Lease slot = await(pool.acquire(false));
        await(slot->load("<body style='background:#00f'>", {20, 20}, 1));
        EXPECT_GT(sleepsIn(500ms), 20);
    }
    // Lent again only once it has dropped the page.
    {
        const SlotPool::Lease slot = await(pool.acquire(false));
    }
    EXPECT_LE(sleepsIn(1s), 2);
}

TEST(MemoryGuard, GivesBackWhatTheAllocatorKeepsOnceNoPageHasBeenShownForAWhile)
{
    MemoryGuard guard(qint64(1) << 30);
    // Blocks small enough to lie in the allocator's heap, most of them freed between some that stay: the allocator
    // keeps the pages of those that went.
    constexpr qint64 block = 64 * 1024;
    constexpr qint64 made = 200 * megabyte;
    constexpr int everyStaying = 16;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (qint64 size = 0; size < made; size += block) {
        blocks.push_back(std::make_unique<char[]>(block));
        std::fill_n(blocks.back().get(), block, 1);
    }
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        if (index % everyStaying != 0)
            blocks[index].reset();
    }
    const qint64 freed = made - made / everyStaying;
    const qint64 application = QCoreApplication::applicationPid();
    const qint64 kept = residentSize(application);
    const auto givenBack = [&] { return residentSize(application) < kept - freed / 2; };

    guard.forget(guard.watch(application));
    EXPECT_FALSE(eventually(givenBack, MemoryGuard::idleTime / 2));
    EXPECT_TRUE(eventually(givenBack, MemoryGuard::idleTime * 2))
        << (kept - residentSize(application)) / megabyte << " MB given back";
}
