#pragma once

#include "Views/Common/ViewState.h"

#include <QVariantList>

struct KesmoLayer;

/// The page's objects as the sidebar lists them: the title, then the stack of layers and the phone, topmost first.
class LayersListState : public ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleName READ titleName NOTIFY changed)
    Q_PROPERTY(bool selectsTitle READ selectsTitle NOTIFY changed)
    /// The stack: each row has a `symbol`, a `name`, a `detail`, a `thumbnail` address and a `layerId`, which is empty
    /// for the phone.
    Q_PROPERTY(QVariantList rows MEMBER m_rows NOTIFY rowsChanged)
    /// -1 when the selection is not in the stack.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY changed)

public:
    QString titleName() const;
    bool selectsTitle() const;
    int selectedRow() const;

    Q_INVOKABLE void selectTitle();
    Q_INVOKABLE void selectRow(int row);
    /// Restacks the page so that the row ends up at the index `place`.
    Q_INVOKABLE void move(int row, int place);

signals:
    void rowsChanged();

private:
    void start() override;
    void readRows();
    QVariantMap rowOf(const KesmoLayer& layer) const;

    QVariantList m_rows;
};
