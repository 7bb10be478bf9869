#include "Local/Render/SlotPool.h"

#include "Support/Async.h"

namespace {

/// A web process keeps megabytes of every page it has shown; only its end gives them all back.
constexpr int pagesPerSlot = 12;

} // namespace

SlotPool::Lease::Lease(SlotPool& pool, Slot& slot)
    : m_slot(&slot, GiveBack{&pool})
{
}

void SlotPool::Lease::GiveBack::operator()(Slot* slot) const
{
    if (pool)
        pool->release(slot);
}

int SlotPool::slotsFor(int processors)
{
    // Half the cores, and one more for the editor's page while an export keeps the others busy.
    return std::clamp(processors / 2 + 1, 2, 5);
}

SlotPool::SlotPool(int maxSlots, std::chrono::milliseconds limit, QObject* parent)
    : QObject(parent)
    , m_maxSlots(maxSlots)
    , m_limit(limit)
{
}

QCoro::Task<SlotPool::Lease> SlotPool::acquire(bool background)
{
    const Completion<Slot*> turn;
    (background ? m_backgroundWaiters : m_waiters).push_back(turn);
    serveWaiters();
    Slot* slot = co_await whileAlive(this, turn.wait());
    co_return Lease(*this, *slot);
}

QCoro::Task<> SlotPool::release(Slot* slot)
{
    // A page that hangs only now must not fail the next borrower.
    const bool isSound = co_await whileAlive(this, attempt(slot->clear()));
    if (isSound && slot->pagesLoaded() < pagesPerSlot)
        m_idle.push_back(slot);
    else
        discard(slot);
    serveWaiters();
}

void SlotPool::serveWaiters()
{
    for (auto* queue : {&m_waiters, &m_backgroundWaiters}) {
        while (!queue->empty()) {
            Slot* slot = takeFreeSlot();
            if (!slot)
                return;
            queue->front().resolve(slot);
            queue->pop_front();
        }
    }
}

Slot* SlotPool::takeFreeSlot()
{
    while (!m_idle.empty()) {
        Slot* slot = m_idle.back();
        m_idle.pop_back();
        if (!slot->isBroken())
            return slot;
        discard(slot);
    }
    if (m_slots.size() == m_maxSlots)
        return nullptr;
    return m_slots.emplace_back(std::make_unique<Slot>(m_profile, m_limit)).get();
}

void SlotPool::discard(const Slot* slot)
{
    std::erase_if(m_slots, [slot](const auto& owned) { return owned.get() == slot; });
}
