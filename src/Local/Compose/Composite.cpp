/*
 * Turns one variant of a page into a PNG and a thumbnail, doing only the work that the render
 * cache cannot spare. A `Composition` plans the page through the core script, captures a built-in
 * screen when needed, names the results after the inputs, renders what is missing and writes it.
 * Because the cache may lose files at any step, fresh results travel in memory beside it, and
 * `compositeFile` starts over when a reading fails. `isCompositeReady` uses the same plan and
 * names but stops before any capture or render.
 */
#include "Local/Compose/Composite.h"

#include "Local/Compose/CapturedHero.h"
#include "Local/Compose/InlinePictures.h"
#include "Local/Compose/PageScript.h"
#include "Local/Compose/RenderSettings.h"
#include "Local/Compose/SetDocuments.h"
#include "Local/PageReaders.h"
#include "Local/Response.h"
#include "Local/Storage/ImageFiles.h"
#include "Local/Storage/RenderCache.h"
#include "Local/Storage/ScreenFiles.h"
#include "Support/Async.h"
#include "Support/Files.h"

#include <QtConcurrent>

#include <sys/stat.h>

namespace {

/// When the file last changed, with the fraction that `QFileInfo` drops: two uploads may fall into one millisecond.
/// The time of the inode's change rather than the one that the file gives: a picture rewritten in place, with its time
/// set back, is a change too, and nobody can set this one.
std::optional<double> changeTimeMs(const std::optional<QString>& path)
{
    struct stat status{};
    if (!path || ::stat(QFile::encodeName(*path).constData(), &status) != 0)
        return std::nullopt;
    // Seconds and nanoseconds both become milliseconds: 2 s and 500000 ns give 2000.5.
    return status.st_ctim.tv_sec * 1e3 + status.st_ctim.tv_nsec / 1e6;
}

/// A picture for the render cache.
struct Written {
    QString name;
    QByteArray content;
    // Set by the worker that wrote this file, and looked at once all workers are done.
    std::exception_ptr failure;
};

/// Each file waits for the disk on its own, so the waits overlap.
void writeAtOnce(const RenderCache& cache, QList<Written> files)
{
    // The exception is kept with its file instead of leaving the worker, so the other files are
    // still written and the caller gets the exception in its own type.
    QtConcurrent::blockingMap(files, [&cache](Written& file) {
        try {
            cache.write(file.name, file.content);
        } catch (...) {
            file.failure = std::current_exception();
        }
    });
    // The first failure in list order is thrown and later ones are dropped. Files that were
    // written stay in the cache.
    for (const Written& file : std::as_const(files)) {
        if (file.failure)
            std::rethrow_exception(file.failure);
    }
}

HTMLRenderer::Urgency urgencyOf(const CompositeFlags& flags)
{
    // `background` outranks `amongMany` when both are set.
    if (flags.background)
        return HTMLRenderer::Urgency::background;
    return flags.amongMany ? HTMLRenderer::Urgency::inTurn : HTMLRenderer::Urgency::now;
}

/// The stages that take one variant of a page from its stored inputs to its pictures.
class Composition {
public:
    Composition(Context& context, const PageVariant& variant, const PageRow& row, const SetDocuments& documents)
        : m_context(context)
        , m_variant(variant)
        , m_row(row)
        , m_cache(context.cache)
        , m_script(context, variant, row, documents)
        , m_plan(m_script.plan())
    {
    }

    /// Whether every capture that the plan names is in the cache.
    bool hasCaptures() const
    {
        // An uploaded screen needs no phone capture. For the hero the description is enough to ask
        // for, as it is written after the picture and exists even for a screen without a hero.
        return (isUploaded() || m_cache.contains(m_plan.captures.phone))
            && (!m_plan.withHero || m_cache.contains(m_plan.captures.heroRect));
    }

    // The name is worked out from the stored files as they are now, and from the cached hero's
    // proportions. It therefore fits only once the captures are there, which is why
    // `isCompositeReady` asks `hasCaptures` first.
    bool hasThumbnail() const { return m_cache.contains(names(findPictures(std::nullopt)).thumbName); }

