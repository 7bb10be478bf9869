/*
 * Collects local headers with their contents in one list and central records in another buffer,
 * then `finish` puts the directory and the end record behind the data. The running data size
 * serves as the offset of the next entry and finally of the directory. Every limit is checked
 * before the members change.
 */
#include "Local/Compose/ZipWriter.h"

#include "Support/Error.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace {

constexpr quint32 localHeaderSignature = 0x04034B50;
constexpr quint32 centralRecordSignature = 0x02014B50;
constexpr quint32 endRecordSignature = 0x06054B50;
constexpr quint16 formatVersion = 20;
constexpr quint16 nameIsUtf8 = 0x0800;
constexpr quint16 methodStored = 0;
constexpr int firstYear = 1980;
constexpr int lastYear = 2107;

/// A record of the format, written field by field in little-endian order.
struct Record {
    QByteArray bytes;

    // The cast drops whatever does not fit `Width`, so callers have to check ranges themselves.
    template <typename Width>
    Record& put(qint64 value)
    {
        const Width field = qToLittleEndian(static_cast<Width>(value));
        bytes.append(reinterpret_cast<const char*>(&field), sizeof field);
        return *this;
    }

    Record& put(const QByteArray& more)
    {
        bytes.append(more);
        return *this;
    }
};

struct DosTimestamp {
    int time;
    int date;
};

// Packs local time into two 16-bit fields, with seconds halved to fit five bits. 13:45:30 gives 13
// << 11 | 45 << 5 | 15 = 28079, and 5 March 2024 gives 44 << 9 | 3 << 5 | 5 = 22629. The year has
// seven bits, hence the limit of 1980 + 127; earlier years count as 1980 but keep their month and
// day.
DosTimestamp dosTimestamp(const QDateTime& moment)
{
    const QDateTime local = moment.toLocalTime();
    const QDate day = local.date();
    const QTime time = local.time();
    if (day.year() > lastYear)
        throw Error("A zip archive can’t hold a date after 2107.");
    return {.time = time.hour() << 11 | time.minute() << 5 | time.second() / 2,
            .date = std::max(0, day.year() - firstYear) << 9 | day.month() << 5 | day.day()};
}

quint32 checksum(const QByteArray& content)
{
    return crc32_z(0, reinterpret_cast<const Bytef*>(content.constData()), content.size());
}

} // namespace

void ZipWriter::add(const QString& name, const QByteArray& content, const QDateTime& modified)
{
    const QByteArray nameBytes = name.toUtf8();
    // One more entry would wrap the 16-bit count to 0.
    if (m_count == std::numeric_limits<quint16>::max())
        throw Error("There are too many files for one zip archive.");
    if (nameBytes.size() > std::numeric_limits<quint16>::max())
        throw Error("A file name is too long for a zip archive.");

    // The fields that the local header and the central record share.
    const DosTimestamp stamp = dosTimestamp(modified);
    Record entry;
    entry.put<quint16>(formatVersion).put<quint16>(nameIsUtf8).put<quint16>(methodStored);
    entry.put<quint16>(stamp.time).put<quint16>(stamp.date).put<quint32>(checksum(content));
    // Compressed and uncompressed size are equal because entries are stored. A size too large for
    // the field is cut here, but the check below throws before the record is used.
    entry.put<quint32>(content.size()).put<quint32>(content.size());
    entry.put<quint16>(nameBytes.size()).put<quint16>(0); // No extra field.

    Record local;
    local.put<quint32>(localHeaderSignature).put(entry.bytes).put(nameBytes);

    Record central;
    central.put<quint32>(centralRecordSignature).put<quint16>(formatVersion).put(entry.bytes);
    central.put<quint16>(0).put<quint16>(0).put<quint16>(0).put<quint32>(0); // No comment, first disk, no attributes.
    // The size before this entry is added is the offset of its local header. After a first entry
    // named `a.png` with 100 bytes, the second starts at 30 + 5 + 100 = 135.
    central.put<quint32>(m_dataSize).put(nameBytes);

    // All bits set in a size or an offset tells a reader to look for a ZIP64 record.
    const qint64 dataSize = m_dataSize + local.bytes.size() + content.size();
    if (std::max<qint64>(dataSize, m_central.size() + central.bytes.size()) >= std::numeric_limits<quint32>::max())
        throw Error("The files are too large for one zip archive (4 GB at most).");

    m_data << local.bytes << content;
    m_dataSize = dataSize;
    m_central += central.bytes;
    ++m_count;
}

// Changes no member, so entries may still be added and the archive built again. With no entries
// the result is the 22-byte end record alone.
QByteArray ZipWriter::finish() const
{
    Record end;
    end.put<quint32>(endRecordSignature).put<quint16>(0).put<quint16>(0); // Everything is on the first disk.
    // The count appears twice: entries on this disk, and entries in total.
    end.put<quint16>(m_count).put<quint16>(m_count).put<quint32>(m_central.size()).put<quint32>(m_dataSize);
    end.put<quint16>(0); // No comment.
    return (m_data + QByteArrayList{m_central, end.bytes}).join();
}
