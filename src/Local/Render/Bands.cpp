#include "Local/Render/Bands.h"

#include "Local/Render/Bitmaps.h"
#include "Local/Render/Flattening.h"
#include "Support/Async.h"
#include "Support/MachineLoad.h"

#include <QThread>
#include <QThreadPool>

#include <numeric>

namespace bands {
namespace {

/// Only a page of this many pixels or more is worth the load of a second web view.
constexpr double largePage = 1.5e6;

/// The first row of a band and its number of rows.
using Rows = std::pair<int, int>;

/// The rows of a picture `height` pixels high at `scale`, as `count` bands or fewer. Each cut is at a whole CSS
/// pixel, where the engine's tiles meet, so that none is drawn twice.
QList<Rows> rowsOf(int height, int count, int scale)
{
    const int tile = std::lcm(256, scale);
    QList<Rows> bands;
    int top = 0;
    for (int band = 1; band < count; ++band) {
        const int cut = qRound(double(height) * band / count / tile) * tile;
        if (cut <= top || cut >= height)
            continue;
        bands.append({top, cut - top});
        top = cut;
    }
    bands.append({top, height - top});
    return bands;
}

/// The pixels of the canvas as a slot draws it at `scale` or finer.
QSize pixelsOf(QSizeF canvas, double scale)
{
    const QRectF whole = Effects::canvasInView(canvas);
    return bitmaps::pixelSize(whole.size(), whole.width() * Slot::scaleFor(scale));
}

/// What the web views that draw the bands of one page share.
struct SharedPage {
    /// How the first band's view flattens the page, for the others to do alike without drawing anything.
    std::shared_ptr<Effects::Steps> steps = std::make_shared<Effects::Steps>();
    /// The picture that every band is drawn into, made on another thread while the page loads. Nothing holds a copy
    /// until all bands are in: a copy would detach it from the rows that the bands draw into.
    Completion<> made;
    std::shared_ptr<QImage> picture = std::make_shared<QImage>();
    RowsDrawn rowsDrawn;
};

QCoro::Task<RenderStages> drawBand(SlotPool::Lease slot, LiftedPage html, double scale, QSizeF canvas, Rows rows,
                                   std::shared_ptr<SharedPage> page, bool leads, Effects::Flattened* flattened)
{
    try {
        slot->sizeForCapture(Effects::canvasInView(canvas).size(), rows.second, scale);
        co_await slot->load(html.html, Effects::viewAround(canvas).size(), scale, PageAuthor::us, html.files);
        StageClock clock;
        const RenderStages loaded = slot->stages();
        if (leads)
            co_await Effects::flatten(*slot, canvas, page->steps, flattened);
        else
            co_await Effects::follow(*slot, page->steps);
        // Its captures of single elements are a part of flattening, not of the page's frame and capture.
        slot->stages().frame = loaded.frame;
        slot->stages().capture = loaded.capture;
        slot->stages().flatten = clock.lap();

        // The slot goes with its pool, also while the band waits for something else.
        co_await whileAlive(&*slot, page->made.wait());
        // The band's rows of the picture, which the view draws into in place.
        QImage& picture = *page->picture;
        const auto [first, count] = rows;
        co_await slot->capture(
            Effects::canvasInView(canvas),
            QImage(picture.scanLine(first), picture.width(), count, picture.bytesPerLine(), picture.format()), first);
        if (page->rowsDrawn)
            page->rowsDrawn(page->picture, first, count);
        co_return slot->stages();
    } catch (...) {
        if (leads)
            page->steps->fail(std::current_exception());
        throw;
    }
}

} // namespace

int mostFor(int processors, double busy)
{
    // A web process draws with four threads at most. The first band takes the view that the page needs anyway; each
    // further band wants four processors that nothing else uses.
    constexpr int threadsOfBand = 4;
    constexpr int most = 3;
    const int helpers = int(std::max(processors - busy, 0.0) / threadsOfBand);
    return std::clamp(std::min(processors / threadsOfBand, 1 + helpers), 1, most);
}

int mostForThisMachine()
{
    const std::optional<std::array<double, 3>> load = loadAverages();
    return mostFor(QThread::idealThreadCount(), load ? load->front() : 0);
}

bool isWorthSharing(QSizeF canvas, double scale)
{
    const QSize pixels = pixelsOf(canvas, scale);
    return double(pixels.width()) * pixels.height() >= largePage;
}

QCoro::Task<Drawing> draw(std::vector<SlotPool::Lease> views, QByteArray html, QSizeF canvas, double scale,
                          Effects::Flattened* flattened, RowsDrawn rowsDrawn)
{
    const QSize pixels = pixelsOf(canvas, scale);
    const QList<Rows> bands = rowsOf(pixels.height(), int(views.size()), Slot::scaleFor(scale));
    // A slot without a band of its own goes back at once.
    views.erase(views.begin() + bands.size(), views.end());

    const auto page = std::make_shared<SharedPage>();
    page->rowsDrawn = std::move(rowsDrawn);
    // Touching so much fresh memory takes longer than drawing into it.
    QThreadPool::globalInstance()->start([page, pixels] {
        *page->picture = bitmaps::transparent(pixels);
        page->made.resolve();
    });

    // Every band is drawn at once. Each owns its slot, so that one which fails leaves the others to end alone.
    const LiftedPage shown = co_await lifted(html);
    std::vector<QCoro::Task<RenderStages>> draws;
    for (qsizetype band = 0; band < bands.size(); ++band)
        draws.push_back(
            drawBand(std::move(views[band]), shown, scale, canvas, bands[band], page, band == 0, flattened));
    RenderStages stages = co_await draws.front();
    for (auto draw = draws.begin() + 1; draw != draws.end(); ++draw)
        co_await *draw;
    stages.bands = int(bands.size());
    co_return Drawing{*page->picture, stages};
}

} // namespace bands
