/*
 * Checks that a second assign leaves exactly the new rows, in order and with their new content,
 * without inserting again those that could be kept.
 */
#include "Views/Common/RowList.h"

#include <gtest/gtest.h>

namespace {

/// One row for each letter.
QList<QVariantMap> rows(const QString& ids, int version)
{
    QList<QVariantMap> rows;
    for (const QChar id : ids)
        rows.append({{"id", QString(id)}, {"version", version}});
    return rows;
}

TEST(RowList, ShowsTheNewRowsAndMakesOnlyThoseThatAreNew)
{
    // A moved row counts as made, as in "cab" with 1, and so does a repeated id, as in "aab" with
    // 2.
    const struct {
        const char* before;
        const char* after;
        int made;
    } cases[] = {{"abc", "abc", 0}, {"abc", "bcd", 1}, {"ac", "abc", 1}, {"abc", "ac", 0},
                 {"abc", "", 0},    {"abc", "cab", 1}, {"aa", "aab", 2}};
    for (const auto& [before, after, made] : cases) {
        SCOPED_TRACE(std::string(before) + " to " + after);
        RowList list;
        list.assign(rows(before, 1));
        int inserted = 0;
        // Connected after the first assign, so that its insertions aren't counted.
        QObject::connect(&list, &RowList::rowsInserted, [&] { ++inserted; });
        list.assign(rows(after, 2));

        QList<QVariantMap> shown;
        for (int row = 0; row < list.rowCount(); ++row)
            shown.append(list.index(row).data(Qt::UserRole).toMap());
        EXPECT_EQ(shown, rows(after, 2));
        EXPECT_EQ(inserted, made);
    }
}

} // namespace
