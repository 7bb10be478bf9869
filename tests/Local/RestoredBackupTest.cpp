/*
 * Checks what becomes of SQLite's write-ahead log when a backup replaces the database it belongs
 * to. A separate drovik-request process adds sets and is killed, so that its changes stay in the
 * log; then the backend of the test opens what lies there. A log of the replaced file must be set
 * aside, while the log of the file itself must be used. Further tests copy over a file that the
 * backend has open, and damage one.
 */
#include "Local/Storage/LocalDatabase.h"
#include "Support/Files.h"
#include "support/BackendTest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>

namespace {

/// A backup put in the library's place after a process that used the library was killed, or while it still runs.
class RestoredBackup : public BackendTest {
protected:
    // The tool is given the parent folder as its data home and keeps its library in "Drovik" below
    // it, so both processes work on the same files.
    RestoredBackup() { options.library.root = folder.filePath("Drovik"); }

    QString path() const { return options.library.databaseFile(); }

    QStringList setNames()
    {
        QStringList names;
        for (const QJsonValue& set : jsonOf(get("/api/sets")).toArray())
            names.append(set["name"].toString());
        return names;
    }

    /// A real process of its own that adds these sets, answers each, and then waits for more.
    void startAdding(QProcess& process, const QStringList& names)
    {
        // "env" sets the variable for this one process only. Its input is left open, since a
        // regular exit could empty the log that the tests need.
        process.start("env",
                      {"XDG_DATA_HOME=" + folder.path(), QCoreApplication::applicationDirPath() + "/drovik-request"});
        for (const QString& name : names) {
            // The request's body is JSON inside JSON: it is serialized first and then sent as a
            // string, which keeps the whole order on one line.
            const QJsonObject order{{"method", "POST"},
                                    {"url", "/api/sets"},
                                    {"body", QString(json::serialize(QJsonObject{{"name", name}}))}};
            process.write(json::serialize(order) + '\n');
        }
        qsizetype answered = 0;
        ASSERT_TRUE(eventually([&] {
            // One wake-up can bring several replies or only part of one, so just complete lines
            // are read and counted. Once all are counted, the sets are stored.
            while (process.canReadLine()) {
                EXPECT_EQ(json::parse(process.readLine()).value()["status"], 200);
                ++answered;
            }
            return answered == names.size();
        })) << process.readAllStandardError().toStdString();
    }

    static void run(const QString& program, const QStringList& arguments)
    {
        // An ASSERT leaves only the function it stands in, and that function must return void.
        // After a failure here the test itself goes on.
        ASSERT_EQ(QProcess::execute(program, arguments), 0) << program.toStdString();
    }

    static void kill9(QProcess& process)
    {
        // Signal 9 cannot be caught, so the process has no chance to close the database and tidy
        // up its log.
        run("kill", {"-9", QString::number(process.processId())});
        process.waitForFinished();
        ASSERT_EQ(process.exitStatus(), QProcess::CrashExit);
    }

    QStringList logsSetAside() const
    {
        return QDir(options.library.root).entryList({"tarnel.sqlite-wal-of-another-file-*"}, QDir::Files);
    }

    void expectSound()
    {
        SqliteConnection database(path(), SqliteConnection::Access::readOnly);
        EXPECT_EQ(database.run("PRAGMA integrity_check").value(0).value(0).text(), "ok");
    }

