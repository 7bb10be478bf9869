/*
 * Checks that a library whose database file is exchanged while open refuses requests and leaves
 * the new file intact. The fixture stores titles through requests and reads them back in two ways:
 * through the backend, or from a copy of the file opened directly with SQLite. The second way
 * shows what is on disk without disturbing the open connection.
 */
#include "Local/LibraryTest.h"

#include <cstdio>

namespace {

class ReplacedDatabase : public LibraryTest {
protected:
    QString title() { return jsonOf(get("/api/texts?set=a"))["home"]["en"]["title"].toString(); }

    bool storeTitle(const QString& title)
    {
        return post("/api/texts?set=a", QJsonObject{{"home", QJsonObject{{"en", QJsonObject{{"title", title}}}}}})
            .isSuccess();
    }

    /// Opens a copy of the database with what lies beside it, as a process would that starts after this one died.
    QString titleOnNextStart(const QString& name)
    {
        const QString copy = folder.filePath(name);
        // SQLite looks for the log under the database's name plus "-wal", so the copy's log must
        // follow the copy's name, or changes held only there would be missed.
        for (const char* suffix : {"", "-wal"}) {
            if (QFileInfo::exists(path + suffix))
                QFile::copy(path + suffix, copy + suffix);
        }
        SqliteConnection connection(copy, SqliteConnection::Access::readWrite);
        EXPECT_EQ(connection.run("PRAGMA integrity_check").value(0).value(0).text(), "ok");
        const QJsonValue texts = json::parse(connection.run("SELECT data FROM set_texts WHERE set_id = 'a'")
                                                 .value(0)
                                                 .value(0)
                                                 .bytes()
                                                 .value_or(""))
                                     .value_or(QJsonValue());
        return texts["home"]["en"]["title"].toString();
    }

    QString path = options.library.databaseFile();
};

TEST_F(ReplacedDatabase, IsNotWrittenOrDamagedAndEveryRequestSaysWhatToDo)
{
    ASSERT_TRUE(storeTitle("Backed up"));
    const QString backup = folder.filePath("backup.sqlite");
    LocalDatabase::copyDatabase(path, backup);
    ASSERT_TRUE(storeTitle("Typed after the backup"));

    // As a restore with mv or a sync tool does it: the backup takes the name, and the open file loses it.
    ASSERT_EQ(std::rename(qPrintable(backup), qPrintable(path)), 0);
    const QString message = describe(DBError::replaced());
    for (const auto& [method, address] : {std::pair("POST", "/api/texts?set=a"),
                                          {"GET", "/api/texts?set=a"},
                                          {"GET", "/api/config"},
                                          {"POST", "/api/sets"}}) {
        SCOPED_TRACE(address);
        const Response reply = send(method, address, R"({"home": {}})");
        EXPECT_EQ(reply.status, 500);
        EXPECT_EQ(reply.body, message.toUtf8());
    }
    // Looked at before restart(), this is the state a kill would leave; the look after it shows
    // that closing the old connection wrote nothing of the newer title into the restored file.
    EXPECT_EQ(titleOnNextStart("killed.sqlite"), "Backed up");

    restart();
    EXPECT_EQ(titleOnNextStart("quit.sqlite"), "Backed up");
    EXPECT_EQ(title(), "Backed up");
    EXPECT_TRUE(storeTitle("Typed into the restored one"));
    EXPECT_EQ(title(), "Typed into the restored one");
}

} // namespace