    /// `clock` started before the script planned the page.
    QCoro::Task<CompositeResult> run(CompositeFlags flags, StageClock clock) const
    {
        // Time spent capturing, kept apart so that it can be taken out of the script's share
        // below.
        double screen = 0;
        // What this call captured, which pages use rather than what the cache may have lost since.
        std::optional<HTMLRenderer::PhoneCapture> captured;
        // Runs at most twice. Only a built-in page can come back for a second round, which
        // captures, and from then on `phone` answers from `captured` without the cache.
        for (bool capturesAreGone = !isUploaded() && (flags.fresh || !hasCaptures());;) {
            if (capturesAreGone) {
                StageClock capturing;
                captured = co_await capture(flags.background);
                screen += capturing.lap();
            }

            // Must follow the capture, because the hero's proportions go into the file name.
            const Pictures pictures = findPictures(captured);
            CompositeResult result = names(pictures);
            RenderCache::requireValid(result.filename);

            const RenderSettings settings = this->settings();
            HTMLRenderer::PageOutputs needed;
            // `fresh` ignores what the cache holds, but `thumbOnly` still rules out the PNG.
            if (!flags.thumbOnly && (flags.fresh || !m_cache.contains(result.filename)))
                needed.pngScale = settings.compositeScale;
            if (flags.fresh || !m_cache.contains(result.thumbName))
                needed.thumbnailWidth = settings.thumbWidth;
            // Both files are there, so the result goes back without stages or pictures, and the
            // caller reads the cache. With `fresh` this never happens, since the thumbnail is then
            // always needed.
            if (!needed.pngScale && !needed.thumbnailWidth)
                co_return result;

            const std::optional<QString> page = html(pictures, captured);
            if (!page) {
                capturesAreGone = true;
                continue;
            }
            // This lap began with the clock's start, before the planning, and so includes the
            // captures: 180 ms with 150 ms of capturing leaves 30 ms for the script.
            const double script = clock.lap() - screen;
            HTMLRenderer::PagePictures rendered
                = co_await m_context.renderer.renderPage(*page, settings.canvasSize, needed, urgencyOf(flags));
            // Drops the render's time, which `rendered.stages` is there to tell, so that the next
            // lap measures the writing alone.
            clock.lap();
            QList<Written> files;
            if (rendered.png)
                files.append({.name = result.filename, .content = *rendered.png});
            if (rendered.thumbnail)
                files.append({.name = result.thumbName, .content = *rendered.thumbnail});
            // The task has its own copies of the cache and the files. Waiting for it means that
            // the files were written before the caller learns their names.
            co_await inBackground([cache = m_cache, files] { writeAtOnce(cache, files); });
            rendered.stages.script = script;
            rendered.stages.screen = screen;
            rendered.stages.write = clock.lap();
            result.stages = rendered.stages;
            result.png = rendered.png;
            result.thumbnail = rendered.thumbnail;
            co_return result;
        }
    }

private:
    /// What the page shows besides its documents: the paths of stored files, and the captured hero.
    struct Pictures {
        // Empty for a built-in page, whose screen comes from a capture instead.
        std::optional<QString> screen;
        std::optional<QString> background;
        std::optional<QString> overlay;
        std::optional<CapturedHero> hero;
    };

    /// A screen that was drawn from HTML is stored just like an uploaded one.
    bool isUploaded() const { return !m_row.isBuiltin(); }

    RenderSettings settings() const { return RenderSettings::fromCatalog(m_context.core.catalog(), m_variant.os); }

    QCoro::Task<HTMLRenderer::PhoneCapture> capture(bool background) const
    {
        // The script knows no such screen, so there is nothing to capture, and the request ends
        // with a 404 reply.
        const std::optional<QString> html = m_script.pageHtml();
        if (!html)
            throw Failure(Response::text("Unknown page", 404));
        RenderCache::requireValid(m_plan.captures.phone);

        const RenderSettings settings = this->settings();
        std::optional<HTMLRenderer::HeroSelectors> hero;
        if (m_plan.withHero)
            hero = {.selector = settings.heroSelector, .hide = settings.heroHideSelector};
        const HTMLRenderer::PhoneCapture captured = co_await m_context.renderer.renderPhoneAndHero(
            *html, settings.deviceSize, settings.phoneScale, hero, background);

        // The phone goes first and the hero's description last. If a first capture breaks off in
        // between, the description is missing, and `hasCaptures` calls for a new one.
        m_cache.write(m_plan.captures.phone, captured.phone);
        if (m_plan.withHero)
            CapturedHero::write(m_cache, m_plan.captures, captured.hero);
        co_return captured;
    }

    Pictures findPictures(const std::optional<HTMLRenderer::PhoneCapture>& captured) const
    {
        const LocalLibrary& library = m_context.library;
        const auto& [set, page, os, theme, locale] = m_variant;
        std::optional<CapturedHero> hero;
        // A capture made by this call wins over the cache, which may have lost it or hold another
        // by now.
        if (m_plan.withHero)
            hero = captured ? CapturedHero::from(captured->hero) : CapturedHero::read(m_cache, m_plan.captures);
        return {.screen = isUploaded() ? findScreen(library, m_variant.screenKey()) : std::nullopt,
                .background = images::findImage(library.backgrounds(), set, page, os),
                .overlay = images::findImage(library.overlays(), set, page, os),
                .hero = hero};
    }

