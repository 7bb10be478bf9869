/*
 * Measures the main thread's processor time for each frame while the gallery's list scrolls from
 * top to bottom. English thumbnails are rendered first, through the bench, and then a window opens
 * whose requests pass through an override that reports the whole set as ready. Scrolling starts
 * only once the gallery has its status and the first thumbnails have had time to arrive, so that
 * start-up work stays out of the figures. The median and the 95th percentile of the frames are
 * then held against their limits.
 */
#include "BenchWindow.h"
#include "Measurements.h"
#include "Report.h"
#include "Support/Async.h"
#include "Support/ProcessorTime.h"
#include "Timing.h"
#include "Workbench.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>

using namespace std::chrono_literals;

namespace {

/// Passes the set off as fully rendered by serving the English thumbnails for every language, which spares the
/// benchmark hundreds of renders. The gallery still fetches, decodes and draws each one by itself.
class RenderedSetWindow : public BenchWindow {
public:
    RenderedSetWindow(LocalBackend& backend, const Workbench::Set& set)
        : BenchWindow(backend)
    {
        // Each entry joins language and page with a colon, such as "en:p0".
        for (const QString& page : set.texts.keys()) {
            for (const QString& locale : set.texts[page].toObject().keys())
                m_ready.append(QString(locale + u':' + page));
        }
    }

private:
    QCoro::Task<Response> send(Request request) override
    {
        // The total equals the number of ready entries and nothing is rendering, so the gallery
        // has nothing left to wait for.
        if (request.path == u"/api/gallery-status")
            co_return Response::json(QJsonObject{{"ready", m_ready}, {"total", m_ready.size()}, {"rendering", false}});
        if (request.path == u"/api/warm")
            co_return Response::ok();
        // The request is this coroutine's own copy, so its language can be replaced before the
        // base class answers it.
        if (request.path == u"/composite")
            request.query.insert("locale", "en");
        co_return co_await BenchWindow::send(request);
    }

    QJsonArray m_ready;
};

/// The main thread's processor time for each frame of a quick scroll from top to bottom.
QCoro::Task<QList<double>> frameTimesOfScrolling(QQuickItem* list)
{
    constexpr double pointsPerFrame = 30;
    QList<double> times;
    while (!list->property("atYEnd").toBool()) {
        // Time spent waiting below costs no processor time, but whatever else the main thread does
        // before the frame ends is counted with it.
        const double before = processorTimeOfThread();
        const Completion<> drawn;
        // Connected before the list moves, so that the swap which shows the move cannot be missed.
        QObject::connect(
            list->window(), &QQuickWindow::frameSwapped, list, [drawn] { drawn.resolve(); }, Qt::SingleShotConnection);
        // Started before the move and awaited after the swap, so that a step lasts the longer of
        // the two and not their sum: a frame drawn in 10 ms still takes about 16.
        QCoro::Task<> frame = delay(16ms);
        list->setProperty("contentY", list->property("contentY").toDouble() + pointsPerFrame);
        co_await drawn.wait();
        co_await frame;
        times.append(processorTimeOfThread() - before);
    }
    co_return times;
}

} // namespace

QCoro::Task<> measureScrolling(Report& report)
{
    Workbench bench;
    const Workbench::Set set = co_await bench.addSet(10, 40);
    for (const QString& page : set.texts.keys())
        co_await bench.get(set.address("/composite", "&thumb=1&locale=en&page=" + page));

    RenderedSetWindow application(bench.backend(), set);
    Services& services = application.services();
    services.app.setOs(DeviceOS::ios);
    services.app.setTheme(ThemeName::light);
    const QQuickWindow& window = application.show();
    const std::function<bool()> isReady = [&services] { return services.gallery.ready().has_value(); };
    co_await until(isReady);
    co_await delay(2s); // For the first rows' thumbnails.

    QQuickItem* const list = window.findChild<QQuickItem*>("languageList");
    const QList<double> frames = co_await frameTimesOfScrolling(list);
    // At 60 frames a second each has 16.7 ms: the median must fit into one such interval, and 95
    // of 100 frames into two.
    report.add("scrolling 10 pages × 40 languages, median frame", percentile(frames, 50), 16.7, "ms",
               QString("processor time, %1 frames").arg(frames.size()));
    report.add("the same, 95 of 100 frames", percentile(frames, 95), 33.3, "ms",
               QString("longest %1 ms").arg(qRound(std::ranges::max(frames))));
}
