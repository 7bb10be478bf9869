/*
 * Checks whom a pool of page slots serves first and how it replaces slots whose web process died,
 * hung or wore out. A lease returns its slot when it goes out of scope, so the inner braces of the
 * tests decide when that happens, and what follows them shows what the pool made of the returned
 * slot.
 */
#include "Local/Render/SlotPool.h"
#include "support/Testing.h"
#include "support/WebProcesses.h"

#include <QApplication>
#include <QWindow>

#include <csignal>

using namespace std::chrono_literals;

namespace {

// Shows that the pool still lends a slot that draws: the pixel comes from a page loaded after
// whatever the test did before.
QColor colorDrawnNext(SlotPool& pool)
{
    const SlotPool::Lease slot = await(pool.acquire(false));
    await(slot->load("<body style='background:#00f'>", {20, 20}, 1));
    return await(slot->capture({0, 0, 20, 20})).pixelColor(5, 5);
}

// The name is taken by value because the coroutine waits on after the caller's temporary has gone.
// The pool and the list are references and have to outlive it. Its lease ends with it, which
// passes the slot to the next waiter.
QCoro::Task<> takeTurn(SlotPool& pool, bool background, QString name, QStringList& served)
{
    const SlotPool::Lease slot = co_await pool.acquire(background);
    served.append(name);
}

} // namespace

TEST(SlotPool, ServesForegroundWaitersFirstAndEachKindInOrder)
{
    SlotPool pool(1, {60s, 1 << 30});
    QStringList served;
    {
        // The only slot is lent here, so the four turns below have to queue.
        const SlotPool::Lease held = await(pool.acquire(true));
        takeTurn(pool, true, "warm 1", served);
        takeTurn(pool, false, "user 1", served);
        takeTurn(pool, true, "warm 2", served);
        takeTurn(pool, false, "user 2", served);
        // Waiting for the load runs the event loop, which would give a turn served too early the
        // chance to show up in the list.
        await(held->load("", {10, 10}, 1));
        EXPECT_TRUE(served.isEmpty());
        EXPECT_TRUE(std::ranges::none_of(QApplication::topLevelWindows(), &QWindow::isExposed));
    }
    ASSERT_TRUE(eventually([&] { return served.size() == 4; }));
    EXPECT_EQ(served, QStringList({"user 1", "user 2", "warm 1", "warm 2"}));
}

TEST(SlotPool, ReplacesASlotWhoseProcessDied)
{
    SlotPool pool(1, {60s, 1 << 30});
    {
        const SlotPool::Lease slot = await(pool.acquire(false));
        await(slot->load("", {10, 10}, 1));
        // The promise never settles, so only the death of the process can end this call.
        auto waiting = slot->run("await new Promise(() => {})");
        // A process id of 0 would make kill() signal the test's own process group, so the test
        // stops here first.
        ASSERT_GT(slot->processId(), 0);
        ::kill(pid_t(slot->processId()), SIGKILL);
        EXPECT_EQ(failureOf(std::move(waiting)), "The page failed to load: the web content process quit");
    }
    EXPECT_EQ(colorDrawnNext(pool), Qt::blue);
}

TEST(SlotPool, ReplacesASlotWhosePageHangsAndEndsItsProcess)
{
    SlotPool pool(1, {15s, 1 << 30}); // The page that follows has to make it in this time, also on a busy machine.
    qint64 process = 0;
    {
        const SlotPool::Lease slot = await(pool.acquire(false));
        // The endless script never lets the load finish, so this waits for the pool's limit of 15
        // seconds.
        EXPECT_EQ(failureOf(slot->load("<script>for (;;);</script>", {10, 10}, 1)),
                  "The page failed to load: it stopped responding");
        process = slot->processId();
    }
    EXPECT_EQ(colorDrawnNext(pool), Qt::blue);
    ASSERT_GT(process, 0);
    // Lending a fresh slot is not enough: the old process would go on using a processor core.
    EXPECT_TRUE(eventually([&] { return hasEnded(process); }));
}

TEST(SlotPool, NoPageIsTheFirstOfANewWebProcessWhenWornOnesAreRenewed)
{
    SlotPool pool(2, {60s, 1 << 30});
    {
        // Both leases are held at once, so they are two different slots and each has loaded a page
        // before the loop starts.
        const SlotPool::Lease first = await(pool.acquire(false));
        const SlotPool::Lease second = await(pool.acquire(false));
        await(first->load("", {10, 10}, 1));
        await(second->load("", {10, 10}, 1));
    }
    QSet<qint64> processes;
    for (int page = 0; page < 40; ++page) {
        const SlotPool::Lease slot = await(pool.acquire(false));
        // A new process takes several times as long over its first page.
        EXPECT_GT(slot->pagesLoaded(), 0) << "page " << page << " was the first of a new web process";
        // The count is taken before this round's load, so a process may load 17 pages in all.
        EXPECT_LE(slot->pagesLoaded(), 16) << "a worn process stayed";
        await(slot->load("<body style='background:#00f'>", {20, 20}, 1));
        processes.insert(slot->processId());
    }
    // Two slots that were never renewed would show two processes, so four mean at least two
    // renewals.
    EXPECT_GE(processes.size(), 4);
}
