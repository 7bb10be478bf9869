#pragma once

#include <QString>

#include <optional>

/// Which database file a write-ahead log was written against. SQLite replays a log into whatever file lies beside it,
/// so a backup put in the library's place would take in the log of the file that it replaced. Beside the database
/// lies a note of the file as this process last left it, and a log that finds another file there is set aside.
namespace logPairing {

/// The file as it lies on its device, and as it was last written: a rename over it changes the one, a copy over it
/// the other.
struct FileMark {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileMark&) const = default;
    bool isSameFile(const FileMark& other) const { return device == other.device && inode == other.inode; }
};

std::optional<FileMark> markOf(const QString& path);

/// The path of the file that SQLite opens for this path, and beside which it keeps the log.
QString resolved(const QString& database);

/// Before SQLite opens the database: moves a log that was not written against this file out of its way, with its
/// index. Gives where it went, or nothing when the log stays or there is none. A log without a note, as an older
/// version left it, stays.
std::optional<QString> setAsideForeignLog(const QString& database);

/// Notes that the log belongs to the file as it now is: called whenever this process has written the file itself.
void noteOwner(const QString& database, const FileMark& mark);
/// Notes that the file is being written from the log, which it belongs to whatever the file comes to look like.
void noteCheckpoint(const QString& database);
/// For a file that took the database's place: its log, if it brought one, is its own.
void forget(const QString& database);

} // namespace logPairing