    CompositeResult names(const Pictures& pictures) const
    {
        // A picture that is not there passes no time, and a page without a hero no proportions.
        // The thumbnail shares the name's stem: "composite-a-b.png" goes with
        // "composite-a-b.thumb.jpg".
        const QString name = m_script.compositeName(
            {.hasBackground = pictures.background.has_value(),
             .backgroundMtimeMs = changeTimeMs(pictures.background),
             .overlayMtimeMs = changeTimeMs(pictures.overlay),
             .screenMtimeMs = changeTimeMs(pictures.screen),
             .calloutAspect = pictures.hero ? std::optional(pngAspect(pictures.hero->png)) : std::nullopt});
        return {.filename = name, .thumbName = QString(name).replace(".png", ".thumb.jpg")};
    }

    /// Nothing when a capture that the page needs has gone since it was looked for: regenerating, or the user, may
    /// just have removed it, and going on without it would cache an empty phone for good.
    std::optional<QJsonValue> phone(const Pictures& pictures,
                                    const std::optional<HTMLRenderer::PhoneCapture>& captured) const
    {
        // An uploaded screen whose file is gone gives JSON null, not nothing: a page without its
        // picture is drawn, and no capture is set off.
        if (isUploaded())
            return inlinePictureFile(m_context.cache, pictures.screen);
        if (captured)
            return inlinePicture(captured->phone, "image/png");
        // No hero has two meanings. With the description in the cache the screen has none and the
        // page can go on; without it the capture was lost and must be made again.
        if (m_plan.withHero && !pictures.hero && !m_cache.contains(m_plan.captures.heroRect))
            return std::nullopt;
        const std::optional<QByteArray> png = m_cache.read(m_plan.captures.phone);
        return png ? std::optional(inlinePicture(*png, "image/png")) : std::nullopt;
    }

    std::optional<QString> html(const Pictures& pictures,
                                const std::optional<HTMLRenderer::PhoneCapture>& captured) const
    {
        const std::optional<QJsonValue> phone = this->phone(pictures, captured);
        if (!phone)
            return std::nullopt;
        const LocalLibrary& library = m_context.library;
        const RenderCache& cache = m_context.cache;
        PageScript::Contents contents{.phone = *phone,
                                      .background = inlinePictureFile(cache, pictures.background),
                                      .overlay = inlinePictureFile(cache, pictures.overlay),
                                      .layerUris = layerUris(library, cache, m_variant.set, m_plan.style)};
        // Without a hero `contents.hero` stays null, which the script takes as "none".
        if (const std::optional<CapturedHero>& hero = pictures.hero) {
            contents.hero = QJsonObject{{"rect", hero->rect},
                                        {"image", inlinePicture(hero->png, "image/png")},
                                        {"aspect", pngAspect(hero->png)}};
        }
        return m_script.compositeHtml(contents);
    }

    // Held by reference across every suspension of `run`, so the context must outlive the render.
    Context& m_context;
    const PageVariant m_variant;
    const PageRow m_row;
    const RenderCache m_cache;
    const PageScript m_script;
    // Declared after `m_script`, because members are initialised in this order and the plan comes
    // from the script.
    const Plan m_plan;
};

} // namespace

QCoro::Task<CompositeResult> composite(Context& context, PageVariant variant, CompositeFlags flags)
{
    // Started before the page is looked up, so that this and the planning count towards the script
    // stage.
    const StageClock clock;
    const PageRow row = pageOrBuiltin(context, variant.set, variant.page);
    // The temporary `SetDocuments` may go after this line, since `PageScript` keeps its own
    // extract. The composition itself lives in this coroutine's frame until `run` is done.
    const Composition composition(context, variant, row, SetDocuments(context, variant.set));
    co_return co_await composition.run(flags, clock);
}

QCoro::Task<CompositeFile> compositeFile(Context& context, PageVariant variant, CompositeFlags flags)
{
    constexpr int attempts = 3;
    for (int attempt = 1;; ++attempt) {
        CompositeResult result = co_await composite(context, variant, flags);
        std::optional<QByteArray> thumbnail;
        // What was just rendered comes before the cache. If the thumbnail is in neither, a cached
        // PNG still serves below, with `isThumbnail` left false.
        if (flags.thumbOnly)
            thumbnail = result.thumbnail ? result.thumbnail : context.cache.read(result.thumbName);
        if (thumbnail)
            co_return CompositeFile{.result = result, .isThumbnail = true, .content = *thumbnail};
        if (const std::optional<QByteArray> png = result.png ? result.png : context.cache.read(result.filename))
            co_return CompositeFile{.result = result, .content = *png};
        // The third failure is final; before that the loop calls `composite` again, which finds
        // the file missing and renders it.
        if (attempt == attempts)
            throw Failure(Response::text("Render failed", 500));
    }
}

bool isCompositeReady(Context& context, const PageVariant& variant, const PageRow& row, const SetDocuments& documents)
{
    // Even this check waits for the core script, which plans the page in the constructor and names
    // the thumbnail.
    const Composition composition(context, variant, row, documents);
    return composition.hasCaptures() && composition.hasThumbnail();
}
