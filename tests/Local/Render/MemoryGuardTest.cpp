#include "Local/Render/MemoryGuard.h"
#include "Local/Render/RenderError.h"
#include "Local/Render/SlotPool.h"
#include "Support/Files.h"
#include "support/Testing.h"
#include "support/ThisProgram.h"
#include "support/WebProcesses.h"

#include <QDir>
#include <QProcess>

#include <atomic>
#include <memory>
#include <thread>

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

TEST(MemoryGuard, EndsAProcessThatHoldsMoreThanTheLimitWhateverItHeldBefore)
{
    MemoryGuard guard(32 * megabyte);
    Hog before(48);
    before.eat();
    ASSERT_TRUE(eventually([&] { return residentSize(before.processId()) > 40 * megabyte; }, 10s));
    const int held = guard.watch(before.processId());
    Hog within(16);
    const int small = guard.watch(within.processId());
    within.eat();
    Hog after(48);
    const int taken = guard.watch(after.processId());
    after.eat();

    for (Hog* const ended : {&before, &after}) {
        EXPECT_TRUE(ended->waitForFinished(10'000));
        EXPECT_EQ(ended->exitStatus(), QProcess::CrashExit);
    }
    EXPECT_TRUE(guard.hasEnded(held));
    EXPECT_TRUE(guard.hasEnded(taken));
    EXPECT_EQ(within.state(), QProcess::Running);
    EXPECT_FALSE(guard.hasEnded(small));
}

TEST(MemoryGuard, RefusesAProcessThatItCannotWatch)
{
    MemoryGuard guard(32 * megabyte);
    qint64 gone = 0;
    {
        const Hog hog(1);
        gone = hog.processId();
    }
    EXPECT_THROW(guard.watch(gone), RenderError);
}

/// Old kernels and some containers give no handles on processes.
TEST(MemoryGuard, WatchesWhereTheSystemGivesNoProcessHandles)
{
    QProcessEnvironment environment;
    environment.insert("DROVIK_TEST_WITHOUT_PROCESS_HANDLES", "1");
    const ProgramRun run = ThisProgram("MemoryGuard.EndsAProcess*:HostilePages.APageThatFillsMemory*:"
                                       "HostilePages.WhatAPageKeepsInTheApplication*",
                                       environment)
                               .finish();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString() << run.errors.toStdString();
    EXPECT_THAT(run.output.toStdString(), testing::HasSubstr("[  PASSED  ] 3 tests"));
}

/// A web process keeps some of what the pages before held: they may not take it past the limit together.
TEST(MemoryGuard, ThePagesOfOneProcessStayWithinTheLimitTogether)
{
    constexpr qint64 limit = 512 * megabyte;
    SlotPool pool(1, {60s, limit});
    std::atomic<qint64> mostHeld = 0;
    const std::jthread watch([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const qint64 process : descendantsOf(QCoreApplication::applicationPid())) {
                if (isWebContentProcess(process))
                    mostHeld = std::max(mostHeld.load(), residentSize(process));
            }
            std::this_thread::sleep_for(2ms);
        }
    });
    for (int page = 0; page < 10; ++page) {
        const SlotPool::Lease slot = await(pool.acquire(false));
        EXPECT_EQ(
            failureOf(slot->load("<script>const kept = new Uint8Array(300 << 20).fill(7);</script>", {20, 20}, 1)),
            std::nullopt)
            << page;
    }
    EXPECT_LE(mostHeld, limit) << mostHeld / megabyte << " MB";
}

/// While pages draw for an export, the application holds its own pictures and archive: they are not the pages'.
TEST(MemoryGuard, WhatTheApplicationTakesItselfIsNotBlamedOnThePages)
{
    constexpr qint64 limit = 512 * megabyte;
    SlotPool pool(1, {60s, limit});
    const QByteArray page = "<body style='background:#0f0'>";
    std::vector<char> own;
    qint64 process = 0;
    {
        const SlotPool::Lease slot = await(pool.acquire(false));
        await(slot->load(page, {20, 20}, 1));
        process = slot->processId();
        own.assign(limit + limit / 4, 1);
        // The memory is written here, though nothing reads it.
        asm volatile("" : : "r"(own.data()) : "memory");
        EXPECT_FALSE(eventually([&] { return slot->isBroken(); }, 500ms));
        EXPECT_EQ(failureOf(slot->run("return 1")), std::nullopt);
    }
    // Nor is the slot's web process renewed for it.
    const SlotPool::Lease slot = await(pool.acquire(false));
    await(slot->load(page, {20, 20}, 1));
    EXPECT_EQ(slot->processId(), process);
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
