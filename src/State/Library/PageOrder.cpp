/*
 * Keeps the page order of one set at a time and writes changes back. `saveRow` shows a new row at
 * once and chains its request behind the previous save. `load` waits for the last save and
 * discards its reply if a newer load or save came in between.
 */
#include "State/Library/PageOrder.h"

#include "Support/Async.h"

PageOrder::PageOrder(APIClient& client)
    : m_client(client)
{
    m_lastSave.resolve();
}

OrderDocument PageOrder::of(const QString& set) const
{
    return set == m_held.set ? m_held.rows : OrderDocument();
}

QStringList PageOrder::row(const QString& set, const QString& locale, const QList<SetPage>& pages) const
{
    QStringList rest;
    for (const SetPage& page : pages)
        rest.append(page.id);

    QStringList arranged;
    // Stored c, a, x for pages a, b, c gives c, a, b: unknown ids drop out and unplaced pages go
    // last.
    for (const QString& id : of(set).value(locale)) {
        if (rest.removeOne(id))
            arranged.append(id);
    }
    return arranged + rest;
}

QCoro::Task<> PageOrder::load(QString set)
{
    const int token = ++m_loadToken;
    co_await whileAlive(this, attempt(m_lastSave.wait()));
    const std::optional<OrderDocument> stored = co_await whileAlive(this, attempt(m_client.order(set)));
    if (token == m_loadToken)
        hold({set, stored.value_or(OrderDocument()), stored.has_value()});
}

QCoro::Task<> PageOrder::saveRow(QString set, QString locale, QStringList row)
{
    Held order = set == m_held.set ? m_held : Held{set};
    order.rows.insert(locale, row);
    ++m_loadToken;

    const Completion<> save;
    // The exchange makes this save the last one and hands its predecessor to `store` to wait for.
    save.follow(store(order, std::exchange(m_lastSave, save)));
    hold(order);
    return save.wait();
}

void PageOrder::hold(const Held& order)
{
    const Held old = std::exchange(m_held, order);
    if (old.set != order.set || old.rows != order.rows)
        emit changed();
}

QCoro::Task<> PageOrder::store(Held order, Completion<> previousSave)
{
    // A predecessor that failed does not stop this save.
    co_await whileAlive(this, attempt(previousSave.wait()));

    // The document is saved whole, so without the other languages' rows it would erase them.
    if (!order.isComplete) {
        OrderDocument rows = co_await whileAlive(this, m_client.order(order.set));
        rows.insert(order.rows);
        order.rows = rows;
        if (m_held.set == order.set && !m_held.isComplete) {
            // The held rows go on top, since more may have been changed during the wait.
            rows.insert(m_held.rows);
            hold({order.set, rows, true});
        }
    }
    co_await m_client.saveOrder(order.set, order.rows);
}
