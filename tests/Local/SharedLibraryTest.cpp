#include "Local/LibraryTest.h"
#include "Support/Files.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Runs `work` in a copy of this process, and gives its exit status.
pid_t inChildProcess(const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work());
    return child;
}

int exitStatusOf(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// One library that more than one process reaches for.
using SharedLibrary = LibraryTest;

TEST_F(SharedLibrary, ANewDatabaseThatProcessesOpenAtOnceOpensInEach)
{
    int failures = 0;
    for (int round = 0; round < 50; ++round) {
        const QString file = folder.filePath(QString("new-%1.sqlite").arg(round));
        QList<pid_t> openers;
        for (int opener = 0; opener < 8; ++opener) {
            openers.append(inChildProcess([&] {
                try {
                    // Spread, as processes that a person starts would be.
                    ::usleep(opener * 300);
                    LocalDatabase database(file);
                    if (database.version() < 1)
                        database.setVersion(1);
                    return 0;
                } catch (const DBError& error) {
                    std::cerr << error.what() << std::endl;
                    return 1;
                }
            }));
        }
        for (const pid_t opener : openers)
            failures += exitStatusOf(opener) != 0;
        SqliteConnection database(file, SqliteConnection::Access::readOnly);
        EXPECT_EQ(database.run("PRAGMA journal_mode").value(0).value(0).text(), "wal");
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
