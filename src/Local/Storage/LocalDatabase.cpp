#include "Local/Storage/LocalDatabase.h"

#include "Support/Files.h"
#include "Support/JsonDecoding.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

using namespace std::chrono_literals;

namespace {

using Access = SqliteConnection::Access;
using Row = SqliteConnection::Row;
using Value = SqliteConnection::Value;

const QByteArray selectSets = "SELECT id, name, app_id, locales FROM sets";
const QByteArray insertIntoSets = "INSERT INTO sets (id, name, app_id, locales) VALUES (?, ?, ?, ?)";
/// As often as SQLite would write the log into the file by itself.
constexpr int checkpointPages = 1000;

const QByteArray selectApps = "SELECT app_id, info, saved_at FROM apps";

QByteArray tableOf(LocalDatabase::Document kind)
{
    switch (kind) {
    case LocalDatabase::Document::texts:
        return "set_texts";
    case LocalDatabase::Document::styles:
        return "set_styles";
    case LocalDatabase::Document::order:
        return "set_order";
    }
    Q_UNREACHABLE();
}

QJsonValue parsed(const Value& column)
{
    return json::parse(column.bytes().value_or("")).value_or(QJsonValue());
}

SetRow readSet(const Row& row)
{
    return {row[0].text().value_or(""), row[1].text().value_or(""), row[2].text(), json::strings(parsed(row[3]))};
}

Row columnsOf(const SetRow& set)
{
    return {set.id, set.name, set.appId, set.locales ? Value(json::serialize(json::encode(*set.locales))) : Value()};
}

PageRow readPage(const Row& row)
{
    return {row[0].text().value_or(""), row[1].text().value_or(""), row[2].text().value_or("builtin"), row[3].text()};
}

AppRow readApp(const Row& row)
{
    return {row[0].text().value_or(""), parsed(row[1]).toObject(), row[2].integer().value_or(0)};
}

template <typename T>
QList<T> readAll(const QList<Row>& rows, T (*read)(const Row&))
{
    QList<T> list;
    for (const Row& row : rows)
        list.append(read(row));
    return list;
}

template <typename T>
std::optional<T> readFirst(const QList<Row>& rows, T (*read)(const Row&))
{
    return rows.isEmpty() ? std::nullopt : std::optional(read(rows.first()));
}

/// A copy involves two files, so a failure says which one.
SqliteConnection openForCopy(const QString& path, Access access)
{
    try {
        return {path, access};
    } catch (const DBError&) {
        throw DBError::open(path);
    }
}

} // namespace

LocalDatabase::LocalDatabase(const QString& path)
    : m_path(path)
    , m_setAsideLog(logPairing::setAsideForeignLog(path))
    , m_connection(path, Access::readWrite)
{
    // While another process switches a new file to the write-ahead log, SQLite reports it locked without waiting.
    // Every step here can be taken again.
    const QDeadlineTimer patience(10s);
    for (;;) {
        try {
            ensureSound();
            m_connection.exec("PRAGMA journal_mode = WAL");
            noteOwnWrite();
            m_connection.onCommit([this](int pages) {
                if (pages >= checkpointPages)
                    checkpoint();
            });
            m_connection.exec("PRAGMA foreign_keys = ON");
            m_connection.exec(files::resourceText(":/Local/Storage/resources/schema.sql").toUtf8());
            m_log = logPairing::markOf(path + "-wal");
            return;
        } catch (const DBError& error) {
            if (!error.isBusy() || patience.hasExpired())
                throw;
        }
        QThread::msleep(10);
    }
}

LocalDatabase::~LocalDatabase()
{
    // Closing writes the log into the file and then removes it. Should that be cut short, the log is still this one's.
    if (m_file) {
        try {
            logPairing::noteCheckpoint(m_path);
        } catch (const std::exception&) {
        }
    }
}

void LocalDatabase::copyDatabase(const QString& from, const QString& to)
{
    SqliteConnection source = openForCopy(from, Access::readOnly);
    SqliteConnection target = openForCopy(to, Access::readWrite);
    source.copyInto(target);
}

void LocalDatabase::ensureSound()
{
    QString problem;
    try {
        const QList<Row> rows = m_connection.run("PRAGMA quick_check");
        if (rows.size() == 1 && rows[0].value(0).text() == "ok")
            return;
        problem = rows.value(0).value(0).text().value_or("unknown");
    } catch (const DBError& error) {
        if (error.isBusy())
            throw;
        problem = error.reason();
    }
    // Closed without writing, so that what can be saved of it is still there.
    m_connection.close();
    throw DBError::damaged(m_path, problem);
}

void LocalDatabase::noteOwnWrite()
{
    m_file = logPairing::markOf(m_path);
    if (m_file)
        logPairing::noteOwner(m_path, *m_file);
}

void LocalDatabase::checkpoint()
{
    // Called by SQLite in the middle of a commit, which an exception must not cross.
    try {
        logPairing::noteCheckpoint(m_path);
    } catch (const std::exception&) {
        // Without the note, the log must stay whole: it is written into the file another time.
        return;
    }
    m_connection.checkpoint();
    try {
        noteOwnWrite();
    } catch (const std::exception&) {
        // The note still says that the file is being written from its log, which is true.
    }
}

