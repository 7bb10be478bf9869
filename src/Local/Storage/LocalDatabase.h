#pragma once

#include "Local/Storage/LogPairing.h"
#include "Local/Storage/Rows.h"
#include "Local/Storage/SqliteConnection.h"

#include <functional>
#include <mutex>

/// The library's sets, pages, documents and apps. Any thread may call; calls take turns, and throw `DBError`.
/// A column that holds something unexpected reads as empty or absent.
class LocalDatabase {
public:
    /// The JSON texts that a set has, which are stored without being parsed.
    enum class Document { texts, styles, order };

    /// Opens the file, creating it and its tables where they are missing.
    /// A write-ahead log that was written against another file is set aside first, and a file that fails its
    /// integrity check is left as it is and not opened.
    explicit LocalDatabase(const QString& path);
    ~LocalDatabase();
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    /// Where a log that came with another file went, if one did as this opened.
    const std::optional<QString>& setAsideLog() const { return m_setAsideLog; }

    static void copyDatabase(const QString& from, const QString& to);

    /// Runs `work` with no other thread's call in between, and undoes what it wrote if it throws.
    /// A transaction inside another is part of that one.
    void transaction(const std::function<void()>& work);

    int version();
    void setVersion(int version);

    /// In the order in which they were added.
    QList<SetRow> loadSets();
    std::optional<SetRow> set(const QString& id);
    void insertSet(const SetRow& row);
    void updateSet(const SetRow& row);
    /// Its pages and documents go with it.
    void deleteSet(const QString& id);
    void refileSets(const QString& fromApp, const QString& toApp);

    QList<PageRow> pages(const QString& set);
    /// Replaces the whole list, and creates the set if there is none.
    void savePages(const QString& set, const QList<PageRow>& pages);

    /// "{}" when the set has none.
    QByteArray document(Document kind, const QString& set);
    /// Creates the set if there is none.
    void saveDocument(Document kind, const QString& set, const QByteArray& json);

    /// A duplicate is unfinished from when its rows are stored until all its pictures have been copied.
    void noteUnfinishedCopy(const QString& set, const QString& from);
    void noteFinishedCopy(const QString& set);
    /// Each copy's id, with the id of the set that it copies.
    QList<std::pair<QString, QString>> unfinishedCopies();

    /// In the order in which they were added.
    QList<AppRow> apps();
    std::optional<AppRow> app(const QString& id);
    /// An app that is already stored keeps its `savedAt`.
    void saveApp(const AppRow& row);
    /// Its sets stay, filed under no app.
    void deleteApp(const QString& id);

private:
    /// Throws once the file at the path is not the one open, or another program wrote it, as when a backup was put
    /// in its place or copied over it.
    void ensureFileIsOpen();
    void ensureSound();
    /// Writes the log into the file, every so many pages.
    void checkpoint();
    /// This process wrote the file, and the log belongs to it as it now is.
    void noteOwnWrite();

    QList<SqliteConnection::Row> run(const QByteArray& statement, const SqliteConnection::Row& parameters = {});
    void ensureSetRow(const QString& id);

    std::recursive_mutex m_lock;
    QString m_path;
    std::optional<QString> m_setAsideLog;
    SqliteConnection m_connection;
    /// The file as this process last wrote it.
    std::optional<logPairing::FileMark> m_file;
    /// Of the write-ahead log, which SQLite finds by the file's path.
    std::optional<logPairing::FileMark> m_log;
};
