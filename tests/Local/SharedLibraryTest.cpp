#include "Local/LibraryTest.h"
#include "Support/Files.h"

#include <QProcess>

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

TEST_F(SharedLibrary, ALibraryThatAnotherProcessHoldsIsRefusedUntilItLetsGo)
{
    options.library.root = folder.filePath("Drovik");
    EXPECT_EQ(get("/api/config").status, 200);
    const QString inUse
        = QString("The library is open in %1 (process %2). Quit it there, then try again.")
              .arg(QCoreApplication::applicationName(), QString::number(QCoreApplication::applicationPid()));

    QProcess request;
    request.start("env",
                  {"XDG_DATA_HOME=" + folder.path(), QCoreApplication::applicationDirPath() + "/drovik-request"});
    request.write(R"({"url": "/api/config"})"
                  "\n");
    request.closeWriteChannel();
    ASSERT_TRUE(request.waitForFinished(60'000));
    EXPECT_EQ(request.exitCode(), 1);
    EXPECT_EQ(request.readAllStandardOutput(), "");
    EXPECT_EQ(QString::fromUtf8(request.readAllStandardError()).trimmed(), inUse);

    LocalBackend second(options);
    LocalURLProtocol carrier(second);
    const auto config
        = [&] { return await(carrier.send(Request::fromUrl(QUrl("drovik://local/api/config"), "GET", {}, {}))); };
    EXPECT_EQ(failureOf(carrier.open()), inUse);
    EXPECT_EQ(config().body, inUse);
    EXPECT_EQ(config().status, 500);

    // Requests still get the failure; opening again finds the library free.
    restart();
    EXPECT_EQ(config().body, inUse);
    await(carrier.open());
    EXPECT_EQ(config().status, 200);
}

TEST_F(SharedLibrary, NewThingsTakeNoIdThatAnotherProcessHasGiven)
{
    // What another process made of the name "Race", at every millisecond of the next few seconds.
    database().savePages("s", {{"p", "P", "upload"}});
    addFile("library/backgrounds/s-p-ios.png");
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QStringList times;
    for (qint64 time = now; time < now + 3000; ++time)
        times.append(QString::number(time));
    database().transaction([&] {
        for (const QString& time : times) {
            database().insertSet({"race-" + time, "Theirs"});
            database().saveApp({"unlisted-race-" + time, {{"name", "Theirs"}}});
        }
    });
    for (const QString& time : times) {
        QFile picture(options.library.backgrounds() + "/race-" + time + "-p-ios.png");
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly) && picture.write("theirs") == 6);
    }
    ASSERT_LT(QDateTime::currentMSecsSinceEpoch(), now + 2000) << "The machine is too slow for this test";

    const Response set = post("/api/sets", QJsonObject{{"name", "Race"}});
    const Response copy = post("/api/sets/duplicate", QJsonObject{{"from", "s"}, {"name", "Race"}});
    const Response app = post("/api/tarnel/apps/unlisted", QJsonObject{{"name", "Race"}});
    for (const Response& reply : {set, copy, app})
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
    for (const QString& id : {jsonOf(set)["id"].toString(), jsonOf(copy)["id"].toString()})
        EXPECT_FALSE(times.contains(id.sliced(std::min(id.size(), qsizetype(5))))) << id.toStdString();
    EXPECT_FALSE(times.contains(jsonOf(app)["appId"].toString().sliced(14)));

    EXPECT_EQ(database().loadSets().size(), times.size() + 3);
    int theirPictures = 0;
    for (const QString& time : times) {
        EXPECT_EQ(database().app("unlisted-race-" + time)->info["name"].toString(), "Theirs");
        theirPictures += files::read(options.library.backgrounds() + "/race-" + time + "-p-ios.png") == "theirs";
    }
    EXPECT_EQ(theirPictures, times.size());
}

} // namespace
