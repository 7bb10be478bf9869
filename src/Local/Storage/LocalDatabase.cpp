#include "Local/Storage/LocalDatabase.h"

#include "Support/Files.h"
#include "Support/JsonDecoding.h"

#include <QDeadlineTimer>
#include <QThread>

using namespace std::chrono_literals;

namespace {

using Access = SqliteConnection::Access;
using Row = SqliteConnection::Row;
using Value = SqliteConnection::Value;

const QByteArray selectSets = "SELECT id, name, app_id, locales FROM sets";
const QByteArray insertIntoSets = "INSERT INTO sets (id, name, app_id, locales) VALUES (?, ?, ?, ?)";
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
    : m_connection(path, Access::readWrite)
{
    // While another process switches a new file to the write-ahead log, SQLite reports it locked without waiting.
    // Every step here can be taken again.
    const QDeadlineTimer patience(10s);
    for (;;) {
        try {
            m_connection.exec("PRAGMA journal_mode = WAL");
            m_connection.exec("PRAGMA foreign_keys = ON");
            m_connection.exec(files::resourceText(":/Local/Storage/resources/schema.sql").toUtf8());
            return;
        } catch (const DBError& error) {
            if (!error.isBusy() || patience.hasExpired())
                throw;
        }
        QThread::msleep(10);
    }
}

void LocalDatabase::copyDatabase(const QString& from, const QString& to)
{
    SqliteConnection source = openForCopy(from, Access::readOnly);
    SqliteConnection target = openForCopy(to, Access::readWrite);
    source.copyInto(target);
}

void LocalDatabase::transaction(const std::function<void()>& work)
{
    const std::scoped_lock lock(m_lock);
    if (m_connection.isInTransaction())
        return work();

    m_connection.exec("BEGIN IMMEDIATE");
    try {
        work();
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
    return m_connection.run(statement, parameters);
}

void LocalDatabase::ensureSetRow(const QString& id)
{
    run("INSERT OR IGNORE INTO sets (id, name) VALUES (?, ?)", {id, id == u"default" ? QString("Default") : id});
}
