#pragma once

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
    explicit LocalDatabase(const QString& path);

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
    /// Where a file lies on its device, which a rename over it changes.
    struct FileIdentity {
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    static std::optional<FileIdentity> identityOf(const QString& path);
    /// Throws once the file at the path is not the one open, as when a backup was put in its place.
    void ensureFileIsOpen();

    QList<SqliteConnection::Row> run(const QByteArray& statement, const SqliteConnection::Row& parameters = {});
    void ensureSetRow(const QString& id);

    std::recursive_mutex m_lock;
    QString m_path;
    SqliteConnection m_connection;
    std::optional<FileIdentity> m_file;
    /// Of the write-ahead log, which SQLite finds by the file's path.
    std::optional<FileIdentity> m_log;
};
