#include "Local/Render/Bands.h"
#include "Support/Async.h"
#include "support/Testing.h"

#include <QSemaphore>
#include <QThreadPool>

using namespace std::chrono_literals;

namespace {

/// Keeps every thread of the global pool busy until released, so that whatever is handed to it meanwhile waits.
class HeldThreads {
public:
    HeldThreads()
    {
        for (int thread = 0; thread < m_count; ++thread)
            QThreadPool::globalInstance()->start([released = m_released] { released->acquire(); });
    }
    ~HeldThreads() { release(); }

    void release() { m_released->release(std::exchange(m_count, 0)); }

private:
    int m_count = QThreadPool::globalInstance()->maxThreadCount();
    /// Shared with the threads, which may still be leaving it when this has gone.
    std::shared_ptr<QSemaphore> m_released = std::make_shared<QSemaphore>();
};

} // namespace

TEST(Bands, ABandWhoseViewGoesWhileItWaitsForItsPictureEndsThere)
{
    std::optional<SlotPool> pool(std::in_place, 3, SlotPool::Limits{30s, qint64(1) << 30});
    std::vector<SlotPool::Lease> views;
    std::vector<Slot*> lent;
    for (int view = 0; view < 3; ++view) {
        views.push_back(await(pool->acquire(false)));
        lent.push_back(&*views.back());
    }

    // The picture that the bands are drawn into is made on the held threads: each band has flattened its page and
    // waits for it when its view goes with the pool, as when the backend quits.
    HeldThreads held;
    QCoro::Task<bands::Drawing> drawing
        = bands::draw(std::move(views), "<body style='margin:0;background:#0a0'>", {621, 1344}, 2);
    ASSERT_TRUE(
        eventually([&] { return std::ranges::all_of(lent, [](Slot* slot) { return slot->stages().flatten > 0; }); }));
    EXPECT_FALSE(drawing.isReady());
    pool.reset();
    held.release();

    ASSERT_TRUE(eventually([&] { return drawing.isReady(); }));
    EXPECT_THROW(await(std::move(drawing)), OwnerGone);
}

TEST(Bands, ABusyMachineCutsAPageIntoFewerBands)
{
    struct Case {
        int processors;
        double busy;
        int bands;
    };
    const Case cases[] = {
        {15, 0, 3}, {15, 7, 3},  {15, 8, 2}, {15, 11, 2}, {15, 12, 1}, {15, 23, 1},
        {32, 0, 3}, {8, 3.5, 2}, {8, 5, 1},  {4, 0, 1},   {1, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bands::mostFor(c.processors, c.busy), c.bands)
            << c.processors << " processors, " << c.busy << " busy";
}
