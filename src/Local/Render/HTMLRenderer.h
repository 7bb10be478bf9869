#pragma once

#include "Local/Render/Bands.h"
#include "Local/Render/Flattening.h"
#include "Local/RenderStages.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QRectF>

#include <chrono>
#include <optional>

class Slot;
enum class PageAuthor;
class SlotPool;

/// Turns HTML into pictures and measurements, in a small pool of hidden web views.
///
/// Make and destroy it on the main thread; its operations may be called from any thread that has an event loop, and
/// throw `RenderError`. Sizes are CSS pixels and a scale is pixels per CSS pixel. A page reaches no file, no network
/// and not the backend, so its pictures and fonts must be data URIs. Work marked `background` gets a web view only
/// when nobody else waits for one.
class HTMLRenderer : public QObject {
public:
    struct Options {
        /// How long one load, script or capture may take before its web view is given up.
        std::chrono::milliseconds limit = std::chrono::seconds(30);
        /// How many bytes the web process of a page may hold before the page fails.
        qint64 memory = qint64(1) << 30;
        /// Into how many bands at most a large page is cut, each drawn by a web view of its own when one is idle.
        /// Nothing means as many as suit the machine's processors and their load when the page is drawn.
        std::optional<int> bands;
    };

    /// Who waits for a page, which decides the web views that draw it.
    enum class Urgency {
        /// Somebody waits for this very page: idle web views help to draw a large one.
        now,
        /// One of many pages that somebody waits for, each drawn by one web view: together they keep the others busy.
        inTurn,
        /// Nobody waits: one web view draws it, and only when nobody else waits for one.
        background,
    };

    struct HeroSelectors {
        QString selector;
        /// What is hidden while the phone is captured.
        QString hide;
    };

    struct Hero {
        QByteArray png;
        QRectF rect;
        /// Whether the element carries `data-kesmo-plate`.
        bool plate = false;
    };

    struct PhoneCapture {
        QByteArray phone;
        /// Nothing when no hero was asked for, or the page shows none.
        std::optional<Hero> hero;
    };

    /// Which pictures of a page are wanted.
    struct PageOutputs {
        std::optional<double> pngScale;
        /// In pixels.
        std::optional<double> thumbnailWidth;
    };

    /// Opaque pictures of a page. A thumbnail that could not be encoded is left out.
    struct PagePictures {
        std::optional<QByteArray> png;
        std::optional<QByteArray> thumbnail;
        /// All but the script's, the screen's and the writing.
        RenderStages stages;
    };

    explicit HTMLRenderer(Options options)
        : m_options(options)
    {
    }

    /// How many pages it renders at once; others wait for a web view.
    static int pagesAtOnce();

    /// PNGs of the `#device` element and of its hero, each over transparency.
    QCoro::Task<PhoneCapture> renderPhoneAndHero(QString html, QSizeF size, double scale,
                                                 std::optional<HeroSelectors> hero, bool background);

    /// A PNG of the `#device` element over the page's own background.
    QCoro::Task<QByteArray> renderDevice(QString html, QSizeF size, double scale);

    /// A PNG of the whole viewport of a page that an AI tool wrote, once it has settled. An opaque one has no alpha
    /// channel.
    QCoro::Task<QByteArray> renderHTML(QString html, QSizeF size, double scale, bool opaque);

    /// A composite as PNG and as JPEG thumbnail, with its filters and 3D transforms flattened first.
    QCoro::Task<PagePictures> renderPage(QString html, QSizeF canvas, PageOutputs outputs, Urgency urgency);

    /// The text-fit report of a composite: `issues`, `title`, `layers` and `phone`.
    QCoro::Task<QJsonObject> measureText(QString html, QSizeF canvas);

private:
    /// Borrows a slot on the main thread, loads the page into it and gives it to `work`, which returns a task.
    template <typename Work>
    std::invoke_result_t<Work, Slot&> withPage(const QString& html, QSizeF size, double scale, bool background,
                                               PageAuthor author, Work work);

    /// The canvas of a page with its effects flattened, drawn by one web view or, in bands, by several at once;
    /// `rowsDrawn` hears of each band as it comes.
    QCoro::Task<std::pair<QImage, RenderStages>> capturePage(QByteArray html, QSizeF canvas, double scale,
                                                             Urgency urgency, bands::RowsDrawn rowsDrawn);

    /// Made on first use, so that a backend which never renders starts no web engine.
    SlotPool& pool();

    const Options m_options;
    SlotPool* m_pool = nullptr;
    /// The pictures of elements of earlier pages, which stand in again on a page that shows the same.
    Effects::Flattened m_flattened;
};
