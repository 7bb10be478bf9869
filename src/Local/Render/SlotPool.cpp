#include "Local/Render/SlotPool.h"

#include "Support/Async.h"

namespace {

/// A web process keeps megabytes of every page it has shown; only its end gives them all back, and so a slot's process
/// is renewed after this many, or a few more while another's is.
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

SlotPool::SlotPool(int maxSlots, Limits limits, QObject* parent)
    : QObject(parent)
    , m_maxSlots(maxSlots)
    , m_limit(limits.time)
    , m_memory(limits.memory)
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

std::vector<SlotPool::Lease> SlotPool::borrowIdle(std::size_t count)
{
    std::vector<Lease> lent;
    if (!m_waiters.empty() || !m_backgroundWaiters.empty())
        return lent;
    // The slots used last are the warmest.
    for (auto slot = m_idle.rbegin(); slot != m_idle.rend() && lent.size() < count;) {
        if ((*slot)->isBroken() || (*slot)->pagesLoaded() == 0) {
            ++slot;
            continue;
        }
        lent.emplace_back(*this, **slot);
        slot = std::make_reverse_iterator(m_idle.erase(std::next(slot).base()));
    }
    if (lent.size() < count && !m_isPreparing)
        prepare(count - lent.size());
    return lent;
}

/// One slot at a time, as making a web view holds the main thread up. A new web process takes long over its first
/// page, so each is shown one of nothing.
QCoro::Task<> SlotPool::prepare(std::size_t count)
{
    m_isPreparing = true;
    const auto done = qScopeGuard([self = QPointer(this)] {
        if (self)
            self->m_isPreparing = false;
    });
    for (std::size_t made = 0; made < count; ++made) {
        co_await whileAlive(this, delay(std::chrono::milliseconds(0)));
        if (m_slots.size() == m_maxSlots)
            co_return;
        Slot* slot = m_slots.emplace_back(std::make_unique<Slot>(m_memory, m_limit)).get();
        co_await whileAlive(this, attempt(slot->load("", {1, 1}, 1)));
        release(slot);
    }
}

QCoro::Task<> SlotPool::release(Slot* slot)
{
    // A worn slot takes a new process while it is out of use, not while the next page waits; one at a time, so that
    // the slots that served the same pages do not all go out of use together.
    const bool renews = slot->pagesLoaded() >= pagesPerSlot && !m_isRenewing;
    if (renews) {
        slot->renewProcess();
        m_isRenewing = true;
    }
    // A page that hangs only now must not fail the next borrower.
    const bool isSound = co_await whileAlive(this, attempt(slot->clear()));
    if (renews)
        m_isRenewing = false;
    if (isSound)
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
    return m_slots.emplace_back(std::make_unique<Slot>(m_memory, m_limit)).get();
}

void SlotPool::discard(const Slot* slot)
{
    std::erase_if(m_slots, [slot](const auto& owned) { return owned.get() == slot; });
}
