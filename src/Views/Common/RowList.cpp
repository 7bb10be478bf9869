/*
 * Turns the model's rows into a new list by single insertions, removals and updates instead of a
 * reset, matching rows by id.
 */
#include "Views/Common/RowList.h"

namespace {

QString idOf(const QVariantMap& row)
{
    return row["id"].toString();
}

} // namespace

void RowList::assign(const QList<QVariantMap>& rows)
{
    QSet<QString> toCome;
    for (const QVariantMap& row : rows)
        toCome.insert(idOf(row));

    // When [A, B] becomes [B, A], B is inserted before A, A is kept, and the old B goes in the
    // final loop.
    int at = 0;
    for (const QVariantMap& row : rows) {
        while (at < rowCount() && !toCome.contains(idOf(m_rows[at])))
            removeAt(at);
        if (at == rowCount() || idOf(m_rows[at]) != idOf(row)) {
            beginInsertRows({}, at, at);
            m_rows.insert(at, row);
            endInsertRows();
        } else if (std::exchange(m_rows[at], row) != row) {
            emit dataChanged(index(at), index(at));
        }
        // Without this, the old B from a reorder would stay in the way, and kept rows behind it
        // would be rebuilt.
        toCome.remove(idOf(row));
        ++at;
    }
    while (at < rowCount())
        removeAt(rowCount() - 1);
}

int RowList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant RowList::data(const QModelIndex& index, int role) const
{
    return role == Qt::UserRole ? m_rows.value(index.row()) : QVariant();
}

void RowList::removeAt(int row)
{
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}
