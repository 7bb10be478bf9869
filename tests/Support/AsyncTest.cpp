/*
 * Checks the helpers for asynchronous work: the thread a result comes back on, the limit on
 * waiting, and what happens when the owner is destroyed.
 */
#include "Support/Async.h"
#include "support/Testing.h"

using namespace std::chrono_literals;

TEST(Async, BackgroundWorkReturnsToTheCallersThreadWithItsValueOrFailure)
{
    EXPECT_NE(await(inBackground([] { return QThread::currentThread(); })), QThread::currentThread());
    // A unique_ptr cannot be copied, so the result has to be moved all the way back.
    EXPECT_EQ(*await(inBackground([] { return std::make_unique<int>(7); })), 7);
    EXPECT_EQ(failureOf(inBackground([] { throw Error("Disk full"); })), "Disk full");
}

TEST(Async, ATimeoutEndsOnlyAWaitThatTakesTooLong)
{
    // Nothing resolves it, so only the timeout can end the wait.
    const Completion<int> never;
    EXPECT_EQ(failureOf(withTimeout(never.wait(), 1ms, "Too slow")), "Too slow");
    EXPECT_EQ(await(withTimeout(inBackground([] { return 3; }), 1min, "Too slow")), 3);
}

TEST(Async, ACoroutineGoesNoFurtherOnceItsOwnerIsGone)
{
    auto owner = std::make_unique<QObject>();
    const Completion<int> reply;
    auto value = attempt(whileAlive(owner.get(), reply.wait()));
    const Completion<> refusal;
    auto failure = attempt(whileAlive(owner.get(), refusal.wait()));

    // The owner goes before either reply arrives, so both the value and the refusal must give way
    // to OwnerGone.
    owner.reset();
    reply.resolve(1);
    refusal.reject(std::make_exception_ptr(Error("Refused")));

    EXPECT_THROW(await(std::move(value)), OwnerGone);
    EXPECT_THROW(await(std::move(failure)), OwnerGone);
}
