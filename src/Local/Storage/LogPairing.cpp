/*
 * Decides whether a write-ahead log may stay beside a database file, by comparing the file's
 * present mark with the one in a small JSON note. noteOwner writes the mark after this process has
 * written the file, and noteCheckpoint replaces it with a flag while the log is being written into
 * the file. setAsideForeignLog reads either form and must run before SQLite opens the database.
 */
#include "Local/Storage/LogPairing.h"

#include "Support/Error.h"
#include "Support/Files.h"
#include "Support/Json.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include <sys/stat.h>

namespace logPairing {

namespace {

QString notePath(const QString& database)
{
    return resolved(database) + "-log-owner";
}

QString numberText(qint64 number)
{
    return QString::number(number);
}

} // namespace

std::optional<FileMark> markOf(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    // Seconds and nanoseconds become one number: 1 s and 5 ns give 1'000'000'005.
    return FileMark{quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
                    qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

QString resolved(const QString& database)
{
    // The canonical path follows symbolic links and is empty for a file that does not exist, in
    // which case the path stays as given.
    const QString target = QFileInfo(database).canonicalFilePath();
    return target.isEmpty() ? database : target;
}

std::optional<QString> setAsideForeignLog(const QString& database)
{
    const QString file = resolved(database);
    const QString log = file + "-wal";
    // A missing log has size 0 too.
    if (QFileInfo(log).size() == 0)
        return std::nullopt;
    // A missing or unreadable note ends up as an empty object, which leaves the log where it is.
    const QJsonObject note
        = json::parse(files::read(notePath(database)).value_or("")).value_or(QJsonValue()).toObject();
    if (note.isEmpty() || note.value("checkpoint").toBool())
        return std::nullopt;
    // Without a mark, as when the database file is gone, nothing can match and the log is set
    // aside.
    const std::optional<FileMark> mark = markOf(file);
    // Numbers as text: JSON's doubles do not hold every 64-bit one.
    if (mark && note.value("device").toString() == numberText(qint64(mark->device))
        && note.value("inode").toString() == numberText(qint64(mark->inode))
        && note.value("size").toString() == numberText(mark->size)
        && note.value("modified").toString() == numberText(mark->modifiedNs))
        return std::nullopt;

    const QString aside = log + "-of-another-file-" + QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz");
    // A failure throws before the index and the note are touched, so another call finds the same
    // state.
    if (!QFile::rename(log, aside))
        throw Error("Couldn’t set aside the write-ahead log " + log + ", which belongs to another database file.");
    // The index is built from the log, and would describe the one that went.
    QFile::remove(file + "-shm");
    // The old note would otherwise condemn the next log, which is written against the new file.
    forget(database);
    return aside;
}

void noteOwner(const QString& database, const FileMark& mark)
{
    files::write(notePath(database),
                 json::serialize(QJsonObject{{"device", numberText(qint64(mark.device))},
                                             {"inode", numberText(qint64(mark.inode))},
                                             {"size", numberText(mark.size)},
                                             {"modified", numberText(mark.modifiedNs)}}));
}

void noteCheckpoint(const QString& database)
{
    // Overwrites the mark, so no log is set aside until noteOwner writes a new one.
    files::write(notePath(database), json::serialize(QJsonObject{{"checkpoint", true}}));
}

void forget(const QString& database)
{
    QFile::remove(notePath(database));
}

} // namespace logPairing
