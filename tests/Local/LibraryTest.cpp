/*
 * Prepares a core folder with a small script for the backend, and gives tests ways around the
 * routes: rows through a second connection, files written straight to disk, and a listing of what
 * the library holds.
 */
#include "Local/LibraryTest.h"

#include <QDirIterator>

namespace {

// Any function but "catalog" answers with its own argument text wrapped in an array, so a test can
// read what the backend passed. The page without an id and the font without a file are there for
// the routes to cope with.
const QByteArray script = R"(
    var catalog = {
        pages: [{ id: "home", label: "Home" }, { id: "stats" }, { label: "No id" }],
        pagesAppId: "1",
        pagesAppName: "Sample",
        locales: [{ code: "fr" }, { code: "en" }],
        storeLocales: [{ code: "en" }, { code: "de" }, { code: "fr" }],
        storeLocaleCodes: ["en", "de", "fr"],
        fontFiles: [{ file: "Round.WOFF2" }, { file: "Other.otf" }, { file: "Absent.ttf" }],
        patterns: [{ file: "dots.svg" }]
    };
    var DrovikCore = {
        call: function (name, args) { return name === "catalog" ? JSON.stringify(catalog) : "[" + args + "]"; }
    };
)";

} // namespace

LibraryTest::LibraryTest()
{
    options.coreFolder = folder.filePath("core");
    files::makeFolder(options.coreFolder);
    files::write(options.coreFolder + "/core.js", script);
}

LocalDatabase& LibraryTest::database()
{
    // The backend opens the database first, and this connection follows. It is kept, so later
    // calls share it.
    if (!m_database) {
        await(carrier().open());
        m_database.emplace(options.library.databaseFile());
    }
    return *m_database;
}

void LibraryTest::execute(const QByteArray& statements)
{
    SqliteConnection(options.library.databaseFile(), SqliteConnection::Access::readWrite).exec(statements);
}

void LibraryTest::addFile(const QString& path)
{
    const QFileInfo file(folder.filePath(path));
    files::makeFolder(file.path());
    files::write(file.filePath(), file.fileName().toUtf8());
}

QStringList LibraryTest::pictures() const
{
    const QDir root(options.library.root);
    QStringList paths;
    QDirIterator items(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (items.hasNext())
        paths.append(root.relativeFilePath(items.next()));
    // The prefix also drops the companion files that SQLite may keep beside a database, such as
    // the one ending in "-wal".
    paths.removeIf([](const QString& path) { return path.startsWith(u"tarnel.sqlite"); });
    // QDirIterator promises no order, and tests compare whole lists.
    paths.sort();
    return paths;
}
