/*
 * Checks the archive writer at byte level against the ZIP format, then at the format's limits on
 * name length, date, entry count and total size. What cannot be held must be refused with an
 * `Error` by `add`, and a refusal must leave the earlier entries readable.
 */
#include "Local/Compose/ZipWriter.h"

#include "support/Testing.h"
#include "support/Unzip.h"

namespace {

TEST(ZipWriter, AnEmptyArchiveIsTheEndRecordAlone)
{
    EXPECT_EQ(ZipWriter().finish(), QByteArray("PK\x05\x06") + QByteArray(18, '\0'));
}

TEST(ZipWriter, WritesEveryFieldOfAStoredEntry)
{
    ZipWriter zip;
    zip.add("é.md", "abc", QDateTime({2024, 3, 9}, {14, 37, 59}));

    // These fields stand alike in the local and the central header, low byte first. 14:37:59 is
    // 14·2048 + 37·32 + 29 = 0x74bd, as seconds are kept in twos; 9 March 2024 is 44·512 + 3·32 +
    // 9 = 0x5869, counted from 1980.
    const QByteArray entry = "1400 0008 0000 bd74 6958 c2412435 03000000 03000000 0500 0000";
    const QByteArray name = "c3a92e6d64";
    const QByteArray local = "504b0304" + entry + name + "616263";
    const QByteArray central = "504b0102 1400" + entry + "0000 0000 0000 00000000 00000000" + name;
    // The central directory is 46 + 5 = 51 (0x33) bytes long and starts after 30 + 5 + 3 = 38
    // (0x26) bytes.
    const QByteArray end = "504b0506 0000 0000 0100 0100 33000000 26000000 0000";
    EXPECT_EQ(zip.finish().toHex(), QByteArray::fromHex(local + central + end).toHex());
}

TEST(ZipWriter, RefusesWhatTheFormatCannotHoldAndStaysWhole)
{
    ZipWriter zip;
    zip.add("en/first", "one", QDateTime({1970, 6, 1}, {0, 0}));
    // Each é takes two bytes in UTF-8, so the name has 65536 bytes, one more than its 16-bit
    // length can tell.
    EXPECT_THROW(zip.add(QString(32768, u'é'), "name"), Error);
    EXPECT_THROW(zip.add("late", "date", QDateTime({2108, 1, 1}, {0, 0})), Error);
    zip.add("de/empty", "");
    EXPECT_EQ(unzipped(zip.finish()), (ZipEntries{{"en/first", "one"}, {"de/empty", ""}}));

    // Two entries are in already, so these 65533 make 65535, the most a 16-bit count can hold.
    for (int count = 2; count < 65535; ++count)
        zip.add("more", {}, QDateTime({2024, 1, 1}, {0, 0}));
    EXPECT_THROW(zip.add("one too many", {}), Error);
}

TEST(ZipWriter, RefusesToPassFourGigabytes)
{
    const QByteArray block(64 << 20, 'x'); // The writer shares it, so the test needs no more memory than this.
    ZipWriter zip;
    // 63 blocks of 64 MiB are 4032 MiB; one more would reach 4 GiB, past 32-bit offsets.
    for (int count = 0; count < 63; ++count)
        zip.add("block", block);
    EXPECT_THROW(zip.add("block", block), Error);
}

} // namespace
