#pragma once

#include "Net/APIClient.h"
#include "Support/Completion.h"

/// The order in which a set's pages stand in each language, as last loaded or rearranged.
class PageOrder : public QObject {
    Q_OBJECT

public:
    explicit PageOrder(APIClient& client);

    /// Empty unless it is this set's order that is held.
    OrderDocument of(const QString& set) const;
    /// The page ids in display order; pages that the saved order does not name come last.
    QStringList row(const QString& set, const QString& locale, const QList<SetPage>& pages) const;

    /// After a failure every row is in the set's own order.
    QCoro::Task<> load(QString set);
    /// The row shows at once, and stays even if the save throws.
    QCoro::Task<> saveRow(QString set, QString locale, QStringList row);

signals:
    void changed();

private:
    struct Held {
        QString set;
        OrderDocument rows;
        /// False while the library may have rows that are missing here.
        bool isComplete = false;
    };

    void hold(const Held& order);
    QCoro::Task<> store(Held order, Completion<> previousSave);

    APIClient& m_client;
    Held m_held;
    int m_loadToken = 0;
    /// Saves and loads wait for it: the backend would answer them in any order.
    Completion<> m_lastSave;
};
