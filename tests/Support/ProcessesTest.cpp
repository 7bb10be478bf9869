/*
 * Runs real shell commands through processes::run and checks the output, the success flag and the
 * empty result.
 */
#include "Support/Processes.h"

#include "support/Testing.h"

using namespace std::chrono_literals;

TEST(Processes, GivesTheWholeOutputAndWhetherTheProgramSucceeded)
{
    const auto large = await(processes::run("/bin/sh", {"-c", "head -c 1000000 /dev/zero; echo noise >&2"}));
    ASSERT_TRUE(large);
    EXPECT_TRUE(large->succeeded);
    EXPECT_EQ(large->bytes.size(), 1'000'000);

    // cat ends when its input does, so this would not finish if the program were left with an
    // open, silent input.
    const auto failed = await(processes::run("/bin/sh", {"-c", "cat; printf no; exit 3"}));
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->succeeded);
    EXPECT_EQ(failed->bytes, "no");
}

TEST(Processes, GivesNothingForAProgramThatIsMissingOrOutlastsItsLimit)
{
    EXPECT_FALSE(await(processes::run("/no/such/program", {})));
    EXPECT_FALSE(await(processes::run("/bin/sh", {"-c", "sleep 600"}, 50ms)));
}
