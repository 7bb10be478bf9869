#include "Local/Render/HTMLRenderer.h"

#include "Local/Render/Bitmaps.h"
#include "Local/Render/Flattening.h"
#include "Local/Render/RenderError.h"
#include "Local/Render/ScriptPage.h"
#include "Local/Render/SlotPool.h"
#include "Support/Async.h"
#include "Support/Files.h"

#include <QtConcurrent>

#include <numeric>

namespace {

constexpr double thumbnailQuality = 0.8;

/// A capture on its way to becoming a file. It is encoded after its slot has gone back, off the main thread.
struct Shot {
    QImage image;
    QSize size;
    bool opaque = false;

    QByteArray png() const
    {
        const std::optional<QByteArray> bytes = bitmaps::png(bitmaps::fitted(image, size, opaque));
        if (!bytes)
            throw RenderError::snapshot();
        return *bytes;
    }
};

struct PhoneShots {
    Shot phone;
    Shot heroShot;
    std::optional<HTMLRenderer::Hero> hero;
};

QCoro::Task<Shot> shoot(Slot& slot, QRectF area, double scale, bool opaque = false)
{
    const QSize size = bitmaps::pixelSize(area.size(), area.width() * scale);
    co_return Shot{co_await slot.capture(area), size, opaque};
}

QCoro::Task<Shot> shootDevice(Slot& slot, double scale)
{
    const QString selector = "#device";
    const std::optional<QRectF> device = co_await slot.rect(selector);
    if (!device)
        throw RenderError::missing(selector);
    co_return co_await shoot(slot, *device, scale);
}

QCoro::Task<PhoneShots> shootPhoneAndHero(Slot& slot, double scale, std::optional<HTMLRenderer::HeroSelectors> hero)
{
    co_await slot.run(files::resourceText(":/Local/Render/resources/cutout.js"));
    if (!hero)
        co_return PhoneShots{co_await shootDevice(slot, scale)};

    co_await slot.run("window.__cutout.setVisibility(" + jsString(hero->hide) + ", 'hidden')");
    PhoneShots shots{co_await shootDevice(slot, scale)};
    co_await slot.run("window.__cutout.setVisibility(" + jsString(hero->hide) + ", '')");

    co_await slot.run("window.__cutout.clearBehind(" + jsString(hero->selector) + ")");
    const std::optional<QRectF> box = co_await slot.rect(hero->selector);
    if (!box || box->isEmpty())
        co_return shots;
    const QJsonValue plate = co_await slot.run("return window.__cutout.isPlate(" + jsString(hero->selector) + ")");
    shots.hero = {.rect = *box, .plate = plate.toBool()};
    shots.heroShot = co_await shoot(slot, *box, scale);
    co_return shots;
}

/// Only a page of this many pixels or more is worth the load of a second web view.
constexpr double largePage = 1.5e6;

/// Web views that share a page: each process draws with a few threads, no matter how many cores the machine has.
int bandsFor(int processors)
{
    return std::clamp(processors / 4, 1, 3);
}

/// The rows of a picture `height` pixels high at `scale`, as `count` bands or fewer: first row and number of rows.
/// Each cut is at a whole CSS pixel, where the engine's tiles meet, so that none is drawn twice.
QList<std::pair<int, int>> bandsOf(int height, int count, int scale)
{
    const int tile = std::lcm(256, scale);
    QList<std::pair<int, int>> bands;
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

/// What the web views that draw the bands of one page share. Main thread only.
struct SharedPage {
    /// How the first band's view flattened the page, for the others to do alike without drawing anything.
    Completion<> flattened;
    QStringList steps;
    /// The picture that every band is drawn into, made on another thread while the page loads.
    Completion<> made;
    QImage picture;
};

QCoro::Task<RenderStages> drawBand(SlotPool::Lease slot, QByteArray html, double scale, QSizeF canvas,
                                   std::pair<int, int> rows, std::shared_ptr<SharedPage> page, bool leads)
{
    try {
        co_await slot->load(html, Effects::viewAround(canvas).size(), scale);
        StageClock clock;
        if (leads) {
            page->steps = co_await Effects::flatten(*slot, canvas);
            page->flattened.resolve();
        } else {
            co_await Effects::open(*slot);
            co_await page->flattened.wait();
            co_await Effects::replay(*slot, page->steps);
        }
        slot->stages().flatten = clock.lap();

        co_await page->made.wait();
        // The band's rows of the picture, which the view draws into in place.
        QImage& picture = page->picture;
        const auto [first, count] = rows;
        co_await slot->capture(
            Effects::canvasInView(canvas),
            QImage(picture.scanLine(first), picture.width(), count, picture.bytesPerLine(), picture.format()), first);
        co_return slot->stages();
    } catch (...) {
        if (leads)
            page->flattened.reject(std::current_exception());
        throw;
    }
}

} // namespace

template <typename Work>
std::invoke_result_t<Work, Slot&> HTMLRenderer::withPage(const QString& html, QSizeF size, double scale,
                                                         bool background, Work work)
{
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-capturing-lambda-coroutines): runOn keeps it until its task has ended.
    return runOn(this, [=, this, html = html.toUtf8()]() -> std::invoke_result_t<Work, Slot&> {
        const SlotPool::Lease slot = co_await pool().acquire(background);
        co_await slot->load(html, size, scale);
        co_return co_await work(*slot);
    });
}