void LocalDatabase::ensureFileIsOpen()
{
    const std::optional<logPairing::FileMark> now = logPairing::markOf(m_path);
    if (m_file && now == m_file)
        return;
    if (!m_file)
        throw DBError::replaced();
    if (now && now->isSameFile(*m_file)) {
        // Another program wrote the file in place, as a copy over it does. This process's log would damage what it
        // wrote, so it is left unwritten, and the next start sets it aside.
        m_connection.close();
        m_file.reset();
        throw DBError::replaced();
    }
    // The file that took its place would read this one's write-ahead log as its own, and be damaged by it. So the log
    // goes into the file that was open, wherever that is now, and what is left of it goes too; a log that came with
    // the new file stays.
    try {
        m_connection.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const DBError&) {
    }
    m_connection.close();
    const std::optional<logPairing::FileMark> log = logPairing::markOf(m_path + "-wal");
    if (m_log && log && log->isSameFile(*m_log))
        QFile::remove(m_path + "-wal");
    logPairing::forget(m_path);
    m_file.reset();
    throw DBError::replaced();
}

void LocalDatabase::transaction(const std::function<void()>& work)
{
    const std::scoped_lock lock(m_lock);
    if (m_connection.isInTransaction())
        return work();

    ensureFileIsOpen();
    m_connection.exec("BEGIN IMMEDIATE");
    try {
        work();
        ensureFileIsOpen();
        m_connection.exec("COMMIT");
    } catch (...) {
        m_connection.rollBack();
        throw;
    }
}

int LocalDatabase::version()
{
    return static_cast<int>(run("PRAGMA user_version").value(0).value(0).integer().value_or(0));
}

void LocalDatabase::setVersion(int version)
{
    run("PRAGMA user_version = " + QByteArray::number(version));
}

QList<SetRow> LocalDatabase::loadSets()
{
    return readAll(run(selectSets + " ORDER BY rowid"), readSet);
}

std::optional<SetRow> LocalDatabase::set(const QString& id)
{
    return readFirst(run(selectSets + " WHERE id = ?", {id}), readSet);
}

void LocalDatabase::insertSet(const SetRow& row)
{
    run(insertIntoSets, columnsOf(row));
}

void LocalDatabase::updateSet(const SetRow& row)
{
    // Not INSERT OR REPLACE, which would delete the set's pages and move it to the end of the list.
    run(insertIntoSets
            + " ON CONFLICT(id) DO UPDATE SET name = excluded.name, app_id = excluded.app_id,"
              " locales = excluded.locales",
        columnsOf(row));
}

void LocalDatabase::deleteSet(const QString& id)
{
    run("DELETE FROM sets WHERE id = ?", {id});
}

void LocalDatabase::refileSets(const QString& fromApp, const QString& toApp)
{
    run("UPDATE sets SET app_id = ? WHERE app_id = ?", {toApp, fromApp});
}

QList<PageRow> LocalDatabase::pages(const QString& set)
{
    return readAll(run("SELECT id, label, source, builtin_id FROM set_pages WHERE set_id = ? ORDER BY position", {set}),
                   readPage);
}

void LocalDatabase::savePages(const QString& set, const QList<PageRow>& pages)
{
    transaction([&] {
        ensureSetRow(set);
        run("DELETE FROM set_pages WHERE set_id = ?", {set});
        for (qint64 position = 0; const PageRow& page : pages) {
            run("INSERT INTO set_pages (set_id, id, label, source, builtin_id, position) VALUES (?, ?, ?, ?, ?, ?)",
                {set, page.id, page.label, page.source, page.builtinId, position++});
        }
    });
}

QByteArray LocalDatabase::document(Document kind, const QString& set)
{
    const QList<Row> rows = run("SELECT data FROM " + tableOf(kind) + " WHERE set_id = ?", {set});
    return rows.value(0).value(0).bytes().value_or("{}");
}

void LocalDatabase::saveDocument(Document kind, const QString& set, const QByteArray& json)
{
    transaction([&] {
        ensureSetRow(set);
        run("INSERT INTO " + tableOf(kind)
                + " (set_id, data) VALUES (?, ?) ON CONFLICT(set_id) DO UPDATE SET data = excluded.data",
            {set, json});
    });
}

void LocalDatabase::noteUnfinishedCopy(const QString& set, const QString& from)
{
    run("INSERT OR REPLACE INTO set_copies (set_id, from_id) VALUES (?, ?)", {set, from});
}

void LocalDatabase::noteFinishedCopy(const QString& set)
{
    run("DELETE FROM set_copies WHERE set_id = ?", {set});
}

QList<std::pair<QString, QString>> LocalDatabase::unfinishedCopies()
{
    QList<std::pair<QString, QString>> copies;
    for (const Row& row : run("SELECT set_id, from_id FROM set_copies ORDER BY rowid"))
        copies.append({row[0].text().value_or(""), row[1].text().value_or("")});
    return copies;
}

QList<AppRow> LocalDatabase::apps()
{
    return readAll(run(selectApps + " ORDER BY rowid"), readApp);
}

std::optional<AppRow> LocalDatabase::app(const QString& id)
{
    return readFirst(run(selectApps + " WHERE app_id = ?", {id}), readApp);
}

void LocalDatabase::saveApp(const AppRow& row)
{
    run("INSERT INTO apps (app_id, info, saved_at) VALUES (?, ?, ?)"
        " ON CONFLICT(app_id) DO UPDATE SET info = excluded.info",
        {row.appId, json::serialize(row.info), row.savedAt});
}

void LocalDatabase::deleteApp(const QString& id)
{
    run("DELETE FROM apps WHERE app_id = ?", {id});
}

QList<Row> LocalDatabase::run(const QByteArray& statement, const Row& parameters)
{
    const std::scoped_lock lock(m_lock);
    if (!m_connection.isInTransaction())
        ensureFileIsOpen();
    return m_connection.run(statement, parameters);
}

void LocalDatabase::ensureSetRow(const QString& id)
{
    run("INSERT OR IGNORE INTO sets (id, name) VALUES (?, ?)", {id, id == u"default" ? QString("Default") : id});
}
