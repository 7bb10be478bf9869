/*
 * Wraps one SQLite handle and turns its error codes into `DBError`. Parameters enter a statement
 * through `bindValue`, and columns come back through `columnValue` as the same `Value` type. The
 * handle doubles as the open state: `close` empties it, after which `exec` and `run` throw.
 * `lastError` reads what the handle remembers of its latest call, so it has to come before any
 * other call on that handle.
 */
#include "Local/Storage/SqliteConnection.h"

#include <sqlite3.h>

namespace {

using Value = SqliteConnection::Value;

/// How long to wait for another process, such as a second window of the application, to finish its write.
constexpr int busyTimeoutMs = 2000;

int bindValue(sqlite3_stmt* statement, int position, const Value& value)
{
    if (const std::optional<qint64> number = value.integer())
        return sqlite3_bind_int64(statement, position, *number);
    // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs as `text` is gone when this
    // function returns. An empty byte array is bound as empty text, not as null.
    if (const std::optional<QByteArray> text = value.bytes())
        return sqlite3_bind_text64(statement, position, text->constData(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return sqlite3_bind_null(statement, position);
}

Value columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(statement, column));
    default:
        // Floating-point numbers and blobs end up here too and are read as text. The text has to
        // be fetched before its length, since the conversion can change the number of bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QByteArray(text, sqlite3_column_bytes(statement, column));
    }
}

} // namespace

Value::Value(qint64 number)
    : m_value(number)
{
}

Value::Value(QByteArray utf8)
    : m_value(std::move(utf8))
{
}

Value::Value(const QString& text)
    : m_value(text.toUtf8())
{
}

Value::Value(const std::optional<QString>& text)
{
    // Without a text the variant keeps its first alternative, which is bound as null.
    if (text)
        m_value = text->toUtf8();
}

std::optional<qint64> Value::integer() const
{
    const auto* number = std::get_if<qint64>(&m_value);
    return number ? std::optional(*number) : std::nullopt;
}

std::optional<QByteArray> Value::bytes() const
{
    const auto* utf8 = std::get_if<QByteArray>(&m_value);
    return utf8 ? std::optional(*utf8) : std::nullopt;
}

std::optional<QString> Value::text() const
{
    const std::optional<QByteArray> utf8 = bytes();
    return utf8 ? std::optional(QString::fromUtf8(utf8->constData(), utf8->size())) : std::nullopt;
}

SqliteConnection::SqliteConnection(const QString& path, Access access)
    : m_handle(nullptr, sqlite3_close)
{
    const int mode = access == Access::readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(qUtf8Printable(path), &handle, mode | SQLITE_OPEN_FULLMUTEX, nullptr);
    // SQLite can hand out a handle even when opening fails, and that one must be closed too. Owned
    // before the check, it is released when the constructor throws.
    m_handle.reset(handle);
    if (result != SQLITE_OK)
        throw DBError::open(handle ? sqlite3_errmsg(handle) : "unknown");
    sqlite3_busy_timeout(handle, busyTimeoutMs);
}

void SqliteConnection::close() noexcept
{
    if (!m_handle)
        return;
    // By default the last connection to close copies the log into the file and deletes it. The
    // first setting keeps the log file, the second prevents the copying; both need the handle, so
    // they come before the reset.
    int persist = 1;
    sqlite3_file_control(m_handle.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    sqlite3_db_config(m_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_handle.reset();
}

void SqliteConnection::exec(const QByteArray& statements)
{
    if (!m_handle)
        throw DBError::replaced();
    if (sqlite3_exec(m_handle.get(), statements.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw lastError();
}

QList<SqliteConnection::Row> SqliteConnection::run(const QByteArray& statement, const Row& parameters)
{
    if (!m_handle)
        throw DBError::replaced();
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(m_handle.get(), statement.constData(), -1, &prepared, nullptr) != SQLITE_OK)
        throw lastError();
    // Finalizes the statement on each way out, the throws included. A statement left open would
    // make `sqlite3_close` refuse to close the handle.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    // SQLite counts parameters from 1 but columns from 0. A placeholder without a parameter stays
    // null, while a parameter too many is an error.
    for (int position = 1; const Value& parameter : parameters) {
        if (bindValue(prepared, position++, parameter) != SQLITE_OK)
            throw lastError();
    }

    QList<Row> rows;
    int step = SQLITE_OK;
    while ((step = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplaceBack();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row.append(columnValue(prepared, column));
    }
    // The loop also ends on an error, such as a lock that outlasts the timeout; the rows read so
    // far are then dropped.
    if (step != SQLITE_DONE)
        throw lastError();
    return rows;
}

bool SqliteConnection::isInTransaction() const
{
    // SQLite switches autocommit off from BEGIN until the commit or rollback.
    return m_handle && sqlite3_get_autocommit(m_handle.get()) == 0;
}

void SqliteConnection::rollBack() noexcept
{
    if (!m_handle)
        return;
    // The result is ignored, as ROLLBACK merely fails when no transaction is open.
    sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteConnection::onCommit(std::function<void(int pages)> hook)
{
    m_commitHook = std::make_unique<std::function<void(int)>>(std::move(hook));
    sqlite3_wal_hook(
        m_handle.get(),
        [](void* hook, sqlite3*, const char*, int pages) {
            (*static_cast<std::function<void(int)>*>(hook))(pages);
            // Any other code would be reported as an error of the statement that committed.
            return SQLITE_OK;
        },
        m_commitHook.get());
}

void SqliteConnection::checkpoint()
{
    if (m_handle)
        sqlite3_wal_checkpoint_v2(m_handle.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqliteConnection::copyInto(SqliteConnection& target)
{
    // The backup interface leaves its errors on the target's handle, hence `target.lastError()`.
    sqlite3_backup* backup = sqlite3_backup_init(target.m_handle.get(), "main", m_handle.get(), "main");
    if (!backup)
        throw target.lastError();
    // -1 copies all pages in a single step. A busy or locked database is not tried again: the code
    // is kept, the backup is released, and only then does the call throw.
    const int step = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE)
        throw DBError::sql(QString("backup step %1").arg(step));
}

DBError SqliteConnection::lastError() const
{
    const int code = sqlite3_errcode(m_handle.get());
    return DBError::sql(sqlite3_errmsg(m_handle.get()), code == SQLITE_BUSY || code == SQLITE_LOCKED);
}
