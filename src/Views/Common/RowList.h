#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// Rows for a `Repeater`, each handed to its delegate as `entry`. A row that keeps its "id" keeps its delegate, and
/// with it the keyboard, a text selection or a running animation.
class RowList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void assign(const QList<QVariantMap>& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "entry"}}; }

private:
    void removeAt(int row);

    QList<QVariantMap> m_rows;
};
