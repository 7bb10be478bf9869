/*
 * Leases hidden web views from one pool, loads pages into them, captures or measures, and encodes
 * the pictures off the main thread. Phones, devices, AI pages and measurements go through
 * `withPage`, which lends one view to a coroutine; composites go through `capturePage`, which may
 * share a large page among several views. Both do their page work inside `runOn(this, …)`, where
 * the pool and `m_flattened` are used without a lock. For a composite, encoding already begins
 * while bands are still being drawn, and `renderPage` finishes it.
 */
#include "Local/Render/HTMLRenderer.h"

#include "Local/Render/Bands.h"
#include "Local/Render/Bitmaps.h"
#include "Local/Render/RenderError.h"
#include "Local/Render/ScriptPage.h"
#include "Local/Render/SlotPool.h"
#include "Support/Async.h"
#include "Support/Files.h"

#include <QtConcurrent>

namespace {

constexpr double thumbnailQuality = 0.8;

/// A capture on its way to becoming a file. It is encoded after its slot has gone back, off the main thread.
struct Shot {
    QImage image;
    // The size that the file gets; `png` fits the capture to it.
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

// `heroShot` holds a picture only when `hero` is set, and `hero->png` stays empty until
// `renderPhoneAndHero` encodes that shot.
struct PhoneShots {
    Shot phone;
    Shot heroShot;
    std::optional<HTMLRenderer::Hero> hero;
};

QCoro::Task<Shot> shoot(Slot& slot, QRectF area, double scale, bool opaque = false)
{
    // The second argument is the width in pixels: an area 300 wide at scale 2 asks for 600.
    const QSize size = bitmaps::pixelSize(area.size(), area.width() * scale);
    co_return Shot{co_await slot.capture(area), size, opaque};
}

// A page without the device is an error, whereas `shootPhoneAndHero` accepts one without its hero.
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
    // Must come first, as the later scripts call `window.__cutout`.
    co_await slot.run(files::resourceText(":/Local/Render/resources/cutout.js"));
    if (!hero)
        co_return PhoneShots{co_await shootDevice(slot, scale)};

    co_await slot.run("window.__cutout.setVisibility(" + jsString(hero->hide) + ", 'hidden')");
    PhoneShots shots{co_await shootDevice(slot, scale)};
    // Shown again before the hero is measured and captured, as `hide` may match the hero itself.
    co_await slot.run("window.__cutout.setVisibility(" + jsString(hero->hide) + ", '')");

    // Only after the phone's capture, which must still show what lies behind the hero.
    co_await slot.run("window.__cutout.clearBehind(" + jsString(hero->selector) + ")");
    const std::optional<QRectF> box = co_await slot.rect(hero->selector);
    if (!box || box->isEmpty())
        co_return shots;
    // An answer that is not a boolean counts as false.
    const QJsonValue plate = co_await slot.run("return window.__cutout.isPlate(" + jsString(hero->selector) + ")");
    shots.hero = {.rect = *box, .plate = plate.toBool()};
    shots.heroShot = co_await shoot(slot, *box, scale);
    co_return shots;
}

} // namespace

// Not a coroutine itself, so it may take `html` by reference: the lambda holds its own UTF-8 copy
// before anything suspends. `work` may use the slot only until its task ends, so its result must
// not refer to it.
template <typename Work>
std::invoke_result_t<Work, Slot&> HTMLRenderer::withPage(const QString& html, QSizeF size, double scale,
                                                         bool background, PageAuthor author, Work work)
{
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-capturing-lambda-coroutines): runOn keeps it until its task has ended.
    return runOn(this, [=, this, html = html.toUtf8()]() -> std::invoke_result_t<Work, Slot&> {
        // Held in the coroutine's frame, so the view goes back once `work` is done, or when the
        // load or `work` throws.
        const SlotPool::Lease slot = co_await pool().acquire(background);
        co_await slot->load(html, size, scale, author);
        co_return co_await work(*slot);
    });
}

QCoro::Task<HTMLRenderer::PhoneCapture> HTMLRenderer::renderPhoneAndHero(QString html, QSizeF size, double scale,
                                                                         std::optional<HeroSelectors> hero,
                                                                         bool background)
{
    const PhoneShots shots = co_await withPage(html, size, scale, background, PageAuthor::us,
                                               [=](Slot& slot) { return shootPhoneAndHero(slot, scale, hero); });
    co_return co_await inBackground([shots] {
        PhoneCapture capture{shots.phone.png(), shots.hero};
        // The rect and plate came from the page; only the bytes are added here. If either picture
        // cannot be encoded, the whole capture fails.
        if (capture.hero)
            capture.hero->png = shots.heroShot.png();
        return capture;
    });
}

QCoro::Task<QByteArray> HTMLRenderer::renderDevice(QString html, QSizeF size, double scale)
{
    const Shot shot = co_await withPage(html, size, scale, false, PageAuthor::us,
                                        [=](Slot& slot) { return shootDevice(slot, scale); });
    co_return co_await inBackground([shot] { return shot.png(); });
}

QCoro::Task<QByteArray> HTMLRenderer::renderHTML(QString html, QSizeF size, double scale, bool opaque)
{
    const Shot shot = co_await withPage(html, size, scale, false, PageAuthor::aiTool,
                                        [=](Slot& slot) { return shoot(slot, QRectF({}, size), scale, opaque); });
    co_return co_await inBackground([shot] { return shot.png(); });
}

