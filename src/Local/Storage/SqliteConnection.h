#pragma once

#include "Support/Error.h"

#include <QByteArray>
#include <QList>

#include <functional>

#include <memory>
#include <optional>
#include <variant>

struct sqlite3;

/// A failure of the library's database.
class DBError : public Error {
public:
    static DBError open(const QString& reason) { return DBError("Couldn’t open the library database: " + reason); }
    /// The file at the library's path is no longer the one that was opened.
    static DBError replaced()
    {
        return DBError("Drovik stopped saving, as the library’s database was replaced. Quit and reopen Drovik.");
    }
    /// The file fails its integrity check, and was left as it is.
    static DBError damaged(const QString& path, const QString& reason)
    {
        return DBError("The library’s database is damaged (" + reason + "). Drovik left it as it is, at " + path
                       + ": quit Drovik, put a backup of the library in its place, and open Drovik again.");
    }
    static DBError sql(const QString& reason, bool busy = false)
    {
        DBError error("Database error: " + reason);
        error.m_busy = busy;
        error.m_reason = reason;
        return error;
    }

    /// SQLite's own words, for a statement that failed.
    const QString& reason() const { return m_reason; }

    /// Another connection had the file locked, and waiting did not help or was not tried.
    bool isBusy() const { return m_busy; }

private:
    using Error::Error;

    bool m_busy = false;
    QString m_reason;
};

/// One open SQLite file. It does no locking of its own, and every failure is a `DBError`.
class SqliteConnection {
public:
    /// A parameter or a column: null, an integer, or text as its UTF-8 bytes.
    class Value {
    public:
        Value() = default;
        Value(qint64 number);
        Value(QByteArray utf8);
        Value(const QString& text);
        Value(const std::optional<QString>& text);

        // Each of these gives nothing when the value is of another kind.
        std::optional<qint64> integer() const;
        std::optional<QByteArray> bytes() const;
        std::optional<QString> text() const;

    private:
        std::variant<std::monostate, qint64, QByteArray> m_value;
    };

    using Row = QList<Value>;

    enum class Access { readOnly, readWrite };

    /// With `readWrite`, a missing file is created.
    SqliteConnection(const QString& path, Access access);

    /// Runs statements that take no parameters and whose rows are not wanted.
    void exec(const QByteArray& statements);

    /// Runs one statement and gives all its rows.
    QList<Row> run(const QByteArray& statement, const Row& parameters = {});

    bool isInTransaction() const;
    /// Undoes the open transaction, if a failure has not done so already.
    void rollBack() noexcept;

    /// Calls `hook` after each commit with the number of pages in the write-ahead log, in place of SQLite's own
    /// checkpoints, which then run only through `checkpoint`. The hook must not throw.
    void onCommit(std::function<void(int pages)> hook);
    /// Copies what it can of the write-ahead log into the file, without waiting for readers.
    void checkpoint();

    /// Replaces the content of `target` with a consistent copy, including what is still in the write-ahead log.
    void copyInto(SqliteConnection& target);

    /// Lets go of the file without writing it, and leaves whatever lies at the path of its write-ahead log where it is.
    /// Every later call throws.
    void close() noexcept;

private:
    DBError lastError() const;

    /// On the heap, as SQLite keeps its address; it outlives the connection.
    std::unique_ptr<std::function<void(int)>> m_commitHook;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};
