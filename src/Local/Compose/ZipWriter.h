#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

/// Builds a zip archive in memory. Entries are stored as they are, since PNGs do not shrink any further.
class ZipWriter {
public:
    /// Appends an entry; slashes in its name show as folders. There are no ZIP64 records, so an entry that would
    /// pass a limit of the plain format throws `Error` and leaves the archive as it was.
    void add(const QString& name, const QByteArray& content, const QDateTime& modified = QDateTime::currentDateTime());

    /// The archive of the entries added so far.
    QByteArray finish() const;

private:
    /// Each entry's header and content, joined only once: an export can be hundreds of megabytes.
    QByteArrayList m_data;
    qint64 m_dataSize = 0;
    QByteArray m_central;
    quint16 m_count = 0;
};
