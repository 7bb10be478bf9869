#pragma once

#include "Local/Render/MemoryGuard.h"
#include "Local/Render/Slot.h"

#include <QPointer>

#include <deque>

/// Lends a few slots, made as they are needed, to whoever waits longest; background work comes last. Main thread only.
class SlotPool : public QObject {
public:
    /// The use of a slot, which goes back to the pool when this is destroyed.
    class Lease {
    public:
        Lease(SlotPool& pool, Slot& slot);
        Slot& operator*() const { return *m_slot; }
        Slot* operator->() const { return m_slot.get(); }

    private:
        struct GiveBack {
            QPointer<SlotPool> pool;
            void operator()(Slot* slot) const;
        };
        std::unique_ptr<Slot, GiveBack> m_slot;
    };

    /// What one page may take before its slot is given up.
    struct Limits {
        /// For one load, script or capture.
        std::chrono::milliseconds time;
        /// Bytes of its web process.
        qint64 memory;
    };

    /// How many pages may render at once on a machine with so many processors.
    static int slotsFor(int processors);

    SlotPool(int maxSlots, Limits limits, QObject* parent = nullptr);

    /// Waits for as long as it takes.
    QCoro::Task<Lease> acquire(bool background);

    /// Up to `count` idle slots that have shown a page before, and none while anybody waits for one: help that is
    /// worth taking only when it is at hand. When fewer are, more are made and readied for the next time.
    std::vector<Lease> borrowIdle(std::size_t count);

private:
    QCoro::Task<> release(Slot* slot);
    void serveWaiters();
    /// An idle slot or a new one; null when all are lent.
    Slot* takeFreeSlot();
    void discard(const Slot* slot);
    QCoro::Task<> prepare(std::size_t count);

    const std::size_t m_maxSlots;
    const std::chrono::milliseconds m_limit;
    /// Declared before the slots, as it must outlive their pages.
    MemoryGuard m_memory;
    std::vector<std::unique_ptr<Slot>> m_slots;
    /// The slot used last is lent first: its caches are the warmest.
    std::vector<Slot*> m_idle;
    std::deque<Completion<Slot*>> m_waiters;
    std::deque<Completion<Slot*>> m_backgroundWaiters;
    bool m_isPreparing = false;
    bool m_isRenewing = false;
};