QCoro::Task<HTMLRenderer::PhoneCapture> HTMLRenderer::renderPhoneAndHero(QString html, QSizeF size, double scale,
                                                                         std::optional<HeroSelectors> hero,
                                                                         bool background)
{
    const PhoneShots shots = co_await withPage(html, size, scale, background,
                                               [=](Slot& slot) { return shootPhoneAndHero(slot, scale, hero); });
    co_return co_await inBackground([shots] {
        PhoneCapture capture{shots.phone.png(), shots.hero};
        if (capture.hero)
            capture.hero->png = shots.heroShot.png();
        return capture;
    });
}

QCoro::Task<QByteArray> HTMLRenderer::renderDevice(QString html, QSizeF size, double scale)
{
    const Shot shot = co_await withPage(html, size, scale, false, [=](Slot& slot) { return shootDevice(slot, scale); });
    co_return co_await inBackground([shot] { return shot.png(); });
}

QCoro::Task<QByteArray> HTMLRenderer::renderHTML(QString html, QSizeF size, double scale, bool opaque)
{
    const Shot shot = co_await withPage(html, size, scale, false,
                                        [=](Slot& slot) { return shoot(slot, QRectF({}, size), scale, opaque); });
    co_return co_await inBackground([shot] { return shot.png(); });
}

QCoro::Task<HTMLRenderer::PagePictures> HTMLRenderer::renderPage(QString html, QSizeF canvas, PageOutputs outputs,
                                                                 bool background)
{
    const double scale = std::max(outputs.pngScale.value_or(0), outputs.thumbnailWidth.value_or(0) / canvas.width());
    StageClock clock;
    const auto [page, stages] = co_await capturePage(html.toUtf8(), canvas, scale, background);
    const double shown = clock.lap();
    co_return co_await inBackground([page, stages, canvas, outputs, shown, clock]() mutable {
        PagePictures pictures{.stages = stages};
        pictures.stages.queue = shown - stages.load - stages.flatten - stages.frame - stages.capture + clock.lap();
        // The thumbnail is small, and ready before the PNG whose strips take the other threads.
        QFuture<std::optional<QByteArray>> thumbnail;
        if (outputs.thumbnailWidth) {
            thumbnail = QtConcurrent::run([page, size = bitmaps::pixelSize(canvas, *outputs.thumbnailWidth)] {
                return bitmaps::jpeg(bitmaps::fitted(page, size, true), thumbnailQuality);
            });
        }
        if (outputs.pngScale)
            pictures.png = Shot{page, bitmaps::pixelSize(canvas, canvas.width() * *outputs.pngScale), true}.png();
        pictures.stages.png = clock.lap();
        // Only what the thumbnail took beyond the PNG.
        if (thumbnail.isValid())
            pictures.thumbnail = thumbnail.result();
        pictures.stages.thumbnail = clock.lap();
        return pictures;
    });
}

QCoro::Task<std::pair<QImage, RenderStages>> HTMLRenderer::capturePage(QByteArray html, QSizeF canvas, double scale,
                                                                       bool background)
{
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-capturing-lambda-coroutines): runOn keeps it until its task has ended.
    return runOn(this, [=, this]() -> QCoro::Task<std::pair<QImage, RenderStages>> {
        SlotPool::Lease slot = co_await pool().acquire(background);
        const QRectF whole = Effects::canvasInView(canvas);
        const int pixelScale = Slot::scaleFor(scale);
        const QSize pixels = bitmaps::pixelSize(whole.size(), whole.width() * pixelScale);
        std::vector<SlotPool::Lease> helpers;
        // Work in the background comes in numbers, and keeps the other web views busy with pages of its own.
        if (!background && double(pixels.width()) * pixels.height() >= largePage) {
            const int most = m_options.bands.value_or(bandsFor(QThread::idealThreadCount()));
            helpers = pool().borrowIdle(std::max(most - 1, 0));
        }
        const QList<std::pair<int, int>> bands = bandsOf(pixels.height(), int(helpers.size()) + 1, pixelScale);
        helpers.erase(helpers.begin() + (bands.size() - 1), helpers.end());

        const auto page = std::make_shared<SharedPage>();
        // Touching so much fresh memory takes longer than drawing into it.
        QThreadPool::globalInstance()->start([page, pixels] {
            page->picture = bitmaps::transparent(pixels);
            page->made.resolve();
        });

        // Every band is drawn at once. Each owns its slot, so that one which fails leaves the others to end alone.
        std::vector<QCoro::Task<RenderStages>> draws;
        draws.push_back(drawBand(std::move(slot), html, scale, canvas, bands.front(), page, true));
        for (qsizetype band = 1; band < bands.size(); ++band)
            draws.push_back(drawBand(std::move(helpers[band - 1]), html, scale, canvas, bands[band], page, false));
        RenderStages stages = co_await draws.front();
        for (auto draw = draws.begin() + 1; draw != draws.end(); ++draw)
            co_await *draw;
        stages.bands = int(bands.size());
        co_return std::pair{std::move(page->picture), stages};
    });
}

QCoro::Task<QJsonObject> HTMLRenderer::measureText(QString html, QSizeF canvas)
{
    const QJsonValue report = co_await withPage(html, canvas, 1, false, [](Slot& slot) {
        return slot.run(files::resourceText(":/Local/Render/resources/measure.js"));
    });
    co_return report.toObject();
}

int HTMLRenderer::pagesAtOnce()
{
    return SlotPool::slotsFor(QThread::idealThreadCount());
}

SlotPool& HTMLRenderer::pool()
{
    if (!m_pool)
        m_pool = new SlotPool(pagesAtOnce(), {m_options.limit, m_options.memory}, this);
    return *m_pool;
}