QCoro::Task<HTMLRenderer::PagePictures> HTMLRenderer::renderPage(QString html, QSizeF canvas, PageOutputs outputs,
                                                                 Urgency urgency)
{
    // One capture serves both pictures, so it takes the larger scale: on a canvas 1000 wide, a PNG
    // at scale 1 and a thumbnail of 400 give max(1, 0.4) = 1, and the thumbnail alone 0.4.
    const double scale = std::max(outputs.pngScale.value_or(0), outputs.thumbnailWidth.value_or(0) / canvas.width());
    // The PNG's strips are compressed, and the thumbnail's rows made, as the bands come in, while the engine draws the
    // others.
    const std::optional<QSize> pngSize = outputs.pngScale
        ? std::optional(bitmaps::pixelSize(canvas, canvas.width() * *outputs.pngScale))
        : std::nullopt;
    const std::optional<QSize> thumbnailSize
        = outputs.thumbnailWidth ? std::optional(bitmaps::pixelSize(canvas, *outputs.thumbnailWidth)) : std::nullopt;
    // Shared, because the callback feeds it during drawing and the background task finishes it
    // later.
    const auto png = pngSize ? std::make_shared<bitmaps::PngOnWhite>(*pngSize) : nullptr;
    const auto thumbnail = thumbnailSize ? std::make_shared<bitmaps::ShrunkOnWhite>(*thumbnailSize) : nullptr;
    bands::RowsDrawn rowsDrawn;
    if (png || thumbnail)
        rowsDrawn = [png, thumbnail](const std::shared_ptr<const QImage>& picture, int first, int count) {
            if (png)
                png->add(picture, first, count);
            if (thumbnail)
                thumbnail->add(picture, first, count);
        };
    StageClock clock;
    // The clock was started before this, so its first lap also contains the wait for a view.
    const auto [page, stages] = co_await capturePage(html.toUtf8(), canvas, scale, urgency, std::move(rowsDrawn));
    const double shown = clock.lap();
    co_return co_await inBackground([page, stages, png, pngSize, thumbnail, thumbnailSize, shown, clock]() mutable {
        PagePictures pictures{.stages = stages};
        // The queue is what the measured stages leave over, plus the wait for a background thread:
        // 500 shown less 450 of stages, and 10 more, make 60.
        pictures.stages.queue = shown - stages.load - stages.flatten - stages.frame - stages.capture + clock.lap();
        // The thumbnail is small, and ready before the PNG whose strips take the other threads.
        QFuture<std::optional<QByteArray>> thumbnailFile;
        if (thumbnail) {
            // It holds its own references to the picture and the rows, so it can still run on if
            // the PNG below throws.
            thumbnailFile = QtConcurrent::run([page, thumbnail, size = *thumbnailSize] {
                const std::optional<QImage> shrunk = thumbnail->finish();
                return bitmaps::jpeg(shrunk ? *shrunk : bitmaps::fitted(page, size, true), thumbnailQuality);
            });
        }
        if (png) {
            // A picture drawn at another size than the PNG's is fitted to it first.
            pictures.png = png->finish();
            // Encodes the whole picture when the strips gave no file. A failure here throws, while
            // a failed thumbnail is just left empty.
            if (!pictures.png)
                pictures.png = Shot{page, *pngSize, true}.png();
        }
        pictures.stages.png = clock.lap();
        // Only what the thumbnail took beyond the PNG.
        if (thumbnailFile.isValid())
            pictures.thumbnail = thumbnailFile.result();
        pictures.stages.thumbnail = clock.lap();
        return pictures;
    });
}

QCoro::Task<std::pair<QImage, RenderStages>> HTMLRenderer::capturePage(QByteArray html, QSizeF canvas, double scale,
                                                                       Urgency urgency, bands::RowsDrawn rowsDrawn)
{
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-capturing-lambda-coroutines): runOn keeps it until its task has ended.
    return runOn(this, [=, this]() -> QCoro::Task<std::pair<QImage, RenderStages>> {
        std::vector<SlotPool::Lease> views;
        // Only this first view is waited for; the helpers below are whatever is idle now, perhaps
        // none.
        views.push_back(co_await pool().acquire(urgency == Urgency::background));
        if (urgency == Urgency::now && bands::isWorthSharing(canvas, scale)) {
            const int most = m_options.bands.value_or(bands::mostForThisMachine());
            // The first view draws too, so at most 4 bands borrow 3 helpers, and 1 or fewer borrow
            // none.
            for (SlotPool::Lease& helper : pool().borrowIdle(std::max(most - 1, 0)))
                views.push_back(std::move(helper));
        }
        bands::Drawing drawn
            = co_await bands::draw(std::move(views), html, canvas, scale, &m_flattened, std::move(rowsDrawn));
        co_return std::pair{std::move(drawn.picture), drawn.stages};
    });
}

QCoro::Task<QJsonObject> HTMLRenderer::measureText(QString html, QSizeF canvas)
{
    const QJsonValue report = co_await withPage(html, canvas, 1, false, PageAuthor::us, [](Slot& slot) {
        return slot.run(files::resourceText(":/Local/Render/resources/measure.js"));
    });
    // A report that is not an object becomes an empty one.
    co_return report.toObject();
}

int HTMLRenderer::pagesAtOnce()
{
    return SlotPool::slotsFor(QThread::idealThreadCount());
}

// Call it only inside `runOn`, as the check and the creation are not locked. The renderer is the
// pool's parent and deletes it.
SlotPool& HTMLRenderer::pool()
{
    if (!m_pool)
        m_pool = new SlotPool(pagesAtOnce(), {m_options.limit, m_options.memory}, this);
    return *m_pool;
}
