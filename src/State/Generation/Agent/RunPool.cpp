/*
 * Queues orders and runs at most `limit` of them at once. `run` puts an order in `m_waiting`,
 * `fillPlaces` moves entries to `m_running`, and each exit frees a place and fills it again.
 */
#include "State/Generation/Agent/RunPool.h"

#include "Support/Async.h"

RunPool::RunPool(DetectedTool tool)
    : m_tool(std::move(tool))
{
}

RunPool::~RunPool()
{
    // Wakes those who wait, so that their coroutines unwind.
    m_running.splice(m_running.end(), m_waiting);
    for (const Entry& entry : m_running)
        entry.answer.resolve();
}

QCoro::Task<RunPool::Answer> RunPool::run(Order order)
{
    // Urgent orders stay in the order they came, ahead of the rest; for an order that is not
    // urgent nothing matches, so it goes last.
    const auto place
        = std::ranges::find_if(m_waiting, [&](const Entry& other) { return order.isUrgent && !other.order.isUrgent; });
    // The wait is set up before `fillPlaces`, which may launch this very order, fail and erase its
    // entry.
    QCoro::Task<Answer> answer = whileAlive(this, m_waiting.insert(place, {std::move(order)})->answer.wait());
    fillPlaces();
    return answer;
}

void RunPool::fillPlaces()
{
    const QPointer alive(this);
    while (alive && !m_waiting.empty() && m_running.size() < limit)
        launchFirstWaiting();
}

void RunPool::launchFirstWaiting()
{
    const auto entry = m_waiting.begin();
    // Splicing moves the list node itself, so `entry` stays valid for the callbacks.
    m_running.splice(m_running.end(), m_waiting, entry);

    entry->run = std::make_unique<AgentRun>(m_tool);
    entry->run->onToolCall = entry->order.onToolCall;
    entry->run->onExit = [this, entry](bool ok, const QString& reply) {
        entry->answer.resolve(Answer{ok, reply, entry->run->sessionId()});
        m_running.erase(entry);
        fillPlaces();
    };
    try {
        entry->run->start(entry->order.turn);
    } catch (const Error&) {
        entry->answer.reject(std::current_exception());
        m_running.erase(entry);
        return;
    }
    if (const auto onStart = std::move(entry->order.onStart))
        onStart();
}