    QStringList later{"Later 1", "Later 2", "Later 3", "Later 4", "Later 5"};
};

TEST_F(RestoredBackup, TakesNoLogOfTheFileThatItReplaced)
{
    // The three ways differ in which file the dying process holds. After "mv" the path names
    // another file and the process keeps the old one; "cp" writes new content into the very file
    // it has open.
    struct Way {
        const char* name;
        /// Puts the backup in place; `adding` is the process that has the library open.
        std::function<void(const QString& backup, QProcess& adding)> restore;
    };
    const Way ways[]{
        {"moved into place after a kill",
         [&](const QString& backup, QProcess& adding) {
             kill9(adding);
             run("mv", {backup, path()});
         }},
        {"moved into place while the process ran, which was then killed",
         [&](const QString& backup, QProcess& adding) {
             run("mv", {backup, path()});
             kill9(adding);
         }},
        {"copied over the open file while the process ran, which was then killed",
         [&](const QString& backup, QProcess& adding) {
             run("cp", {backup, path()});
             kill9(adding);
         }},
    };
    for (int round = 0; const auto& [name, restore] : ways) {
        SCOPED_TRACE(name);
        const QString kept = QString("Backed up %1").arg(++round);
        ASSERT_EQ(post("/api/sets", QJsonObject{{"name", kept}}).status, 200);
        const QStringList backedUp = setNames();
        // A quit leaves the whole library in the file, which is copied as it is.
        restart();
        const QString backup = folder.filePath("backup.sqlite");
        run("cp", {path(), backup});

        QProcess adding;
        startAdding(adding, later);
        // With an empty log the round would prove nothing, as there would be no changes that could
        // wrongly enter the backup.
        ASSERT_GT(QFileInfo(path() + "-wal").size(), 0);
        restore(backup, adding);
        ASSERT_TRUE(QFileInfo::exists(path() + "-wal"));

        // The backend has had no request since restart(), so this one opens the restored file with
        // the foreign log beside it. None of the "Later" sets may show up.
        EXPECT_EQ(setNames(), backedUp);
        expectSound();
        // Logs set aside are kept, one more in each round: 1, 2, then 3.
        EXPECT_EQ(logsSetAside().size(), round);
        // And it goes on as a library of its own.
        ASSERT_EQ(post("/api/sets", QJsonObject{{"name", "After"}}).status, 200);
        restart();
        EXPECT_EQ(setNames(), backedUp + QStringList{"After"});
        // Removes "After", the last in the list, so that the next round starts from the backed-up
        // sets alone.
        ASSERT_EQ(send("DELETE", "/api/sets?id=" + jsonOf(get("/api/sets")).toArray().last()["id"].toString()).status,
                  200);
        restart();
    }
}

TEST_F(RestoredBackup, AKilledProcessesOwnLogIsKept)
{
    ASSERT_EQ(get("/api/sets").status, 200);
    restart();
    QProcess adding;
    startAdding(adding, later);
    kill9(adding);
    ASSERT_GT(QFileInfo(path() + "-wal").size(), 0);
    // The counterpart of the test above: the file was not exchanged, so the log holds its newest
    // changes and must be read. The five sets stand at the end of the list, in the order they were
    // added.
    EXPECT_EQ(setNames().mid(setNames().size() - later.size()), later);
    EXPECT_TRUE(logsSetAside().isEmpty());
}

TEST_F(RestoredBackup, ACopyOverTheOpenFileStopsTheSaving)
{
    ASSERT_EQ(post("/api/sets", QJsonObject{{"name", "Backed up"}}).status, 200);
    const QString backup = folder.filePath("backup.sqlite");
    // The library is still open here, so a plain "cp" of the file could miss changes that are only
    // in the log.
    LocalDatabase::copyDatabase(path(), backup);
    ASSERT_EQ(post("/api/sets", QJsonObject{{"name", "Typed after the backup"}}).status, 200);

    // The backend's own connection has this file open, and its content changes without a change of
    // name.
    run("cp", {backup, path()});
    const Response reply = post("/api/sets", QJsonObject{{"name", "Lost"}});
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, describe(DBError::replaced()).toUtf8());
    restart();
    EXPECT_EQ(setNames().filter("Backed up").size(), 1);
    EXPECT_TRUE(setNames().filter("Typed after").isEmpty());
    expectSound();
}

TEST_F(RestoredBackup, ADamagedLibraryIsNotOpenedAndLeftAsItIs)
{
    ASSERT_EQ(post("/api/sets", QJsonObject{{"name", "Kept"}}).status, 200);
    restart();
    // Pages of its tables torn away, as a bad copy or a failing disk leaves them.
    QByteArray content = files::read(path()).value();
    // More than four pages, so that after the last is cut off the third, bytes 8192 to 12287,
    // still lies wholly inside the file.
    ASSERT_GT(content.size(), 4 * 4096);
    content.truncate(content.size() - 4096);
    content.replace(2 * 4096, 4096, QByteArray(4096, '\x5a'));
    files::write(path(), content);
    // Covers the log too, so a repair or a replay that touches either file shows. A missing log
    // counts the same as an empty one.
    const auto fingerprint = [&] {
        QByteArray both;
        for (const QString& file : {path(), path() + "-wal"})
            both += QCryptographicHash::hash(files::read(file).value_or(""), QCryptographicHash::Sha256);
        return both;
    };
    const QByteArray before = fingerprint();

    // The second attempt comes after a restart and shows that the first refusal did not leave
    // something that opens.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Response reply = get("/api/sets");
        EXPECT_EQ(reply.status, 500);
        EXPECT_TRUE(reply.body.contains("The library’s database is damaged")) << reply.body.toStdString();
        restart();
    }
    EXPECT_EQ(fingerprint(), before);
}

} // namespace
