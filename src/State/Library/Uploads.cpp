/*
 * Keeps the count through the lifetimes of the tickets, and the last one to go wakes those who
 * wait in settled().
 */
#include "State/Library/Uploads.h"

Uploads::Ticket::Ticket(Uploads& uploads)
    : m_uploads(&uploads)
{
    ++m_uploads->m_count;
    emit m_uploads->countChanged();
}

Uploads::Ticket::~Ticket()
{
    if (!m_uploads)
        return;
    --m_uploads->m_count;
    if (m_uploads->m_count == 0 && m_uploads->m_settled)
        std::exchange(m_uploads->m_settled, std::nullopt)->resolve();
    emit m_uploads->countChanged();
}

QCoro::Task<> Uploads::settled()
{
    if (m_count == 0)
        co_return;
    if (!m_settled)
        m_settled.emplace();
    // A copy, because the last ticket empties m_settled before it resolves it.
    const Completion<> settled = *m_settled;
    co_await settled.wait();
}
