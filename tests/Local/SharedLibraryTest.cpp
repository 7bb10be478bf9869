/*
 * Checks what happens when several processes, or two backends in one process, reach for the same
 * library. Forked children race to open a database or to take a `LibraryLock`, and since no
 * exception can cross into the parent, each reports through its exit status, which the parent
 * collects with `waitpid`. Other tests plant a lock file by hand and see through the routes
 * whether the library opens or says who has it. The last one fills up the ids a route would give
 * next, and checks that the route neither reuses one nor changes what is stored under it.
 */
#include "Local/LibraryTest.h"
#include "Support/Files.h"

#include <QProcess>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Runs `work` in a copy of this process, and gives its exit status.
pid_t inChildProcess(const std::function<int()>& work)
{
    // The parent gets the child's process id at once, without waiting; `exitStatusOf` collects the
    // result later. The child leaves through `_exit`, so it never returns into the test run, nor
    // runs the exit handlers and static destructors it inherited.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work());
    return child;
}

// Blocks until the child ends. A child killed by a signal has no exit status and gives -1, so it
// still counts as a failure where zero is expected.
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
            // Capturing the loop's variables by reference is fine here: the child works on its own
            // copy of memory, where `opener` keeps the value it had at the fork.
            openers.append(inChildProcess([&] {
                try {
                    // Spread, as processes that a person starts would be.
                    ::usleep(opener * 100);
                    LocalDatabase database(file);
                    // Several children may read version 0 before one of them has written, so the
                    // first write is part of the race, not just the opening.
                    if (database.version() < 1)
                        database.setVersion(1);
                    return 0;
                } catch (const DBError& error) {
                    std::cerr << error.what() << std::endl;
                    return 1;
                }
            }));
        }
        // All children are reaped before the file is looked at. SQLite records write-ahead logging
        // in the file itself, so a connection that only reads still sees the mode they left.
        for (const pid_t opener : openers)
            failures += exitStatusOf(opener) != 0;
        SqliteConnection database(file, SqliteConnection::Access::readOnly);
        EXPECT_EQ(database.run("PRAGMA journal_mode").value(0).value(0).text(), "wal");
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(SharedLibrary, ALibraryThatAnotherProcessHoldsIsRefusedUntilItLetsGo)
{
    // The program started below gets `folder` as its XDG_DATA_HOME, and this path in it leads both
    // to the same library.
    options.library.root = folder.filePath("Drovik");
    // The first request opens the library, and from then on this process holds it.
    EXPECT_EQ(get("/api/config").status, 200);
    const QString inUse
        = QString("The library is open in %1 (process %2). Quit it there, then try again.")
              .arg(QCoreApplication::applicationName(), QString::number(QCoreApplication::applicationPid()));

    QProcess request;
    request.start("env",
                  {"XDG_DATA_HOME=" + folder.path(), QCoreApplication::applicationDirPath() + "/drovik-request"});
    request.write(R"({"url": "/api/config"})"
                  "\n");
    // Ends the program's input after its one request, so that it doesn't wait for more.
    request.closeWriteChannel();
    ASSERT_TRUE(request.waitForFinished(60'000));
    EXPECT_EQ(request.exitCode(), 1);
    EXPECT_EQ(request.readAllStandardOutput(), "");
    EXPECT_EQ(QString::fromUtf8(request.readAllStandardError()).trimmed(), inUse);

    // A second backend in this same process is refused too, and the message names this very
    // process.
    LocalBackend second(options);
    LocalURLProtocol carrier(second);
    const auto config
        = [&] { return await(carrier.send(Request::fromUrl(QUrl("drovik://local/api/config"), "GET", {}, {}))); };
    EXPECT_EQ(failureOf(carrier.open()), inUse);
    EXPECT_EQ(config().body, inUse);
    EXPECT_EQ(config().status, 500);

    // Requests still get the failure; opening again finds the library free.
    restart();
    // The first backend has let go by now, yet the carrier still answers with the failure of its
    // earlier `open()`. Only another `open()` tries the library again.
    EXPECT_EQ(config().body, inUse);
    await(carrier.open());
    EXPECT_EQ(config().status, 200);
}

TEST_F(SharedLibrary, OnlyALiveProcessKeepsItsLock)
{
    const QString program = QCoreApplication::applicationName();
    const QString process = QString::number(QCoreApplication::applicationPid());
    // A lock file holds one value a line: process id, program, host name, machine id, boot id. The
    // machine id is thus at index 3 when the file is split, which the check further down relies
    // on.
    const QString self = process + '\n' + program + '\n';
    const QString here = QSysInfo::machineHostName() + '\n';
    const QString boot = QSysInfo::bootUniqueId() + '\n';
    const QString inUse = "The library is open in %1. Quit it there, then try again.";
    // What a copy of the library brings along, or what is left of a lock.
    const struct {
        QString content;
        QDateTime written;
        // What the request is refused with; without a value, the lock must be taken over. The
        // first entry names a process that is alive on this machine and in this boot, and is still
        // taken over, because that process doesn't hold this file. An empty file is refused while
        // it is new, and taken over once it is an hour old.
        std::optional<QString> refusal;
    } locks[] = {
        // Of a process on this computer that has another copy open.
        {self + here + QSysInfo::machineUniqueId() + '\n' + boot, {}, {}},
        {self + here + "0123456789abcdef0123456789abcdef\n" + boot, {}, {}},
        {self + "elsewhere\n", {}, {}},
        // Made, and not yet written to.
        {"", {}, inUse.arg("another program")},
        {"", QDateTime::currentDateTime().addSecs(-3600), {}},
    };
    const LocalLibrary& library = options.library;
    library.prepare();
    for (const auto& lock : locks) {
        // Comes before the lock is planted, so that the backend of the last round no longer holds
        // the library.
        restart();
        files::write(library.lockFile(), lock.content.toUtf8());
        if (lock.written.isValid()) {
            QFile file(library.lockFile());
            // `setFileTime` needs an open file, and ReadWrite opens it without emptying it.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(lock.written, QFile::FileModificationTime));
        }
        const Response reply = get("/api/sets");
        const std::string context = lock.content.toStdString();
        if (lock.refusal) {
            EXPECT_EQ(reply.body, *lock.refusal) << context;
            // A refused request must leave the other's lock as it was, byte for byte.
            EXPECT_EQ(files::read(library.lockFile()), lock.content.toUtf8()) << context;
        } else {
            EXPECT_EQ(reply.status, 200) << context << reply.body.toStdString();
            EXPECT_EQ(files::read(library.lockFile())->split('\n').value(3), QSysInfo::machineUniqueId());
        }
    }

    // The same lock, held.
    restart();
    files::remove(library.lockFile());
    const LibraryLock holder(library);
    EXPECT_EQ(get("/api/sets").body, inUse.arg(program + " (process " + process + ')'));
}

TEST_F(SharedLibrary, ALibraryInAFolderThatCannotBeWrittenToSaysSo)
{
    const LocalLibrary& library = options.library;
    library.prepare();
    const QByteArray root = QFile::encodeName(library.root);
    ::chmod(root.constData(), 0555);
    // Root may write anywhere: it tries as someone else, who may reach the folder.
    for (QDir up(library.root); up.cdUp() && up.path().startsWith(folder.path());)
        ::chmod(QFile::encodeName(up.path()).constData(), 0755);
    // Each outcome has its own exit code: 0 for the expected message, 1 if the lock was taken
    // after all, 2 if the child couldn't change its user, 3 if the library was reported in use, 4
    // for any other message. The group is changed before the user, since an ordinary user may no
    // longer change it.
    const pid_t opener = inChildProcess([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return 2;
        try {
            const LibraryLock lock(library);
        } catch (const LibraryInUse&) {
            return 3;
        } catch (const Error& error) {
            const QString expected
                = "Drovik can’t write to the library’s folder " + library.root + ". Make it writable, then try again.";
            return describe(error) == expected ? 0 : 4;
        }
        return 1;
    });
    EXPECT_EQ(exitStatusOf(opener), 0);
    ::chmod(root.constData(), 0755);
}

TEST_F(SharedLibrary, OnlyOneOfTheProcessesThatFindALockLeftBehindTakesItOver)
{
    const LocalLibrary& library = options.library;
    library.prepare();
    for (int round = 0; round < 20 && !HasFailure(); ++round) {
        // Process 1 is alive on any Linux system, but the host name is another, so the lock counts
        // as left behind.
        files::write(library.lockFile(), "1\ndrovik\nelsewhere\n");
        // A process that has the library says so, and keeps it until all others have given up.
        int holding[2];
        int release[2];
        // The parent polls this pipe, so a read with nothing in it must return at once instead of
        // blocking.
        ASSERT_EQ(::pipe2(holding, O_NONBLOCK), 0);
        ASSERT_EQ(::pipe(release), 0);
        QList<pid_t> openers;
        for (int opener = 0; opener < 8; ++opener) {
            openers.append(inChildProcess([&] {
                try {
                    ::usleep(opener * 100);
                    const LibraryLock lock(library);
                    // The holder writes one byte, then blocks in `read` until every write end of
                    // `release` is closed, which gives 0. It has to close its own copy first, or
                    // it would wait for itself.
                    char byte = 0;
                    ::close(release[1]);
                    return ::write(holding[1], &byte, 1) == 1 && ::read(release[0], &byte, 1) == 0 ? 0 : 2;
                } catch (const LibraryInUse&) {
                    return 1;
                }
            }));
        }
        ::close(holding[1]);
        int holders = 0;
        int refused = 0;
        // Each pass takes the bytes that have come in and reaps the children that have exited.
        // `waitpid` gives 0 for one still running and -1 for one already reaped, so none is
        // counted twice. With one holder and seven refused, 1 + 7 makes 8 and the wait ends; two
        // holders would end it as 2 + 6 and fail the check below.
        EXPECT_TRUE(eventually([&] {
            char byte = 0;
            while (::read(holding[0], &byte, 1) == 1)
                ++holders;
            for (const pid_t opener : openers) {
                int status = 0;
                refused += ::waitpid(opener, &status, WNOHANG) == opener;
            }
            return holders + refused == openers.size();
        }));
        ::close(release[1]);
        for (const pid_t opener : openers)
            ::waitpid(opener, nullptr, 0);
        ::close(holding[0]);
        ::close(release[0]);
        EXPECT_EQ(holders, 1) << "in round " << round;
    }
}

TEST_F(SharedLibrary, NewThingsTakeNoIdThatAnotherProcessHasGiven)
{
    // The duplicate route has this picture to copy. Pictures are named after their set, so a copy
    // under an id already taken would land on the other's file.
    database().savePages("s", {{"p", "P", "upload"}});
    addFile("library/backgrounds/s-p-ios.png");
    const auto addSet = [&](const QString& id) {
        database().insertSet({id, "Theirs"});
        QFile picture(options.library.backgrounds() + u'/' + id + "-p-ios.png");
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly) && picture.write("theirs") == 6);
    };
    const auto addApp = [&](const QString& id) { database().saveApp({id, {{"name", "Theirs"}}}); };

    // What another process made of a name, at every millisecond from now until a second past the ids that the route
    // before may have skipped to.
    qint64 windowEnd = 0;
    const auto takeTheNextIds = [&](const QString& prefix, const std::function<void(const QString&)>& add) {
        QStringList ids;
        qint64 time = QDateTime::currentMSecsSinceEpoch();
        // The end is worked out anew after each batch, because adding takes time too. If the last
        // window ended at 5000 and it is now 4200, the ids run to at least 6000.
        while (time < std::max(QDateTime::currentMSecsSinceEpoch(), windowEnd) + 1000) {
            database().transaction([&] {
                for (int count = 0; count < 500; ++count, ++time)
                    add(ids.emplaceBack(prefix + QString::number(time)));
            });
        }
        windowEnd = time;
        return ids;
    };

    const struct {
        QString prefix;
        std::function<void(const QString&)> add;
        QString address;
        QJsonObject body;
        QString idKey;
    } routes[] = {
        {"race-", addSet, "/api/sets", {{"name", "Race"}}, "id"},
        {"twin-", addSet, "/api/sets/duplicate", {{"from", "s"}, {"name", "Twin"}}, "id"},
        {"unlisted-same-", addApp, "/api/tarnel/apps/unlisted", {{"name", "Same"}}, "appId"},
    };
    QStringList theirs;
    for (const auto& route : routes) {
        const QStringList taken = takeTheNextIds(route.prefix, route.add);
        const Response reply = post(route.address, route.body);
        EXPECT_EQ(reply.status, 200) << route.address.toStdString() << ": " << reply.body.toStdString();
        EXPECT_FALSE(taken.contains(jsonOf(reply)[route.idKey].toString())) << route.address.toStdString();
        theirs += taken;
    }

    // Sets are checked by their picture and apps by their name, as these are what `addSet` and
    // `addApp` marked as theirs.
    int changed = 0;
    for (const QString& id : theirs) {
        if (id.startsWith(u"unlisted-"))
            changed += database().app(id)->info["name"] != "Theirs";
        else
            changed += files::read(options.library.backgrounds() + u'/' + id + "-p-ios.png") != "theirs";
    }
    EXPECT_EQ(changed, 0) << "of " << theirs.size();
}

} // namespace
